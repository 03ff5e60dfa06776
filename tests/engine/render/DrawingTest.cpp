#include <fstream>
#include <functional>
#include <random>

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "platform/desktop/Window.h"
#include "support/EngineTest.h"

namespace Engine {

void PrintTo(Pixel pixel, std::ostream* out) {
    *out << fmt::format("({}, {}, {})", pixel.r, pixel.g, pixel.b);
}

namespace {

constexpr Pixel Black{0, 0, 0, 255}, White{255, 255, 255, 255}, Grey{128, 128, 128, 255};
constexpr Pixel Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Blue{0, 0, 255, 255};
constexpr int Side = 240;
const Rect Square = Rect::Around({0, 0}, {100, 100});

MATCHER_P(Looks, expected, testing::PrintToString(expected)) {
    return std::max({std::abs(arg.r - expected.r), std::abs(arg.g - expected.g), std::abs(arg.b - expected.b)}) <= 2;
}

/// A sprite whose pixels are given by their place from its top left.
Sprite Picture(int side, const std::function<Pixel(int, int)>& pixelAt) {
    Bitmap pixels(side, side);
    for (int i = 0; i < side * side; ++i) pixels.At(i % side, i / side) = pixelAt(i % side, i / side);
    return *Sprite::FromTexture(std::make_shared<Texture>(std::move(pixels)));
}

Sprite Plain(Pixel pixel, int side = 20) {
    return *Sprite::FromTexture(std::make_shared<Texture>(Bitmap(side, side, pixel)));
}

/// How many pixels of two pictures differ by more than cutting a quad apart can move them: where a quad is cut, the
/// texels of the pieces' corners are rounded apart, which moves a colour by a step or two.
int CutApart(const Bitmap& whole, const Bitmap& cut) {
    int differing = 0;
    for (size_t i = 0; i < whole.Pixels().size(); ++i) {
        const Pixel a = whole.Pixels()[i], b = cut.Pixels()[i];
        differing += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 6;
    }
    return differing;
}

class Sketch : public Renderer {
public:
    void Paint(Painter& painter) override {
        painter.SetTransform(Affine::From({0, 0}, 0, Vec2(1 / PixelsPerUnit)));
        if (paint) paint(painter);
    }

    std::function<void(Painter&)> paint;
};

/// A square screen with the origin in its middle and one pixel to a grid unit.
class DrawingTest : public Testing::EngineTest {
protected:
    DrawingTest() { Screen::Resize(Side, Side); }
    ~DrawingTest() override { _runtime.reset(); }

    void Shoot() { _shot = Runtime::Get<RenderSystem>().Screenshot(); }
    void Shoot(std::function<void(Painter&)> paint) {
        _sketch->paint = std::move(paint);
        Shoot();
    }
    Pixel At(int x, int y) const { return _shot.At(Side / 2 + x, Side / 2 - 1 - y); }
    static int DrawCalls() { return Runtime::Get<RenderSystem>().DrawCalls(); }

    template <class T = SpriteRenderer>
    static Ref<T> Add(Sprite sprite, Ref<GameObject> parent = nullptr) {
        const auto renderer = GameObject::Create("Sprite", parent)->AddComponent<T>();
        renderer->SetSprite(std::make_shared<Sprite>(std::move(sprite)));
        return renderer;
    }

