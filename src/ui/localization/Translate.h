#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"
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
/// The class as it is said of a patron of that gender, in languages that say it differently of a woman.
const std::string& Translate(PatronClass patronClass, PatronGender gender);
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

/// A whole number of something, as its unit's term ("unit.minutes": "{0}m") writes it.
struct Amount {
    int count;
    std::string_view unit;
};
/// The amounts side by side, as the current language joins them: "4m 12s", "4分12秒".
std::string AmountsText(std::initializer_list<Amount> amounts);
/// What is left of a wait: days and hours while it lasts a day or more, otherwise hours, minutes and seconds, each
/// part that is 0 left out: "2d 5h", "5h 9s".
std::string CountdownText(Engine::TimeSpan left);
/// A number with the unit that a table gives it ("s", "h", "/h" or "%"; nothing, or any other, stays as it is).
std::string WithUnit(std::string_view number, std::string_view unit);
/// The name to show for a player, in which the name that nobody chose is said in the current language. It is set
/// apart from the sentence that it is put into (see Engine::Isolated), so a name in Arabic or Hebrew stays where it
/// stands in an English sentence.
std::string ShownName(const std::string& playerName);

}  // namespace Fizzwick2
