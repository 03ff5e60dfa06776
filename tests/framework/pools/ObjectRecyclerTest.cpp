/*
 * Checks that pools and the prefab cache reuse objects without handing one out twice. A pool is
 * set up with a single copy, so its limits show at the second spawn. Copies come back through
 * Despawn, which tells the delegates on the object, or all go at once in a purge.
 */
#include "framework/pools/ObjectRecycler.h"

#include "framework/pools/PrefabCache.h"
#include "support/EngineTest.h"

namespace Quillbyte {
namespace {

constexpr auto Fish = RecyclableID::Fish;

class ObjectRecyclerTest : public Testing::EngineTest {
protected:
    static void CreatePoolOfOne(bool autoResize) {
        const auto prefab = Prefab::FromContent(Bake::ParseYaml("{name: Fish, PooledObject: }"));
        ObjectRecycler::CreatePool(
            {.recyclableID = Fish, .prefab = prefab, .initialCount = 1, .autoResize = autoResize});
    }
};

struct Keeper : Component, IPooledObjectDelegate {
    // One sum holds both facts: 1 means told exactly once while still active, and a call after
    // deactivation would add 100.
    void OnObjectRecycle() override { toldWhileActive += Owner()->IsActiveSelf() ? 1 : 100; }
    int toldWhileActive = 0;
};

TEST_F(ObjectRecyclerTest, AFixedPoolRunsDryAndTakesEachCopyBackOnce) {
    CreatePoolOfOne(false);
    const auto fish = ObjectRecycler::Spawn(Fish);
    const auto keeper = fish->Owner()->AddComponent<Keeper>();
    // The single copy is in use and the pool may not grow, so the result is empty.
    EXPECT_FALSE(ObjectRecycler::Spawn(Fish));
    ObjectRecycler::Despawn(fish);

    EXPECT_EQ(ObjectRecycler::Spawn<Keeper>(Fish), keeper);
    ObjectRecycler::Despawn(keeper);
    // Returning a copy twice must neither tell the keeper again nor put the copy on the free list
    // twice; otherwise the second of the two spawns below would succeed.
    ObjectRecycler::Despawn(keeper);
    EXPECT_EQ(keeper->toldWhileActive, 1);
    EXPECT_TRUE(ObjectRecycler::Spawn(Fish));
    EXPECT_FALSE(ObjectRecycler::Spawn(Fish));
}

TEST_F(ObjectRecyclerTest, APurgeDestroysWholeCopiesUsedOrFree) {
    CreatePoolOfOne(true);
    const auto used = ObjectRecycler::Spawn(Fish)->Owner();
    // The initial copy is in use, so this one exists because the pool grew. The purge has to find
    // both kinds.
    const auto grown = ObjectRecycler::Spawn(Fish);
    const auto free = grown->Owner();
    ObjectRecycler::Despawn(grown);
    ObjectRecycler::PurgeAll();
    Step();
    EXPECT_FALSE(used || free);
    // Although it could grow, the pool itself is gone after the purge.
    EXPECT_FALSE(ObjectRecycler::Spawn(Fish));
}

TEST_F(ObjectRecyclerTest, ACacheHandsOutParkedCopiesBeforeItMakesNewOnes) {
    PrefabCache cache;
    EXPECT_FALSE(cache.Fetch("Cork"));
    const auto cork = GameObject::Create("Cork");
    cache.Store(cork);
    // Stored twice, the cork is still handed out once. The second fetch makes a new copy, which
    // must be active although the original was parked.
    cache.Store(cork);
    EXPECT_EQ(cache.Fetch("Cork"), cork);
    const auto copy = cache.Fetch("Cork");
    EXPECT_TRUE(copy != cork && copy->IsActiveInHierarchy());
}

}  // namespace
}  // namespace Quillbyte
