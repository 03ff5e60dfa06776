/*
 * Tests the bake from end to end: a test writes YAML below its own content folder, bakes it, and
 * then loads the result through Assets or reads the bake's report. The later tests damage the
 * baked bundles or the catalogue, or take away the means to read them, and check the message that
 * follows. Where that message comes with the end of the process, the load runs in a child process,
 * while the damage and its repair happen in the test itself. Since the cases of a test share one
 * baked output, each damage is undone or replaced before the next.
 */
#include <map>
#include <random>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include "bake/DataStep.h"
#include "bake/Oven.h"
#include "engine/assets/Table.h"
#include "engine/core/Files.h"
#include "engine/scene/SceneEvent.h"
#include "engine/text/Localization.h"
#include "support/EngineTest.h"
#include "support/OtherFiles.h"

namespace {

using namespace Engine;
using Testing::CanUseUpDescriptors;
using Testing::UseUpDescriptors;

struct Menu : Table {
    // A price has eight bits, at most 255, so the 300 in one of the mistakes below is reported as
    // out of range.
    std::vector<std::uint8_t> prices;

    void Check() const override { Require(prices.size() == 2, "a menu has 2 prices, not {}", prices.size()); }

    REFLECT(Menu, Table, prices);
};
REGISTER_TABLE(Menu);

// A second kind of table, so that a test can ask for a Menu under the name of something else.
struct Notice : Table {
    std::string text;

    REFLECT(Notice, Table, text);
};
REGISTER_TABLE(Notice);

// Has a field for each kind of value that the mistakes below get wrong: an enum, an asset, a
// reference to another object's component and an event.
struct Sign : Component {
    std::string text;
    Layer side = Layer::Default;
    Asset<Menu> menu;
    Ref<Sign> next;
    SceneEvent<> read;

    // Listed in REFLECT beside the fields, as an event in the content names its method by text:
    // `$self.Kepe` fails because no listed method has that name.
    void Keep() { Scenes::KeepAcrossLoads(Owner()); }

    REFLECT(Sign, Component, text, side, menu, next, read, Keep);
};
REGISTER_COMPONENT(Sign);

struct Baking : Testing::EngineTest {
    // Tests here mount the output of their own bake, so the ordinary assets are mounted again for
    // whichever test runs next in this process.
    ~Baking() override { Assets::Mount(Platform::AssetFolder()); }

    void Write(const std::string& file, std::string_view text) { WriteFileAtomically(folders.content / file, text); }

    // Takes the runtime down before the bake and starts it again afterwards, so the game does not
    // run while its files change. The default steps cover tables and objects; a test of texts
    // passes Bake::Step::All(). Mistakes are counted in the report, which comes back either way.
    Bake::Report BakeContent(std::vector<Bake::Step::Plan> steps = {Bake::PlanTables, Bake::PlanObjects}) {
        _runtime.reset();
        const Bake::Report report = Bake::BakeAll(folders, steps);
        Restart();
        return report;
    }

    // These stay the same throughout a test, so a second bake finds what the first one left and
    // can skip unchanged work.
    Bake::Folders folders{_folder.Path() / "content", _folder.Path() / "assets", _folder.Path() / "jobs"};
};

TEST_F(Baking, AMistakeStopsItWithFileAndLine) {
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"scenes/A.yaml", "- name: a\n  Sine: {}", "A.yaml:2: there is no component 'Sine'"},
        {"scenes/A.yaml", "- Sign:\n    txet: hello", "A.yaml:2: Sign has no field 'txet'"},
        {"scenes/A.yaml", "- Sign:\n    side: Under", "A.yaml:2: 'Under' is no Layer"},
        {"scenes/A.yaml", "- Sign:\n    next: $b", "A.yaml:2: there is no object $b"},
        {"scenes/A.yaml", "- name: b\n- Sign: {next: $b}", "A.yaml:2: $b lacks the component"},
        {"scenes/A.yaml", "- Sign:\n    read: $self.Kepe", "A.yaml:2: no component of $self lists a method 'Kepe'"},
        {"scenes/A.yaml", "- Sign:\n    menu: lunch", "A.yaml:2: there is no usable asset 'lunch'"},
        {"scenes/A.yaml", "- name: a\n  use: nothing", "A.yaml:2: there is no template 'nothing'"},
        {"scenes/A.yaml", "- name: a\n  name: b", "A.yaml:2: 'name' is given twice"},
        {"scenes/A.yaml", "- name: a\n- {name: b]", "A.yaml:2:"},
        {"templates/loop.yaml", "use: loop", "loop.yaml:1: templates use each other without end"},
        {"tables/m.yaml", "type: Menu\nprices: [1]", "m.yaml:1: a menu has 2 prices, not 1"},
        {"tables/m.yaml", "type: Menu\nprices: [1, 300]", "m.yaml:2: 300 is out of range"},
    };
    for (const auto& [file, text, complaint] : cases) {
        Write(file, text);
        const Testing::ExpectedErrors errors(complaint);
        EXPECT_EQ(BakeContent().mistakes, 1) << text;
        // With the file gone, the next bake counts its own mistake alone, which keeps the expected
        // number at 1.
        std::filesystem::remove(folders.content / file);
    }
}

