#pragma once

#include "engine/ui/Label.h"
#include "framework/Prelude.h"

namespace Fizzwick2 {

/// The number on the corner of a button or tab. It hides at 0.
class CountBadge : public Component {
public:
    void SetCount(int count);

private:
    Ref<Label> _count;

    REFLECT(CountBadge, Component, _count);
};

}  // namespace Fizzwick2
