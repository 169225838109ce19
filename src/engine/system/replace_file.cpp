#include "engine/system/replace_file.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

/// Makes a system call again when a signal interrupts it, and throws when it fails.
template <class Call>
auto Checked(const char* action, const fs::path& path, Call call) {
    auto result = call();
    while (result < 0 && errno == EINTR) result = call();
    if (result < 0) throw fs::filesystem_error(action, path, {errno, std::generic_category()});
    return result;
}

class OpenFile {
public:
    OpenFile(const fs::path& path, int flags)
        : path(path),
          descriptor(Checked("open", path, [&] { return open(path.c_str(), flags | O_CLOEXEC, 0600); })) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { close(descriptor); }

    void Write(std::string_view bytes) {
        while (!bytes.empty()) {
            bytes.remove_prefix(
                Checked("write", path, [&] { return write(descriptor, bytes.data(), bytes.size()); }));
        }
    }

    void Sync() {
        Checked("sync", path, [&] { return fsync(descriptor); });
    }

    /// Lasts until the file is closed. A file system that has no locks goes without.
    void Lock() const { flock(descriptor, LOCK_EX); }

private:
    fs::path path;
    int descriptor;
};

}  // namespace

void ReplaceFile(const fs::path& path, std::string_view contents) {
    fs::create_directories(path.parent_path());
    OpenFile folder(path.parent_path(), O_RDONLY | O_DIRECTORY);
    // Two running games would otherwise write into the same draft.
    folder.Lock();

    const fs::path draftPath = path.string() + ".tmp";
    try {
        OpenFile draft(draftPath, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
        draft.Write(contents);
        draft.Sync();
        Checked("rename", draftPath, [&] { return std::rename(draftPath.c_str(), path.c_str()); });
    } catch (const fs::filesystem_error&) {
        unlink(draftPath.c_str());
        throw;
    }
    folder.Sync();
}
