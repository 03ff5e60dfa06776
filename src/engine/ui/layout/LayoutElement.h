#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/layout/AutoSize.h"

namespace Engine {

/// The room that an object asks of a row or column along one axis.
struct Demand {
    float min = 0;
    float preferred = 0;
    float flexible = 0;  ///< Its share of what is left over.
};

/// An object asks for its own size, or for that of its content if it was given none.
Demand DemandOf(const GameObject& object, Axis axis);

/// Changes what its object asks for. A negative length changes nothing.
class LayoutElement : public Component {
public:
    float PreferredWidth() const { return _preferredWidth; }
    void SetPreferredWidth(float width) { _preferredWidth = width; }
    float PreferredHeight() const { return _preferredHeight; }
    void SetPreferredHeight(float height) { _preferredHeight = height; }
    void SetMinWidth(float width) { _minWidth = width; }
    void SetMinHeight(float height) { _minHeight = height; }
    bool IgnoresLayout() const { return _ignoreLayout && IsEnabled(); }
    void SetIgnoreLayout(bool ignore) { _ignoreLayout = ignore; }

    /// `ownSize` says that `demand` is merely the size that the object has now.
    Demand Adjust(Demand demand, Axis axis, bool ownSize) const;

private:
    float _preferredWidth = -1;
    float _preferredHeight = -1;
    float _minWidth = -1;
    float _minHeight = -1;
    float _maxWidth = -1;
    float _flexibleWidth = 0;
    float _flexibleHeight = 0;
    bool _ignoreLayout = false;

    REFLECT(LayoutElement, Component, _preferredWidth, _preferredHeight, _minWidth, _minHeight, _maxWidth,
            _flexibleWidth, _flexibleHeight, _ignoreLayout);
};

}  // namespace Engine
