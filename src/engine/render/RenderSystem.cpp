/*
 * Turns the enabled renderers into one ordered list of quads per frame and has it drawn. Draw gets
 * the list from Paint, lets the planner decide what needs drawing again, and hands both to the
 * device. Paint assigns groups before it sorts, since PaintGroup finds a group's members by binary
 * search and recurses into nested groups.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/GlDevice.h"
#include "engine/scene/Scenes.h"

namespace Engine {

RenderSystem::RenderSystem() = default;
RenderSystem::~RenderSystem() = default;

void RenderSystem::Draw(int bufferAge) {
    if (!_device) {
        _device = std::make_unique<GlDevice>();
        // Whatever was painted before there was a device to take it must be uploaded again.
        _painter.Pool().Forget();
        _painter.Pool().UploadBy([this](TexturePool::Upload& upload) { _device->Upload(_painter.Pool(), upload); });
        _planner.Forget();
    }
    const DrawList& list = Paint();
    // Read after Paint, which has sorted the cameras, so the front one is that of the lowest
    // depth.
    const Color background = _cameras.empty() ? Color::Black() : _cameras.front()->Background();
    const int width = Screen::Width(), height = Screen::Height();
    const FramePlan& plan = _planner.Plan(list, _painter.Pool(), width, height, background, bufferAge);
    _cost = plan.cost;
    _changed = plan.changed;
    _device->Draw(list, _painter.Pool(), plan, width, height, background);
}

Bitmap RenderSystem::Screenshot(int bufferAge) {
    Draw(bufferAge);
    return _device->ReadPixels();
}

void RenderSystem::Finish() {
    if (_device) _device->Finish();
}

const DrawList& RenderSystem::Paint() {
    // Runs once per change of revision. DropDisabled goes first, for AssignGroups and Sort
    // dereference every entry without checking for a lost renderer.
    if (std::exchange(_revision, GameObject::StructureRevision()) != GameObject::StructureRevision()) {
        DropDisabled();
        AssignGroups();
    }
    Sort();
    // A load that replaces every scene also sends the old ones away, which is the larger news.
    const int replacements = Scenes::Replacements(), departures = Scenes::Departures();
    if (std::exchange(_replacements, replacements) != replacements) {
        _painter.Pool().ScreensReplaced();
    } else if (_departures != departures) {
        _painter.Pool().ScreenClosed();
    }
    // Updated in both cases, so departures that came with a replacement are not reported again
    // next frame.
    _departures = departures;
    _painter.BeginFrame(Screen::Width(), Screen::Height());
    for (const Camera* camera : _cameras) {
        _painter.SetView(camera->WorldToScreen());
        PaintGroup(0, *camera);
    }
    // With no device to take them, uploads would pile up.
    if (!_device) _painter.Pool().Uploads().clear();
    return _painter.List();
}

void RenderSystem::Enlist(Renderer& renderer) {
    if (std::exchange(renderer._enlisted, true)) return;
    // Kept when the renderer is enabled again, so it returns to its old place. Births start at 1,
    // which leaves 0 to mean no group.
    if (renderer._birth == 0) renderer._birth = ++_births;
    // So that the list does not grow for ever in a run that never draws.
    if (_entries.size() == _entries.capacity()) DropDisabled();
    _entries.push_back({&renderer, dynamic_cast<SortingGroup*>(&renderer) != nullptr});
}

void RenderSystem::DropDisabled() {
    std::erase_if(_entries, [](const Entry& entry) {
        if (!entry.renderer) return true;
        // Clearing the flag lets a later Enlist add the renderer anew; one enabled again before
        // this runs still has its entry.
        entry.renderer->_enlisted = entry.renderer->IsActiveAndEnabled();
        return !entry.renderer->_enlisted;
    });
}

void RenderSystem::AssignGroups() {
    _groups.clear();
    for (const Entry& entry : _entries) {
        if (entry.isGroup) _groups.push_back(entry.renderer.Get());
    }
    for (Entry& entry : _entries) {
        entry.key.group = 0;
        if (_groups.empty()) continue;
        // A group starts at its parent so as not to find itself. If the group born 5 lies below
        // the one born 3, a sprite under it gets 5 and the group itself 3.
        Ref<GameObject> object = entry.isGroup ? entry.renderer->Owner()->Parent() : entry.renderer->Owner();
        for (; object && entry.key.group == 0; object = object->Parent()) {
            const auto found = std::ranges::find(_groups, object, &Renderer::Owner);
            if (found != _groups.end()) entry.key.group = (*found)->_birth;
        }
    }
}

void RenderSystem::Sort() {
    // The setters leave the keys alone, so they are rebuilt every frame. Depth is negated to put
    // far first: 9 and 2 give -9 and -2.
    for (Entry& entry : _entries) {
        const Renderer& renderer = *entry.renderer;
        entry.key = {entry.key.group, renderer._sortingLayer, renderer._sortingOrder, -renderer.Owner()->Depth(),
                     renderer._birth};
    }
    // Most frames draw in the order of the one before.
    if (!std::ranges::is_sorted(_entries, {}, &Entry::key)) std::ranges::sort(_entries, {}, &Entry::key);
    if (!std::ranges::is_sorted(_cameras, {}, &Camera::Depth)) std::ranges::stable_sort(_cameras, {}, &Camera::Depth);
}

void RenderSystem::PaintGroup(int group, const Camera& camera) {
    // With entries in groups 0, 0, 5, 5, 7, group 5 starts at index 2 and ends before the 7.
    // Nothing may be enlisted during the loop, as a growing list would invalidate the iterator.
    auto entry = std::ranges::lower_bound(_entries, group, {}, [](const Entry& each) { return each.key.group; });
    for (; entry != _entries.end() && entry->key.group == group; ++entry) {
        if (entry->renderer->IsSeenBy(camera)) Paint(*entry, camera);
    }
}

void RenderSystem::Paint(const Entry& entry, const Camera& camera) {
    Renderer* mask = entry.renderer->_mask.Get();
    // A disabled mask counts as none, so the renderer then shows whole.
    if (mask && !mask->IsActiveAndEnabled()) mask = nullptr;
    if (mask) {
        _painter.BeginMask();
        PaintAtItsObject(*mask);
        _painter.EndMask();
    }
    if (entry.isGroup) {
        PaintGroup(entry.key.birth, camera);
    } else {
        PaintAtItsObject(*entry.renderer);
    }
    if (mask) _painter.PopClip();
}

void RenderSystem::PaintAtItsObject(Renderer& renderer) {
    _painter.SetTransform(renderer.Owner()->LocalToWorld());
    // A failure caught here cannot skip the EndMask or PopClip that the caller still owes.
    Log::Catching(renderer.Name(), [&] { renderer.Paint(_painter); });
}

}  // namespace Engine
