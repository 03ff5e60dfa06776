#pragma once

#include <map>
#include <string>

#include "commerce/notifications/Reminders.h"
#include "framework/services/DataController.h"
#include "framework/services/DataService.h"

namespace Fizzwick2 {

/// Schedules reminders when the game goes to the background, and sees that none is pending while it runs.
class NotificationService : public DataService {
public:
    void Initialize() override;
    void InitializeWithOnlineDependencies(bool isOnline) override;
    void OnDataSynced() override { CancelNotifications(); }
    void OnServiceReset() override { CancelNotifications(); }

    static void CancelNotifications();

protected:
    void OnApplicationPause(bool paused) override;

private:
    void RegisterNotification(const Reminder& reminder) const;

    std::map<std::string_view, std::string> _textByTerm;
    bool _isInitialized = false;

    REFLECT(NotificationService, DataService);
};

class NotificationController : public ControllerOf<NotificationController, NotificationService> {
public:
    void CancelNotifications() const { NotificationService::CancelNotifications(); }
};

}  // namespace Fizzwick2
