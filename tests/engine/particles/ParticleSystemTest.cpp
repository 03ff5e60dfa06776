/*
 * Tests particle systems by building them from YAML, stepping the engine by hand, then reading
 * particle counts or the painted vertices. The fixture's helpers do the building and measuring, so
 * each test states only the settings it depends on. Time scale and random state are shared engine
 * state, which one test here changes on purpose.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/core/Random.h"
#include "engine/render/RenderSystem.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

class ParticleSystemTest : public Testing::EngineTest {
protected:
    // Pastes `fields` beside `effects` and `effect` after the sprite; doubled braces are fmt's
    // escape for literal ones. `fields` must not be empty, or the YAML mapping would open with a
    // comma.
    static Ref<ParticleSystem> System(std::string_view fields, std::string_view effect, Ref<GameObject> parent = {}) {
        const std::string yaml =
            fmt::format("ParticleSystem: {{{}, effects: {{sprites: fx/dot, {}}}}}", fields, effect);
        return Build(yaml, parent)->GetComponent<ParticleSystem>();
    }

    /// In pixels.
    static Rect PaintedBounds() {
        const auto vertices = Runtime::Get<RenderSystem>().Paint().Vertices();
        // Starts inside out, so the first vertex sets both corners.
        Rect bounds{Vec2(1e6f), Vec2(-1e6f)};
        for (const Vertex& vertex : vertices) bounds = bounds.Union({vertex.position, vertex.position});
        return bounds;
    }
};

TEST_F(ParticleSystemTest, EmitsAsManyAtAnyFrameRate) {
    for (const float framesPerSecond : {60.f, 10.f, 0.5f}) {
        const auto once = System("startDelay: 0.5", "burst: 5, rate: 10.5, life: 9");
        // Loops begin at 0, 0.6, 1.2 and 1.8 seconds, so four bursts of 5 make 20. A life of 9
        // outlasts the run, so no particle is lost from the count.
        const auto looping = System("loop: true, duration: 0.6", "burst: 5, life: 9");
        RunFor(2, framesPerSecond);
        EXPECT_EQ(once->ParticleCount(), 15) << framesPerSecond;
        EXPECT_EQ(looping->ParticleCount(), 20) << framesPerSecond;
        EXPECT_FALSE(once->IsEmitting());
    }
}

TEST_F(ParticleSystemTest, StopsGentlyAndCleansUp) {
    const auto system = System("loop: true, prewarm: true, destroyWhenDone: true", "rate: 100, limit: 30");
    Step();
    // At 100 a second, 20 particles take 0.2 seconds, so passing that in one step needs the
    // prewarm.
    EXPECT_GT(system->ParticleCount(), 20);
    EXPECT_LE(system->ParticleCount(), 30);
    system->Stop();
    RunFor(0.2f);
    ASSERT_TRUE(system);
    RunFor(1);
    EXPECT_FALSE(system);
}

TEST_F(ParticleSystemTest, KeepsOutOfTheGamesTimeAndLuck) {
    Random::Seed(7);
    const int expected = Random::Range(0, 1'000'000);
    Random::Seed(7);
    Time::SetScale(0);
    const auto paused = System("unscaled: false", "burst: 3");
    const auto running = System("unscaled: true", "burst: 3");
    Step(2);
    EXPECT_EQ(paused->ParticleCount(), 0);
    EXPECT_EQ(running->ParticleCount(), 3);
    // Matches only if emitting drew nothing from the game's generator since it was seeded again.
    EXPECT_EQ(Random::Range(0, 1'000'000), expected);
}

TEST_F(ParticleSystemTest, WorldSpaceLeavesParticlesBehind) {
    Build("Camera: {orthographicSize: 3.75}");  // 100 pixels to a unit.
    for (const bool worldSpace : {false, true}) {
        const auto system = System(fmt::format("worldSpace: {}", worldSpace), "burst: 1");
        Step();
        system->Owner()->SetPosition({1, 0});
        // One unit is 100 pixels, so a particle that follows its object goes from 667 to 767.
        EXPECT_NEAR(PaintedBounds().Center().x, worldSpace ? 667 : 767, 0.5f);
        DestroyImmediate(system->Owner());
    }
}

TEST_F(ParticleSystemTest, LooksTheSameInACanvasAndFadesWithIt) {
    Build("Camera:");
    const auto system = System("loop: false", "burst: 1, size: 100");
    Step();
    const Rect inWorld = PaintedBounds();

    const auto canvas = Build("{Canvas: , CanvasGroup: {alpha: 0.5}}");
    system->Owner()->SetParent(canvas, false);
    Step();
    EXPECT_NEAR(PaintedBounds().Width(), inWorld.Width(), 0.5f);
    const auto vertices = Runtime::Get<RenderSystem>().Paint().Vertices();
    ASSERT_EQ(vertices.size(), 4u);
    // Half of 255 is 127.5, rounded up.
    EXPECT_EQ(vertices[0].color.a, 128);
}

}  // namespace
}  // namespace Engine
