/*
 * Measures the engine with Google Benchmark: sprites with and without the actual drawing, routines
 * that only wait, and signals sent to many subscribers. Each benchmark sets up its own runtime and
 * objects before the timed loop, so the loop holds just the work of a frame or a publish. The
 * number given to Arg arrives as state.range(0) and sets how many objects there are.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "platform/desktop/Window.h"

namespace {

using namespace Engine;

constexpr float FrameSeconds = 1.0f / 60;
constexpr int SpriteSide = 32;

template <class T>
Ref<T> Spawn() {
    return GameObject::Create("Object")->AddComponent<T>();
}

/// Sprites of 32 x 32 pixels, scattered over the screen and turning.
class Swarm {
public:
    explicit Swarm(int64_t count) {
        const auto camera = Spawn<Camera>();
        // Half the screen height in world units, so that one sprite pixel covers one screen pixel.
        camera->SetOrthographicSize(Screen::Size().y / 2 / PixelsPerUnit);
        const Rect view = camera->WorldBounds();
        // One sprite and texture serve the whole swarm, so the objects differ only in place and
        // angle.
        const auto sprite =
            Sprite::FromTexture(std::make_shared<Texture>(Bitmap(SpriteSide, SpriteSide, {160, 90, 40, 200})));
        while (std::ssize(_objects) < count) {
            const auto renderer = Spawn<SpriteRenderer>();
            renderer->SetSprite(sprite);
            _objects.push_back(renderer->Owner());
            _objects.back()->SetPosition(
                {Random::Range(view.min.x, view.max.x), Random::Range(view.min.y, view.max.y)});
            _objects.back()->SetLocalRotation(Random::Range(0.0f, 360.0f));
        }
    }

    void Step() {
        // The remainder keeps the angle from growing over a long run: 359 + 3 becomes 2.
        for (const auto& object : _objects) object->SetLocalRotation(std::fmod(object->LocalRotation() + 3, 360.0f));
        _runtime.Step(FrameSeconds);
    }

private:
    // Declared before the objects, so it exists when the constructor spawns them and outlives the
    // references to them.
    Runtime _runtime;
    std::vector<Ref<GameObject>> _objects;
};

/// The engine's own share of a frame: turning, sorting and batching.
void SpritesBatched(benchmark::State& state) {
    Swarm swarm(state.range(0));
    RenderSystem& system = Runtime::Get<RenderSystem>();
    for (auto _ : state) {
        swarm.Step();
        system.Paint();
    }
    state.counters["draw_calls"] = system.DrawCalls();
    // Counts every sprite in every frame, which makes the reported rate sprites per second.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(SpritesBatched)->Arg(500)->Arg(5'000)->Arg(50'000)->Unit(benchmark::kMillisecond);

/// The whole frame at 1334 x 750, until the driver has finished it.
void SpritesDrawn(benchmark::State& state) {
    // Comes before the swarm, so the window is still there while the swarm and its runtime are
    // taken down.
    const Platform::Window window("Bench", {}, Platform::Window::Mode::Offscreen);
    Swarm swarm(state.range(0));
    RenderSystem& system = Runtime::Get<RenderSystem>();
    system.Screenshot();  // Compiles the shaders.
    for (auto _ : state) {
        swarm.Step();
        system.Draw();
        system.Finish();
    }
    state.counters["draw_calls"] = system.DrawCalls();
}
// Waiting for the driver uses little processor time, so wall-clock time decides how many
// iterations to run. The processor time shown covers all threads of the process.
BENCHMARK(SpritesDrawn)
    ->Arg(500)
    ->Arg(5'000)
    ->Arg(50'000)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

Routine Sleep() {
    // At a sixtieth of a second per step this would take some 60 billion steps, so no routine
    // wakes during the measurement.
    co_await Seconds(1e9f);
}

void WaitingRoutines(benchmark::State& state) {
    Runtime runtime;
    for (int i = 0; i < state.range(0); ++i) Spawn<Component>()->StartRoutine(Sleep());
    for (auto _ : state) runtime.Step(FrameSeconds);
}
BENCHMARK(WaitingRoutines)->Arg(10'000)->Unit(benchmark::kMicrosecond);

void SignalToSubscribers(benchmark::State& state) {
    struct Ping {};
    const Runtime runtime;
    int64_t heard = 0;
    for (int i = 0; i < state.range(0); ++i) Spawn<Component>()->Receive<Ping>([&] { ++heard; });
    for (auto _ : state) Component::Publish<Ping>();
    // Counts the callbacks that really ran rather than the publishes, so the rate is in
    // deliveries.
    state.SetItemsProcessed(heard);
}
BENCHMARK(SignalToSubscribers)->Arg(100);

}  // namespace
