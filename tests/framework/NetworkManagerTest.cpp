/*
 * Checks which pictures NetworkManager will load, with a download service that holds each request
 * until the test answers it. One picture arrives, one address is refused, one answer is no picture
 * and one comes too late. A width of 0 stands for a callback that got no texture.
 */
#include "framework/NetworkManager.h"

#include "engine/render/Texture.h"
#include "platform/Downloads.h"
#include "support/EngineTest.h"

namespace Quillbyte {
namespace {

struct HeldDownloads : Platform::IDownloads {
    void Get(const std::string&, Platform::Reply<Platform::Bytes> reply) override { replies.push_back(reply); }
    void Answer(std::size_t request, std::string_view file) {
        replies.at(request)(Platform::Bytes(file.begin(), file.end()));
    }

    std::vector<Platform::Reply<Platform::Bytes>> replies;
};

using NetworkManagerTest = Testing::EngineTest;

TEST_F(NetworkManagerTest, OnlyAPictureFromTheWebInTimeYieldsATexture) {
    auto& downloads = Runtime::Provide<Platform::IDownloads>(std::make_shared<HeldDownloads>());
    std::vector<int> widths;
    for (const char* url :
         {"file:///etc/passwd", "https://a.example/good", "http://a.example/page", "https://a.example/slow"}) {
        NetworkManager::Instance()->LoadTexture(
            url, [&](const auto& texture) { widths.push_back(texture ? texture->Width() : 0); });
    }
    // The file address never reaches the downloader, so the held requests are numbered from the
    // https one.
    ASSERT_EQ(downloads.replies.size(), 3u);
    const std::string picture = Bitmap(3, 2).EncodePng();
    downloads.Answer(0, picture);
    downloads.Answer(1, "<html>");
    // Long enough for the last request to be given up. Its picture then arrives in vain, and its
    // callback is not called a second time.
    RunFor(10.1f);
    downloads.Answer(2, picture);
    Step();
    EXPECT_THAT(widths, testing::ElementsAre(0, 3, 0, 0));
}

}  // namespace
}  // namespace Quillbyte
