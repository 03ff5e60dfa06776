#include "guidance/dialogue/DialogueManager.h"
#include "guidance/dialogue/DialogueSignals.h"
#include "guidance/dialogue/LevelProgressionController.h"
#include "persistence/PlayerDataController.h"
#include "support/GameTest.h"

namespace Fizzwick2 {
namespace {

using testing::ElementsAre;

TEST(DialogueParsing, SpansBecomeStopsCountedInLettersAndTheNameOpensNoTag) {
    const DialogueLineParsed line = ParseDialogueLine("Ой, <b>[Name]</b>, welcome <i>back</i>!", "<3 Zoë");
    EXPECT_THAT(line.parsedLine, testing::EndsWith("3 Zoë, welcome back!"));
    EXPECT_THAT(line.lineStops, ElementsAre(10, 24));

    const Testing::ExpectedErrors errors("did not end at NEUTRAL");
    EXPECT_EQ(ParseDialogueLine("Cheers <b", "").parsedLine, "Cheers ");
}

struct Dialogue : Testing::GameTest {
    /// The landlady's visit, as the map's only unseen dialogue.
    void VisitMap() {
        LaunchAt("map:1:10");
        std::erase(Played(), "landlady");
        SceneBehaviour::LoadScenePromise(SceneType::DialogueOverlay);
        Play("wait 1");
        Component::Publish(DialogueStartSignal{DialogueTrigger::WorldMapLoaded});
        Play("until Panel/Line");
    }

    static std::vector<std::string>& Played() {
        return PlayerDataController::Get().PlayerTutorialData().DialoguePlayed();
    }
    static bool IsDue() { return LevelProgressionController::Get().HasDialogue(DialogueTrigger::WorldMapLoaded); }
};

TEST_F(Dialogue, ATouchCompletesTheLineAndTheNextGoesOnUntilItIsRecorded) {
    VisitMap();
    Play("wait 0.5");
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
    Play("back; wait 0.6; until SummaryText 0; back; gone SummaryText 0.5");
    EXPECT_TRUE(IsDue());
    Play("tap Stage/Skip; wait 0.5; tap SkipIt; gone Stage/Backdrop 1");
    EXPECT_FALSE(IsDue());
}

}  // namespace
}  // namespace Fizzwick2