TEST_F(Baking, TwoLessonsThatClashAreBothNamed) {
    for (const char* lesson : {"one", "two"}) {
        Write(fmt::format("tables/{}.yaml", lesson),
              fmt::format("type: TutorialSequence\nid: {}\nsaveAnalyticsOnStart: true\nanalyticsID: tutorial.p.1",
                          lesson));
    }
    Write("tables/lessons.yaml", "type: TutorialSequenceList\nuiTutorials: [{tutorial: one}, {tutorial: two}]");
    // The list puts `one` before `two`, so the clash is reported at `two`. The message goes on to
    // name the file and line of `one`, which the last check looks for.
    const Testing::ExpectedErrors errors(
        "two.yaml:1: this lesson is reported as TutorialP_01, like the lesson 'one' (");
    EXPECT_GT(BakeContent().mistakes, 0);
    EXPECT_THAT(errors.Heard(), testing::Contains(testing::HasSubstr("one.yaml:1)")));
}

TEST_F(Baking, ALanguageThatLacksATermStopsIt) {
    // All the steps together need fonts as well, so the real list is copied from the content
    // folder beside the executable's.
    Write("fonts.yaml", ReadFile(Platform::ExecutableFolder().parent_path() / "content" / "fonts.yaml"));
    for (const Language& language : Localization::Languages) {
        Write(fmt::format("text/{}/menu.yaml", language.code), "menu.ale: Ale\nmenu.mead: Mead");
    }
    // A bake without mistakes comes first, so the failure below can come only from the term taken
    // away.
    EXPECT_EQ(BakeContent(Bake::Step::All()).mistakes, 0);

    // Korean keeps one of the two terms, hence "lacks 1 terms" and the name of the missing one.
    Write("text/ko/menu.yaml", "menu.ale: Ale");
    const Testing::ExpectedErrors errors("Korean lacks 1 terms, among them 'menu.mead'");
    EXPECT_GT(BakeContent(Bake::Step::All()).mistakes, 0);
}

TEST_F(Baking, RedoesOnlyWhatChangedAndRemovesWhatIsGone) {
    Write("scenes/A.yaml", "- name: a");
    Write("tables/m.yaml", "{type: Menu, bundle: bar/menus, prices: [1, 2]}");
    EXPECT_EQ(BakeContent().filesWritten, 2);
    EXPECT_EQ(BakeContent().filesWritten, 0);

    // Without `bundle` the table moves to the bundle `tables`. One job runs again, the scene's is
    // left alone, and the file of bar/menus, which has no entries left, must disappear.
    Write("tables/m.yaml", "{type: Menu, prices: [3, 4]}");
    EXPECT_EQ(BakeContent().jobsRun, 1);
    EXPECT_EQ(Assets::Load<Menu>("m")->prices[0], 3);
    EXPECT_FALSE(exists(folders.output / ("bar/menus" + std::string(Assets::BundleSuffix))));
}

