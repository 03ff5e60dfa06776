// The sentences that a run ends on, as the player is told them.

#include "app/Refusals.h"

#include <cstdlib>
#include <sstream>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unistd.h>

#include "engine/assets/Assets.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Refusal.h"
#include "platform/desktop/Folders.h"
#include "platform/desktop/MessageBox.h"
#include "platform/desktop/Window.h"
#include "support/GameTest.h"
#include "support/OtherFiles.h"
#include "ui/localization/LocalizationService.h"

namespace Fizzwick2 {
namespace {

using namespace Engine;

/// Starts as the game's main does, ending the run on whatever is thrown, with a handler that tells the refusal in
/// Spanish and in French where the game's handler would show it, and whether its English text is the console's.
void RefusedInSpanishAndFrench(const std::function<void()>& start) {
    // EXPECT_EXIT matches its pattern against what the child writes to stderr, so the handler
    // prints there. The English text is reduced to a fixed phrase, which lets one pattern check
    // for every case that Told in "en" equals Sentence::English().
    Log::SetRefusalHandler([](const Sentence& sentence) {
        const bool sameEnglish = Told(sentence, "en") == sentence.English();
        fmt::print(stderr, "en: {}\nes: {}\nfr: {}\n", sameEnglish ? "as on the console" : "other",
                   Told(sentence, "es"), Told(sentence, "fr"));
    });
    // A start that throws is ended by Log::Fatal here, while one that calls Log::Fatal itself
    // never comes back to the catch.
    try {
        start();
    } catch (const std::exception& error) {
        Log::Fatal(error);
    }
    // Reached when start returns without a refusal. Status 0 is not the EXIT_FAILURE that the test
    // asks for, so such a case fails, and _Exit leaves without running the exit handlers and
    // static destructors that the child inherited.
    std::_Exit(0);
}

// Runs each way of failing in a forked child and reads the child's stderr. The expected texts are
// regular expressions, hence the escaped full stops, and they follow directly on the handler's
// English line. The case of the vital asset checks the Spanish alone, where the reason itself
// stays in English.
TEST(Refusals, EachSentenceThatEndsTheRunReachesTheHandlerAndIsToldInThePlayersLanguage) {
    // The child is a fork, which keeps the folder and the other game's lock on it.
    GTEST_FLAG_SET(death_test_style, "fast");
    const Platform::TemporaryFolder folder;
    const std::string place = folder.Path().string();
    // Another game's lock on the folder.
    const int held = open(folder.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // flock ties the lock to this open file description, which parent and child share after the
    // fork. A separate open of the same folder is another description and cannot take the lock,
    // even within the same process. LOCK_NB makes a failure show at once instead of waiting.
    ASSERT_EQ(flock(held, LOCK_EX | LOCK_NB), 0);
    const ApplicationInfo used{.dataFolder = folder.Path(), .cacheFolder = folder.Path(), .settingsFolder = {}};

    const struct {
        std::string name;
        std::function<void()> start;
        std::string told;
    } cases[] = {
        {"a folder in use", [&] { Platform::KeepFoldersToThisProcess(used); },
         "es: Otra copia del juego que está abierta usa la carpeta " + place +
             "; ciérrala primero\\.\nfr: Une autre partie en cours utilise le dossier " + place +
             " ; ferme-la d'abord\\."},
        {"a folder that cannot be written",
         [] {
             // No user, not even root, can make a directory in /proc, so the outcome does not
             // depend on who runs the tests.
             ApplicationInfo info;
             Platform::ChooseFolders(info, "/proc/fizzwick");
         },
         "es: El juego no puede escribir en la carpeta /proc/fizzwick\\.\n"
         "fr: Le jeu ne peut pas écrire dans le dossier /proc/fizzwick\\."},
        {"no display",
         [] {
             // start is called only inside the child, so the changed environment does not reach
             // the later cases or tests.
             setenv("SDL_VIDEODRIVER", "dummy", 1);
             Platform::Window window("Fizzwick 2", {640, 360}, Platform::Window::Mode::Windowed);
         },
         "es: El juego no encuentra una pantalla en la que abrir su ventana\\.\n"
         "fr: Le jeu ne trouve aucun écran où ouvrir sa fenêtre\\."},
        {"no assets", [&] { Assets::Mount(folder.Path()); },
         "es: Faltan los archivos del juego en " + place + "\nfr: Les fichiers du jeu sont absents de " + place},
        {"a vital asset of another kind", [] { Assets::RefuseWrongKind("tables", "store/products"); },
         "es: El juego no puede continuar: the baked data is of another kind \\(while loading "
         "tables/store/products\\)"},
        {"a save that cannot be read",
         [] {
             // The first string is the term to look up, the second the English text with its
             // places. {0} takes the file's name unchanged, while {1} takes a cause that is
             // translated too: permission_denied becomes "permiso denegado" in Spanish and
             // "permission refusée" in French.
             Log::Fatal({"refusals.save",
                         "The game cannot read its save {0}: {1}.",
                         {Plain("saves/player.dat"), CauseOf(std::make_error_code(std::errc::permission_denied))}});
         },
         "es: El juego no puede leer su partida guardada saves/player.dat: permiso denegado\\.\n"
         "fr: Le jeu ne peut pas lire sa sauvegarde saves/player.dat : permission refusée\\."},
    };
    for (const auto& [name, start, told] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EXIT(RefusedInSpanishAndFrench(start), testing::ExitedWithCode(EXIT_FAILURE),
                    "en: as on the console\n" + told);
    }
    // The lock must last until the children have run, since the first case depends on it.
    close(held);
}

// The handler is set up while descriptors can still be opened, and the refusal comes when none
// can. What showing the text needs, the language and its translations included, therefore has to
// be at hand before the limit falls.
TEST(Refusals, AreShownInTheChosenLanguageWhenTheRunHasNoDescriptorLeft) {
    if (!Testing::CanUseUpDescriptors) GTEST_SKIP() << "The sanitizers need descriptors of their own to check a call";
    GTEST_FLAG_SET(death_test_style, "fast");
    const Platform::TemporaryFolder folder;
    std::filesystem::create_directories(folder.Path() / "settings");
    const auto refused = [&](std::string_view language, const std::string& file) {
        // Doubled braces are fmt's way to write one, so "es" gives {"language": "es"}.
        WriteFileAtomically(folder.Path() / "settings" / Preferences::FileName,
                            fmt::format(R"({{"language": "{}"}})", language));
        setenv("DISPLAY", ":99", 1);
        unsetenv("SDL_VIDEODRIVER");
        // Takes the place of the message box and prints title and text, so that the parent can
        // match them.
        ShowRefusalsToThePlayer(folder.Path(), [](const std::string& title, std::string_view text) {
            fmt::print(stderr, "shown as {}: {}\n", title, text);
        });
        // Every descriptor that is not yet open is above the limit.
        const int next = dup(STDERR_FILENO);
        // dup returns the lowest free number, so all numbers below it are in use. With 0 to 6 open
        // it returns 7; closing it frees 7 again, and a limit of 7 allows only numbers below 7.
        // Descriptors that are already open go on working, stderr among them.
        close(next);
        rlimit limit{};
        getrlimit(RLIMIT_NOFILE, &limit);
        // setrlimit sets the soft and the hard limit together, so the hard one is passed back as
        // getrlimit read it.
        limit.rlim_cur = next;
        setrlimit(RLIMIT_NOFILE, &limit);
        Log::Fatal({"refusals.save",
                    "The game cannot read its save {0}: {1}.",
                    {Plain(file), CauseOf(std::make_error_code(std::errc::too_many_files_open))}});
    };
    // The window's fonts lack the letters of Russian and Japanese, so those players are told in English alone; a
    // folder's name, which is the same in every language, does not decide it.
    const std::string english =
        "shown as Fizzwick 2: The game cannot read its save player.dat: Too many open files\\.\n";
    const struct {
        std::string_view language;
        std::string file, shown;
    } cases[] = {
        {"es", "player.dat",
         "shown as Fizzwick 2: El juego no puede leer su partida guardada player.dat: hay demasiados archivos "
         "abiertos\\.\n"},
        {"ja", "player.dat", english},
        {"ru", "player.dat", english},
        {"fr", "太郎.dat",
         "shown as Fizzwick 2: Le jeu ne peut pas lire sa sauvegarde 太郎.dat : trop de fichiers ouverts\\.\n"},
    };
    for (const auto& [language, file, shown] : cases) {
        SCOPED_TRACE(language);
        // refused has no exit of its own. Were Log::Fatal to return, gtest would report that the
        // child failed to die.
        EXPECT_EXIT(refused(language, file), testing::ExitedWithCode(EXIT_FAILURE), shown);
    }
}

// Covers four gaps: a plain sentence, a term that is in no language, a cause without a translation
// and an unknown language. Only the cause is replaced by itself, so the German sentence stays
// German around the system's message; the others fall back to English as a whole.
TEST(Refusals, WhatALanguageLacksIsToldInEnglishAndEnglishAsTheConsoleHasIt) {
    // A number that no errc names. Its text is taken from message() below, so the test does not
    // depend on how the system words it.
    const std::error_code unnamed(12345, std::generic_category());
    const struct {
        Sentence sentence;
        std::string language, told;
    } cases[] = {
        {Plain("A sentence that no one translated."), "es", "A sentence that no one translated."},
        {{"refusals.nosuchterm", "A sentence with a term that no language has."},
         "fr",
         "A sentence with a term that no language has."},
        {{"refusals.save", "The game cannot read its save {0}: {1}.", {Plain("x"), CauseOf(unnamed)}},
         "de",
         "Das Spiel kann seinen Spielstand x nicht lesen: " + unnamed.message() + "."},
        {{"refusals.inuse", "Another game that is running uses the folder {0}; close that one first.", {Plain("d")}},
         "xx",
         "Another game that is running uses the folder d; close that one first."},
    };
    for (const auto& [sentence, language, told] : cases) {
        SCOPED_TRACE(told);
        EXPECT_EQ(Told(sentence, language), told);
    }
    // The English texts are the console's sentences, causes as the system says them.
    for (const std::errc cause : {std::errc::permission_denied, std::errc::too_many_files_open, std::errc::io_error,
                                  std::errc::read_only_file_system, std::errc::no_space_on_device}) {
        // For each cause the English telling must match word for word, while the Spanish one need
        // only differ from it.
        const Sentence sentence{"refusals.save",
                                "The game cannot read its save {0}: {1}.",
                                {Plain("x"), CauseOf(std::make_error_code(cause))}};
        EXPECT_NE(Told(sentence, "es"), sentence.English());
        EXPECT_EQ(Told(sentence, "en"), sentence.English());
    }
}

// gtest wants one fixture class for all tests of a suite, so the test that needs a running game
// cannot join the plain Refusals suite.
class RefusalLanguage : public Testing::GameTest {};

TEST_F(RefusalLanguage, IsTheOneThePlayerChoseAndIsFoundWithoutChangingAnything) {
    const Platform::TemporaryFolder nothing;
    EXPECT_EQ(ChosenLanguage(nothing.Path()), "en");
    // Asking for the language must not create a preferences file or anything else in an empty
    // folder.
    EXPECT_TRUE(std::filesystem::is_empty(nothing.Path()));

    Launch();
    const auto settings = Application::SettingsFolder();
    // English comes last, when "fr" is already stored, so finding "en" shows that the choice was
    // read and not merely the default of an empty folder.
    for (const std::string_view language : {"es", "fr", "en"}) {
        Play(fmt::format("loaded; language {}", language));
        // Read before the question is asked, so that the comparison after it shows whether asking
        // rewrote the file.
        const std::string preferences = ReadFile(settings / Preferences::FileName);
        EXPECT_EQ(ChosenLanguage(settings), language);
        EXPECT_EQ(ReadFile(settings / Preferences::FileName), preferences);
    }
}

TEST(Refusals, AreBrokenIntoLinesThatFitTheWindowWhereTheLanguageAllows) {
    // Measures a line in columns, where a wide or fullwidth character takes two: "ab" is 2 and
    // "游戏" is 4. It steps by whole code points, so a surrogate pair is counted once.
    const auto columnsOf = [](const std::string& line) {
        const icu::UnicodeString letters = icu::UnicodeString::fromUTF8(line);
        int columns = 0;
        for (int32_t at = 0; at < letters.length(); at = letters.moveIndex32(at, 1)) {
            const auto width = u_getIntPropertyValue(letters.char32At(at), UCHAR_EAST_ASIAN_WIDTH);
            columns += width == U_EA_WIDE || width == U_EA_FULLWIDTH ? 2 : 1;
        }
        return columns;
    };
    // The path in the first text has 33 characters, more than a line holds, so it must be broken
    // within itself. The third has no spaces and takes 48 columns, at least three lines. The first
    // paragraph of the last is exactly 20 columns wide and may stay whole.
    const std::string cases[] = {
        "Une autre partie en cours utilise le dossier /home/robin/.local/share/fizzwick ; ferme-la d'abord.",
        "HOME is not set, so name a folder for the game's data with --data-dir.",
        "另一个正在运行的游戏正在使用文件夹，请先关闭它。",
        "游戏无法写入文件夹。\n\nThe game cannot write to the folder.",
    };
    constexpr int Columns = 20;
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        const std::string broken = Platform::BrokenIntoLines(text, Columns);
        std::istringstream lines(broken);
        int count = 0;
        for (std::string line; std::getline(lines, line); ++count) EXPECT_LE(columnsOf(line), Columns) << line;
        // None of the texts fits into two lines of 20 columns, so a smaller count would mean that
        // text was lost.
        EXPECT_GT(count, 2);
        // Nothing but spaces and line breaks is changed, and the text's own breaks are kept.
        const auto letters = [](std::string text) {
            std::erase_if(text, [](char letter) { return letter == ' ' || letter == '\n'; });
            return text;
        };
        EXPECT_EQ(letters(broken), letters(text));
        if (text.find("\n\n") != std::string::npos) EXPECT_THAT(broken, testing::HasSubstr("\n\n"));
    }
}

TEST(Refusals, AreShownInTheWindowInLettersThatItCanDraw) {
    // An empty second value means that the text can be drawn as it stands, accents and line breaks
    // included. Otherwise each character that cannot be drawn becomes one question mark, however
    // many bytes it has: "œuvre" and a tab give "?uvre?".
    const std::pair<std::string, std::string> cases[] = {
        {"Le jeu ne peut pas écrire dans le dossier /home/zoë.\n\nÇa, c'est ça!", ""},
        {"The game cannot write to the folder /proc/fizzwick\uFFFD.",
         "The game cannot write to the folder /proc/fizzwick?."},
        {"Игра не может", "???? ?? ?????"},
        {"ゲームが /home/太郎 を", "???? /home/?? ?"},
        {"\u201Cquoted\u201D \u2014 and œuvre\t", "?quoted? ? and ?uvre?"},
    };
    for (const auto& [text, drawable] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Platform::CanDraw(text), drawable.empty());
        EXPECT_EQ(Platform::Drawable(text), drawable.empty() ? text : drawable);
    }
}

// The parent process and the refused run each make a temporary folder under a TMPDIR of their own,
// so what is left in either place afterwards shows whose folders the refusal removed.
TEST(Refusals, TakeTheTemporaryFoldersOfTheRunWithThemButNoneOfAnother) {
    GTEST_FLAG_SET(death_test_style, "fast");
    const Platform::TemporaryFolder made;
    const std::filesystem::path parents = made.Path() / "parent's", runs = made.Path() / "run's";
    std::filesystem::create_directories(parents);
    std::filesystem::create_directories(runs);
    const char* given = std::getenv("TMPDIR");
    // Copied because setenv may invalidate what getenv returned. Afterwards the pointer only tells
    // whether the variable was set at all.
    const std::string before = given ? given : "";
    setenv("TMPDIR", parents.c_str(), 1);
    // Made before the run, which is a fork of this process and has it in its list too.
    const Platform::TemporaryFolder parent;
    const auto refusedRun = [&] {
        setenv("TMPDIR", runs.c_str(), 1);
        const Platform::TemporaryFolder throwAway;
        WriteFileAtomically(throwAway.Path() / "saves" / "player.dat", "progress");
        // The process ends inside this call, without unwinding the stack, so throwAway's
        // destructor does not run and its folder must be removed on the way out by other means.
        Log::Fatal("The game cannot go on.");
    };
    EXPECT_EXIT(refusedRun(), testing::ExitedWithCode(EXIT_FAILURE), "The game cannot go on.");
    // A variable that was not set is removed again, since an empty TMPDIR is not the same as none.
    given ? setenv("TMPDIR", before.c_str(), 1) : unsetenv("TMPDIR");
    EXPECT_TRUE(std::filesystem::is_empty(runs));
    EXPECT_TRUE(std::filesystem::exists(parent.Path()));
}

}  // namespace
}  // namespace Fizzwick2