    Platform::Window _window{"Test", {Side, Side}, Platform::Window::Mode::Offscreen};
    Ref<Camera> _camera = Build("Camera: {orthographicSize: 1}")->GetComponent<Camera>();
    Ref<Sketch> _sketch = Spawn<Sketch>();
    Bitmap _shot;
};

TEST_F(DrawingTest, SortsByLayerOrderDepthAndAge) {
    const auto red = Add(Plain(Red)), blue = Add(Plain(Blue));
    const auto front = [&] { return Shoot(), At(0, 0); };
    EXPECT_EQ(front(), Blue);
    red->Owner()->SetDepth(-1);
    EXPECT_EQ(front(), Red);
    blue->SetSortingOrder(1);
    EXPECT_EQ(front(), Blue);
    red->SetSortingLayerName("Player Header");
    EXPECT_EQ(front(), Red);
    red->Owner()->SetActive(false);
    EXPECT_EQ(front(), Blue);
    red->Owner()->SetActive(true);
    EXPECT_EQ(front(), Red);
    EXPECT_EQ(DrawCalls(), 1);
}

TEST_F(DrawingTest, GroupsSortAsOneAndCamerasStack) {
    const auto group = Spawn<SortingGroup>();
    Add(Plain(Red, 40), group->Owner())->SetSortingOrder(99);
    Add(Plain(Green, 60), group->Owner())->SetSortingOrder(98);
    const auto blue = Add(Plain(Blue));
    blue->SetSortingOrder(1);
    Shoot();
    EXPECT_THAT((std::array{At(0, 0), At(15, 0), At(25, 0)}), testing::ElementsAre(Blue, Red, Green));

    blue->Owner()->SetLayer(Layer::Loader);
    _camera->SetLayers({Layer::Default});
    Shoot();
    EXPECT_EQ(At(0, 0), Red);
    blue->SetSortingOrder(-1);
    const auto over = Build("{at: [0.5, 0], Camera: {orthographicSize: 1, depth: 1, layers: Loader}}");
    Shoot();
    EXPECT_EQ(At(-60, 0), Blue);
    EXPECT_EQ(At(0, 0), Red);
    EXPECT_NEAR(over->GetComponent<Camera>()->ScreenToWorld({60, 120}).x, 0, 1e-5f);
}

TEST_F(DrawingTest, BakedSpritesStandUprightAndFlip) {
    const auto heart = Build("SpriteRenderer: {sprite: fx/heart, material: flash}")->GetComponent<SpriteRenderer>();
    Shoot();
    EXPECT_EQ(At(16, 10), White);
    EXPECT_EQ(At(20, -17), Black);
    heart->SetFlipY(true);
    Shoot();
    EXPECT_EQ(At(20, 16), Black);
    EXPECT_EQ(At(16, -11), White);
}

TEST_F(DrawingTest, MaterialsShadeWhatIsUnderThem) {
    const Sprite red = Plain(Red);
    const std::pair<Brush, Pixel> cases[] = {
        {{Color::White().WithAlpha(0.5f)}, {128, 0, 128}},
        {{{}, *Material::Named("additive")}, {255, 0, 255}},
        {{{}, *Material::Named("silhouette")}, {0x2b, 0x18, 0x32}},
        {{{}, *Material::Named("sepia")}, {96, 73, 53}},
        {{{}, *Material::Named("grey")}, {77, 77, 77}},
        {{Color::Hex(0x80ff80), *Material::Named("grey")}, {38, 38, 38}},
        {{{}, *Material::Named("dim")}, {102, 0, 0}},
    };
    for (const auto& each : cases) {
        Shoot([&](Painter& painter) {
            painter.DrawSolid(Rect::Around({0, 0}, {40, 40}), {Color::Hex(0x0000ff)});
            painter.Draw(red, each.first);
        });
        EXPECT_THAT(At(0, 0), Looks(each.second));
    }
}

TEST_F(DrawingTest, BlurAndShrinkingAverageFineDetail) {
    const Sprite checks = Picture(96, [](int x, int y) { return (x + y) % 2 ? White : Black; });
    Shoot([&](Painter& painter) {
        painter.Draw(checks, {{}, *Material::Named("blur")});
        painter.Draw(checks, Rect::Around({80, 0}, {32, 32}));
    });
    EXPECT_THAT(At(0, 0), Looks(Grey));
    EXPECT_THAT(At(80, 0), Looks(Grey));
}

TEST_F(DrawingTest, FillsShowTheirShare) {
    const Sprite white = Plain(White);
    const std::array<Vec2, 4> probes{{{45, 45}, {45, -45}, {-45, -45}, {-45, 45}}};  // Clockwise from the top right.
    const std::pair<Fill, std::string> cases[] = {
        {{FillMethod::FromLeft, 0.3f}, "..##"},         {{FillMethod::FromRight, 0.3f}, "##.."},
        {{FillMethod::FromBottom, 0.3f}, ".##."},       {{FillMethod::FromTop, 0.3f}, "#..#"},
        {{FillMethod::Clockwise, 0}, "...."},           {{FillMethod::Clockwise, 0.3f}, "#..."},
        {{FillMethod::Clockwise, 0.66f}, "###."},       {{FillMethod::Clockwise, 0.99f}, "####"},
        {{FillMethod::CounterClockwise, 0.5f}, "..##"}, {{FillMethod::Clockwise, 0.25f, 180}, "..#."},
    };
    for (const auto& each : cases) {
        Shoot(
            [&](Painter& painter) { painter.DrawFilled(white, Square, each.first, {Color::White().WithAlpha(0.5f)}); });
        std::string shown;
        for (const Vec2& probe : probes) shown += At(probe.x, probe.y) == Black ? '.' : '#';
        EXPECT_EQ(shown, each.second);
        EXPECT_LE(std::ranges::max(_shot.Pixels(), {}, &Pixel::r).r, 129) << "The pieces overlap";
    }
}

TEST_F(DrawingTest, SlicesKeepBordersAndTilesScroll) {
    Sprite frame = Picture(20, [](int x, int y) { return x < 4 ? Red : y < 4 ? Green : Blue; });
    frame.border = {6, 6, 6, 6};
    Shoot([&](Painter& painter) { painter.DrawSliced(frame, Square); });
    EXPECT_THAT((std::array{At(-47, 0), At(-45, 0), At(0, 47), At(0, 44)}),
                testing::ElementsAre(Looks(Red), Looks(Blue), Looks(Green), Looks(Blue)));

    Shoot([&](Painter& painter) { painter.DrawTiled(frame, Square, {.material = {.offset = {-3.5f, 0}}}); });
    EXPECT_THAT((std::array{At(-49, 0), At(-39, 0), At(41, 0), At(51, 0)}),
                testing::ElementsAre(Looks(Blue), Looks(Red), Looks(Red), Black));
}

TEST_F(DrawingTest, AScrollingTileStepsFromPixelToPixel) {
    // A smooth tile enlarged by an odd amount, so that its texels fall between the pixels.
    const Sprite ramp = Picture(16, [](int x, int y) {
        return Pixel{static_cast<uint8_t>(16 * x), static_cast<uint8_t>(16 * y), 128, 255};
    });
    constexpr float Enlarged = 2.37f, TilePixels = 16 * Enlarged;
    const auto scrolledBy = [&](float pixels) {
        Shoot([&](Painter& painter) {
            painter.DrawTiled(ramp, Square, {.material = {.offset = {pixels / TilePixels, 0}}}, Enlarged);
        });
        return _shot;
    };
    const Bitmap start = scrolledBy(3), almost = scrolledBy(3.4f), next = scrolledBy(4.4f);
    EXPECT_TRUE(std::ranges::equal(almost.Pixels(), start.Pixels())) << "Short of the next pixel, it stays as it was";
    int moved = 0;
    constexpr int Inside = Side / 2 - 45;
    for (int y = Inside; y < Side - Inside; ++y) {
        for (int x = Inside; x < Side - Inside; ++x) {
            const Pixel was = start.At(x + 1, y), now = next.At(x, y);
            moved += std::max({std::abs(was.r - now.r), std::abs(was.g - now.g), std::abs(was.b - now.b)}) <= 2;
        }
    }
    EXPECT_EQ(moved, 90 * 90) << "A pixel on, it is the same picture a pixel along";
}

TEST_F(DrawingTest, MasksAndClipsNest) {
    Sprite notched = Picture(20, [](int x, int y) { return x < 5 && y < 5 ? Pixel{} : Blue; });
    notched.border = {8, 8, 8, 8};
    Shoot([&](Painter& painter) {
        painter.PushClip({{-200, -20}, {200, 200}});
        painter.BeginMask();
        painter.DrawSliced(notched, Square, {Color::Clear()});
        painter.EndMask();
        painter.DrawSolid(Rect::Around({0, 0}, {300, 300}), {Color::Hex(0xff0000)});
        painter.PopClip();
        painter.DrawSolid({{60, -60}, {80, 60}}, {Color::Hex(0x00ff00)});
        painter.PopClip();
        painter.DrawSolid({{90, -60}, {100, 60}}, {});
    });
    EXPECT_THAT((std::array{At(0, 0), At(-48, 48), At(-43, 48), At(0, -30), At(55, 0)}),
                testing::ElementsAre(Red, Black, Red, Black, Black));
    EXPECT_THAT((std::array{At(70, 0), At(70, -30), At(95, -30)}), testing::ElementsAre(Green, Black, White));
    EXPECT_EQ(DrawCalls(), 1);
}

TEST_F(DrawingTest, PicturesFromManyPagesShareADrawCallAndEachReadsItsOwn) {
    // A page each for the large ones, as the pictures of a screen may have; the small one shares the painter's, as
    // letters and icons do. Drawn in turns, plain, then grey within a mask from another page.
    std::vector<Sprite> large;
    for (const Pixel color : {Red, Green, Blue}) large.push_back(Plain(color, 2048));
    const Sprite small = Plain(White);
    const Material grey = *Material::Named("grey");
    Shoot([&](Painter& painter) {
        for (int i = 0; i < 6; ++i) {
            const Sprite& picture = large[i % 3];
            const Rect place = Rect::Around({35.f * i - 90, 60}, {30, 30});
            painter.DrawTexture(*picture.texture, picture.area, place);
            painter.DrawTexture(*small.texture, small.area, Rect::Around(place.Center() - Vec2(0, 30), {10, 10}));
        }
        painter.BeginMask();
        painter.DrawTexture(*large[2].texture, large[2].area, {{-100, -100}, {100, -20}});
        painter.EndMask();
        for (int i = 0; i < 4; ++i) {
            const Sprite& picture = large[i % 2];
            painter.DrawTexture(*picture.texture, picture.area, Rect::Around({50.f * i - 75, -60}, {30, 30}),
                                {{}, grey});
        }
        painter.PopClip();
    });
    EXPECT_EQ(DrawCalls(), 2);
    EXPECT_THAT((std::array{At(-90, 60), At(-55, 60), At(-20, 60), At(15, 60), At(50, 60), At(85, 60)}),
                testing::ElementsAre(Red, Green, Blue, Red, Green, Blue));
    EXPECT_THAT((std::array{At(-90, 30), At(-20, 30), At(85, 30)}), testing::ElementsAre(White, White, White));
    EXPECT_THAT(
        (std::array{At(-75, -60), At(-25, -60), At(25, -60), At(-75, -30)}),
        testing::ElementsAre(Looks(Pixel{77, 77, 77}), Looks(Pixel{150, 150, 150}), Looks(Pixel{77, 77, 77}), Black));
}

TEST_F(DrawingTest, ASpriteMaskTurnsWithItsObject) {
    const auto mask = Add<SpriteMask>(Plain(Blue, 60));
    mask->Owner()->SetLocalRotation(45);
    Add(Plain(Red, 70))->SetMask(mask);
    Shoot();
    EXPECT_THAT((std::array{At(33, 0), At(38, 0), At(26, 26)}), testing::ElementsAre(Red, Black, Black));
}

TEST_F(DrawingTest, AnImageGivenASpriteThatCannotBeHadDrawsNothingAndOneGivenNoneItsColour) {
    const Ref<GameObject> canvas = Build(R"({Canvas: , children: [{anchor: fill, Image: {color: "#ff0000"}}]})");
    // Named in content, and set in code.
    const std::pair<std::string_view, std::function<void(Image&)>> givings[] = {
        {"{anchor: fill, Image: {sprite: nosuch/sprite}}", [](Image&) {}},
        {"{anchor: fill, Image: }", [](Image& image) { image.SetSprite(Assets::Load<Sprite>("nosuch/sprite")); }},
    };
    for (const auto& [yaml, give] : givings) {
        const Testing::ExpectedErrors missing("nosuch/sprite");
        const Ref<GameObject> above = Build(yaml, canvas);
        give(*above->GetComponent<Image>());
        Shoot();
        EXPECT_EQ(At(0, 0), Red) << yaml;
        above->SetActive(false);
    }
    Build("{anchor: fill, Image: }", canvas);
    Shoot();
    EXPECT_EQ(At(0, 0), White);
}

TEST_F(DrawingTest, TexturesSurviveWritesGrowthAndEviction) {
    Texture glyphs(Bitmap(16, 16));
    const auto drawGlyphs = [&](Painter& painter) { painter.DrawTexture(glyphs, {0, 0, 16, 16}, {{0, 0}, {16, 16}}); };
    Shoot(drawGlyphs);
    glyphs.Write(2, 2, Bitmap(4, 4, Red));
    glyphs.Write(10, 10, Bitmap(4, 4, Green));

    std::vector<Sprite> big;
    for (const int side : {2048, 2048, 2100}) big.push_back(Plain(Blue, side));
    Shoot([&](Painter& painter) {
        for (const Sprite& each : big) painter.DrawTexture(*each.texture, each.area, {{-20, -20}, {-10, -10}});
        drawGlyphs(painter);
    });
    EXPECT_THAT((std::array{At(3, 12), At(12, 3), At(12, 12), At(-15, -15)}),
                testing::ElementsAre(Red, Green, Black, Blue));

    _sketch->paint = nullptr;
    for (int frame = 0; frame < 200; ++frame) Runtime::Get<RenderSystem>().Paint();
    const Sprite usurper = Plain(White, 2048);
    Shoot([&](Painter& painter) { painter.DrawTexture(*usurper.texture, usurper.area, Square); });
    Shoot([&](Painter& painter) { painter.DrawTexture(*big[0].texture, big[0].area, Square); });
    EXPECT_EQ(At(0, 0), Blue);
}

TEST_F(DrawingTest, TheSurfaceShrinksToWhatIsStillDrawnAndKeepsItsPictures) {
    // Pictures of a layer each, the first beside the painter's own white; the first and the last stay drawn.
    constexpr std::size_t LayerBytes = std::size_t{4} * 2056 * 2056;
    std::vector<Sprite> pictures;
    for (const Pixel color : {Red, Green, Blue, White, Grey}) pictures.push_back(Plain(color, 2048));
    // A list of its own: an initializer list's numbers would end with the call.
    const auto draw = [&](std::vector<int> which) {
        return [&, which = std::move(which)](Painter& painter) {
            for (const int each : which) {
                const Sprite& picture = pictures[each];
                const Rect place = Rect::Around({40.f * each - 80, 0}, {30, 30});
                painter.DrawTexture(*picture.texture, picture.area, place);
            }
        };
    };
    RenderSystem& rendering = Runtime::Get<RenderSystem>();
    Shoot(draw({0, 1, 2, 3, 4}));
    EXPECT_EQ(rendering.TextureBytes(), 5 * LayerBytes);

    _sketch->paint = draw({0, 4});
    for (int frame = 0; frame < 1300; ++frame) rendering.Paint();
    Shoot();
    EXPECT_EQ(rendering.TextureBytes(), 2 * LayerBytes);
    EXPECT_THAT((std::array{At(-80, 0), At(80, 0)}), testing::ElementsAre(Red, Grey));

    // One let go of comes back when it is drawn again.
    Shoot(draw({0, 1, 4}));
    EXPECT_THAT((std::array{At(-80, 0), At(-40, 0), At(80, 0)}), testing::ElementsAre(Red, Green, Grey));
}

/// The most memory that the process held at once since it was made, over what it held then, in pages of the pool.
class PeakHeld {
public:
    PeakHeld() {
        std::ofstream("/proc/self/clear_refs") << "5";  // The peak starts again from what is held now.
        _before = Kilobytes("VmRSS:");
    }
    double Pages() const { return (Kilobytes("VmHWM:") - _before) * 1024.0 / PageBytes; }

    static constexpr double PageBytes = 4.0 * 2056 * 2056;

private:
    static long Kilobytes(std::string_view field) {
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with(field)) return std::stol(line.substr(field.size()));
        }
        return 0;
    }

