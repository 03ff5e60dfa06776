#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Log, WritesOnlyWellFormedUtf8) {
    const std::pair<std::string, std::string> cases[] = {
        {"Español 日本語 🍹", "Español 日本語 🍹"},
        {"Espa\xf1ol", "Espa\uFFFDol"},            // a lone byte of another encoding
        {"\xc3\xb1\xc3", "\u00f1\uFFFD"},          // cut in the middle of a letter
        {"\xed\xa0\x80!", "\uFFFD\uFFFD\uFFFD!"},  // half of a pair of UTF-16 units
        {"\xc0\xaf", "\uFFFD\uFFFD"},              // a letter in more bytes than it needs
        {std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const auto& [written, logged] : cases) {
        std::string heard;
        const Log::Listener listener([&](Log::Level, std::string_view message) { heard = message; });
        Log::Info(written);
        EXPECT_EQ(heard, logged) << written;
    }
}

}  // namespace
}  // namespace Engine
