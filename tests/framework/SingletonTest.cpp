/*
 * Checks that the first Post stays the only one. Instance creates it on demand while HasInstance
 * only looks, and later copies are removed.
 */
#include "framework/Singleton.h"

#include "support/EngineTest.h"

namespace Quillbyte {
namespace {

struct Post : SingletonBehaviour<Post> {
    void SingleAwake() override { ++wakings; }
    int wakings = 0;
};

using SingletonTest = Testing::EngineTest;

TEST_F(SingletonTest, TheFirstInstanceStaysUntilTheApplicationQuits) {
    EXPECT_FALSE(Post::HasInstance());
    const Ref<Post> first = Post::Instance();
    EXPECT_EQ(first->Name(), "Post");

    const Ref<GameObject> alone = Spawn<Post>()->Owner();
    const Ref<GameObject> shared = Spawn<BaseBehaviour>()->Owner();
    shared->AddComponent<Post>();
    Step();
    // A copy alone on its object takes the object with it; on a shared object only the component
    // goes.
    EXPECT_FALSE(alone);
    EXPECT_EQ(shared->Components().size(), 1u);
    EXPECT_EQ(Post::Instance(), first);
    EXPECT_EQ(first->wakings, 1);

    _runtime->Quit();
    // After quitting, Instance comes back empty and creates nothing new.
    EXPECT_FALSE(Post::Instance());
}

}  // namespace
}  // namespace Quillbyte
