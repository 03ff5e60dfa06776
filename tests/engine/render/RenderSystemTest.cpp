/*
 * Checks rendering at three levels: whole frames run and painted by the engine, a DrawList filled
 * by hand, and the Bitmap codecs on their own. The frame tests build a scene from text, call Paint
 * and then read counters, so whatever a first frame sets up has to be done before a count is
 * taken. The batching test pairs each quad with the batch it should land in and reads the states
 * back from the vertices.
 */
#include "engine/render/RenderSystem.h"

#include "engine/render/SpriteRenderer.h"
#include "support/Allocations.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using RenderSystemTest = Testing::EngineTest;

TEST_F(RenderSystemTest, ASteadyFrameIsOneBatchAndAllocatesNothing) {
    Build("Camera:");
    Build("use: fx/bubbles");
    const auto first = Build("{SpriteRenderer: {sprite: fx/star}, BoxCollider: }");
    std::vector objects{first};
    while (objects.size() < 5000) {
        objects.push_back(GameObject::Create("Sprite"));
        objects.back()->AddComponent<SpriteRenderer>()->SetSprite(first->GetComponent<SpriteRenderer>()->GetSprite());
    }
    RenderSystem& system = Runtime::Get<RenderSystem>();
    const auto frame = [&](float angle) {
        for (const auto& object : objects) object->SetLocalRotation(angle);
        // The counted frames give this sprite depths of -3, 4 and -5, so it has a new place to be
        // sorted into each time.
        first->SetDepth(-angle);
        Step();
        system.Paint();
    };
    // Storage that grows to the size of the scene may do so in these two frames, before the
    // allocations are counted.
    frame(1);
    frame(2);

    const size_t before = Testing::AllocationCount();
    for (const float angle : {3, -4, 5}) frame(angle);
    EXPECT_EQ(Testing::AllocationCount(), before);
    // The stars alone make 5000, so a higher count shows that the bubbles were drawn too, within
    // the one draw call.
    EXPECT_GT(system.QuadCount(), 5000);
    EXPECT_EQ(system.DrawCalls(), 1);
}

TEST_F(RenderSystemTest, PixelsAreFetchedOnlyOnceInView) {
    int fetches = 0;
    Build("Camera:");
    const auto renderer = Build("{at: [50, 0], SpriteRenderer: }")->GetComponent<SpriteRenderer>();
    // The comma counts the call before the bitmap is returned.
    renderer->SetSprite(Sprite::FromTexture(std::make_shared<Texture>(8, 8, [&] { return ++fetches, Bitmap(8, 8); })));
    Runtime::Get<RenderSystem>().Paint();
    EXPECT_EQ(fetches, 0);
    renderer->Owner()->SetPosition({0, 0});
    for (int frame = 0; frame < 3; ++frame) Runtime::Get<RenderSystem>().Paint();
    EXPECT_EQ(fetches, 1);
}

TEST(DrawListTest, ABatchBindsPagesUntilItsUnitsAreTakenAndEachQuadSaysWhichItReads) {
    using enum Shading;
    struct Quad {
        DrawState state;
        int batch;
    };
    std::vector<Quad> quads;
    // Every page drawn from in turn with the first, as pictures are with the letters over them.
    for (int page = 0; page < DrawList::PagesPerBatch; ++page)
        quads.push_back({{Plain, page}, 0}), quads.push_back({{Plain, 0}, 0});
    quads.push_back({{Plain, DrawList::PagesPerBatch}, 1});
    // Page 3 was bound in batch 0, but a new batch starts with no pages and has to bind it again.
    quads.push_back({{Plain, 3}, 1});
    quads.push_back({{Filtered, 3, 7}, 2});  // A mask takes a unit too.
    quads.push_back({{Plain, 5, 9}, 2});     // Riding along, it reads its white from its own mask's page.
    quads.push_back({{Opaque, 5}, 3});
    DrawList list;
    for (const Quad& quad : quads) list.AddQuad(quad.state, 10, {});

    const auto batches = list.Batches();
    ASSERT_EQ(batches.size(), 4u);
    EXPECT_EQ(batches[0].pageCount, DrawList::PagesPerBatch);
    // Surfaces 3 and 5 and masks 7 and 9.
    EXPECT_EQ(batches[2].pageCount, 4);
    for (int i = 0; const Quad& quad : quads) {
        const DrawList::Batch& batch = batches[quad.batch];
        EXPECT_GE(i, batch.firstQuad);
        EXPECT_LT(i, batch.firstQuad + batch.quadCount);
        // The range is evaluated once per quad, so i++ moves on before the corners are looked at;
        // the messages therefore say i - 1.
        for (const Vertex& corner : list.Vertices().subspan(4 * i++, 4)) {
            const DrawState read = batch.StateOf(corner);
            EXPECT_EQ(read.surface, quad.state.surface) << "quad " << i - 1;
            if (batch.shading == Filtered) EXPECT_EQ(read.maskSurface, quad.state.maskSurface) << "quad " << i - 1;
        }
    }
}

TEST(BitmapTest, FilesComeBackWholeOrNotAtAll) {
    Bitmap picture(16, 8, {200, 100, 50, 255});
    picture.At(15, 7) = {64, 0, 128, 128};
    const std::string png = picture.EncodePng(), jpeg = picture.EncodeJpeg(), packed = picture.Pack();

    EXPECT_TRUE(std::ranges::equal(Bitmap::Decode(png).value().Pixels(), picture.Pixels()));
    EXPECT_TRUE(std::ranges::equal(Bitmap::Unpack(packed, 16, 8).value().Pixels(), picture.Pixels()));
    EXPECT_NEAR(Bitmap::Decode(jpeg).value().At(0, 0).r, 200, 4);
    // Empty, of an unknown kind, and two real files cut off after 50 bytes.
    for (const std::string& damaged : {std::string(), std::string("GIF89a"), png.substr(0, 50), jpeg.substr(0, 50)}) {
        EXPECT_FALSE(Texture::Decode(damaged));
    }
    EXPECT_FALSE(Bitmap::Unpack(packed.substr(0, packed.size() - 3), 16, 8));
    // 16 by 9 asks for 144 pixels where 128 were packed.
    EXPECT_FALSE(Bitmap::Unpack(packed, 16, 9));
}

}  // namespace
}  // namespace Engine
