#pragma once

#include "engine/scene/Component.h"
#include "framework/Prelude.h"

namespace Fizzwick2 {

/// Shows a notice over whatever is open, hiding nothing there that the player reads, touches or is shown: no word or
/// figure, no button, field or other control, no patron, order, station or counter, and no part of a lesson's guide,
/// its hand or what that lights. It finds its place once what is open has settled, and keeps it while the same screens,
/// windows, lesson step and words stay open, and after they change while it still hides nothing: where it was laid out
/// while that is clear, else the nearest clear place, with its words wide or else narrow. A screen that changes under
/// it all the while, such as a level in play, keeps a place for its small form (`NoticePlace`); the small form also
/// takes the nearest clear place where the full one has no room. Without a small form, it hides as little as it can
/// where it has no room. On the canvas that it is in.
class KeepOffWords : public Component {
public:
    /// Shows it or hides it; a new showing finds its place afresh, at once.
    void Show(bool shown);

private:
    void Awake() override;
    void LateUpdate() override;
    /// Where the full form has room, there; else the small form, which stays where it is if `markStays`.
    void Place(bool markStays = false);
    /// The form that shows, if one does.
    Ref<GameObject> Shown() const;
    /// Lays the bubble out with its words this wide; at their widest for a negative width.
    void Shape(float width);

    /// How long what it keeps off stands still, or a panel that keeps a place for its small form takes to slide in,
    /// before it takes its place; and how long it waits at most for that.
    static constexpr float SettleSeconds = 0.35f;
    static constexpr float MostSettleSeconds = 2;
    /// Narrow enough to stand beside a window.
    static constexpr float NarrowWidth = 280;

    Ref<GameObject> _bubble;
    Ref<GameObject> _mark;  ///< Its small form, if it has one.
    Vec2 _laidOut;          ///< The bubble's place, in its anchors' terms.
    bool _shown = false;
    std::string _open;          ///< What is open, as `OpenScreens` names it.
    bool _placedFor = false;    ///< Whether it has its place for what is open.
    bool _markWasKept = false;  ///< Whether the small form took the place that a screen kept for it.
    float _waited = 0;          ///< In real seconds, since what is open changed.
    float _unchanged = 0;       ///< In real seconds: how long what it keeps off has stood still.
    std::vector<Rect> _needed;  ///< What it keeps off, in the engine's pixels, as far as it has moved of late.

    REFLECT(KeepOffWords, Component, _bubble, _mark);
};

/// Keeps a place on its screen for the small form of a notice that shows over it (`KeepOffWords`), for as long as
/// it is in sight: active, and under no other screen.
class NoticePlace : public Component {
    REFLECT(NoticePlace, Component);
};

}  // namespace Fizzwick2
