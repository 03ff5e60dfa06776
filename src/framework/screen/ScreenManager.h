#pragma once

#include "framework/Prelude.h"

namespace Quillbyte {

/// Settings of the screen that the manager scene holds, reached as QuillManager::Screen(). The game itself goes by the
/// safe area (NotchHandlerController); these are for a scene or a developer to set and read.
class ScreenManager : public Component {
public:
    bool HasNotch() const { return _hasNotch; }
    float Damage() const { return _damage; }
    void SetDamage(float damage) { _damage = damage; }

private:
    bool _hasNotch = false;
    float _damage = 0;

    REFLECT(ScreenManager, Component, _hasNotch, _damage);
};

}  // namespace Quillbyte
