/*
 * Checks that the reference lists are complete and picks the badge for a patron's level. Each
 * Check refuses a table with gaps, which lets look-ups by enumeration value count on finding an
 * entry.
 */
#include "gamedata/catalogue/ReferenceLists.h"

#include "gamedata/Constants.h"
#include "gamedata/common/Require.h"

namespace Fizzwick2 {

REGISTER_TABLE(IconReferenceList);
REGISTER_TABLE(LevelDataReferenceList);
REGISTER_TABLE(LevelGaugeReferenceList);
REGISTER_TABLE(PatronRarityReferenceList);
REGISTER_TABLE(InGameReferenceList);

void IconReferenceList::Check() const {
    for (const IconType type : EnumValues<IconType>()) {
        Require(type == IconType::None || ContainsKey(type), "the list has no entry for {}", EnumName(type));
    }
}

void LevelDataReferenceList::Check() const {
    for (const LevelGoalType goal : EnumValues<LevelGoalType>()) {
        // Goals that are not scored may go without a picture.
        Require(!IsScored(goal) || ContainsKey(goal), "the list has no entry for {}", EnumName(goal));
    }
    for (const LevelTypeReference& reference : levelTypeReferences) {
        const LevelTypeStrings& terms = reference.typeStrings;
        RequireTerms(terms.levelKey, terms.successLevelKey, terms.failLevelKey, terms.subObjectiveKey,
                     terms.detailsSubOptionKey);
        Require(reference.detailsFrameSprite && reference.detailsBannerSprite,
                "the {} level type needs a detailsFrameSprite and a detailsBannerSprite",
                EnumName(reference.levelType));
    }
    RequireUnique(levelTypeReferences, &LevelTypeReference::levelType, "levelType");
    // With no type listed twice, the right number of entries means that no level type is left out,
    // which ReferenceForLevelType relies on, as it throws on a miss.
    RequireSize(levelTypeReferences, static_cast<int>(EnumValues<LevelType>().size()), "levelTypeReferences");
}

const IconSprite& PatronRarityReferenceList::IconSpriteForLevel(int level) const {
    level = std::min(level, Constants::MAX_PATRON_LEVEL);
    // Walks from the highest badge down and takes the first that starts at or below the level.
    // With badges at 1, 5 and 10, level 7 passes over 10 and gets the badge of 5. This needs the
    // rising order that Check enforces.
    for (const PatronLevelSpriteReference& badge : references | std::views::reverse) {
        if (badge.level <= level) return badge.iconSprite;
    }
    return references.at(0).iconSprite;
}

void PatronRarityReferenceList::Check() const {
    for (const PatronRarity rarity : EnumValues<PatronRarity>())
        Require(ContainsKey(rarity), "the list has no entry for {}", EnumName(rarity));
    // IconSpriteForLevel falls back on the first badge, so there must be one.
    Require(!references.empty(), "references needs at least one badge");
    RequireRising(references, &PatronLevelSpriteReference::level, "the level of a badge");
}

}  // namespace Fizzwick2
