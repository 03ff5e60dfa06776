#pragma once

#include <string_view>

#include "framework/Prelude.h"

namespace Quillbyte {

/// A component that can be told, in its scene, to log what it does.
class BaseBehaviour : public Component {
public:
    /// Logs "Type(object): message" if `verbose` is set.
    void Print(std::string_view message) const;

    bool verbose = false;

    REFLECT(BaseBehaviour, Component, verbose);
};

/// The base of components that take part in signalling without being the root of a scene.
class SignalComponent : public BaseBehaviour {
    REFLECT(SignalComponent, BaseBehaviour);
};

/// The base of components that subscribe in OnEnable, with ReceiveWhileEnabled.
class BaseDisposable : public Component {
    REFLECT(BaseDisposable, Component);
};

}  // namespace Quillbyte
