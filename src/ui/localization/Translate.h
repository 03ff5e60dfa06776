#pragma once

#include <string>
#include <string_view>

#include "engine/text/Localization.h"
#include "gamedata/chests/ChestTypes.h"
#include "gamedata/patrons/PatronTypes.h"
#include "gamedata/shop/ShopTypes.h"
#include "gamedata/workers/WorkerTypes.h"

namespace Fizzwick2 {

/// The text of a term, with or without "Strings/" before it, in the current language.
inline const std::string& Translate(std::string_view key) {
    return Engine::Localization::Translate(key);
}

// The names of the game's enumerations, whose terms are made from their members' names.
const std::string& Translate(PatronRace race);
const std::string& Translate(PatronClass patronClass);
const std::string& Translate(PatronGender gender);
const std::string& Translate(PatronRarity rarity);
const std::string& TranslateName(PatronAbility ability);
const std::string& TranslateDescription(PatronAbility ability);
const std::string& Translate(WorkerProfession profession);
const std::string& TranslateName(WorkerAbility ability);
const std::string& TranslateDescription(WorkerAbility ability);
const std::string& Translate(WorkerAppearance appearance);
std::string TranslateTooltip(WorkerAppearance appearance);
const std::string& Translate(DisplayItemType type);
const std::string& Translate(DisplayItemSubtype subtype);
const std::string& Translate(ShopItemAttributeType attribute);
const std::string& Translate(FurnishingAttributeType attribute);
const std::string& Translate(ChestType chest);

}  // namespace Fizzwick2
