/*
 * Stands between the game's file calls and the C library: the linker sends each call to its
 * `__wrap_` function, which asks GoesWrong and otherwise passes it on to `__real_`. The one living
 * FaultyDisk is found through a global pointer, so two must not overlap.
 */
#include "faulty_disk.h"

#include <algorithm>
#include <cerrno>
#include <csignal>

#include <sys/types.h>

namespace {

constexpr std::size_t kBytesPerWrite = 16;

FaultyDisk* disk = nullptr;

bool GoesWrong(const char* call) {
    if (!disk) return false;
    disk->calls.emplace_back(call);
    // The call just noted has the index size - 1, so a faultyCall of -1 matches none.
    if (std::ssize(disk->calls) - 1 != disk->faultyCall) return false;
    if (disk->fault == FaultyDisk::Fault::Kill) std::raise(SIGKILL);
    errno = disk->fault == FaultyDisk::Fault::Interrupt ? EINTR : ENOSPC;
    return true;
}

}  // namespace

FaultyDisk::FaultyDisk(int faultyCall, Fault fault) : faultyCall(faultyCall), fault(fault) {
    disk = this;
}

FaultyDisk::~FaultyDisk() {
    disk = nullptr;
}

// NOLINTBEGIN: the linker chooses these names.
extern "C" {

int __real_open(const char* path, int flags, mode_t mode);
ssize_t __real_write(int file, const void* bytes, std::size_t count);
int __real_fsync(int file);
int __real_rename(const char* from, const char* to);

int __wrap_open(const char* path, int flags, mode_t mode) {
    return GoesWrong("open") ? -1 : __real_open(path, flags, mode);
}

// May write less than asked, 16 bytes of 100 for instance, so callers must go on with the rest.
ssize_t __wrap_write(int file, const void* bytes, std::size_t count) {
    return GoesWrong("write") ? -1
                              : __real_write(file, bytes, disk ? std::min(count, kBytesPerWrite) : count);
}

int __wrap_fsync(int file) {
    return GoesWrong("sync") ? -1 : __real_fsync(file);
}

int __wrap_rename(const char* from, const char* to) {
    return GoesWrong("rename") ? -1 : __real_rename(from, to);
}
}
// NOLINTEND
