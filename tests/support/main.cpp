#include <gmock/gmock.h>

#include "engine/assets/Assets.h"
#include "platform/desktop/Folders.h"
#include "support/ExpectedErrors.h"
#include "support/OwnFolders.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    // A test that forgets to give the game folders of its own, and all that the tests start, keep to this one.
    // What it starts and what a test makes in its temporary folder go with it, whatever way they end.
    const Platform::TemporaryFolder home;
    // A test that takes another user's part makes a folder for them, which they can reach only through this one.
    std::filesystem::permissions(home.Path(), std::filesystem::perms::others_exec, std::filesystem::perm_options::add);
    const Testing::OwnFolders ownFolders(home.Path());
    if (!GTEST_FLAG_GET(list_tests)) Engine::Assets::Mount(Platform::AssetFolder());
    Engine::Log::SetPrintLevel(std::getenv("FIZZWICK_VERBOSE") ? Engine::Log::Level::Info : Engine::Log::Level::Error);
    const Engine::Log::Listener failOnErrors(&Testing::ExpectedErrors::Hear);
    return RUN_ALL_TESTS();
}
