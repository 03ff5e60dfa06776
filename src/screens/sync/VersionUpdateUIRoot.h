#pragma once

#include "engine/ui/Image.h"
#include "framework/scenes/UIRoot.h"
#include "online/Callbacks.h"
#include "platform/Backend.h"
#include "ui/frames/PopupFrame.h"

namespace Fizzwick2 {

/// Loaded with the main menu. It tells of a newer version if the backend announces one, and otherwise leaves unseen.
class VersionUpdateUIRoot : public UIRoot, public ISequenceWindow {
public:
    /// Whether `announced` is the newer. One that is not made of dotted numbers never is.
    static bool CompareVersions(std::string_view announced, std::string_view installed);

    void DidPressUpdate();
    void DidPressClose();
    bool TryCloseWindow() override;

private:
    Routine InitializeRoutine() override;
    void FetchSuccess(const Platform::TextMap& titleData);
    Routine FetchImage(std::string link);
    void DidLoadImage(const Picture& picture);

    Ref<BaseFrame> _versionHandlerFrame;
    Ref<Image> _image;
    Ref<GameObject> _placeholder;  ///< Stands where there is no picture.
    Ref<GameObject> _rotator;
    bool _isClosing = false;

    REFLECT(VersionUpdateUIRoot, UIRoot, _versionHandlerFrame, _image, _placeholder, _rotator, DidPressUpdate,
            DidPressClose);
};

}  // namespace Fizzwick2
