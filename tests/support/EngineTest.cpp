/*
 * Starts an engine run over the test's own folder, steps it frame by frame and builds objects from
 * scene text through the game's templates.
 */
#include "support/EngineTest.h"

#include "bake/TemplateExpander.h"

namespace Testing {

using namespace Engine;

void EngineTest::Restart() {
    _runtime.reset();
    ApplicationInfo info;
    Platform::ChooseFolders(info, _folder.Path());
    _runtime.emplace(info);
}

void EngineTest::Step(int frames, float seconds) {
    for (int i = 0; i < frames; ++i) _runtime->Step(seconds);
}

void EngineTest::RunFor(float seconds, float framesPerSecond) {
    // Two seconds at 30 frames make 60 steps of 1/30; a part of a frame is rounded.
    Step(RoundToInt(seconds * framesPerSecond), 1 / framesPerSecond);
}

Ref<GameObject> EngineTest::Build(std::string_view yaml, Ref<GameObject> parent) {
    return BuildObject(yaml, parent);
}

Ref<GameObject> BuildObject(std::string_view yaml, Ref<GameObject> parent) {
    // Made at the first call and shared by later ones, across restarts too.
    static Bake::TemplateExpander expander(SourceFolder() / "content/templates");
    return Instantiate(Prefab::FromContent(expander.ExpandObject(Bake::ParseYaml(yaml))), parent);
}

std::filesystem::path SourceFolder() {
    return Platform::ExecutableFolder().parent_path();
}

}  // namespace Testing
