#include "ui/localization/Translate.h"

#include <cctype>

#include "engine/core/Format.h"

namespace Fizzwick2 {

namespace {

template <class Enum>
const std::string& TranslateMember(std::string_view prefix, Enum member, std::string_view suffix = {}) {
    std::string name = Engine::EnumName(member);
    for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return Translate(fmt::format("{}{}{}", prefix, name, suffix));
}

constexpr std::string_view Classifier = "shop.general.classifier.type.";
constexpr std::string_view Attribute = "shop.general.attribute.";

}  // namespace

const std::string& Translate(PatronRace race) {
    return TranslateMember("race.", race, ".singular");
}
const std::string& Translate(PatronClass patronClass) {
    return TranslateMember("class.", patronClass);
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

}  // namespace Fizzwick2
