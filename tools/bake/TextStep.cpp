/*
 * Plans the jobs that bake fonts and localized texts, and hands both planners to Step objects
 * built at program start. Planning finds the inputs and packs a closure into a Job; the font or
 * text itself is read, checked and encoded when that closure runs. Entry gives both kinds of
 * output one shape, in which the kind also begins the entry's name.
 */
#include "bake/TextStep.h"

#include <algorithm>

#include "bake/Yaml.h"
#include "engine/core/Files.h"
#include "engine/text/Font.h"
#include "engine/text/Localization.h"

namespace Bake {

using namespace Engine;

namespace {

constexpr std::string_view Recipe = "text 1";

Output Entry(std::string_view kind, std::string_view name, std::string bytes) {
    return {std::string(kind), fmt::format("{}/{}", kind, name), std::move(bytes)};
}

std::vector<Job> PlanFonts(const Content& content) {
    const std::filesystem::path list = content.Root() / "fonts.yaml";
    if (!std::filesystem::exists(list)) return {};
    std::vector<Job> jobs;
    for (const Node fonts = LoadYaml(list); const Node& font : fonts.Items()) {
        const std::filesystem::path file = content.Root() / font.AsText();
        if (!std::filesystem::exists(file)) font.Fail(fmt::format("the font {} is not installed", file.string()));
        // The closure holds copies, since it outlives the loop's variables.
        const auto run = [file, name = font.Key()] {
            return std::vector{Entry(FontFiles::Kind, name, ReadFile(file))};
        };
        jobs.push_back({fmt::format("the {} font", font.Key()), {file}, std::string(Recipe), run});
    }
    return jobs;
}

const Step Fonts(PlanFonts);
const Step Texts(PlanTexts);

}  // namespace

std::vector<Job> PlanTexts(const Content& content) {
    std::vector<Job> jobs;
    for (const auto& file : content.Files("text", ".yaml")) {
        const auto run = [file, name = content.NameOf(file, "text")] {
            const std::string code = name.substr(0, name.find('/'));
            // `de/menu` gives the code `de`; a file right in the text folder has no slash, so the
            // code equals the name and is refused.
            Require(code != name && std::ranges::count(Localization::Languages, code, &Language::code) > 0,
                    "texts belong in a folder named by the code of one of the game's languages");
            return std::vector{Entry(Localization::Kind, name, LoadYaml(file).Encode())};
        };
        jobs.push_back({DisplayName(file), {file}, std::string(Recipe), run});
    }
    return jobs;
}

}  // namespace Bake
