#pragma once

#include "engine/ui/Image.h"
#include "framework/Prelude.h"

namespace Quillbyte {

/// An image that shows progress: by its width if `sizeDelta` gives one for 0 and one for 1, or else by its fill.
class ImageFiller : public Image {
public:
    float Progress() const { return _progress; }
    void SetProgress(float progress);

protected:
    void Awake() override;

private:
    float _progress = 0;
    Vec2 _sizeDelta{0, 0};

    REFLECT(ImageFiller, Image, _progress, _sizeDelta, SetProgress);
};

}  // namespace Quillbyte
