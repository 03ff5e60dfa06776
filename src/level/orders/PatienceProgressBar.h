#pragma once

#include "ui/bars/StretchBar.h"

namespace Engine {
class Image;
}

namespace Fizzwick2 {

struct PatienceImageReference;

/// The tube of liquid beside a patron's orders, which drains as they wait and changes colour with their mood.
class PatienceProgressBar : public StretchBar {
public:
    void SetImage(const PatienceImageReference& reference);

private:
    Ref<Image> _fillImage;
    /// The liquid's surface.
    Ref<Image> _topImage;

    REFLECT(PatienceProgressBar, StretchBar, _fillImage, _topImage);
};

}  // namespace Fizzwick2
