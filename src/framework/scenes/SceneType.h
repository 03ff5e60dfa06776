/*
 * Numbers the scenes and lists their names, which SceneStack takes from EnumName to load, find and
 * unload them.
 */
#pragma once

#include "engine/core/Reflect.h"

namespace Quillbyte {

/// Every scene that the game loads. A scene's file is named exactly as its member.
enum class SceneType {
    // What a root holds until SceneStack::LoadRoutine gives it its real type.
    Invalid,
    QuillManager,
    DataServices,
    Preloader,
    AudioManager,
    Prettyloader,
    SyncConflictUI,
    // Members without a number count up from the one before, so VersionUpdateUI is 11. Inserting
    // one shifts those after it up to the next written number.
    MainMenuUI = 10,
    VersionUpdateUI,
    Map = 20,
    Game = 30,
    PatronManager,
    ObjectRecycler,
    GameUI,
    ImportantNoticeUI,
    PlayerHeaderUI,
    MapButtonsUI,
    DailyQuestsUI,
    MoreGamesUI,
    NewsUI,
    // NewsUI is 39, so only one more member fits before this block. C++ accepts the same number
    // twice, and two scenes would then compare equal.
    LevelUpUI = 41,
    ProfileUI,
    VenueUI,
    WorkerUI = 45,
    PatronUI,
    SettingsUI,
    LevelDetailsUI,
    PatronPartyUI,
    WorkerSummonUI,
    VenueUnlockUI,
    LoginBonusUI,
    CrossTitleRewardUI,
    ChestOpenUI,
    MapTutorialUI,
    ComingSoonUI,
    NameChooserUI,
    MarketUI,
    RecipeListUI,
    DialogueOverlay,
    NeedMoreUI,
    ReviewGameUI,
    NotificationAskUI,
    PermissionRequestUI,
    AgePromptUI,
    DavezizePotions = 101,
    RadoroduEnchantments
};
// This list is kept by hand, so a member added above must be added here too.
REFLECT_ENUM(SceneType, Invalid, QuillManager, DataServices, Preloader, AudioManager, Prettyloader, SyncConflictUI,
             MainMenuUI, VersionUpdateUI, Map, Game, PatronManager, ObjectRecycler, GameUI, ImportantNoticeUI,
             PlayerHeaderUI, MapButtonsUI, DailyQuestsUI, MoreGamesUI, NewsUI, LevelUpUI, ProfileUI, VenueUI, WorkerUI,
             PatronUI, SettingsUI, LevelDetailsUI, PatronPartyUI, WorkerSummonUI, VenueUnlockUI, LoginBonusUI,
             CrossTitleRewardUI, ChestOpenUI, MapTutorialUI, ComingSoonUI, NameChooserUI, MarketUI, RecipeListUI,
             DialogueOverlay, NeedMoreUI, ReviewGameUI, NotificationAskUI, PermissionRequestUI, AgePromptUI,
             DavezizePotions, RadoroduEnchantments);

}  // namespace Quillbyte