TEST_F(Baking, TemplatesTakeParametersOverridesAndChildren) {
    Write("templates/post.yaml", R"(
        params: {word: Ale, signs: 1, lamp: false}
        children:
          - {for: <signs>, name: Sign<i>, Sign: {text: <word> <i>, side: UI}}
          - {name: Lamp, if: <lamp>}
          - {name: Hook, slot: true})");
    // `with` sets two of the three parameters and leaves `lamp` false. The loop runs for 1 and 2
    // and gives Sign1 "Mead 1" and Sign2 "Mead 2"; the override then points Sign2 at Sign1. No
    // Lamp is made, and Hat lands below Hook, the child marked as the slot.
    Write("templates/inn.yaml", R"(
        use: post
        with: {signs: 2, word: Mead}
        override: {Sign2: {Sign: {next: $Sign1}}}
        children: [{name: Hat}])");
    ASSERT_EQ(BakeContent().mistakes, 0);

    const Ref<GameObject> inn = Instantiate(Assets::Load<Prefab>("inn"));
    const Ref<Sign> second = inn->Find("Sign2")->GetComponent<Sign>();
    EXPECT_EQ(second->text + ", " + second->next->text, "Mead 2, Mead 1");
    EXPECT_EQ(second->side, Layer::UI);
    EXPECT_FALSE(inn->Find("Lamp"));
    EXPECT_TRUE(inn->Find("Hook/Hat"));
}

TEST_F(Baking, ALoadAloneLeavesOnlyKeptObjects) {
    Write("scenes/A.yaml", "[{name: kept, Sign: }, {name: lost}]");
    Write("scenes/B.yaml", "- name: b");
    ASSERT_EQ(BakeContent().mistakes, 0);

    const Promise first = Scenes::Load("A", LoadSceneMode::Single);
    // Asked for while the first load is still pending; both are done after the two steps below.
    Scenes::Load("B", LoadSceneMode::Additive);
    EXPECT_TRUE(first.IsPending());
    Step(2);
    EXPECT_FALSE(first.IsPending());
    EXPECT_THAT(Scenes::LoadedNames(), testing::ElementsAre("A", "B"));

    // Taken before the next load, since A is then no longer among the loaded scenes. A reference
    // to a destroyed object turns false, which is how the lost one is told from the kept one.
    const auto roots = Scenes::Roots("A");
    roots[0]->GetComponent<Sign>()->Keep();
    Scenes::Load("B", LoadSceneMode::Single);
    Step();
    EXPECT_THAT(Scenes::LoadedNames(), testing::ElementsAre("B"));
    EXPECT_TRUE(roots[0] && roots[0]->IsActiveInHierarchy());
    EXPECT_FALSE(roots[1]);
}

/// The comment of an entry in a bundle open for writing: the digest that the bake gave it.
std::string Digest(zip* archive, zip_int64_t index) {
    zip_uint32_t length = 0;
    // Reads the comment raw and with its length, so its bytes are neither converted nor cut at a
    // zero. An entry without a comment gives an empty string.
    const char* comment = zip_file_get_comment(archive, index, &length, ZIP_FL_ENC_RAW);
    return comment ? std::string(comment, length) : "";
}

/// Writes the bundle again, a sound zip as before that keeps the entry's digest unless told otherwise, with other bytes
/// for the entry.
void Replace(const std::filesystem::path& bundle, const std::string& entry, const std::string& bytes,
             bool keepDigest = true) {
    zip* archive = zip_open(bundle.c_str(), 0, nullptr);
    ASSERT_NE(archive, nullptr);
    const zip_int64_t index = zip_name_locate(archive, entry.c_str(), 0);
    const std::string digest = Digest(archive, index);
    // Without a digest from the bake, the cases that keep or remove it would prove nothing.
    ASSERT_FALSE(digest.empty());
    if (!keepDigest) ASSERT_EQ(zip_file_set_comment(archive, index, nullptr, 0, 0), 0);
    // The last 0 leaves the buffer with the caller: libzip neither copies nor frees it, and reads
    // it only in zip_close. `bytes` must therefore live until then.
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    ASSERT_EQ(zip_file_replace(archive, index, source, 0), 0);
    EXPECT_EQ(Digest(archive, index), keepDigest ? digest : "");
    // Closing writes the archive with checksums that fit the new bytes. The zip itself is in order
    // afterwards, so the mismatch has to be found through the digest.
    ASSERT_EQ(zip_close(archive), 0);
}

