/*
 * Runs a whole bake: it collects jobs from the steps, runs those the cache cannot answer, packs
 * the results and loads everything back to check it. Each stage needs the one before it to be
 * finished. Mistakes travel through the log, where a listener counts them into the report, and a
 * count above zero stops the bake before packing.
 */
#include "bake/Oven.h"

#include <atomic>
#include <thread>

#include "bake/JobCache.h"
#include "bake/Packer.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/Rig.h"
#include "engine/assets/Table.h"
#include "engine/scene/Prefab.h"
#include "engine/text/Localization.h"

namespace Bake {

using namespace Engine;

namespace {

/// A job's outputs under its key; the key also tells the packer whether they changed.
std::vector<Batch> RunJobs(const std::vector<Job>& jobs, JobCache& cache, Report& report) {
    // Sized in advance, so that each worker writes to an element of its own without a lock and the
    // batches keep the order of the jobs.
    std::vector<Batch> batches(jobs.size());
    std::vector<std::size_t> due;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        // Keys and lookups are done before any worker starts, because making a key changes the
        // cache.
        batches[i] = {jobs[i].name, cache.KeyOf(jobs[i])};
        if (!cache.Fetch(batches[i].key, batches[i].outputs)) due.push_back(i);
    }

    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        // The atomic increment hands out each turn once; a worker stops when its turn lies past
        // the end.
        for (std::size_t turn = next++; turn < due.size(); turn = next++) {
            const Job& job = jobs[due[turn]];
            Batch& batch = batches[due[turn]];
            fmt::print("[{}/{}] Baking {}\n", turn + 1, due.size(), job.name);
            std::fflush(stdout);
            try {
                batch.outputs = job.run();
                // Reached only if the job did not throw, so a failed job leaves no entry and is
                // tried again in the next bake.
                cache.Store(batch.key, batch.outputs);
            } catch (const std::exception& error) {
                Log::Error(ContentError::Describe(error, {std::make_shared<const std::string>(job.name), 1}));
            }
        }
    };
    {
        std::vector<std::jthread> workers;
        // The hardware count may be 0 when it is unknown, hence at least one worker. Leaving the
        // block joins them all, so the batches are complete afterwards.
        for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency()); ++i) workers.emplace_back(work);
    }
    report.jobsRun = static_cast<int>(due.size());
    return batches;
}

template <class T>
void LoadAll(std::vector<std::shared_ptr<const void>>& loaded) {
    for (const std::string& name : Assets::Names(T::Kind)) loaded.push_back(Assets::Find<T>(name));
}

void Verify() {
    const Runtime runtime;
    std::vector<std::shared_ptr<const void>> loaded;  // Held, so that nothing is loaded and reported twice.

    Assets::SetVerifying(true);
    Localization::CheckTexts();
    LoadAll<Rig>(loaded);
    LoadAll<AnimatorController>(loaded);
    LoadAll<Table>(loaded);
    LoadAll<Prefab>(loaded);
    Localization::CheckTexts();
    for (const std::string& name : Assets::Names(SceneFile::Kind)) {
        const auto holder = std::make_shared<GameObject>(name);
        // Building the objects brings out mistakes that loading the scene file alone would not
        // reach.
        if (const auto scene = Assets::Load<SceneFile>(name)) scene->BuildUnder(*holder);
        loaded.push_back(holder);
    }
    Assets::SetVerifying(false);
}

}  // namespace

Report BakeAll(const Folders& folders, const std::vector<Step::Plan>& steps) {
    Report report;
    // Lives until the function returns, so errors from jobs and from the final check are both
    // counted.
    const Log::Listener countMistakes([&](Log::Level level, std::string_view) {
        if (level == Log::Level::Error) ++report.mistakes;
    });
    Log::Catching("Cannot bake", [&] {
        Require(std::filesystem::is_directory(folders.content), "there is no folder {}", folders.content.string());
        std::vector<Job> jobs;
        // The Content is a temporary that is gone before the jobs run, so a plan must not let its
        // jobs refer to it.
        for (const Step::Plan plan : steps) std::ranges::move(plan(Content(folders.content)), std::back_inserter(jobs));

        JobCache cache(folders.cache);
        const std::vector<Batch> batches = RunJobs(jobs, cache, report);
        // A failed job has an empty batch, and packing that would drop its files from the output.
        // Returning here leaves the folder as it was.
        if (report.mistakes > 0) return;
        report.filesWritten = Pack(batches, folders.output);
        Assets::Mount(folders.output);
        Verify();
    });
    return report;
}

}  // namespace Bake
