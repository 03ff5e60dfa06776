/*
 * Turns enumeration members, amounts and player names into text of the current language. The
 * enumeration overloads build a term's key and look it up through the string_view overload of
 * Translate. Numbers are put into terms with a placeholder, so each language decides where the
 * number and its unit stand. Plain lookups return references, while composed texts are returned by
 * value.
 */
#include "ui/localization/Translate.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <iterator>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/Format.h"
#include "engine/text/Unicode.h"
#include "persistence/records/FW2PlayerInfo.h"

namespace Fizzwick2 {

namespace {

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// a plain char can hold.
std::string Lowered(std::string name) {
    for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return name;
}

// The key is prefix, lowered member name and suffix, so PatronGender::Female becomes
// "gender.female". Renaming a member therefore changes the term that is looked up.
template <class Enum>
const std::string& TranslateMember(std::string_view prefix, Enum member, std::string_view suffix = {}) {
    return Translate(fmt::format("{}{}{}", prefix, Lowered(Engine::EnumName(member)), suffix));
}

constexpr std::string_view Classifier = "shop.general.classifier.type.";
constexpr std::string_view Attribute = "shop.general.attribute.";

/// The tables' unit suffixes and the terms that write a number with them.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> UnitTerms{{
    {"s", "unit.seconds"},
    {"h", "unit.hours"},
    {"/h", "unit.perhour"},
    {"%", "unit.percent"},
}};

// Joins from the left: of three parts, the first two are joined and the result is then joined with
// the third. A single amount gets no joiner, and an empty span gives an empty string.
std::string Joined(std::span<const Amount> amounts) {
    std::string text;
    for (const Amount& amount : amounts) {
        std::string part = Engine::Format(Translate(amount.unit), amount.count);
        text = text.empty() ? std::move(part) : Engine::Format(Translate("unit.join"), text, part);
    }
    return text;
}

}  // namespace

const std::string& Translate(PatronRace race) {
    return TranslateMember("race.", race, ".singular");
}
const std::string& Translate(PatronClass patronClass) {
    return TranslateMember("class.", patronClass);
}
const std::string& Translate(PatronClass patronClass, PatronGender gender) {
    const std::string& general = Translate(patronClass);
    if (gender != PatronGender::Female) return general;
    const std::string female = fmt::format("class.{}.female", Lowered(Engine::EnumName(patronClass)));
    // The female term is optional, so it is only translated once HasTerm has found it.
    return Engine::Localization::HasTerm(female) ? Translate(female) : general;
}
const std::string& Translate(PatronGender gender) {
    return TranslateMember("gender.", gender);
}
const std::string& Translate(PatronRarity rarity) {
    return TranslateMember("rarity.", rarity);
}
const std::string& TranslateName(PatronAbility ability) {
    return TranslateMember("patron.ability.", ability, ".name");
}
const std::string& TranslateDescription(PatronAbility ability) {
    return TranslateMember("patron.ability.", ability, ".description");
}
const std::string& Translate(WorkerProfession profession) {
    return TranslateMember("profession.", profession);
}
const std::string& TranslateName(WorkerAbility ability) {
    return TranslateMember("worker.ability.", ability, ".name");
}
const std::string& TranslateDescription(WorkerAbility ability) {
    return TranslateMember("worker.ability.", ability, ".description");
}
const std::string& Translate(DisplayItemType type) {
    return TranslateMember(Classifier, type, ".name");
}
const std::string& Translate(DisplayItemSubtype subtype) {
    return TranslateMember(Classifier, subtype, ".name");
}
const std::string& Translate(ShopItemAttributeType attribute) {
    return TranslateMember(Attribute, attribute, ".name");
}
const std::string& Translate(FurnishingAttributeType attribute) {
    return TranslateMember(Attribute, attribute, ".name");
}
const std::string& Translate(ChestType chest) {
    return TranslateMember("term.chest.", chest, ".singular");
}

const std::string& Translate(WorkerAppearance appearance) {
    const bool oneVenue = appearance == WorkerAppearance::PotionShop || appearance == WorkerAppearance::EnchantmentShop;
    return Translate(oneVenue ? "shop.potion.name" : "label.locations.all");
}

std::string TranslateTooltip(WorkerAppearance appearance) {
    if (appearance == WorkerAppearance::AllVenues) return Translate("tooltip.worker.location.all");
    return Engine::Format(Translate("tooltip.worker.location.specific"), Translate(appearance));
}

// The span only views the caller's list, which lives until the end of the calling expression, long
// enough for Joined.
std::string AmountsText(std::initializer_list<Amount> amounts) {
    return Joined({amounts.begin(), amounts.size()});
}

// From a day upwards, minutes and seconds are dropped: 1 day, 0 hours and 40 minutes shows the day
// alone. When all parts are 0, the result is an empty string.
std::string CountdownText(Engine::TimeSpan left) {
    const std::vector<Amount> parts =
        left.Days() > 0
            ? std::vector<Amount>{{left.Days(), "unit.days"}, {left.Hours(), "unit.hours"}}
            : std::vector<Amount>{
                  {left.Hours(), "unit.hours"}, {left.Minutes(), "unit.minutes"}, {left.Seconds(), "unit.seconds"}};
    std::vector<Amount> shown;
    std::ranges::copy_if(parts, std::back_inserter(shown), [](const Amount& part) { return part.count > 0; });
    return Joined(shown);
}

// "5" with "s" is formatted through "unit.seconds", while "5" with an unlisted "x" becomes "5x".
std::string WithUnit(std::string_view number, std::string_view unit) {
    const auto term = std::ranges::find(UnitTerms, unit, &std::pair<std::string_view, std::string_view>::first);
    if (term == UnitTerms.end()) return std::string(number).append(unit);
    return Engine::Format(Translate(term->second), number);
}

// The default is recognised by comparing names, so the stored name stays the same in all
// languages. The translated default is isolated just as a chosen name is.
std::string ShownName(const std::string& playerName) {
    return Engine::Isolated(playerName == FW2PlayerInfo::DefaultName ? Translate("player.defaultname") : playerName);
}

}  // namespace Fizzwick2