/// Writes the bundle again with the bytes and the digests of the two entries changed round.
void SwapWithDigests(const std::filesystem::path& bundle, const std::array<std::string, 2>& entries) {
    // Afterwards the bytes of each entry fit the digest beside them, but both stand under the
    // other's name. That the load still calls the entry damaged shows that the digest depends on
    // the name too.
    std::array<std::string, 2> bytes;
    {
        // The scope ends the reading of the bundle before libzip opens the same file to rewrite
        // it.
        const Bundle sound(bundle);
        for (int i = 0; i < 2; ++i) bytes[i] = sound.Read(entries[i]);
    }
    zip* archive = zip_open(bundle.c_str(), 0, nullptr);
    ASSERT_NE(archive, nullptr);
    std::array<zip_int64_t, 2> indices{};
    std::array<std::string, 2> digests;
    // Both digests are collected before either is set, as the first change would otherwise
    // overwrite one still needed.
    for (int i = 0; i < 2; ++i) {
        indices[i] = zip_name_locate(archive, entries[i].c_str(), 0);
        digests[i] = Digest(archive, indices[i]);
    }
    for (int i = 0; i < 2; ++i) {
        // 1 - i picks the other entry: 1 for 0, and 0 for 1. The reference points into `bytes`,
        // which outlives the zip_close that reads it.
        const std::string& theirs = bytes[1 - i];
        ASSERT_EQ(zip_file_set_comment(archive, indices[i], digests[1 - i].data(), digests[1 - i].size(), 0), 0);
        ASSERT_EQ(zip_file_replace(archive, indices[i], zip_source_buffer(archive, theirs.data(), theirs.size(), 0), 0),
                  0);
    }
    ASSERT_EQ(zip_close(archive), 0);
}

// Changes a single bit in the middle and keeps the length, so a check of the size alone would miss
// it. Expects at least one byte.
std::string Flipped(std::string bytes) {
    bytes[bytes.size() / 2] ^= 0x10;
    return bytes;
}

std::string RandomBytes(size_t length) {
    // The fixed seed gives the same bytes in each run, so a failure can be repeated.
    std::mt19937 generator(7);
    std::string bytes(length, '\0');
    for (char& byte : bytes) byte = static_cast<char>(generator());
    return bytes;
}

TEST_F(Baking, ATableThatCannotBeReadOrIsOfAnotherKindEndsTheRunWithAnErrorThatNamesIt) {
    // In this style the child process starts the test program afresh and runs this test up to the
    // EXPECT_EXIT, rather than carrying on from a fork without the game's other threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Write("tables/m.yaml", "{type: Menu, prices: [1, 2]}");
    Write("tables/n.yaml", "{type: Menu, prices: [3, 4]}");
    Write("tables/o.yaml", "{type: Notice, text: Closed}");
    ASSERT_EQ(BakeContent().mistakes, 0);
    const std::filesystem::path bundle = folders.output / ("tables" + std::string(Assets::BundleSuffix));
    const std::string sound = ReadFile(bundle);
    const std::string bytes = Bundle(bundle).Read("tables/m");
    const std::string damaged = "tables/m in the bundle .*tables\\.[0-9]+x is damaged";

    // The lambdas run one at a time in the loop below, so those that read another entry do so from
    // the restored bundle, before it is rewritten. The last one cuts the file to 20 bytes, less
    // than the 22 of a zip's end record, so the complaint is about the bundle and not about one
    // entry.
    const std::pair<std::function<void()>, std::string> damages[] = {
        {[&] { Replace(bundle, "tables/m", bytes.substr(0, bytes.size() / 2)); }, damaged},
        {[&] { Replace(bundle, "tables/m", bytes.substr(0, 1)); }, damaged},
        {[&] { Replace(bundle, "tables/m", std::string(bytes.size(), '\0')); }, damaged},
        {[&] { Replace(bundle, "tables/m", Flipped(bytes)); }, damaged},
        {[&] { Replace(bundle, "tables/m", RandomBytes(bytes.size())); }, damaged},
        {[&] { Replace(bundle, "tables/m", Bundle(bundle).Read("tables/n")); }, damaged},
        {[&] { Replace(bundle, "tables/m", Bundle(bundle).Read("tables/o")); }, damaged},
        {[&] { Replace(bundle, "tables/m", bytes, false); }, damaged},
        {[&] {
             SwapWithDigests(bundle, {"tables/m", "tables/n"});
         },
         damaged},
        {[&] { std::filesystem::resize_file(bundle, 20); }, "the bundle .*tables\\.[0-9]+x is damaged"},
    };
    for (const auto& [damage, complaint] : damages) {
        damage();
        EXPECT_EXIT(Assets::Load<Menu>("m"), testing::ExitedWithCode(EXIT_FAILURE),
                    "The game cannot go on: " + complaint + " \\(while loading tables/m\\)");
        // Puts the sound bundle back, so that damages do not add up.
        WriteFileAtomically(bundle, sound);
    }
    // Sound bytes, baked under its own name, of a table that is not the one wanted here.
    EXPECT_EXIT(Assets::Load<Menu>("o"), testing::ExitedWithCode(EXIT_FAILURE),
                "The game cannot go on: the baked data is of another kind \\(while loading tables/o\\)");
}

