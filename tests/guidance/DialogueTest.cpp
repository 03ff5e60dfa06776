/*
 * Follows story dialogue from its text to the screen. The first tests parse lines with tags and a
 * player name, then shape and lay them out to see in which order the letters appear, including
 * names written from right to left or carrying direction marks. The rest play one dialogue on the
 * map by taps and the back key, and check when it stops being due.
 */
#include <map>
#include <set>

#include "engine/text/Localization.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Typesetter.h"
#include "engine/text/Unicode.h"
#include "guidance/dialogue/DialogueManager.h"
#include "guidance/dialogue/DialogueSignals.h"
#include "guidance/dialogue/LevelProgressionController.h"
#include "persistence/PlayerDataController.h"
#include "support/EngineTest.h"
#include "support/GameTest.h"
#include "ui/localization/Translate.h"

namespace Fizzwick2 {
namespace {

using namespace Engine;
using testing::ElementsAre;

TEST(DialogueParsing, SpansBecomeStopsCountedInLettersAndTheNameOpensNoTag) {
    // A stop stands at the end of each tagged span. The first four letters and the six of the name
    // make 10; ten more and the four of "back" make 24. Counting bytes would give more, since the
    // Cyrillic letters and the ë take several each. The < in the name must not be read as the
    // start of a tag.
    const DialogueLineParsed line = ParseDialogueLine("Ой, <b>[Name]</b>, welcome <i>back</i>!", "<3 Zoë");
    EXPECT_THAT(line.parsedLine, testing::EndsWith("3 Zoë, welcome back!"));
    EXPECT_THAT(line.lineStops, ElementsAre(10, 24));

    const Testing::ExpectedErrors errors("did not end at NEUTRAL");
    EXPECT_EQ(ParseDialogueLine("Cheers <b", "").parsedLine, "Cheers ");
}

using StoryLine = Testing::EngineTest;

/// The letters of a line as they are drawn from left to right, without the invisible ones that set its direction.
std::string LeftToRight(const std::string& line) {
    const ShapedText shaped = Runtime::Get<Typesetter>().Shape(ParseRichText(line, 30), Font::Body, "en");
    // Without wrapping or shrinking, everything stays on one row, so the horizontal positions
    // alone give the reading order.
    const TextLayout layout = LayOutText(shaped, {.fontSize = 30, .minFontSize = 30, .wrap = false});
    const std::vector<std::string> letters = SplitLetters(line);
    std::map<int, float> lefts;  // By letter.
    for (size_t i = 0; i < shaped.glyphs.size(); ++i) {
        // A letter may be drawn with several glyphs; the leftmost one decides its place.
        const auto [left, isNew] = lefts.try_emplace(shaped.glyphs[i].letter, layout.pens[i].x);
        left->second = std::min(left->second, layout.pens[i].x);
    }
    std::vector<std::pair<float, int>> order;
    for (const auto& [letter, left] : lefts) order.emplace_back(left, letter);
    // Letters at the same position keep their order in the text, because the map hands them over
    // by letter number and the sort is stable.
    std::ranges::stable_sort(order, {}, &std::pair<float, int>::first);
    std::string shown;
    for (const auto& [left, letter] : order) {
        // Other direction marks are not skipped, so one that is left in a name would turn up in
        // the result and fail the comparison.
        if (!std::set<std::string_view>{"\u2068", "\u2069", "\u202E"}.contains(letters[letter]))
            shown += letters[letter];
    }
    return shown;
}

TEST_F(StoryLine, TheSentenceReadsInItsLanguagesDirectionWithTheNameWhereItStands) {
    // A name in right-to-left letters reads from the right, within its place at the start of the English sentence.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"סלמה כהן", "ןהכ המלס"},
        {"سلمى حداد", "دادح ىملس"},
        {"\u202Eold\u202C", "old"},
        {"\u2067Zoë", "Zoë"},
    };
    const std::string_view rest = "! A fine name for shouting across a crowded room. See the old candle over the bar?";
    for (const auto& [name, shown] : cases) {
        FW2PlayerInfo info;
        info.SetPlayerName(name);
        // The name takes the same way as in the game, through the saved player info and ShownName,
        // so what either of them does to direction marks is part of the test.
        const std::string line =
            ParseDialogueLine(Localization::Translate("story.01.02.line.02"), ShownName(info.PlayerName())).parsedLine;
        EXPECT_EQ(LeftToRight(line), std::string(shown) + std::string(rest)) << name;
    }
    // Set apart, even a name that overrides the direction turns nothing of the sentence around it.
    EXPECT_EQ(LeftToRight("See the " + Isolated("\u202Eold") + " candle"), "See the dlo candle");
    // The counterpart: without Isolated the override runs on to the end of the line and turns
    // "candle" round as well.
    EXPECT_EQ(LeftToRight("See the \u202Eold candle"), "See the eldnac dlo");
}

struct Dialogue : Testing::GameTest {
    /// The landlady's visit, as the map's only unseen dialogue.
    void VisitMap() {
        LaunchAt("map:1:10");
        // Comes after the launch, which sets up the save, and makes the dialogue count as unseen
        // again.
        std::erase(Played(), "landlady");
        SceneBehaviour::LoadScenePromise(SceneType::DialogueOverlay);
        Play("wait 1");
        // The start signal is sent by hand once the overlay has had a second to load, so that it
        // is there to receive it.
        Component::Publish(DialogueStartSignal{DialogueTrigger::WorldMapLoaded});
        Play("until Panel/Line");
    }

    static std::vector<std::string>& Played() {
        // Returns the list in the save itself, not a copy, so that erasing from it takes effect.
        return PlayerDataController::Get().PlayerTutorialData().DialoguePlayed();
    }
    static bool IsDue() { return LevelProgressionController::Get().HasDialogue(DialogueTrigger::WorldMapLoaded); }
};

TEST_F(Dialogue, ATouchCompletesTheLineAndTheNextGoesOnUntilItIsRecorded) {
    VisitMap();
    Play("wait 0.5");
    // Half a second in, the line is still being written, so there is no caret yet. The tap must
    // then bring it within 0.1 seconds, far sooner than the line would finish alone.
    EXPECT_FALSE(Sees("Panel/Caret"));
    Play("tap 600,300; until Panel/Caret 0.1");
    EXPECT_EQ(TextOf("Speaker"), "Aeon");
    Play("tap 600,300; until Panel/Caret 5");
    EXPECT_EQ(TextOf("Speaker"), "Lyra");

    for (int line = 2; line < 5; ++line) Play("tap 600,300; until Panel/Caret 8");
    EXPECT_TRUE(IsDue());
    Play("tap 600,300; gone Stage/Backdrop 1");
    EXPECT_FALSE(IsDue());
}

TEST_F(Dialogue, TheBackKeyOffersASummaryAndASkipCountsAsSeen) {
    VisitMap();
    // The first back opens the summary and the second closes it again, which must not record the
    // dialogue as seen.
    Play("back; wait 0.6; until SummaryText 0; back; gone SummaryText 0.5");
    EXPECT_TRUE(IsDue());
    // Skipping takes two taps, the button and its confirmation. After that the dialogue counts as
    // seen, just as if it had been read to the end.
    Play("tap Stage/Skip; wait 0.5; tap SkipIt; gone Stage/Backdrop 1");
    EXPECT_FALSE(IsDue());
}

}  // namespace
}  // namespace Fizzwick2
