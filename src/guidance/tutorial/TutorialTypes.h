/*
 * Names the triggers, actions, commands and looks that lessons are written with. Each enum is
 * followed by a REFLECT_ENUM that lists its members again, which ties the values to their names in
 * text. Those names count outside the code: step actions are read from content by name, and
 * completed lessons are saved by the name of their key. Renaming a member therefore means changing
 * the content that uses it, and a renamed TutorialKey no longer matches existing saves.
 */
#pragma once

#include "engine/core/Reflect.h"

// The vocabulary in which tutorials are written.

namespace Fizzwick2 {

/// What the save remembers a completed sequence by: the member's name.
enum class TutorialKey {
    // The key of a sequence that sets none.
    NA,
    P1,
    P2,
    P3,
    P4,
    P5,
    P6,
    P7,
    P8,
    P9,
    P10,
    P11,
    P12,
    P13,
    P14,
    P15,
    P16,
    P17,
    P18,
    P19,
    P20,
    P21,
    P22,
    P23,
    // Numbering jumps here: P23 is 23, W1 is 51, W2 is 52 and w3 is 53. The save goes by name, so
    // the gap doesn't matter to it.
    W1 = 51,
    W2,
    // The small letter is part of the stored text. Spelled "W3", it would no longer match a save
    // that holds "w3".
    w3,
    S1 = 100
};
// A macro can't see the enum's members, so a new key has to be added to this list as well as
// above.
REFLECT_ENUM(TutorialKey, NA, P1, P2, P3, P4, P5, P6, P7, P8, P9, P10, P11, P12, P13, P14, P15, P16, P17, P18, P19, P20,
             P21, P22, P23, W1, W2, w3, S1);

/// What starts a sequence. The last two happen on the map, the others in a level.
enum class SequenceTrigger {
    // The trigger of a sequence that names none.
    LevelStart,
    SingleBottlesEmpty,
    LevelResolved_Win,
    LevelResolved_Lost,
    LoitererSpawned,
    ThiefSpawned,
    TableFullWithPayments,
    MapLoaded,
    ThreeStarLevelOpened
};
REFLECT_ENUM(SequenceTrigger, LevelStart, SingleBottlesEmpty, LevelResolved_Win, LevelResolved_Lost, LoitererSpawned,
             ThiefSpawned, TableFullWithPayments, MapLoaded, ThreeStarLevelOpened);

/// What a step waits for.
enum class SequenceAction {
    // Stands for no action. A written step without `unless` has this as its failure.
    None,
    // What a written step waits for unless it says otherwise. Its bubble gets the caret.
    TapAnywhere,
    // One of the four waits, with RefillDone, ProcessDone and WorkerSpiritAnimated, whose bubble
    // shows ellipses, unless the condition is "guide".
    WaitForPatron,
    StartRefill,
    RefillDone,
    TapSpecific,
    DragStarted,
    // Can carry a condition, as in "DragDropped trash", which must equal the action's detail for
    // the step to end.
    DragDropped,
    DragCancelled,
    ProcessStarted,
    ProcessDone,
    OrangePotionMixed,
    WorkerSpiritAnimated
};
REFLECT_ENUM(SequenceAction, None, TapAnywhere, WaitForPatron, StartRefill, RefillDone, TapSpecific, DragStarted,
             DragDropped, DragCancelled, ProcessStarted, ProcessDone, OrangePotionMixed, WorkerSpiritAnimated);

/// Which touch categories a step lets through.
enum class TouchComponentFocus { All, None, AllExcept = 3, NoneExcept };
// The values are 0, 1, 3 and 4, so don't count through them or use them as an index. Written steps
// don't name these members: `allow` gives NoneExcept, `forbid` gives AllExcept, and neither gives
// None.
REFLECT_ENUM(TouchComponentFocus, All, None, AllExcept, NoneExcept);

/// Commands that a step gives to a level.
enum class InGameSpecialAction {
    // Besides a step's own commands, a sequence's pregameActions and cleanupActions draw on this
    // enum, so a command added here can be written in those places too.
    SpawnNextPatron,
    PauseAllPatronPatience,
    ResumeAllPatronPatience,
    SpawnNextPatron_0,
    SpawnNextPatron_1,
    SpawnNextPatron_2,
    SpawnNextPatron_3,
    PauseLevelTimer,
    ResumeLevelTimer,
    StopBurnTimer,
    FillRedTub,
    FillBlueTub,
    FillYellowTub,
    AddYellowPotion,
    AddPurplePotion,
    AddFish,
    PauseComboTimer,
    ResumeComboTimer,
    MakePatronAngry,
    FillPatienceCompletely,
    PauseBurnTimer,
    ResumeBurnTimer,
    EnableCachedSinglePotion,
    AddEmptyDoublePotion,
    AddEmptySinglePotion,
    StopAllThiefTimers,
    StopIndicatorTimers,
    ResumeIndicatorTimers,
    ShowRedTubRefill,
    ShowBlueTubRefill,
    ShowYellowTubRefill,
    HighlightPatronOrder,
    RemovePatronOrderHighlight,
    HidePauseButton,
    ShowPauseButton,
    DisableTrashCost,
    PauseComboTimerAtHalf,
    PausePatronPatienceAtNotHappy,
    Give10GiggleBerries,
    SpawnAngryPatron_2,
    SpawnLoiterer_2,
    HighlightPatronFirstOrder,
    ThiefTutorialPrep,
    ShowCoinTap,
    SetTubRefillToFast,
    SetTubRefillToNormal,
    PausePatronPatienceAtLowestHappy
};
// Keep this in step with the enum: a command missing here has no name by which content could call
// it.
REFLECT_ENUM(InGameSpecialAction, SpawnNextPatron, PauseAllPatronPatience, ResumeAllPatronPatience, SpawnNextPatron_0,
             SpawnNextPatron_1, SpawnNextPatron_2, SpawnNextPatron_3, PauseLevelTimer, ResumeLevelTimer, StopBurnTimer,
             FillRedTub, FillBlueTub, FillYellowTub, AddYellowPotion, AddPurplePotion, AddFish, PauseComboTimer,
             ResumeComboTimer, MakePatronAngry, FillPatienceCompletely, PauseBurnTimer, ResumeBurnTimer,
             EnableCachedSinglePotion, AddEmptyDoublePotion, AddEmptySinglePotion, StopAllThiefTimers,
             StopIndicatorTimers, ResumeIndicatorTimers, ShowRedTubRefill, ShowBlueTubRefill, ShowYellowTubRefill,
             HighlightPatronOrder, RemovePatronOrderHighlight, HidePauseButton, ShowPauseButton, DisableTrashCost,
             PauseComboTimerAtHalf, PausePatronPatienceAtNotHappy, Give10GiggleBerries, SpawnAngryPatron_2,
             SpawnLoiterer_2, HighlightPatronFirstOrder, ThiefTutorialPrep, ShowCoinTap, SetTubRefillToFast,
             SetTubRefillToNormal, PausePatronPatienceAtLowestHappy);

/// Commands that a step gives to the map and its screens.
enum class UISpecialAction {
    // The sequence's uiCleanupActions use these commands as well as the steps, so a lesson can
    // list EnableScrollers there to follow a step's DisableScrollers.
    DisableScrollers,
    EnableScrollers,
    ResetFade,
    ActivateSingleTabletopPurchase,
    ActivateClaimFirstQuest,
    CloseVenueUI,
    ActivatePatronSelect,
    ActivateManaShrinePurchase,
    MakeShopItemFree,
    MakePatronLevelUpFree,
    GiveBartTokens,
    MakeNextShindigFree,
    ClosePatronUI,
    CallNotificationPrompt
};
REFLECT_ENUM(UISpecialAction, DisableScrollers, EnableScrollers, ResetFade, ActivateSingleTabletopPurchase,
             ActivateClaimFirstQuest, CloseVenueUI, ActivatePatronSelect, ActivateManaShrinePurchase, MakeShopItemFree,
             MakePatronLevelUpFree, GiveBartTokens, MakeNextShindigFree, ClosePatronUI, CallNotificationPrompt);

/// The elements of the interface that a step can lift above the fade.
enum class UIFocusTarget {
    // No target: the fade gets no focus category. The service's active target also returns to this
    // when the overlay is deactivated.
    None,
    DavezizeMapVenue,
    RadoroduMapVenue,
    ShopItemsTab,
    ShopSingleTableTop,
    ShopInfoAttribute,
    ShopInfoUpgradeButton,
    ShopInfoCloseButton,
    QuestsTab,
    QuestsClaim,
    MapQuickPlay,
    MapPatronsButton,
    PatronInfoStats,
    PatronInfoTokens,
    PatronInfoLevelup,
    PatronInfoCloseButton,
    PatronHostAParty,
    PartyShindig,
    ConfirmStartParty,
    FurnishingsTab,
    DailyQuestsButton,
    DailyQuestItems,
    WeeklyChestBar,
    PlayerHUDAvatar,
    PlayerHUDChangeAvatar,
    ResultsHomeButton,
    ResultsReplayButton,
    ResultsNextLevel,
    AddWorkerButton,
    SummonLizzie,
    SummonOther,
    SummonConfirm,
    TutorialDetailsPlay,
    HideInGameCoinCovers,
    LevelDetailsStar
};
// A new target needs its name here as well, or a step's `focus` can't refer to it.
REFLECT_ENUM(UIFocusTarget, None, DavezizeMapVenue, RadoroduMapVenue, ShopItemsTab, ShopSingleTableTop,
             ShopInfoAttribute, ShopInfoUpgradeButton, ShopInfoCloseButton, QuestsTab, QuestsClaim, MapQuickPlay,
             MapPatronsButton, PatronInfoStats, PatronInfoTokens, PatronInfoLevelup, PatronInfoCloseButton,
             PatronHostAParty, PartyShindig, ConfirmStartParty, FurnishingsTab, DailyQuestsButton, DailyQuestItems,
             WeeklyChestBar, PlayerHUDAvatar, PlayerHUDChangeAvatar, ResultsHomeButton, ResultsReplayButton,
             ResultsNextLevel, AddWorkerButton, SummonLizzie, SummonOther, SummonConfirm, TutorialDetailsPlay,
             HideInGameCoinCovers, LevelDetailsStar);

/// The lesson that the venue and collection screens are being shown for.
enum class VenueUITutorialType { None, SingleTabletopPurchase, FirstQuestClaim, SelectFirstPatron, ManaShrinePurchase };
// None is the resting value, set again when the overlay is deactivated.
REFLECT_ENUM(VenueUITutorialType, None, SingleTabletopPurchase, FirstQuestClaim, SelectFirstPatron, ManaShrinePurchase);

// How the hand moves. For written steps HandOf chooses it: `drag` gives TapAndHold, `tap` gives
// Tap and `point` gives Pointing.
enum class TutorialHandGesture {
    Pointing,
    Tap,
    TapAndHold,
    DragFromLeft,
    DragFromUpperLeft,
    DragFromBottom,
    DragFromLowerLeft,
    PointingDownwards,
    PointingFromLeft,
    DragFromLowerRight,
    DragFromLowerLowerLeft
};
REFLECT_ENUM(TutorialHandGesture, Pointing, Tap, TapAndHold, DragFromLeft, DragFromUpperLeft, DragFromBottom,
             DragFromLowerLeft, PointingDownwards, PointingFromLeft, DragFromLowerRight, DragFromLowerLowerLeft);

enum class OverlayBubbleStyle { Normal, Caret, Ellipses };
REFLECT_ENUM(OverlayBubbleStyle, Normal, Caret, Ellipses);

// Written as a step's `mood`; Explain1 is used if it is left out.
enum class OverlayCharacterExpression { Explain1, Explain2, Amaze, Celebrate, Shock, Wary };
REFLECT_ENUM(OverlayCharacterExpression, Explain1, Explain2, Amaze, Celebrate, Shock, Wary);

/// Whether a sequence belongs to one level, or to every level after it.
enum class LevelComparisonType { Equal, Greater };
// Greater leaves out the level itself: with level 5, Equal accepts only 5, while Greater accepts 6
// and up.
REFLECT_ENUM(LevelComparisonType, Equal, Greater);

}  // namespace Fizzwick2
