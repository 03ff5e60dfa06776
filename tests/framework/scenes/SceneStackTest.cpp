/*
 * Builds small stacks of UI roots and checks which are on top, which close together and which hear
 * a button. A marked root starts a group and covers what lies below; unmarked roots pushed after
 * it join that group. Closing and loading take several frames and report through promises, so the
 * tests step the engine before looking at the result. The last two tests cover scene loads, whose
 * roots land on the same stack.
 */
#include "framework/scenes/SceneStack.h"

#include "framework/scenes/UIRoot.h"
#include "support/EngineTest.h"

namespace Quillbyte {
namespace {

class SceneStackTest : public Testing::EngineTest {
protected:
    /// Capitals are marked.
    void Push(std::string_view names) {
        for (const char name : names) {
            // Capital letters come before 'a' in the character set, so the comparison is true for
            // them and sets the mark.
            const auto yaml = fmt::format("{{name: {}, UIRoot: {{markedInStack: {}}}}}", name, name < 'a');
            roots[name] = Build(yaml)->GetComponent<UIRoot>();
            SceneStack::Get().PushScene(*roots[name]);
        }
    }

    /// Bottom first, with a star after each root that is on top.
    static std::string Stack() {
        std::string text;
        for (const auto& root : SceneStack::Get().Roots()) text += root->Name() + (root->IsOnTop() ? "*" : "");
        return text;
    }

    void Close(char name) {
        const Promise closed = SceneStack::Get().UnloadGroup(roots[name]);
        // Unloading is spread over frames; after five of them the promise must be settled, even
        // when the root was already gone.
        Step(5);
        EXPECT_FALSE(closed.IsPending());
    }

    std::map<char, Ref<UIRoot>> roots;
};

TEST_F(SceneStackTest, AMarkedRootCoversTheGroupBelowUntilItsOwnGroupIsClosed) {
    // C starts a new group that d joins, so both are on top while A and b are covered. Closing C
    // takes d with it and uncovers A and b together.
    Push("AbCd");
    EXPECT_EQ(Stack(), "AbC*d*");
    Close('C');
    EXPECT_EQ(Stack(), "A*b*");
}

TEST_F(SceneStackTest, AScreenClosesItselfEvenIfAnotherOpenedOverItAndOnlyOnce) {
    Push("AbCD");
    // D is marked and so has a group of its own, which stays when C goes from beneath it. The
    // second Close passes a root that no longer exists and must not take D instead.
    Close('C');
    EXPECT_EQ(Stack(), "AbD*");
    Close('C');
    EXPECT_EQ(Stack(), "AbD*");
}

TEST_F(SceneStackTest, KeyedButtonsReachOnlyTheTopWhileTypedOnesReachCoveredRootsToo) {
    Push("AB");
    std::string heard;
    // Both roots get both handlers, so the difference in what is heard comes from the kind of
    // signal. The keyed one adds "B" and the typed one adds "AB", giving "BAB".
    for (const auto& [name, root] : roots) {
        root->AddButtonHandler("Close", [&heard, name] { heard += name; });
        root->AddButtonHandler(ButtonType::Play, [&heard, name] { heard += name; });
    }
    MessageBroker::Publish(ButtonClickedStringSignal{"Close"});
    EXPECT_EQ(heard, "B");
    MessageBroker::Publish(ButtonClickedSignal{ButtonType::Play});
    EXPECT_EQ(heard, "BAB");
}

TEST_F(SceneStackTest, ALoadEndsWithoutItsCallerAndIsNotRepeated) {
    const auto caller = Spawn<SceneBehaviour>();
    caller->StartRoutine([]() -> Routine { co_await SceneBehaviour::LoadScenePromise(SceneType::AudioManager); });
    // An empty promise means that no second load was started, both while the first is under way
    // and once its root is on the stack.
    EXPECT_FALSE(SceneBehaviour::LoadScenePromise(SceneType::AudioManager)) << "it is on its way";
    // The routine awaiting the load dies with its caller, but the load must still finish.
    DestroyImmediate(caller->Owner());
    Step(5);
    EXPECT_EQ(Stack(), "AudioManager*");
    EXPECT_FALSE(SceneBehaviour::LoadScenePromise(SceneType::AudioManager)) << "it is there";
}

TEST_F(SceneStackTest, AFailedLoadCanBeTriedAgain) {
    const Testing::ExpectedErrors errors;
    // The second attempt has to return a promise that fails in its turn. Were the failed scene
    // still noted as loading, the promise would be empty.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const Promise load = SceneBehaviour::LoadScenePromise(SceneType::Invalid);
        Step(5);
        EXPECT_TRUE(load.HasFailed());
    }
}

}  // namespace
}  // namespace Quillbyte
