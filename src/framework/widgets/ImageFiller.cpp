/*
 * Shows a progress from 0 to 1 by stretching its owner or by filling the image.
 */
#include "framework/widgets/ImageFiller.h"

namespace Quillbyte {

REGISTER_COMPONENT(ImageFiller);

void ImageFiller::Awake() {
    Image::Awake();
    SetProgress(_progress);
}

void ImageFiller::SetProgress(float progress) {
    _progress = Clamp01(progress);
    // Equal ends leave no width to interpolate; {100, 300} at 0.25 gives 150.
    if (_sizeDelta.x == _sizeDelta.y) {
        SetFillAmount(_progress);
    } else {
        Owner()->SetSize({Lerp(_sizeDelta.x, _sizeDelta.y, _progress), Owner()->Size().y});
    }
}

}  // namespace Quillbyte
