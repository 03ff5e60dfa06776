#include "engine/text/Font.h"

#include "engine/assets/Assets.h"

namespace Engine {
namespace {

struct FontFile {
    static constexpr std::string_view Kind = FontFiles::Kind;
    static Asset<FontFile> Load(const AssetEntry& entry) { return std::make_shared<FontFile>(FontFile{entry.Read()}); }

    std::string bytes;
};

}  // namespace

std::shared_ptr<const std::string> ReadFont(std::string_view name) {
    const Asset<FontFile> file = Assets::Find<FontFile>(name);
    Require(file != nullptr, "it is not among the assets");
    return {file, &file->bytes};
}

}  // namespace Engine
