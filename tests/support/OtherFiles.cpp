/*
 * Makes things that stand where a regular file is expected, each with a check that it is still as
 * it was made, and starves the process of descriptors.
 */
#include "support/OtherFiles.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace Testing {

namespace fs = std::filesystem;

std::vector<OtherKind> OtherKinds() {
    return {
        {"a pipe", [](const fs::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); },
         [](const fs::path& path) { return fs::is_fifo(path); }},
        {"the zero device", [](const fs::path& path) { fs::create_symlink("/dev/zero", path); },
         [](const fs::path& path) { return fs::read_symlink(path) == "/dev/zero"; }},
        {"a folder", [](const fs::path& path) { fs::create_directory(path); },
         [](const fs::path& path) { return fs::is_directory(path) && fs::is_empty(path); }},
    };
}

// Lowers just the soft limit: descriptors already open keep working, while the next open fails
// with EMFILE.
void UseUpDescriptors() {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = 0;
    setrlimit(RLIMIT_NOFILE, &limit);
}

}  // namespace Testing
