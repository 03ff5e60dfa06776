#include "engine/scene/Scenes.h"
#include "framework/Prelude.h"

namespace Quillbyte {

/// Lets the top object that it sits on outlive every scene that is loaded alone.
class DontDestroyOnLoadComponent : public Component {
    void Start() override { Scenes::KeepAcrossLoads(Owner()); }
    void Check() const override { Require(!Owner()->Parent(), "only an object at the top of its scene can be kept"); }

    REFLECT(DontDestroyOnLoadComponent, Component);
};

REGISTER_COMPONENT(DontDestroyOnLoadComponent);

}  // namespace Quillbyte