    long _before = 0;
};

TEST_F(DrawingTest, NewPagesComeInWithoutTheOthersHeldTwice) {
    // The address sanitizer keeps what is freed aside for a while, to catch a use after it, so every page is held
    // twice.
    if (__has_feature(address_sanitizer)) GTEST_SKIP() << "The address sanitizer holds freed memory";
    // The software driver that the tests draw with holds every page in the process's own memory, whole from the
    // moment it is made. Pictures of a page each: six come in at once, then a seventh.
    std::vector<Sprite> pictures;
    for (int i = 0; i < 7; ++i) pictures.push_back(Plain({static_cast<uint8_t>(30 * i), 0, 0, 255}, 2048));
    const auto draw = [&](std::vector<int> which) {
        return [&, which = std::move(which)](Painter& painter) {
            for (const int each : which) {
                painter.DrawTexture(*pictures[each].texture, pictures[each].area, Rect::Around({0, 0}, {30, 30}));
            }
        };
    };
    RenderSystem& rendering = Runtime::Get<RenderSystem>();
    _sketch->paint = [](Painter&) {};  // The device and its shaders come first.
    struct Change {
        const char* what;
        std::vector<int> drawn;
        double pagesAllowed;  // Those made, a picture's two copies while it is uploaded, and some room for the driver.
    };
    for (const auto& [what, drawn, pagesAllowed] :
         {Change{"six pages at once", {0, 1, 2, 3, 4, 5}, 9.5}, Change{"a page more", {0, 1, 2, 3, 4, 5, 6}, 3.5}}) {
        Shoot();  // Again, so that the driver lets go of what it held for the frame before.
        const PeakHeld peak;
        Shoot(draw(drawn));
        EXPECT_LT(peak.Pages(), pagesAllowed) << what;
        EXPECT_EQ(rendering.TextureBytes(), drawn.size() * static_cast<std::size_t>(PeakHeld::PageBytes)) << what;
    }
    EXPECT_THAT(At(0, 0), Looks(Pixel{180, 0, 0, 255}));
}

TEST_F(DrawingTest, AnOpaqueScreenIsUnblendedAndHidesTheWorkUnderIt) {
    Sprite backdrop = Plain(Green, 300);
    backdrop.opaque = true;
    Add(Plain(Red));
    const auto cover = Add(backdrop);
    const DrawList& list = Runtime::Get<RenderSystem>().Paint();
    ASSERT_EQ(list.Vertices().size(), 4u);
    EXPECT_EQ(list.Batches()[0].shading, Shading::Opaque);

    cover->SetColor(Color::White().WithAlpha(0.5f));
    Shoot();
    EXPECT_THAT(At(0, 0), Looks(Pixel{127, 128, 0}));
}

TEST_F(DrawingTest, ASolidCoreDrawnUnblendedLooksAsItDoesBlended) {
    // Panels with a frame, a see-through rim and a solid middle, over stripes: whole and sliced, enlarged by an odd
    // amount and shrunk enough to be drawn from their half-size copy.
    struct Case {
        int side;
        float drawn;
        float border;
    };
    for (const auto [side, drawn, border] :
         {Case{40, 213.7f, 0}, Case{40, 213.7f, 12}, Case{300, 120, 0}, Case{300, 120, 50}}) {
        Sprite panel = Picture(side, [side](int x, int y) {
            const int edge = std::min({x, y, side - 1 - x, side - 1 - y}) * 40 / side;
            if (edge < 3) return Pixel{90, 40, 10, 255};
            if (edge < 5) return Pixel{60, 30, 20, 120};
            return Pixel{static_cast<uint8_t>(230 - x % 40), 210, static_cast<uint8_t>(170 + y % 40), 255};
        });
        panel.border = {border, border, border, border};
        const Sprite stripes = Picture(8, [](int x, int) { return x < 4 ? Blue : Green; });
        const auto shoot = [&](Rect solid) {
            panel.solid = solid;
            Shoot([&](Painter& painter) {
                painter.DrawTiled(stripes, Rect::Around({0, 0}, {Side, Side}));
                painter.DrawSliced(panel, Rect::Around({1.3f, -0.6f}, {drawn, drawn * 0.9f}), {}, drawn / side);
            });
            return _shot;
        };
        const Bitmap blended = shoot({});
        const Bitmap unblended = shoot(Rect::Around({0, 0}, Vec2(side * 0.75f)));
        EXPECT_GT(Runtime::Get<RenderSystem>().Cost().opaque, 0.1f) << side << " with a border of " << border;
        EXPECT_EQ(CutApart(blended, unblended), 0) << side << " with a border of " << border;
    }
}

TEST_F(DrawingTest, IslandsOfInkDrawnApartLookAsTheWholePictureDoes) {
    // Two specks of ink with soft edges in a clear picture, over stripes: enlarged by an odd amount and turned, shrunk
    // enough to be drawn from the half-size copy, and tiled from an offset.
    Sprite specks = Picture(60, [](int x, int y) {
        const bool first = x >= 8 && x < 20 && y >= 10 && y < 18, second = x >= 40 && x < 52 && y >= 36 && y < 50;
        const bool edge = x == 8 || x == 19 || x == 40 || x == 51;
        if (!first && !second) return Pixel{};
        return edge ? Pixel{40, 20, 0, 60} : Pixel{230, 120, 10, 255};
    });
    // The specks' rectangles and a rim of four pixels, from the picture's middle, y up.
    const std::vector<Rect> islands{Rect{{-26, 8}, {-6, 24}}, Rect{{6, -24}, {26, -2}}};
    const Sprite stripes = Picture(8, [](int x, int) { return x < 4 ? Blue : Green; });
    const std::vector<std::function<void(Painter&)>> ways{
        [&](Painter& painter) {
            painter.SetTransform(Affine::From({0.05f, -0.02f}, 23, Vec2(3.61f / PixelsPerUnit)));
            painter.Draw(specks);
        },
        [&](Painter& painter) {
            painter.Draw(specks, Rect::Around({0.4f, 0.2f}, {19, 19}));
        },
        [&](Painter& painter) {
            painter.DrawTiled(specks, Rect::Around({0, 0}, {198, 126}), {.material = {.offset = {0.3f, 0.55f}}}, 0.93f);
        },
    };
    for (size_t way = 0; way < ways.size(); ++way) {
        const auto shoot = [&](std::vector<Rect> apart) {
            specks.islands = std::move(apart);
            Shoot([&](Painter& painter) {
                painter.DrawTiled(stripes, Rect::Around({0, 0}, {Side, Side}));
                ways[way](painter);
            });
            return std::pair(_shot, Runtime::Get<RenderSystem>().Cost().blended);
        };
        const auto [whole, wholeCost] = shoot({});
        const auto [apart, apartCost] = shoot(islands);
        EXPECT_LT(apartCost, wholeCost) << way;
        EXPECT_EQ(CutApart(whole, apart), 0) << way;
    }
}

TEST_F(DrawingTest, AGlowInAClearFieldIsDrawnOnlyAboutItsInk) {
    // A soft disc in a wide clear field, over stripes, enlarged by an odd amount and turned, drawn as it is and with
    // the faintest ink in the corners of its field, which makes the whole quad count.
    const auto disc = [](bool inkedCorners) {
        return Picture(120, [=](int x, int y) {
            const float reach = std::hypot(static_cast<float>(x) - 59.5f, static_cast<float>(y) - 61.5f);
            if (reach < 30) return Pixel{200, 90, 30, 255};
            if (reach < 36) return Pixel{60, 25, 10, 70};
            const bool corner = (x == 0 || x == 119) && (y == 0 || y == 119);
            return inkedCorners && corner ? Pixel{0, 0, 0, 1} : Pixel{};
        });
    };
    const Sprite stripes = Picture(8, [](int x, int) { return x < 4 ? Blue : Green; });
    const auto shoot = [&](const Sprite& glow) {
        Shoot([&](Painter& painter) {
            painter.DrawTiled(stripes, Rect::Around({0, 0}, {Side, Side}));
            painter.SetTransform(Affine::From({0.03f, -0.04f}, 17, Vec2(1.37f / PixelsPerUnit)));
            painter.Draw(glow);
        });
        return std::pair(_shot, Runtime::Get<RenderSystem>().Cost().blended * Side * Side);
    };
    const auto [whole, wholePixels] = shoot(disc(true));
    const auto [aboutInk, aboutInkPixels] = shoot(disc(false));
    EXPECT_GT(wholePixels - aboutInkPixels, 15000) << "the clear field is not drawn";
    EXPECT_EQ(CutApart(whole, aboutInk), 0);
}

TEST_F(DrawingTest, AFrameDrawsAgainOnlyWhatChangedAndWhatIsNotHidden) {
    RenderSystem& rendering = Runtime::Get<RenderSystem>();
    const auto red = Add(Plain(Red)), blue = Add(Plain(Blue));
    blue->Owner()->SetPosition({0.6f, 0.6f});
    // The frame after an upload draws its pictures once more.
    for (int frame = 0; frame < 3; ++frame) rendering.Draw(1);
    EXPECT_EQ(rendering.Cost().Filled(), 0) << "nothing changed";

    red->Owner()->SetPosition({-0.5f, -0.5f});
    const Bitmap moved = rendering.Screenshot(1);
    EXPECT_GT(rendering.Cost().Filled(), 0);
    EXPECT_LT(rendering.Cost().Filled(), 0.25f) << "only the tiles that the red square left and entered";
    rendering.SetFullRedraw(true);
    const Bitmap whole = rendering.Screenshot(1);
    EXPECT_TRUE(std::ranges::equal(whole.Pixels(), moved.Pixels()));
    EXPECT_NEAR(rendering.Cost().Filled(), 2 * 400.f / (Side * Side), 1e-4f)
        << "both squares, and the clear not counted";

    // Under an opaque screen nothing else is drawn, whole or not.
    Sprite backdrop = Plain(Green, 300);
    backdrop.opaque = true;
    Add(backdrop)->SetSortingOrder(5);
    rendering.Draw(1);
    EXPECT_NEAR(rendering.Cost().opaque, 1, 1e-3f);
    EXPECT_EQ(rendering.Cost().blended, 0);
}

TEST_F(DrawingTest, AChangeIsDrawnOnlyNearItsInkAndNotCopiedUnderWhatHidesIt) {
    RenderSystem& rendering = Runtime::Get<RenderSystem>();
    const auto sameAsWhole = [&] {
        const Bitmap drawn = rendering.Screenshot(1);
        rendering.SetFullRedraw(true);
        const bool same = std::ranges::equal(rendering.Screenshot(1).Pixels(), drawn.Pixels());
        rendering.SetFullRedraw(false);
        return same;
    };
    Add(Plain(Grey, 300));
    // A large picture, clear but for a spot near one corner, that turns and drifts.
    const auto spotted =
        Add(Picture(120, [](int x, int y) { return x >= 8 && x < 16 && y >= 12 && y < 22 ? Red : Pixel{}; }));
    spotted->SetSortingOrder(1);
    Sprite panel = Plain(Green, 100);
    panel.opaque = true;
    const auto cover = Add(panel);
    cover->SetSortingOrder(2);
    cover->Owner()->SetPosition({0.3f, 0.3f});
    const auto mote = Add(Plain(Blue, 6));
    mote->SetSortingOrder(3);
    mote->Owner()->SetPosition({0.3f, 0.3f});

    for (int frame = 0; frame < 40; ++frame) {
        spotted->Owner()->SetPosition(Vec2(-0.3f + 0.004f * static_cast<float>(frame), -0.2f));
        spotted->Owner()->SetLocalRotation(0.5f * static_cast<float>(frame));
        rendering.Draw(1);
    }
    EXPECT_GT(rendering.Cost().Filled(), 0);
    EXPECT_LT(rendering.Cost().Filled(), 12 * 256.f / (Side * Side)) << "the tiles about the spot, not the picture's";
    EXPECT_TRUE(sameAsWhole());

    // With the spot drifting under the opaque panel, the layer ends before it, yet what changes over the panel
    // needs nothing copied from the layer.
    for (int frame = 0; frame < 40; ++frame) {
        spotted->Owner()->SetPosition(Vec2(0.7f + 0.004f * static_cast<float>(frame % 5), -0.06f));
        spotted->Owner()->SetLocalRotation(0);
        mote->Owner()->SetPosition(Vec2(0.3f + 0.01f * static_cast<float>(frame % 7), 0.3f));
        rendering.Draw(1);
    }
    EXPECT_GT(rendering.Cost().Filled(), 0);
    EXPECT_EQ(rendering.Cost().copied, 0);
    EXPECT_TRUE(sameAsWhole());

    // Over the panel's edge, off the pixel grid, the layer is copied only beside the pixels that the panel covers.
    cover->Owner()->SetPosition({0.3037f, 0.2963f});
    for (int frame = 0; frame < 45; ++frame) {
        mote->Owner()->SetPosition(Vec2(0.67f + 0.01f * static_cast<float>(frame % 5), 0.3f));
        rendering.Draw(1);
        if (frame < 40) continue;
        EXPECT_GT(rendering.Cost().copied, 0);
        EXPECT_LT(rendering.Cost().copied, 0.6f * 2 * 256 / (Side * Side))
            << "less than the two tiles the mote moves in";
    }
    for (int frame = 0; frame < 5; ++frame) {
        mote->Owner()->SetPosition(Vec2(0.67f + 0.01f * static_cast<float>(frame), 0.3f));
        EXPECT_TRUE(sameAsWhole()) << frame;
    }
}

TEST_F(DrawingTest, ScenesThatChangeAtRandomLookAsTheyDoDrawnWhole) {
    RenderSystem& rendering = Runtime::Get<RenderSystem>();
    std::mt19937 random(20261229);
    const auto between = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
    Add(Plain(Grey, 300));
    // Pictures that are clear but for a disc or a bar somewhere in them, some opaque panels, and some squares.
    std::vector<Ref<SpriteRenderer>> things;
    for (int i = 0; i < 24; ++i) {
        const int side = 20 + static_cast<int>(between(0, 60));
        const float x = between(0.2f, 0.8f) * side, y = between(0.2f, 0.8f) * side, reach = between(2, 0.3f * side);
        const Pixel ink{static_cast<uint8_t>(between(0, 255)), static_cast<uint8_t>(between(0, 255)), 90, 255};
        Sprite sprite = i % 4 == 3 ? Plain(ink, side) : Picture(side, [=](int px, int py) {
            const bool inked = i % 2 ? std::hypot(px - x, py - y) < reach : std::abs(px - x) < reach;
            return inked ? ink : Pixel{};
        });
        sprite.opaque = i % 4 == 3 && i % 8 == 7;
        things.push_back(Add(sprite));
        things.back()->SetSortingOrder(i);
        things.back()->Owner()->SetPosition({between(-0.8f, 0.8f), between(-0.8f, 0.8f)});
    }
    // Looked at once before a layer is kept, then twice over one: a whole frame makes the planner start afresh.
    constexpr std::array Looks{14, 60, 105};
    for (int frame = 0; frame <= Looks.back(); ++frame) {
        // Changes in bursts and a few at a time, after a steady start.
        const int changing = frame < 20 ? 0 : frame % 20 < 3 ? 12 : 2;
        for (int change = 0; change < changing; ++change) {
            const auto& thing = things[static_cast<size_t>(between(0, 23.99f))];
            switch (static_cast<int>(between(0, 3.99f))) {
                case 0:
                    thing->Owner()->SetPosition(thing->Owner()->Position() +
                                                Vec2(between(-4, 4), between(-4, 4)) / 120.f);
                    break;
                case 1: thing->Owner()->SetLocalRotation(between(-180, 180)); break;
                case 2: thing->SetColor(Color::White().WithAlpha(between(0.3f, 1))); break;
                default: thing->Owner()->SetLocalScale(between(0.5f, 2)); break;
            }
        }
        if (std::ranges::find(Looks, frame) == Looks.end()) {
            rendering.Draw(1);
            continue;
        }
        const Bitmap drawn = rendering.Screenshot(1);
        rendering.SetFullRedraw(true);
        EXPECT_TRUE(std::ranges::equal(rendering.Screenshot(1).Pixels(), drawn.Pixels())) << "frame " << frame;
        rendering.SetFullRedraw(false);
    }
}

TEST_F(DrawingTest, ManyScatteredChangesOverAKeptLayerGiveTheWholePicture) {
    RenderSystem& rendering = Runtime::Get<RenderSystem>();
    // Too many changes to draw apart, so their regions are merged; here one of them reaches over another.
    Add(Plain(Grey, 300));
    std::vector<Ref<SpriteRenderer>> squares;
    for (int i = 0; i < 60; ++i) {
        squares.push_back(Add(Plain(i % 2 ? Red : Blue, 6)));
        squares.back()->SetSortingOrder(1);
    }
    const auto veil = Add(Plain(White, 300));
    veil->SetSortingOrder(2);
    veil->SetColor(Color::White().WithAlpha(0.5f));
    for (int frame = 0; frame < 45; ++frame) {
        for (int i = 0; i < static_cast<int>(squares.size()); ++i) {
            const float x = static_cast<float>((i * 7) % 200 - 100), y = static_cast<float>((i * 59) % 200 - 100);
            squares[i]->Owner()->SetPosition(Vec2(x + static_cast<float>(frame % 3), y) / (Side / 2.f));
        }
        rendering.Draw(1);
    }
    EXPECT_GT(rendering.Cost().copied, 0) << "drawn over the kept layer";
    const Bitmap drawn = rendering.Screenshot(1);
    rendering.SetFullRedraw(true);
    EXPECT_TRUE(std::ranges::equal(rendering.Screenshot(1).Pixels(), drawn.Pixels()));
}

/// A screen wide enough for changes scattered past what can be merged box by box, one pixel to a texel.
class ScatteredDrawingTest : public Testing::EngineTest {
protected:
    static constexpr int Width = 960, Height = 640, Tile = 16;

