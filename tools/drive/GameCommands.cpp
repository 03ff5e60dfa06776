// The commands that look into the game or change the world around it.

#include "app/FW2SystemRoot.h"
#include "drive/Driver.h"
#include "drive/Sight.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "persistence/PlayerDataController.h"
#include "platform/desktop/DesktopServices.h"
#include "ui/localization/LocalizationService.h"

namespace Drive {
namespace {

using namespace Engine;

/// With `rect` as x, y, width and height in a screenshot.
Json Describe(const Sighting& sighting) {
    const Rect& rect = sighting.rect;
    // The engine measures y up from the bottom and a screenshot down from the top, so the
    // rectangle's top edge is subtracted: on a screen 720 high, a max.y of 700 becomes 20.
    Json described{{"path", sighting.object->Path()},
                   {"text", sighting.text},
                   {"rect",
                    {RoundToInt(rect.min.x), Screen::Height() - RoundToInt(rect.max.y), RoundToInt(rect.Width()),
                     RoundToInt(rect.Height())}}};
    // The key is left out for what takes no press, so false means touchable but covered.
    if (sighting.touchable) described["touchable"] = !sighting.IsCovered();
    if (const auto label = sighting.object->GetComponent<Label>(); label && label->Overflows()) {
        described["overflows"] = true;
    }
    return described;
}

const Command Look("look", [](Driver&, const Arguments&) {
    Json objects = Json::array();
    for (const Sighting& sighting : LookAround()) objects.push_back(Describe(sighting));
    const auto system = Quillbyte::SystemRoot::Instance();
    // Without a system root the state is an empty string, so looking works at any moment.
    return Json{{"state", system ? system->StateName() : ""}, {"scenes", Scenes::LoadedNames()}, {"objects", objects}};
});

const Command Loaded("loaded", [](Driver& driver, const Arguments& arguments) {
    // The limit, 30 seconds unless given, is in game frames rather than wall time. HasArrived is
    // false without a system root, so the instance may be used below.
    if (!driver.WaitUntil(HasArrived, arguments.Number(0, 30))) throw std::runtime_error("The game is still loading");
    return Json{{"state", Quillbyte::SystemRoot::Instance()->StateName()}};
});

const Command MoveClock("clock", [](Driver& driver, const Arguments& arguments) {
    // Read before the clock's name is looked at, so a missing span throws with nothing moved. The
    // spans add up over calls, and a negative one moves the clock back.
    const TimeSpan span = TimeSpan::FromSeconds(arguments.Number(1));
    if (arguments.Word(0) == "device") {
        driver.MoveDeviceClock(span);
    } else if (arguments.Word(0) == "server") {
        // Driver::Restart carries this offset over to the next game.
        Platform::DesktopServices::Get().world.serverOffset += span;
    } else {
        throw std::runtime_error("The clocks are 'device' and 'server'.");
    }
    return Json();
});

const Command Network("network", [](Driver&, const Arguments& arguments) {
    const bool on = arguments.Word(0) == "on";
    // Any other word is refused before the world is touched.
    if (!on && arguments.Word(0) != "off") throw std::runtime_error("The network is 'on' or 'off'.");
    Platform::DesktopServices::Get().world.network =
        on ? Platform::NetStatus::NetVerified : Platform::NetStatus::Offline;
    return Json();
});

const Command ChooseLanguage("language", [](Driver&, const Arguments& arguments) {
    const std::string& code = arguments.Word(0);
    // An unknown code is refused here, before either controller has been given it.
    if (std::ranges::count(Localization::Languages, code, &Language::code) == 0) {
        throw std::runtime_error(fmt::format("No language has the code '{}'.", code));
    }
    Fizzwick2::PlayerDataController::Get().SetLanguageSelected(code);
    Fizzwick2::LocalizationController::Get().SetLanguage(code);
    return Json();
});

}  // namespace

// A missing system root, or one of another type, counts as not having arrived.
bool HasArrived() {
    const auto system = Quillbyte::SystemRoot::Instance().As<Fizzwick2::FW2SystemRoot>();
    return system && system->HasArrived();
}

}  // namespace Drive
