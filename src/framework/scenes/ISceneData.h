#pragma once

namespace Quillbyte {

/// The base of the record that a screen is loaded with. Each screen that takes one defines its own.
struct ISceneData {
    virtual ~ISceneData() = default;
};

}  // namespace Quillbyte
