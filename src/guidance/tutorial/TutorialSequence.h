#pragma once

#include <string>
#include <vector>

#include "engine/assets/Table.h"
#include "engine/text/Term.h"
#include "framework/Prelude.h"
#include "gamedata/levels/OrderList.h"
#include "guidance/onboarding/OnBoardingStep.h"
#include "guidance/tutorial/TutorialTypes.h"

namespace Fizzwick2 {

/// Something that the player does, which ends a step well or badly.
struct TutorialStepAction {
    SequenceAction stepAction = SequenceAction::None;
    /// What the action's detail must equal: a touch category, a drop area.
    std::string condition;

    /// Written "DragDropped trash", or without the condition.
    static TutorialStepAction FromNode(const Node& node);
};

struct TutorialFadeData {
    /// Carried along; whether the fade shows follows from what is listed.
    bool show = false;
    /// The fade categories that stay lit.
    std::vector<std::string> shownFadeItems;
};

struct TutorialBubbleData {
    bool show = false;
    Term textID;
    Vec2 position{};
    OverlayBubbleStyle style = OverlayBubbleStyle::Normal;
    OverlayCharacterExpression expression = OverlayCharacterExpression::Explain1;
};

struct TutorialHandData {
    bool show = false;
    /// Take that coordinate from whatever triggered the sequence instead of from `position`.
    bool useDynamicXPos = false;
    bool useDynamicYPos = false;
    Vec2 position{};
    Vec2 dragTarget{};
    /// Fade items that, if named, stand in for the two points.
    std::string over;
    std::string onto;
    /// Stays on the step's focus target instead.
    bool followsFocus = false;
    TutorialHandGesture gesture = TutorialHandGesture::Pointing;
};

/// What a step does in a level.
struct DavezizeStepData {
    std::vector<InGameSpecialAction> generalActions;
    TouchComponentFocus touchFocus = TouchComponentFocus::All;
    std::vector<std::string> touchItems;
};

/// What a step does on the map.
struct MapTutorialStepData {
    std::vector<UISpecialAction> generalActions;
    TouchComponentFocus touchFocus = TouchComponentFocus::All;
    UIFocusTarget fadeFocus = UIFocusTarget::None;
    std::vector<std::string> touchItems;
};

/// One step: what it shows, which touches it allows, and what ends it.
struct TutorialData {
    TutorialStepAction stepSuccess;
    TutorialStepAction stepFail;
    /// How many steps a failure goes back; 0 shows this one again.
    int failStepDecrease = 0;
    TutorialFadeData fade;
    TutorialBubbleData bubble;
    TutorialHandData hand;
    DavezizeStepData davezizeStep;
    MapTutorialStepData uiStep;
    bool showDynamicThiefFade = false;

    /// docs/content.md describes the written form.
    static TutorialData FromNode(const Node& node);
};

/// How analytics know a lesson: pieces parted by ".", of which the second and the third tell it from the others, such
/// as "tutorial.p.1". Content with fewer pieces is refused where it is written.
struct TutorialAnalyticsID {
    std::string text;

    static TutorialAnalyticsID FromNode(const Node& node);
};

/// One lesson, and what finishing it records.
struct TutorialSequence : Table {
    std::string id;
    TutorialKey tutorialSaveKey = TutorialKey::NA;
    bool saveAnalyticsOnStart = false;
    TutorialAnalyticsID analyticsID;
    bool saveKeyOnSequenceFinished = false;
    /// Counts as completed only if the level in which it played is won.
    bool saveKeyOnLevelFinished = false;
    bool saveOnBoardingStep = false;
    FW2OnBoardingStep onBoardingStepToSave = FW2OnBoardingStep::NewInstall;
    bool disableSaving = false;
    SequenceTrigger trigger = SequenceTrigger::LevelStart;
    std::vector<TutorialData> tutorialSteps;
    /// If set, replaces the level's own while the sequence's scene is loaded.
    Asset<OrderList> orderList;
    bool triggerPregameActions = false;
    std::vector<InGameSpecialAction> pregameActions;
    std::vector<InGameSpecialAction> cleanupActions;
    std::vector<UISpecialAction> uiCleanupActions;

    /// The key as the save stores it.
    std::string TutorialSaveString() const { return std::string(EnumName(tutorialSaveKey)); }
    bool OverrideOrderList() const { return orderList != nullptr; }

    void Check() const override;

    REFLECT(TutorialSequence, Table, id, tutorialSaveKey, saveAnalyticsOnStart, analyticsID, saveKeyOnSequenceFinished,
            saveKeyOnLevelFinished, saveOnBoardingStep, onBoardingStepToSave, disableSaving, trigger, tutorialSteps,
            orderList, triggerPregameActions, pregameActions, cleanupActions, uiCleanupActions);
};

struct TutorialSequenceWrapper {
    Asset<TutorialSequence> tutorial;
    /// The sequence is offered from this step on.
    FW2OnBoardingStep onBoardingRequirement = FW2OnBoardingStep::NewInstall;

    REFLECT_RECORD(TutorialSequenceWrapper, tutorial, onBoardingRequirement);
};

struct DavezizeTutorialWrapper : TutorialSequenceWrapper {
    /// Counts from 1.
    int level = 0;
    LevelComparisonType comparison = LevelComparisonType::Equal;

    bool CheckLevel(int playedLevel) const {
        return comparison == LevelComparisonType::Equal ? playedLevel == level : playedLevel > level;
    }

    REFLECT(DavezizeTutorialWrapper, TutorialSequenceWrapper, level, comparison);
};

/// Every lesson of the game, by where it can play.
struct TutorialSequenceList : Table {
    std::vector<DavezizeTutorialWrapper> davezizeTutorials;
    std::vector<TutorialSequenceWrapper> generalInGameTutorials;
    std::vector<TutorialSequenceWrapper> uiTutorials;

    void Check() const override;

    REFLECT(TutorialSequenceList, Table, davezizeTutorials, generalInGameTutorials, uiTutorials);
};

}  // namespace Fizzwick2
