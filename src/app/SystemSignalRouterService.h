#pragma once

#include "framework/services/DataService.h"

namespace Fizzwick2 {

/// Turns the back key into SystemBackButtonPressed, at most twice a second and never during a tutorial.
class SystemSignalRouterService : public DataService {
public:
    void InitializeWithServiceDependencies() override { _isListening = true; }

protected:
    void Update() override;

private:
    static constexpr float ESCAPE_COOLDOWN = 0.5f;

    bool _isListening = false;
    float _escapeCooldown = 0;

    REFLECT(SystemSignalRouterService, DataService);
};

}  // namespace Fizzwick2
