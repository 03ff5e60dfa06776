// The bake's `rig` command: the frames of animations side by side, drawn by the engine itself.

#include <sstream>

#include "bake/Step.h"
#include "bake/art/Cairo.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/core/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "platform/desktop/Window.h"

namespace Bake {
namespace {

using namespace Engine;

constexpr int FramesInRow = 8;
constexpr int FrameWidth = 240;
constexpr int TallestFrame = 400;
constexpr int CaptionHeight = 20;
constexpr float Margin = 1.04f;

struct Frame {
    const Rig::Animation* before;  ///< The row above, which this one fades in from.
    const Rig::Animation* animation;
    float time;
};

// Gives eight frames for each name, in the order of the names, the first at time 0 and the last at
// the animation's full length: a length of 1.4 yields steps of 0.2.
std::vector<Frame> ListFrames(const Rig& rig, const std::string& animations) {
    std::vector<Frame> frames;
    std::istringstream names(animations);
    for (std::string name; std::getline(names, name, ',');) {
        const Rig::Animation* animation = rig.FindAnimation(name);
        Require(animation, "The rig {} has no animation '{}'", rig.Name(), name);
        // Read before the new row is added, so the last frame still belongs to the previous name.
        const Rig::Animation* before = frames.empty() ? nullptr : frames.back().animation;
        for (int i = 0; i < FramesInRow; ++i)
            frames.push_back({before, animation, animation->timeline.length * i / (FramesInRow - 1)});
    }
    Require(!frames.empty(), "Name at least one animation");
    return frames;
}

// Starts afresh, so that a pose depends on its frame alone and not on the one struck before. The
// previous animation runs to its end first, so that the early frames show the passage from it.
void Strike(Skeleton& skeleton, const Frame& frame) {
    skeleton.Initialize();
    if (frame.before) {
        skeleton.SetAnimation(frame.before->name);
        skeleton.Advance(frame.before->timeline.length);
    }
    skeleton.SetAnimation(frame.animation->name);
    skeleton.Advance(frame.time);
}

// Goes through the frames twice: first to find bounds that hold all their poses, then to draw them
// with one camera, which keeps scale and position alike across the sheet.
std::vector<Bitmap> Photograph(SkeletonRenderer& skeleton, const std::vector<Frame>& frames) {
    // Starting from a rectangle with a size keeps the division below from meeting a zero width.
    Rect bounds = Rect::Around({0, 0}, {1, 1});
    for (const Frame& frame : frames) {
        Strike(skeleton, frame);
        bounds = bounds.Union(skeleton.PoseBounds());
    }
    // Bounds of 200 by 300 give a height of 360 pixels; 200 by 500 would give 600 and are held to
    // 400, with spare room at the sides.
    const int height = std::min(TallestFrame, CeilToInt(FrameWidth * bounds.Height() / bounds.Width()));
    const Platform::Window window("Rig", {FrameWidth, height}, Platform::Window::Mode::Offscreen);
    Screen::Resize(FrameWidth, height);
    const auto camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->SetBackground(Color::Hex(0x615773));
    // The orthographic size is half the visible height, in units, while the bounds are in pixels.
    camera->SetOrthographicSize(Margin * bounds.Height() / 2 / PixelsPerUnit);
    camera->Owner()->SetPosition(bounds.Center() / PixelsPerUnit);

    std::vector<Bitmap> pictures;
    for (const Frame& frame : frames) {
        Strike(skeleton, frame);
        pictures.push_back(Runtime::Get<RenderSystem>().Screenshot());
    }
    return pictures;
}

Bitmap LayOut(const std::vector<Frame>& frames, const std::vector<Bitmap>& pictures) {
    const int height = pictures.front().Height();
    const int count = static_cast<int>(frames.size());
    // The division leaves no remainder, as ListFrames adds whole rows.
    return DrawWithCairo(FramesInRow * FrameWidth, count / FramesInRow * (height + CaptionHeight), [&](cairo_t* cairo) {
        // A new context paints opaque black, which becomes the ground behind the captions.
        cairo_paint(cairo);
        cairo_set_font_size(cairo, CaptionHeight * 0.7);
        for (int i = 0; i < count; ++i) {
            // Frame 10 lands in the third column of the second row, at x 480.
            const int x = i % FramesInRow * FrameWidth, y = i / FramesInRow * (height + CaptionHeight);
            PaintBitmap(cairo, pictures[i], x, y, FrameWidth, height);
            cairo_set_source_rgb(cairo, 1, 1, 1);
            cairo_move_to(cairo, x, y + height + CaptionHeight * 0.75);
            const std::string name = x == 0 ? frames[i].animation->name : "";
            cairo_show_text(cairo, fmt::format(" {:.2f} {}", frames[i].time, name).c_str());
        }
    });
}

// The first argument is cut at its first colon; without one, all of it is the name and no skin is
// set.
void DrawRigSheet(const std::vector<std::string>& arguments) {
    const std::size_t colon = arguments[0].find(':');
    const std::string name = arguments[0].substr(0, colon);
    const Asset<Rig> rig = Assets::Find<Rig>(name);
    Require(rig != nullptr, "There is no baked rig '{}'", name);

    const auto skeleton = GameObject::Create(name)->AddComponent<SkeletonRenderer>();
    skeleton->SetRig(rig);
    if (colon != std::string::npos) skeleton->SetSkin(arguments[0].substr(colon + 1));
    const std::vector<Frame> frames = ListFrames(*rig, arguments[1]);
    WriteFileAtomically(std::filesystem::absolute(arguments[2]),
                        LayOut(frames, Photograph(*skeleton, frames)).EncodePng());
}

const Command::Registration RigCommand({
    "rig",
    {"NAME[:SKIN]", "ANIMATION[,ANIMATION...]", "OUT.png"},
    "Draws a row of frames for each of these animations of a baked rig",
    DrawRigSheet,
});

}  // namespace
}  // namespace Bake
