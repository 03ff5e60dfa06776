#include "engine/render/TexturePool.h"

#include <deque>

#include <gtest/gtest.h>

namespace Engine {
namespace {

constexpr std::size_t LayerBytes = std::size_t{4} * 2056 * 2056;

/// Pictures of half a layer, so that two share a page.
std::deque<Texture> HalfLayers(int count) {
    std::deque<Texture> pictures;
    for (int i = 0; i < count; ++i) pictures.emplace_back(Bitmap(1000, 2000));
    return pictures;
}

/// One frame that draws the pictures, with the device taking what it uploads.
void Frame(TexturePool& pool, std::initializer_list<const std::deque<Texture>*> drawn) {
    pool.BeginFrame();
    for (const auto* pictures : drawn) {
        for (const Texture& picture : *pictures) pool.Locate(picture, 0);
    }
    pool.Delivered();
}

TEST(TexturePoolTest, NewScreensKeepOnlyWhatTheyDrawFrom) {
    // The screens replaced drew the pictures that the new ones draw side by side with their own, on every page.
    TexturePool pool;
    const std::deque<Texture> kept = HalfLayers(4), gone = HalfLayers(4);
    pool.BeginFrame();
    for (std::size_t i = 0; i < kept.size(); ++i) {
        pool.Locate(kept[i], 0);
        pool.Locate(gone[i], 0);
    }
    pool.Delivered();
    for (int frame = 0; frame < 10; ++frame) Frame(pool, {&kept, &gone});
    ASSERT_EQ(pool.Bytes(), 4 * LayerBytes);

    pool.ScreensReplaced();
    for (int frame = 0; frame < 40; ++frame) Frame(pool, {&kept});
    EXPECT_EQ(pool.Bytes(), 2 * LayerBytes);
}

TEST(TexturePoolTest, WhatTheReplacedScreensHadStoppedDrawingGoesAtOnce) {
    // The old screens drew four pages, then only a loading screen for a frame, as the game does while it loads.
    TexturePool pool;
    const std::deque<Texture> old = HalfLayers(8), loading = HalfLayers(1);
    for (int frame = 0; frame < 10; ++frame) Frame(pool, {&old, &loading});
    Frame(pool, {&loading});
    ASSERT_EQ(pool.Bytes(), 5 * LayerBytes);

    pool.ScreensReplaced();
    Frame(pool, {&loading});
    EXPECT_EQ(pool.Bytes(), LayerBytes);
    // What comes back is uploaded again.
    pool.BeginFrame();
    for (const Texture& picture : old) pool.Locate(picture, 0);
    EXPECT_EQ(pool.Uploads().size(), old.size());
}

TEST(TexturePoolTest, AClosedWindowsPagesGoSoonAfterWithoutPackingAfresh) {
    TexturePool pool;
    const std::deque<Texture> screen = HalfLayers(4), window = HalfLayers(2);
    for (int frame = 0; frame < 10; ++frame) Frame(pool, {&screen, &window});
    ASSERT_EQ(pool.Bytes(), 3 * LayerBytes);

    pool.ScreenClosed();
    for (int frame = 0; frame < 40; ++frame) Frame(pool, {&screen});
    EXPECT_EQ(pool.Bytes(), 2 * LayerBytes);
    // What stays drawn is not uploaded again.
    pool.BeginFrame();
    for (const Texture& picture : screen) pool.Locate(picture, 0);
    EXPECT_TRUE(pool.Uploads().empty());
}

}  // namespace
}  // namespace Engine
