#include "support/FaultyDisk.h"

#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>

#include <sqlite3.h>

namespace Testing {
namespace {

/// What the files opened through the disk share. It lives as long as the program, since a thread that the game has
/// left behind may still be writing through it.
struct Trouble {
    std::mutex mutex;
    std::condition_variable changed;
    std::string prefix;  // Empty while no disk lives.
    FaultyDisk::Duration delay{};
    bool full = false;
    bool isProtected = false;
    int held = 0;  // Writes waiting now.
    int era = 0;   // Counts the disks, so that the end of one lets its waiting writes go.

    bool Concerns(const char* path) {
        const std::scoped_lock lock(mutex);
        return path && !prefix.empty() && std::string_view(path).starts_with(prefix);
    }

    /// SQLITE_OK once a write may be made.
    int BeforeWrite() {
        std::unique_lock lock(mutex);
        if (full) return SQLITE_FULL;
        if (delay == FaultyDisk::Duration{}) return SQLITE_OK;
        ++held;
        changed.notify_all();
        const int own = era;
        changed.wait_for(lock, delay, [&] { return era != own; });
        --held;
        changed.notify_all();
        return full ? SQLITE_FULL : SQLITE_OK;
    }
};

Trouble& trouble = *new Trouble;  // Never destroyed, not even by the end of the program.
sqlite3_vfs* real = nullptr;
sqlite3_vfs faulty;

struct File {
    sqlite3_file base;
    sqlite3_file* inner;
    const char* name;  // SQLite keeps it until the file is closed.
};

sqlite3_file* Inner(sqlite3_file* file) {
    return reinterpret_cast<File*>(file)->inner;
}

template <auto Member, class... Arguments>
int Forward(sqlite3_file* file, Arguments... arguments) {
    sqlite3_file* inner = Inner(file);
    return (inner->pMethods->*Member)(inner, arguments...);
}

int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    if (trouble.Concerns(reinterpret_cast<File*>(file)->name)) {
        if (const int status = trouble.BeforeWrite(); status != SQLITE_OK) return status;
    }
    return Forward<&sqlite3_io_methods::xWrite>(file, data, amount, offset);
}

void Barrier(sqlite3_file* file) {
    Inner(file)->pMethods->xShmBarrier(Inner(file));
}

const sqlite3_io_methods methods{
    .iVersion = 3,
    .xClose = Forward<&sqlite3_io_methods::xClose>,
    .xRead = Forward<&sqlite3_io_methods::xRead, void*, int, sqlite3_int64>,
    .xWrite = Write,
    .xTruncate = Forward<&sqlite3_io_methods::xTruncate, sqlite3_int64>,
    .xSync = Forward<&sqlite3_io_methods::xSync, int>,
    .xFileSize = Forward<&sqlite3_io_methods::xFileSize, sqlite3_int64*>,
    .xLock = Forward<&sqlite3_io_methods::xLock, int>,
    .xUnlock = Forward<&sqlite3_io_methods::xUnlock, int>,
    .xCheckReservedLock = Forward<&sqlite3_io_methods::xCheckReservedLock, int*>,
    .xFileControl = Forward<&sqlite3_io_methods::xFileControl, int, void*>,
    .xSectorSize = Forward<&sqlite3_io_methods::xSectorSize>,
    .xDeviceCharacteristics = Forward<&sqlite3_io_methods::xDeviceCharacteristics>,
    .xShmMap = Forward<&sqlite3_io_methods::xShmMap, int, int, int, void volatile**>,
    .xShmLock = Forward<&sqlite3_io_methods::xShmLock, int, int, int>,
    .xShmBarrier = Barrier,
    .xShmUnmap = Forward<&sqlite3_io_methods::xShmUnmap, int>,
    .xFetch = Forward<&sqlite3_io_methods::xFetch, sqlite3_int64, int, void**>,
    .xUnfetch = Forward<&sqlite3_io_methods::xUnfetch, sqlite3_int64, void*>,
};

/// As the system opens a database that its user may only read, when asked to open it for writing too. Its journals
/// are new files in a folder that may be written.
int Protected(const char* name, int flags) {
    if (!(flags & SQLITE_OPEN_MAIN_DB) || !(flags & SQLITE_OPEN_READWRITE) || !trouble.Concerns(name)) return flags;
    const std::scoped_lock lock(trouble.mutex);
    if (!trouble.isProtected) return flags;
    return (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
}

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* opened, int flags, int* outFlags) {
    flags = Protected(name, flags);
    auto* file = reinterpret_cast<File*>(opened);
    file->base.pMethods = nullptr;
    file->inner = reinterpret_cast<sqlite3_file*>(file + 1);
    file->name = name;
    const int status = real->xOpen(real, name, file->inner, flags, outFlags);
    if (status == SQLITE_OK && file->inner->pMethods) file->base.pMethods = &methods;
    return status;
}

/// Makes the disk SQLite's default the first time, for good: files opened through it may outlive any one test.
void Install() {
    if (real) return;
    real = sqlite3_vfs_find(nullptr);
    if (!real || real->iVersion < 3) throw std::runtime_error("SQLite has no default file system to stand in front of");
    faulty = *real;
    faulty.zName = "faulty";
    faulty.szOsFile = static_cast<int>(sizeof(File)) + real->szOsFile;
    faulty.xOpen = Open;
    sqlite3_vfs_register(&faulty, 1);
}

}  // namespace

FaultyDisk::FaultyDisk(const std::filesystem::path& prefix) {
    Install();
    const std::scoped_lock lock(trouble.mutex);
    if (!trouble.prefix.empty()) throw std::logic_error("Another faulty disk is in use");
    trouble.prefix = prefix.string();
}

FaultyDisk::~FaultyDisk() {
    const std::scoped_lock lock(trouble.mutex);
    trouble.prefix.clear();
    trouble.delay = {};
    trouble.full = false;
    trouble.isProtected = false;
    ++trouble.era;
    trouble.changed.notify_all();
}

void FaultyDisk::SlowWrites(Duration delay) {
    const std::scoped_lock lock(trouble.mutex);
    trouble.delay = delay;
}

void FaultyDisk::Protect() {
    const std::scoped_lock lock(trouble.mutex);
    trouble.isProtected = true;
}

void FaultyDisk::Fill(bool full) {
    const std::scoped_lock lock(trouble.mutex);
    trouble.full = full;
}

bool FaultyDisk::AwaitHeldWrite(Duration patience) {
    std::unique_lock lock(trouble.mutex);
    return trouble.changed.wait_for(lock, patience, [] { return trouble.held > 0; });
}

bool FaultyDisk::AwaitNoHeldWrite(Duration patience) {
    std::unique_lock lock(trouble.mutex);
    return trouble.changed.wait_for(lock, patience, [] { return trouble.held == 0; });
}

}  // namespace Testing
