/*
 * Waits for two signals and answers each with a dialog of its own. Ask gives both dialogs the same
 * title and button texts, so they differ in the question and in what allowing does.
 */
#include "screens/map/notices/NotificationAskUIRoot.h"

#include "screens/map/MapSignals.h"
#include "ui/localization/Translate.h"

namespace Fizzwick2 {

namespace {

// `allow` is the one callback handed over; a refusal has none.
void Ask(BaseModal& dialog, std::string_view question, BaseFrame::Callback allow) {
    dialog.ShowModal(Translate("map.reminders.title"), Translate(question), Translate("map.reminders.allow"),
                     Translate("map.reminders.refuse"), std::move(allow));
}

void AllowQuestNotifs() {
    Log::Info("ASK TO ALLOW QUEST NOTIFS");
}

void AllowCollectorNotifs() {
    Log::Info("ASK TO ALLOW COLLECTOR NOTIFS");
}

}  // namespace

REGISTER_COMPONENT(NotificationAskUIRoot);

Routine NotificationAskUIRoot::InitializeRoutine() {
    // Both receivers are registered before the wait below, so a signal sent during that frame is
    // already heard.
    Receive<AskNotificationQuestSignal>([this] { Ask(*_questFrame, "map.reminders.quests", AllowQuestNotifs); });
    Receive<AskNotificationCollectorSignal>(
        [this] { Ask(*_collectorFrame, "map.reminders.collectors", AllowCollectorNotifs); });
    co_await NextFrame();
}

}  // namespace Fizzwick2
