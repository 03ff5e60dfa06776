#pragma once

#include "framework/Prelude.h"

namespace Quillbyte {

/// Copies another object's scale every frame, for as long as there is one.
class ScaleMirror : public Component {
public:
    void SetTarget(Ref<GameObject> target) { _target = target; }

private:
    void Update() override;

    Ref<GameObject> _target;

    REFLECT(ScaleMirror, Component, _target);
};

}  // namespace Quillbyte
