/*
 * Finds a baked font by name and hands it out as a FontFile that reads from its bundle on demand.
 * The bytes are verified once, when the BakedFont is made, and Read then fetches just the part
 * asked for.
 */
#include "engine/text/Font.h"

#include "engine/assets/Assets.h"

namespace Engine {
namespace {

/// Read from its bundle, where fonts are stored as they are.
class BakedFont : public FontFile {
public:
    static constexpr std::string_view Kind = FontFiles::Kind;
    static constexpr bool IsVital = true;
    static Asset<BakedFont> Load(const AssetEntry& entry) { return std::make_shared<BakedFont>(entry); }

    explicit BakedFont(AssetEntry entry)
        : _entry(std::move(entry)), _path(_entry.Path()), _size(_entry.bundle->Verify(_path)) {}

    std::size_t Size() const override { return _size; }
    std::size_t Read(std::size_t offset, char* into, std::size_t count) const override {
        return _entry.bundle->ReadPart(_path, offset, into, count);
    }

private:
    // Declared in the order they are filled: _path comes from _entry, and _size needs both.
    AssetEntry _entry;
    std::string _path;
    std::size_t _size;
};

}  // namespace

std::shared_ptr<const FontFile> ReadFont(std::string_view name) {
    Asset<BakedFont> file = Assets::Find<BakedFont>(name);
    Require(file != nullptr, "it is not among the assets");
    return file;
}

}  // namespace Engine
