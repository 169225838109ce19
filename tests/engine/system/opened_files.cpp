#include "opened_files.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <mutex>

#include <dlfcn.h>
#include <fcntl.h>

namespace {

/// What is watched, shared with every thread that opens a file.
struct Book {
    std::atomic<bool> isWatching = false;  ///< Read first, so that an opening costs nothing otherwise.
    std::mutex mutex;
    std::vector<std::string> places;
    std::vector<std::string> opened;
};

/// Never destroyed: a thread may open a file while the process exits.
Book& TheBook() {
    static Book* book = new Book;
    return *book;
}

void NoteReading(const char* path) {
    Book& book = TheBook();
    if (!book.isWatching || !path) return;
    const std::string_view named = path;
    const std::lock_guard lock(book.mutex);
    for (const std::string& place : book.places) {
        if (named == place || (named.starts_with(place) && named[place.size()] == '/')) {
            book.opened.emplace_back(named);
            return;
        }
    }
}

/// The C library's own `name`.
template <class Function>
Function Next(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

using Open = int (*)(const char*, int, ...);
using OpenStream = FILE* (*)(const char*, const char*);

/// Whether `fopen` may read a file opened in `mode`: "r", "rb", "w+" and so on.
bool IsForReading(const char* mode) {
    const std::string_view how = mode ? mode : "";
    return how.starts_with('r') || how.find('+') != std::string_view::npos;
}

/// Opens `path` with the C library's `next`, which takes a mode only for a file that it may make.
int OpenWith(Open next, const char* path, int flags, va_list rest) {
    const bool takesAMode = (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE;
    const mode_t mode = takesAMode ? va_arg(rest, mode_t) : 0;
    if ((flags & O_ACCMODE) != O_WRONLY) NoteReading(path);
    return next(path, flags, mode);
}

}  // namespace

OpenedFiles::OpenedFiles(const std::vector<std::filesystem::path>& places) {
    Book& book = TheBook();
    const std::lock_guard lock(book.mutex);
    book.places.clear();
    for (const std::filesystem::path& place : places) {
        // "/etc/certs/" stands for what is below "/etc/certs".
        std::string normal = place.lexically_normal().string();
        if (normal.size() > 1 && normal.ends_with('/')) normal.pop_back();
        book.places.push_back(normal);
    }
    book.opened.clear();
    book.isWatching = true;
}

OpenedFiles::~OpenedFiles() {
    TheBook().isWatching = false;
}

std::vector<std::string> OpenedFiles::Opened() const {
    const std::lock_guard lock(TheBook().mutex);
    return TheBook().opened;
}

// NOLINTBEGIN: the C library chooses these names and their arguments. A definition in the program takes the
// place of the C library's for every library that the program loads.
extern "C" {

int open(const char* path, int flags, ...) {
    static const auto next = Next<Open>("open");
    va_list rest;
    va_start(rest, flags);
    const int file = OpenWith(next, path, flags, rest);
    va_end(rest);
    return file;
}

FILE* fopen(const char* path, const char* mode) {
    static const auto next = Next<OpenStream>("fopen");
    if (IsForReading(mode)) NoteReading(path);
    return next(path, mode);
}

// The same calls, on a 64-bit system, by the names that a library built for large files uses.
int open64(const char* path, int flags, ...) __attribute__((alias("open")));
FILE* fopen64(const char* path, const char* mode) __attribute__((alias("fopen")));
}
// NOLINTEND
