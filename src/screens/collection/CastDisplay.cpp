/*
 * Prepares how patrons and workers appear on the collection's screens: their animated figures, tag
 * lines, locked look and unlock hints. Both `TagsOf` overloads translate their own kind of data
 * and share `Tags` for the layout. The functions keep no state of their own and change only the
 * objects handed to them.
 */
#include "screens/collection/CastDisplay.h"

#include "engine/core/Format.h"
#include "gamedata/venues/FW2LocalizationHelper.h"
#include "ui/localization/Translate.h"
#include "ui/tooltips/TooltipBubble.h"

namespace Fizzwick2 {
namespace {

std::string Tags(PatronGender gender, PatronRace race, const std::string& calling) {
    return Format("{0} • {1} • {2}", Translate(gender), Translate(race), calling);
}

}  // namespace

void ShowFigure(Skeleton& graphic, const SpineAssetKey& figure, std::string_view animation) {
    graphic.SetRig(figure.Get<Rig>());
    graphic.SetStartingAnimation(std::string(animation), true);
    graphic.Initialize();
}

void CheerUp(Skeleton& patron) {
    patron.SetAnimation("happy_celebrate");
    // The added animations queue behind the first, and only the last one loops.
    patron.AddAnimation("happy_celebrate_to_happy");
    patron.AddAnimation("happy", true);
}

void ShowLocked(Graphic& picture, bool locked, Color color) {
    // Darkened a little as well, so that a grey card sits back behind the coloured ones.
    constexpr Color LockedShade{0.8f, 0.8f, 0.8f, 1};
    // Colour and grey are both written on every call, so a picture used again for someone unlocked
    // loses its locked look. While locked, `color` is ignored.
    picture.SetColor(locked ? LockedShade : color);
    picture.GetMaterial().grey = locked ? 1 : 0;
}

std::string TagsOf(const PatronData& patron) {
    // The class name is translated with the gender, unlike a worker's profession.
    return Tags(patron.patronGender, patron.patronRace, Translate(patron.patronClass, patron.patronGender));
}

std::string TagsOf(const WorkerData& worker) {
    return Tags(worker.gender, worker.race, Translate(worker.profession));
}

std::string UnlockHint(VenueEnum venue, int number, bool isChallenge) {
    const auto term = isChallenge ? "tooltip.unlock.shop.potion.challenge" : "tooltip.unlock.shop.potion.level";
    return Format(Translate(term), FW2LocalizationHelper::TranslateShortName(venue), number);
}

void SetOnlyRow(TooltipBubble& bubble, std::string text, float labelWidth) {
    // Old rows go first, so repeated calls still leave a single row.
    bubble.ClearTooltips();
    bubble.AddTooltipInfo(std::move(text), labelWidth);
    bubble.HideTooltip();
}

}  // namespace Fizzwick2
