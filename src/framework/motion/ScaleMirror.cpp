/*
 * Assigns local scale, not world scale, so each object's parents still count.
 */
#include "framework/motion/ScaleMirror.h"

namespace Quillbyte {

REGISTER_COMPONENT(ScaleMirror);

void ScaleMirror::Update() {
    if (_target) Owner()->SetLocalScale(_target->LocalScale());
}

}  // namespace Quillbyte