    ScatteredDrawingTest() { Screen::Resize(Width, Height); }
    ~ScatteredDrawingTest() override { _runtime.reset(); }

    static Vec2 MiddleOfTile(int x, int y) {
        return (Vec2(x * Tile + Tile / 2, y * Tile + Tile / 2) - Vec2(Width, Height) / 2.f) / PixelsPerUnit;
    }

    Platform::Window _window{"Test", {Width, Height}, Platform::Window::Mode::Offscreen};
    Ref<Camera> _camera = Build("Camera: {orthographicSize: 2.6666667}")->GetComponent<Camera>();
};

TEST_F(ScatteredDrawingTest, ChangesInTwoFarCornersAreDrawnThereAndNotAllBetween) {
    RenderSystem& rendering = Runtime::Get<RenderSystem>();
    const auto add = [](Sprite sprite, int order) {
        const auto renderer = GameObject::Create("Sprite")->AddComponent<SpriteRenderer>();
        renderer->SetSprite(std::make_shared<Sprite>(std::move(sprite)));
        renderer->SetSortingOrder(order);
        return renderer;
    };
    add(Plain(Grey, 1000), 0);
    // Specks on every other tile of two corners: too many boxes to merge one by one.
    std::vector<std::pair<Ref<SpriteRenderer>, Vec2>> specks;
    for (int x = 0; x < 10; ++x) {
        for (int y = 0; y < 8; ++y) {
            specks.emplace_back(add(Plain(Red, 4), 1), MiddleOfTile(2 * x, 2 * y));
            specks.emplace_back(add(Plain(Blue, 4), 1),
                                MiddleOfTile(Width / Tile - 1 - 2 * x, Height / Tile - 1 - 2 * y));
        }
    }
    for (int frame = 0; frame < 40; ++frame) {
        for (const auto& [speck, home] : specks) speck->Owner()->SetPosition(home + Vec2(frame % 2, 0) / PixelsPerUnit);
        rendering.Draw(1);
    }
    EXPECT_GT(rendering.Cost().copied, 0) << "drawn over the kept layer";
    EXPECT_LT(rendering.Cost().copied, 0.4f) << "the two corners, not the box around both";
    const Bitmap drawn = rendering.Screenshot(1);
    rendering.SetFullRedraw(true);
    EXPECT_TRUE(std::ranges::equal(rendering.Screenshot(1).Pixels(), drawn.Pixels()));
}

}  // namespace
}  // namespace Engine
