#pragma once

#include <string_view>

#include "framework/Prelude.h"

namespace Quillbyte {

/// A component that can be told, in its scene, to log what it does.
class BaseBehaviour : public Component {
public:
    /// Logs "Type(object): message" if `verbose` is set.
    void Print(std::string_view message) const;
    template <class First, class... Rest>
    void Print(fmt::format_string<const First&, const Rest&...> pattern, const First& first,
               const Rest&... rest) const {
        if (verbose) Print(fmt::format(pattern, first, rest...));
    }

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
