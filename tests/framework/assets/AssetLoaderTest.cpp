/*
 * Checks how AssetLoader queues, shares and unloads bundles, and how the components built on it
 * fill their pictures and prefabs once a bundle is there. Queued requests need frames to finish,
 * while LoadAssetBundleNow loads at once, so the number of steps between calls is part of each
 * test. Callbacks leave their marks in one string, which shows order, failures and repeats
 * together.
 */
#include "framework/assets/AssetLoader.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "framework/assets/QuillAtlasManager.h"
#include "support/EngineTest.h"

namespace Quillbyte {
namespace {

class AssetLoaderTest : public Testing::EngineTest {
protected:
    // A failed load is written with a leading "!", so "!x" is a failure that was reported and a
    // missing mark is a callback that was never called.
    BundleCallback Note(std::string mark) {
        return [this, mark](const std::string&, bool success) { heard += success ? mark : "!" + mark; };
    }

    AssetLoader& loader = *AssetLoader::Instance();
    std::string heard;
};

TEST_F(AssetLoaderTest, RequestsForOneBundleShareItsLoadAndAFailureDoesNotStopTheQueue) {
    const Testing::ExpectedErrors errors;
    loader.LoadAssetBundle("no/such", Note("x"));
    loader.LoadAssetBundle("ui/cards", Note("a"));
    loader.LoadAssetBundle("ui/cards", Note("b"));
    Step(2);
    // The bundle is loaded by now, so this callback is answered within the call, without another
    // Step.
    loader.LoadAssetBundle("ui/cards", Note("c"));
    EXPECT_EQ(heard, "!xabc");
    EXPECT_THAT(errors.Heard(),
                testing::ElementsAre(testing::MatchesRegex(".*the bundle .*no/such\\.[0-9]+x is missing.*")));
}

TEST_F(AssetLoaderTest, ABatchCountsOnlyItsOwnBundles) {
    loader.LoadAssetBundle("ui/cards");
    loader.LoadAssetBundle("ui/results");
    const Promise batch = loader.LoadBundlesPromise(std::to_array<std::string_view>({"ui/settings"}));
    // The batch's only bundle is third in the queue: still pending after two frames, done after
    // the third. The promise does not wait for, or count, the two requested before it.
    Step(2);
    EXPECT_TRUE(batch.IsPending());
    Step();
    EXPECT_FALSE(batch.IsPending());
    EXPECT_TRUE(loader.IsLoaded("ui/settings"));
}

TEST_F(AssetLoaderTest, APurgeDropsWaitingRequestsAndTheLoadUnderWayRegistersOnce) {
    int loads = 0;
    // Counts the log line for ui/cards, which tells one load from two when the callbacks alone
    // could not.
    const Log::Listener counter([&](Log::Level, std::string_view line) { loads += line == "Loaded Bundle: ui/cards"; });
    loader.LoadAssetBundleNow("ui/patrons");
    loader.LoadAssetBundleNow("ui/results");
    loader.LoadAssetBundle("ui/cards", Note("a"));
    loader.LoadAssetBundle("ui/settings", Note("dropped"));

    loader.UnloadAllBundles();
    // The purge has not taken effect yet at this point; ui/patrons is gone only by the checks
    // after the steps.
    EXPECT_TRUE(loader.IsLoaded("ui/patrons"));
    // The later purge decides what stays: ui/results is kept although the first one spared
    // nothing.
    loader.UnloadAllBundlesExcept(std::to_array<std::string_view>({"ui/results"}));
    loader.LoadAssetBundle("ui/cards", Note("b"));
    // The bundle is now asked for three times, before and after the purges, yet must load once and
    // answer both callbacks.
    loader.LoadAssetBundleNow("ui/cards");
    Step(5);
    EXPECT_EQ(heard, "ab");
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(loader.IsLoaded("ui/results"));
    EXPECT_FALSE(loader.IsLoaded("ui/patrons") || loader.IsLoaded("ui/settings"));
}

TEST_F(AssetLoaderTest, AKeyFindsItsBundleAndTheLastReferenceUnloadsIt) {
    const auto key = Read<AtlasAssetKey>(Node("kit/window"));
    const Asset<Sprite> sprite = key.GetSprite();
    ASSERT_TRUE(sprite);
    EXPECT_EQ(QuillAtlasManager::Instance()->GetSprite(key), sprite);

    EXPECT_TRUE(loader.GetObjectForKey<SpriteAtlas>(key, true));
    // One decrement is enough for the atlas to be gone, even though `sprite` is still held here.
    loader.DecrementBundle(key.bundleName);
    const Testing::ExpectedErrors errors("Could not find atlas ui/common kit");
    EXPECT_FALSE(QuillAtlasManager::Instance()->GetSprite(key));
}

TEST_F(AssetLoaderTest, ReplacersFillTheirPlaceholdersWhenTheBundleArrives) {
    // Four ways to fill a place: a listed entry that also fires an event, an entry that opts out
    // of replacing on start, an image that replaces its own sprite, and a prefab put under an
    // anchor.
    const auto object = Build(R"(
        name: Screen
        AtlasSpriteUIReplacer:
          toReplace:
            - {assetKey: kit, replaceItems: [{component: $Listed, key: bar}], onReplaceEvent: $Flag.SetActive(false)}
            - {assetKey: kit, replaceItems: [{component: $Along, key: tab}], replaceOnStart: false}
        PrefabReplacer:
          toReplace: [{assetKey: fx/poof, component: $Anchor, copyMode: CopyLayer}]
        ReplaceComponentGroup:
        children:
          - {name: Listed, Image: }
          - {name: Along, Image: }
          - {name: Own, Image: , AtlasSpriteUIComponent: {replace: {component: $self, assetKey: kit/pill}}}
          - {name: Anchor, layer: Overlay}
          - {name: Flag}
    )");
    // Gives the bundles time to load, since the places are filled only afterwards.
    Step(4);
    const auto spriteOf = [&](const char* name) { return object->Find(name)->GetComponent<Image>()->GetSprite(); };
    EXPECT_EQ(spriteOf("Listed"), Assets::Load<Sprite>("kit/bar"));
    EXPECT_EQ(spriteOf("Along"), Assets::Load<Sprite>("kit/tab"));
    EXPECT_EQ(spriteOf("Own"), Assets::Load<Sprite>("kit/pill"));
    // With CopyLayer the new child takes the layer of its anchor.
    EXPECT_EQ(object->Find("Anchor")->Child(0)->GetLayer(), Layer::Overlay);
    // Flag starts active, so finding it off proves that the replace event ran.
    EXPECT_FALSE(object->Find("Flag")->IsActiveSelf());
}

}  // namespace
}  // namespace Quillbyte