TEST_F(Baking, AVitalTableThatTheCatalogueLacksEndsTheRunWithAnErrorThatNamesIt) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Write("tables/m.yaml", "{type: Menu, prices: [1, 2]}");
    Write("tables/n.yaml", "{type: Menu, prices: [3, 4]}");
    ASSERT_EQ(BakeContent().mistakes, 0);
    const std::filesystem::path catalogue = folders.output / Assets::CatalogueFile;
    const std::string sound = ReadFile(catalogue);
    // Cuts off the closing digest line, so that the edited lines can be signed anew.
    const std::string lines = sound.substr(0, sound.rfind("digest\t"));
    const std::string line = "tables/m\ttables\n";
    const std::size_t at = lines.find(line);
    ASSERT_NE(at, std::string::npos);
    const std::string leftOut = std::string(lines).erase(at, line.size());
    std::string renamed = lines;
    // In "tables/m\ttables\n" the first 'm' is at 7, so the entry becomes tables/q and the line
    // keeps its length.
    renamed[at + line.find('m')] = 'q';

    // As a bake would sign them.
    for (const std::string& edited : {leftOut, renamed}) {
        WriteFileAtomically(catalogue, Assets::SignCatalogue(edited));
        Assets::Mount(folders.output);
        // The edited catalogue is accepted and its other entries still load, so the failure below
        // concerns tables/m alone.
        EXPECT_EQ(Assets::Load<Menu>("n")->prices[0], 3);
        EXPECT_EXIT(Assets::Load<Menu>("m"), testing::ExitedWithCode(EXIT_FAILURE),
                    "The game cannot go on: tables/m is not in the catalogue .*catalogue\n");
    }
    // The two edits come back here without being signed, joined by the untouched lines without
    // their digest, zeros of the full length, and the first half.
    const std::string damaged[] = {leftOut, renamed, lines, std::string(sound.size(), '\0'),
                                   sound.substr(0, sound.size() / 2)};
    // Bytes that are not those of the catalogue, or no file at all where it should be.
    std::vector<std::function<void()>> damages;
    for (const std::string& bytes : damaged) damages.push_back([&] { WriteFileAtomically(catalogue, bytes); });
    // Opening a pipe for reading normally waits for a writer, so this case would hang if Mount did
    // that.
    damages.push_back([&] { ASSERT_EQ(mkfifo(catalogue.c_str(), 0600), 0); });
    damages.push_back([&] { std::filesystem::create_directory(catalogue); });
    for (const auto& damage : damages) {
        // mkfifo and create_directory fail where something already exists, so whatever the last
        // round left goes first.
        std::filesystem::remove(catalogue);
        damage();
        EXPECT_THAT([&] { Assets::Mount(folders.output); },
                    testing::ThrowsMessage<ContentError>(
                        testing::MatchesRegex("The game cannot go on: its catalogue .*catalogue is damaged")));
    }
    // The last damage left a folder, which a file cannot be renamed over.
    std::filesystem::remove(catalogue);
    WriteFileAtomically(catalogue, sound);
}

