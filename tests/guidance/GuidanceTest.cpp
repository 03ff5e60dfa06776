/*
 * Checks which lessons and dialogues a player is offered, and when finishing one reaches the save.
 * The fixture launches the game and builds services beside it from small YAML tables; they share
 * one player record with the game's own controllers, so a test acts on a service and reads the
 * outcome through Record(). Level results are imitated by publishing their signal. Other cases
 * hand badly written content to the checks and expect a refusal.
 */
#include "bake/Yaml.h"
#include "gamedata/workers/WorkerDataController.h"
#include "guidance/dialogue/DialogueData.h"
#include "guidance/dialogue/LevelProgressionService.h"
#include "guidance/onboarding/OnBoardingController.h"
#include "guidance/tutorial/TutorialService.h"
#include "guidance/tutorial/TutorialTriggerController.h"
#include "level/LevelSignals.h"
#include "persistence/DataManager.h"
#include "persistence/PlayerDataController.h"
#include "support/GameTest.h"

namespace Fizzwick2 {
namespace {

using testing::ElementsAre;
using enum FW2OnBoardingStep;

// P2 belongs to both third and later, so finishing third also uses up later; advanced waits for
// the step that third saves.
constexpr const char* Lessons = R"(
    tutorialList:
      generalInGameTutorials:
        - {tutorial: {id: anywhere, tutorialSaveKey: P1, saveKeyOnLevelFinished: true}}
      davezizeTutorials:
        - level: 3
          tutorial:
            {id: third, tutorialSaveKey: P2, saveKeyOnSequenceFinished: true, saveOnBoardingStep: true,
             onBoardingStepToSave: DavezizeT4Done}
        - {level: 3, comparison: Greater, tutorial: {id: later, tutorialSaveKey: P2}}
        - {level: 3, onBoardingRequirement: DavezizeT4Done, tutorial: {id: advanced, tutorialSaveKey: P3}}
)";

/// A new player at the main menu, beside services that have small tables of their own.
class GuidanceTest : public Testing::GameTest {
protected:
    GuidanceTest() {
        Launch();
        Play("loaded");
        tutorials = MakeService<TutorialService>(Lessons);
    }

    // Fills the fields from YAML before Initialize and then syncs, so the tables are in place when
    // both calls run.
    template <class Service>
    static Ref<Service> MakeService(const char* fields) {
        const auto service = GameObject::Create("Service")->AddComponent<Service>();
        ReadInto(Bake::ParseYaml(fields), *service);
        service->Initialize();
        service->OnDataSynced();
        return service;
    }

    std::string Offered(int level) const {
        std::string ids;
        for (const auto& sequence : tutorials->GetDavezizeTutorials(level)) ids += sequence->id + ' ';
        return ids;
    }

    static FW2Tutorial& Record() { return PlayerDataController::Get().PlayerTutorialData(); }

