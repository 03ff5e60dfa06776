/*
 * Keeps the pending reminders in a list and writes that list out as a JSON array. Scheduling
 * checks the channel, settles the id and changes the list, after which the whole array is written
 * anew. The list is not filled from the file, so it starts empty in each run.
 */
#include "platform/desktop/LocalNotifications.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace Platform {

int LocalNotifications::Schedule(const Notification& notification) {
    if (_world.faults.For("ScheduleNotification") != Fault::None) throw std::runtime_error("It was refused");
    if (!notification.channelId.empty() && !_channels.contains(notification.channelId)) {
        throw std::runtime_error("There is no channel " + notification.channelId);
    }
    const int id = notification.id ? *notification.id : _nextId++;
    // An id that is already pending is replaced, not doubled, and the new entry moves to the end
    // of the order.
    std::erase_if(_pending, [id](const Notification& pending) { return pending.id == id; });
    _pending.emplace_back(notification).id = id;
    Write();
    return id;
}

void LocalNotifications::Cancel(int id) {
    if (std::erase_if(_pending, [id](const Notification& pending) { return pending.id == id; })) Write();
}

void LocalNotifications::CancelAll() {
    _pending.clear();
    Write();
}

void LocalNotifications::Write() {
    using Json = nlohmann::ordered_json;
    Json schedule = Json::array();
    for (const Notification& pending : _pending) {
        Json entry{{"id", *pending.id},
                   {"at", pending.fireTime.ToString("yyyy-MM-dd HH:mm:ss")},
                   {"channel", pending.channelId},
                   {"title", pending.title},
                   {"text", pending.text},
                   {"icon", pending.largeIcon}};
        if (pending.repeatEvery > Engine::TimeSpan()) entry["every"] = pending.repeatEvery.ToString();
        schedule.push_back(entry);
    }
    // Text that is not valid UTF-8 gets replacement characters, where the default handler of
    // `dump` would throw.
    _file.Overwrite(schedule.dump(2, ' ', false, Json::error_handler_t::replace) + '\n');
}

}  // namespace Platform
