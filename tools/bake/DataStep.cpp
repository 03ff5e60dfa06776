/*
 * Lists the bake jobs for tables, animators, rigs, templates, scenes and the bundles that must
 * exist. Planning only finds files and builds closures; the YAML of an asset is read when its job
 * runs, perhaps on another thread and after the plan has returned. The closures therefore hold
 * copies of what they need, or share ownership of it. Each job hands back encoded nodes with the
 * bundle and path they belong under.
 */
#include "bake/DataStep.h"

#include "bake/TemplateExpander.h"
#include "bake/Yaml.h"

namespace Bake {
namespace {

using Engine::Node;

constexpr std::string_view Recipe = "data 1";

/// An asset goes into the bundle named after its kind unless it names another.
std::vector<Output> Pack(Node node, const std::string& kind, const std::string& name) {
    const std::string bundle = node.Find("bundle") ? node["bundle"].AsText() : kind;
    // The field only steers packing, so it is taken out before the node is encoded.
    if (node.IsMap()) node.Remove("bundle");
    return {{bundle, kind + '/' + name, node.Encode()}};
}

/// Like a sheet, a rig is named by its file alone and lies in the folder of its bundle.
std::vector<Job> PlanRigs(const Content& content) {
    std::vector<Job> jobs;
    for (const auto& file : content.Files("rigs", ".yaml")) {
        // For rigs/hero/arm.yaml the name is "hero/arm", which gives the bundle "hero" and the
        // path "rigs/arm".
        const std::string bundle = std::filesystem::path(content.NameOf(file, "rigs")).parent_path();
        const auto run = [file, bundle] {
            // Checked in the job and not while planning, so that a misplaced rig is reported as
            // this job's mistake. An empty bundle would otherwise mean a loose file.
            Engine::Require(!bundle.empty(), "{} must lie in a folder that names its bundle", DisplayName(file));
            return std::vector<Output>{{bundle, "rigs/" + file.stem().string(), LoadYaml(file).Encode()}};
        };
        // The bundle is part of the recipe because a job's key takes in just the file name of an
        // input, so a move to another folder must show here.
        jobs.push_back({DisplayName(file), {file}, fmt::format("{} {}", Recipe, bundle), run});
    }
    return jobs;
}

/// Bundles that the game loads by name must exist even while they hold nothing else.
std::vector<Job> PlanListedBundles(const Content& content) {
    const std::filesystem::path file = content.Root() / "bundles.yaml";
    if (!std::filesystem::exists(file)) return {};
    const auto run = [file] {
        std::vector<Output> outputs;
        const Node names = LoadYaml(file);
        // One entry without bytes is enough to make the packer write a bundle of that name.
        for (const Node& name : names.Items()) outputs.push_back({name.AsText(), "bundles/" + name.AsText(), {}});
        return outputs;
    };
    return {{DisplayName(file), {file}, std::string(Recipe), run}};
}

// Constructing these adds the plans to Step::All() in this order. It decides the order of jobs,
// and with it the signatures of bundles that several jobs fill.
const Step Tables(PlanTables);
const Step Rigs(PlanRigs);
const Step Objects(PlanObjects);
const Step ListedBundles(PlanListedBundles);

}  // namespace

std::vector<Job> PlanTables(const Content& content) {
    std::vector<Job> jobs;
    for (const std::string kind : {"tables", "animators"}) {
        for (const auto& file : content.Files(kind, ".yaml")) {
            const auto run = [kind, file, name = content.NameOf(file, kind)] {
                Node table = LoadYaml(file);
                if (!table.IsMap()) table.Fail("expected the fields of a table");
                return Pack(std::move(table), kind, name);
            };
            jobs.push_back({DisplayName(file), {file}, std::string(Recipe), run});
        }
    }
    return jobs;
}

std::vector<Job> PlanObjects(const Content& content) {
    // All jobs share one expander, so a template is parsed once for the whole bake; the last
    // closure to go frees it.
    const auto expander = std::make_shared<TemplateExpander>(content.Root() / "templates");
    const auto templates = content.Files("templates", ".yaml");
    std::vector<Job> jobs;
    const auto add = [&](const std::filesystem::path& file, std::function<std::vector<Output>()> run) {
        // Any object may use any template, so every template counts as an input and a change to
        // one runs all these jobs again.
        jobs.push_back({DisplayName(file), templates, std::string(Recipe), std::move(run)});
        jobs.back().inputs.push_back(file);
    };

    for (const auto& file : templates) {
        add(file, [expander, file, name = content.NameOf(file, "templates")] {
            const Node object = LoadYaml(file);
            // One that takes parameters only makes sense where it is used.
            if (object.Find("params")) return std::vector<Output>{};
            return Pack(expander->ExpandObject(object), "templates", name);
        });
    }
    for (const auto& file : content.Files("scenes", ".yaml")) {
        // Scenes go by their file name alone, whatever folder below "scenes" they lie in.
        add(file, [expander, file] { return Pack(expander->ExpandList(LoadYaml(file)), "scenes", file.stem()); });
    }
    return jobs;
}

}  // namespace Bake