    Ref<TutorialService> tutorials;
};

TEST_F(GuidanceTest, TutorialsAreOfferedByLevelStepAndSaveKey) {
    EXPECT_EQ(Offered(3), "anywhere third ");
    EXPECT_EQ(Offered(4), "anywhere later ");
    // The last entry for level 3 is third; finishing it records P2 and moves the step to
    // DavezizeT4Done.
    tutorials->TutorialFinished(tutorials->GetDavezizeTutorials(3).back());
    EXPECT_EQ(Offered(3), "anywhere advanced ");
    EXPECT_EQ(Offered(4), "anywhere later ");
    // The shared key P2 does not strike later from the list until the next sync.
    tutorials->OnDataSynced();
    EXPECT_EQ(Offered(4), "anywhere ");
}

TEST_F(GuidanceTest, NoSaveHoldsACompletedKeyWithoutItsStep) {
    std::vector<std::pair<std::size_t, int>> saves;
    // The service is the key that RemoveAll uses below, which must come before saves, captured by
    // reference, goes out of scope.
    DataManager::Instance()->DataSaved.Add(
        tutorials.Get(), [&] { saves.emplace_back(Record().CompletedTutorials().size(), Record().OnBoardingStep()); });
    tutorials->TutorialFinished(tutorials->GetDavezizeTutorials(3).back());
    Play("wait 0.1");
    DataManager::Instance()->DataSaved.RemoveAll(tutorials.Get());
    ASSERT_FALSE(saves.empty());
    // Both halves must arrive together: a save showing one key with an earlier step, or step 5
    // with no key, fails.
    EXPECT_THAT(saves, testing::Each(testing::Pair(1, 5)));
}

TEST_F(GuidanceTest, ALessonThatNeedsAWinIsForgottenWithALostLevel) {
    // The general lesson has saveKeyOnLevelFinished, so P1 stays pending until a result arrives.
    const auto finish = [&] { tutorials->TutorialFinished(tutorials->GetGeneralInGameTutorials().front()); };
    finish();
    MessageBroker::Publish(ResultsStartSignal{.didComplete = false});
    // The loss has already dropped the pending key, so this win has nothing to record.
    MessageBroker::Publish(ResultsStartSignal{.didComplete = true});
    EXPECT_THAT(Record().CompletedTutorials(), testing::IsEmpty());
    finish();
    MessageBroker::Publish(ResultsStartSignal{.didComplete = true});
    EXPECT_THAT(Record().CompletedTutorials(), ElementsAre("P1"));
}

TEST_F(GuidanceTest, ALessonThatNeedsAWinIsForgottenWhenItsLevelIsQuit) {
    auto& game = TutorialTriggerController::Get();
    OnBoardingController::Get().UpdateStep(DavezizeT1Done);
    const auto lessons = game.GetInGameTutorials(1, 2);
    const auto needsWin =
        std::ranges::find_if(lessons, [](const auto& lesson) { return lesson->saveKeyOnLevelFinished; });
    ASSERT_NE(needsWin, lessons.end());
    game.TutorialFinished(*needsWin);
    // Closing the overlay without a result stands for quitting; the later win must not pick up the
    // pending key.
    game.DeactivateTutorialOverlay();
    MessageBroker::Publish(ResultsStartSignal{.didComplete = true});
    EXPECT_THAT(Record().CompletedTutorials(), testing::IsEmpty());
}

TEST_F(GuidanceTest, TwoSequencesWithOneIdAreRefused) {
    // The second pair has distinct ids, but analytics ids ending in 1 and 01, which must count as
    // the same.
    for (const char* twins : {"[{tutorial: {id: twin}}, {tutorial: {id: twin}}]",
                              "[{tutorial: {id: one, saveAnalyticsOnStart: true, analyticsID: tutorial.p.1}},"
                              " {tutorial: {id: two, saveAnalyticsOnStart: true, analyticsID: tutorial.p.01}}]"}) {
        TutorialSequenceList list;
        ReadInto(Bake::ParseYaml(fmt::format("uiTutorials: {}", twins)), list);
        EXPECT_THROW(list.Check(), ContentError) << twins;
    }
}

TEST_F(GuidanceTest, ALessonsAnalyticsIdOfFewerThanThreePiecesIsRefusedWhereItIsWritten) {
    // Gives the error's text, or the word nothing if the lesson loads. The analytics id is on the
    // third line of the YAML, hence the 3 after the file name in the expected complaints.
    const auto complaint = [](std::string_view id) -> std::string {
        const std::string lesson = fmt::format("type: TutorialSequence\nid: some\nanalyticsID: {}\n", id);
        try {
            Table::FromContent<TutorialSequence>(Bake::ParseYaml(lesson, "lessons/some.yaml"));
        } catch (const ContentError& error) {
            return error.what();
        }
        return "nothing";
    };
    EXPECT_THAT(complaint("P1"), testing::StartsWith("lessons/some.yaml:3: "));
    EXPECT_THAT(complaint("tutorial.p"), testing::StartsWith("lessons/some.yaml:3: "));
    EXPECT_EQ(complaint("tutorial.p.1"), "nothing");
}

TEST_F(GuidanceTest, ADialogueThatDirectsAnAbsentActorIsRefused) {
    DialogueData dialogue;
    dialogue.dialogueLines.emplace_back().actorActions.push_back({"nobody"});
    EXPECT_ANY_THROW(dialogue.Check());
}

TEST_F(GuidanceTest, SomeStepsLeadStraightIntoALevel) {
    auto& onBoarding = OnBoardingController::Get();
    std::vector<int> levels;
    for (const auto step : EnumValues<FW2OnBoardingStep>()) {
        onBoarding.UpdateStep(step);
        levels.push_back(onBoarding.GetAutoPlayLevel());
        EXPECT_EQ(WorkerDataController::Get().IsWorkerActive("lizz"), step >= DavezizeT9Done);
    }
    // One number for each step in enum order, so a new step needs an entry here; -1 marks a step
    // with no level to enter.
    EXPECT_THAT(levels, ElementsAre(0, 0, 1, -1, 2, -1, 3, -1, -1, -1, 5, -1, -1, -1));
}

TEST_F(GuidanceTest, ADialogueIsDueUntilItHasPlayed) {
    const auto story = MakeService<LevelProgressionService>(R"(
        dialogueData:
          venueDialogueList: [{venue: 1, levelDialogueList: [{level: 2, trigger: LevelEnd, data: {dialogueID: end}}]}]
          mapDialogueList:
            - {levelCompleted: 1, data: {dialogueID: far}}
            - {data: {dialogueID: first}}
            - {data: {dialogueID: second}}
    )");
    // Marks the dialogue as played in the same call, so asking again moves on to the next one due.
    const auto due = [&](DialogueTrigger trigger) {
        const auto dialogue = story->DueDialogue(trigger);
        return dialogue ? Record().DialoguePlayed().emplace_back(dialogue->dialogueID) : "";
    };
    EXPECT_EQ(due(DialogueTrigger::LevelEnd), "");
    // Level 2 in the table is activeLevel 1, as the table counts from one.
    story->activeLevel = 1;
    EXPECT_EQ(due(DialogueTrigger::LevelStart), "");
    for (const char* id : {"end", ""}) EXPECT_EQ(due(DialogueTrigger::LevelEnd), id);
    // The dialogue far stays out because level 1 has not been completed; the other two come in
    // table order.
    for (const char* id : {"first", "second", ""}) EXPECT_EQ(due(DialogueTrigger::WorldMapLoaded), id);
}

}  // namespace
}  // namespace Fizzwick2