TEST_F(Baking, ContentThatTheSystemWillNotLetBeReadEndsTheRunWithOneSentenceThatNamesItAndTheReason) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Write("scenes/A.yaml", "- name: a");
    Write("tables/m.yaml", "{type: Menu, prices: [1, 2]}");
    ASSERT_EQ(BakeContent().mistakes, 0);
    namespace fs = std::filesystem;
    const fs::path tables = folders.output / ("tables" + std::string(Assets::BundleSuffix));
    const std::function<void()> wants[] = {
        [] { Assets::Load<Menu>("m"); },
        [] { Assets::Load<SceneFile>("A"); },
        [] { Assets::OpenBundle("scenes"); },
        [&] { Assets::Mount(folders.output); },
    };
    // Goes with `wants` by index: the file that each of them fails to open.
    const std::string files[] = {"tables\\.[0-9]+x", "scenes\\.[0-9]+x", "scenes\\.[0-9]+x", "catalogue"};
    for (std::size_t i = 0; CanUseUpDescriptors && i < std::size(wants); ++i) {
        // The descriptors are used up within the statement that the child runs, so this process
        // keeps its own. The pattern spans the whole output, so a second line would fail it.
        EXPECT_EXIT((UseUpDescriptors(), wants[i]()), testing::ExitedWithCode(EXIT_FAILURE),
                    "^[^\n]*The game cannot read [^\n]*/" + files[i] + ": Too many open files\\.\n$");
    }

    // Comes after the part on descriptors, which needs no root, as the skip leaves the test at
    // once.
    if (geteuid() != 0) GTEST_SKIP() << "Taking another user's part needs root";
    // Opens each folder from the output up to the test's own, so that the other user is stopped by
    // the bundle's permissions and not by a folder on the way.
    for (fs::path folder = folders.output; folder != _folder.Path().parent_path(); folder = folder.parent_path())
        fs::permissions(folder, fs::perms::all);
    fs::permissions(tables, fs::perms::none);
    // Root may read a file whatever its permissions, so the child gives up that identity before it
    // loads.
    EXPECT_EXIT((void(seteuid(65534)), wants[0]()), testing::ExitedWithCode(EXIT_FAILURE),
                "^[^\n]*The game cannot read [^\n]*/tables\\.[0-9]+x: Permission denied\\.\n$");
    fs::permissions(tables, fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(Baking, ABundleMissingOrDamagedAsAWholeIsToldOnceAndEndsTheRunIfTheGameCannotGoOnWithoutIt) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Write("scenes/A.yaml", "- name: a");
    Write("templates/x.yaml", "{bundle: extras, name: x}");
    Write("templates/y.yaml", "{bundle: extras, name: y}");
    ASSERT_EQ(BakeContent().mistakes, 0);
    const auto fileOf = [&](const std::string& bundle) {
        return folders.output / (bundle + std::string(Assets::BundleSuffix));
    };
    const std::string vital = "scenes", other = "extras";
    // Read while both bundles are sound: the source for each repair, and for the case that puts
    // one bundle's bytes in the other's file.
    const std::map<std::string, std::string> sound = {{vital, ReadFile(fileOf(vital))},
                                                      {other, ReadFile(fileOf(other))}};
    // Each writes the bundle's file again, or leaves it out, given the bytes of the other bundle.
    const std::pair<std::string, std::function<void(const std::string&, const std::string&)>> damages[] = {
        {"missing", [&](const std::string& bundle, const std::string&) { std::filesystem::remove(fileOf(bundle)); }},
        {"damaged",
         [&](const std::string& bundle, const std::string&) {
             WriteFileAtomically(fileOf(bundle), sound.at(bundle).substr(0, sound.at(bundle).size() / 2));
         }},
        {"damaged",
         [&](const std::string& bundle, const std::string&) {
             WriteFileAtomically(fileOf(bundle), std::string(sound.at(bundle).size(), '\0'));
         }},
        {"damaged: it holds none of its entries",
         [&](const std::string& bundle, const std::string& another) {
             // This file is a sound zip, so it opens; what gives it away is that the entries
             // expected of it are not there.
             WriteFileAtomically(fileOf(bundle), sound.at(another));
         }},
    };
    for (const auto& [complaint, damage] : damages) {
        Assets::Mount(folders.output);
        damage(other, vital);
        {
            const Testing::ExpectedErrors errors;
            // Three requests meet the same broken bundle and each gets null, yet the list below
            // has room for just one message.
            EXPECT_EQ(Assets::Load<Prefab>("x"), nullptr);
            EXPECT_EQ(Assets::Load<Prefab>("y"), nullptr);
            EXPECT_EQ(Assets::OpenBundle(other), nullptr);
            EXPECT_THAT(errors.Heard(), testing::ElementsAre(testing::MatchesRegex(
                                            "the bundle .*/extras\\.[0-9]+x is " + complaint + " .while loading .*")));
        }
        // Repaired before the vital bundle is damaged, so the complaint that follows can only be
        // about that one.
        WriteFileAtomically(fileOf(other), sound.at(other));

        damage(vital, other);
        EXPECT_EXIT(
            Assets::Load<SceneFile>("A"), testing::ExitedWithCode(EXIT_FAILURE),
            "The game cannot go on: the bundle .*/scenes\\.[0-9]+x is " + complaint + " \\(while loading scenes/A\\)");
        WriteFileAtomically(fileOf(vital), sound.at(vital));
    }
}

}  // namespace
