/*
 * Gives a job a private folder and runs outside programs in it. Inputs go in with Write, Run
 * starts a program there and waits for it, and Read fetches what it left behind. Run keeps the
 * program's output in a file named "log" in the same folder, replaced on each run, so a job must
 * not use that name itself.
 */
#include "bake/audio/Workshop.h"

#include <fstream>
#include <iterator>
#include <sstream>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Files.h"
#include "engine/core/Node.h"

namespace Bake {

using Engine::Require;

Workshop::Workshop() {
    std::string pattern = std::filesystem::temp_directory_path() / "fizzwick-bake-XXXXXX";
    // mkdtemp replaces the X's in place, so the string holds the real path afterwards.
    Require(mkdtemp(pattern.data()) != nullptr, "cannot make the folder {}", pattern);
    _folder = pattern;
}

Workshop::~Workshop() {
    // The overload with an error code does not throw for a failed removal, which in a destructor
    // would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
}

void Workshop::Write(std::string_view name, std::string_view bytes) const {
    std::ofstream file(File(name), std::ios::binary);
    // Without the flush, a full disk might show only when the file closes, after the check.
    Require((file << bytes << std::flush).good(), "cannot write {}", File(name).string());
}

std::string Workshop::Read(std::string_view name) const {
    return Engine::ReadFile(File(name));
}

std::string Workshop::Run(const std::string& command) const {
    std::istringstream line(command);
    std::vector<std::string> words{std::istream_iterator<std::string>(line), {}};
    std::vector<char*> arguments;
    // These pointers lead into the strings of `words`, which must stay unchanged until the spawn.
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The actions run in the order they are added: the folder has to change before "log" is opened
    // by its relative name.
    posix_spawn_file_actions_addchdir_np(&actions, _folder.c_str());
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "log", O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int failure = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    Require(failure == 0, "cannot run {}; is it installed? See packages.txt", words[0]);

    int status = 0;
    // A status of zero means a normal exit with code 0; a signal or any other code counts as
    // failure.
    const bool succeeded = waitpid(child, &status, 0) == child && status == 0;
    Require(succeeded, "{} failed: {}", words[0], Read("log"));
    return Read("log");
}

}  // namespace Bake
