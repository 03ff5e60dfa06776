/*
 * Plays a movie as a temporary game object that carries a screen, a camera and an audio source.
 * The screen follows the real-time clock, uploads a picture when a new one is due, and destroys
 * the object at the end, on a skip or on damage. The routine just waits for that object to be
 * gone, so each of these endings also ends the wait.
 */
#include "engine/audio/MoviePlayer.h"

#include <algorithm>
#include <cstring>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Movie.h"
#include "engine/audio/SoundStream.h"
#include "engine/core/Input.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"

namespace Engine {
namespace {

constexpr int AboveEveryCamera = 1000;

/// Runs one movie on a camera of its own, and destroys its object at the end.
class MovieScreen : public Renderer {
public:
    explicit MovieScreen(Asset<MovieFile> file)
        : _file(std::move(file)), _movie(_file->bytes), _frame(_movie.Width(), _movie.Height()), _texture(_frame) {}

    bool IsSeenBy(const Camera& camera) const override { return _camera == &camera; }

    void Paint(Painter& painter) override {
        const Rect view = _camera->WorldBounds();
        const Vec2 size(_movie.Width(), _movie.Height());
        // The smaller ratio keeps the whole picture in view: a 4 by 3 movie in a 16 by 9 view is
        // scaled by 3 to 12 by 9, with black at the sides.
        const float fit = std::min(view.Width() / size.x, view.Height() / size.y);
        painter.DrawSolid(view, {Color::Black()});
        painter.DrawTexture(_texture, {0, 0, _movie.Width(), _movie.Height()}, Rect::Around(view.Center(), size * fit));
    }

protected:
    void Awake() override {
        _camera = Owner()->AddComponent<Camera>();
        _camera->SetDepth(AboveEveryCamera);
        _camera->SetLayers({Layer::Overlay});
        SetSortingLayer(SortingLayer::LoadingScreen);
        SetSortingOrder(INT16_MAX);
    }

    void Start() override {
        // Taken here and not in the constructor, so that time spent before Start skips no
        // pictures.
        _startTime = Time::UnscaledNow();
        const auto source = Owner()->AddComponent<AudioSource>();
        // The clip decodes from this screen's movie when it is opened, so it must not be opened
        // once the screen is gone.
        source->SetClip(
            std::make_shared<AudioClip>(AudioClip{_file->name, _movie.Length(), [this] { return _movie.Sound(); }}));
        source->Play();
    }

private:
    void Update() override {
        const auto seconds = static_cast<float>(Time::UnscaledNow() - _startTime);
        if (seconds >= _movie.Length() || WasSkipped()) return Destroy(Owner());
        try {
            if (_movie.Advance(seconds)) ShowCurrentPicture();
        } catch (const std::exception& error) {
            Log::Error("The movie {} is damaged: {}", _file->name, error.what());
            Destroy(Owner());
        }
    }

    static bool WasSkipped() {
        return Input::WasPressed(Key::Back) ||
               std::ranges::count(Input::Touches(), TouchPhase::Ended, &Touch::phase) > 0;
    }

    void ShowCurrentPicture() {
        // Both hold four bytes a pixel at the movie's size, so one copy does for all rows.
        std::memcpy(_frame.Pixels().data(), _movie.Pixels().data(), _movie.Pixels().size());
        _texture.Write(0, 0, _frame);
    }

    // The order matters: the movie is built from the file, the frame from the movie's size and the
    // texture from the frame.
    Asset<MovieFile> _file;
    Movie _movie;
    Bitmap _frame;
    Texture _texture;
    Ref<Camera> _camera;
    double _startTime = 0;
};

}  // namespace

Routine PlayMovie(std::string name) {
    if (!Runtime::Find<MovieAudience>()) co_return;
    // A file that could not be loaded is null, and the routine then ends at once.
    if (Asset<MovieFile> file = Assets::Load<MovieFile>(name)) co_await PlayMovie(std::move(file));
}

Routine PlayMovie(Asset<MovieFile> file) {
    const Ref<GameObject> object = GameObject::Create("Movie");
    try {
        // The movie is opened in the screen's constructor, so damage found there surfaces here.
        object->AddComponent<MovieScreen>(file);
    } catch (const std::exception& error) {
        Log::Error("The movie {} is damaged: {}", file->name, error.what());
        DestroyImmediate(object);
    }
    // After a failure above the object is already gone, and this does not wait for a movie.
    co_await Until([object] { return !object; });
}

}  // namespace Engine
