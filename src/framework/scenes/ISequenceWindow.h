#pragma once

namespace Quillbyte {

/// A window that answers the back key while it is registered with QuillManager::RegisterSequenceWindow.
class ISequenceWindow {
public:
    virtual ~ISequenceWindow() = default;

    /// True when the window took the key, whether it closed or must stay; false passes it to the window below.
    virtual bool TryCloseWindow() = 0;
};

}  // namespace Quillbyte
