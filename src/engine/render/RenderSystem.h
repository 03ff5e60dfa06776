#pragma once

#include <compare>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/FramePlan.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"

namespace Engine {

class GlDevice;

/// Draws a run's frames: `Runtime::Get<RenderSystem>().Draw()`. A run that never asks needs no graphics context.
class RenderSystem {
public:
    RenderSystem();
    ~RenderSystem();

    /// Draws what every camera sees into the current OpenGL ES 3 context, at the size of the Screen. Only what changed
    /// is drawn again; `bufferAge` says how many frames old the picture on the screen is, or 0 if that is not known.
    void Draw(int bufferAge = 0);
    /// Draws, and returns the picture.
    Bitmap Screenshot(int bufferAge = 0);
    /// Draws every frame whole, as a check on the savings: the pictures must be the same.
    void SetFullRedraw(bool full) { _planner.SetFullRedraw(full); }
    /// Of the last frame drawn.
    const FrameCost& Cost() const { return _cost; }
    /// The parts of the screen that the last frame drew, in pixels from the bottom left.
    std::span<const PixelRect> Changed() const { return _changed; }
    /// Waits until what was drawn is really done, for those who time it.
    void Finish();
    /// The part of Draw that needs no context: sorts the renderers and gathers their quads.
    const DrawList& Paint();
    /// Of the last frame.
    int DrawCalls() const { return static_cast<int>(_painter.List().Batches().size()); }
    int QuadCount() const { return static_cast<int>(_painter.List().Vertices().size() / 4); }
    /// What the textures drawn with take in graphics memory.
    std::size_t TextureBytes() { return _painter.Pool().Bytes(); }

    void Enlist(Renderer& renderer);
    void Add(Camera& camera) { _cameras.push_back(&camera); }
    void Remove(Camera& camera) { std::erase(_cameras, &camera); }
    std::span<Camera* const> Cameras() const { return _cameras; }

private:
    /// Sorting by this puts the members of each group side by side, in their order of drawing.
    struct Key {
        int group = 0;  // The birth of the nearest sorting group, if any.
        SortingLayer layer{};
        int order = 0;
        float nearness = 0;
        int birth = 0;

        auto operator<=>(const Key&) const = default;
    };

    struct Entry {
        Ref<Renderer> renderer;
        bool isGroup;
        Key key;
    };

    void DropDisabled();
    void AssignGroups();
    void Sort();
    void PaintGroup(int group, const Camera& camera);
    void Paint(const Entry& entry, const Camera& camera);
    void PaintAtItsObject(Renderer& renderer);

    Painter _painter;
    FramePlanner _planner;
    FrameCost _cost;
    std::vector<PixelRect> _changed;
    std::unique_ptr<GlDevice> _device;
    std::vector<Camera*> _cameras;
    std::vector<Entry> _entries;
    std::vector<Renderer*> _groups;
    std::uint64_t _revision = 0;
    int _replacements = 0;
    int _departures = 0;
    int _births = 0;
};

}  // namespace Engine
