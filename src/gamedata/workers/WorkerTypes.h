/*
 * Declares the enums that describe workers and registers the names of their values for reflection,
 * which the catalogue check uses to go through the ids and to name abilities in its messages. Each
 * REFLECT_ENUM list repeats its enum, so a new value belongs in both.
 */
#pragma once

#include "engine/core/Reflect.h"

namespace Fizzwick2 {

/// A worker by the index of its slots in the save record.
enum class WorkerId { lizz, mura, hoot, tere, niny, jric };
// WorkerSaveIndex casts the id to int, so lizz is 0 and jric is 5. Reordering them would point
// saved slots at other workers.
REFLECT_ENUM(WorkerId, lizz, mura, hoot, tere, niny, jric);

/// Where a worker can be taken into levels.
enum class WorkerAppearance { PotionShop = 0, EnchantmentShop = 1, AllVenues = 999 };
// WorkersForVenue compares these numbers with venue numbers.
REFLECT_ENUM(WorkerAppearance, PotionShop, EnchantmentShop, AllVenues);

enum class WorkerProfession {
    None,
    DragonWhisperer,
    Quartermaster,
    Enchanter,
    Busser,
    Barkeep,
    Grunt,
    RuneMaster,
    SigilSage,
    Navigator
};
REFLECT_ENUM(WorkerProfession, None, DragonWhisperer, Quartermaster, Enchanter, Busser, Barkeep, Grunt, RuneMaster,
             SigilSage, Navigator);

enum class WorkerEmotion { Appear, EnterCelebrate, EnterOkay, EnterSad, Hide };
REFLECT_ENUM(WorkerEmotion, Appear, EnterCelebrate, EnterOkay, EnterSad, Hide);

// The catalogue check allows an ability to appear once, and that includes None, the default.
enum class WorkerAbility {
    None,
    DragonControl,
    DragonMastery,
    StockManager,
    StockMastery,
    TimeMastery,
    PatienceMastery,
    Collector,
    Recycler,
    TipMastery,
    EssenceDispenser,
    EssenceMastery,
    Serve,
    Bouncer,
    Security,
    DaggerfishDoubler,
    PotionDoubler,
    ProtectionFee,
    FinalMarkup,
    ComboPlus,
    CarverControl,
    RuneMastery,
    RuneDoubler,
    SquidCare,
    SigilMastery,
    ScrollDoubler,
    SeaBreeze,
    TrueSight,
    EntertainmentFee
};
REFLECT_ENUM(WorkerAbility, None, DragonControl, DragonMastery, StockManager, StockMastery, TimeMastery,
             PatienceMastery, Collector, Recycler, TipMastery, EssenceDispenser, EssenceMastery, Serve, Bouncer,
             Security, DaggerfishDoubler, PotionDoubler, ProtectionFee, FinalMarkup, ComboPlus, CarverControl,
             RuneMastery, RuneDoubler, SquidCare, SigilMastery, ScrollDoubler, SeaBreeze, TrueSight, EntertainmentFee);

}  // namespace Fizzwick2
