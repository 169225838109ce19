#include "made_up_names.h"

#include <condition_variable>
#include <cstring>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include <dlfcn.h>
#include <netdb.h>
#include <sys/socket.h>

namespace {

/// What the look-ups answer, shared with the threads that look names up.
struct Book {
    std::mutex mutex;
    std::condition_variable changed;
    std::map<std::string, std::vector<std::string>> addresses;
    std::set<std::string> hangingNames;
    std::map<std::string, int> lookUps;
    std::map<std::string, std::chrono::milliseconds> delays;
    int hanging = 0;
    int releases = 0;  ///< Each release lets the look-ups that hang then go.
    std::set<const addrinfo*> answers;
};

/// Never destroyed: a look-up may still return on its own thread while the process exits.
Book& TheBook() {
    static Book* book = new Book;
    return *book;
}

/// One answer of ours and the address that it carries, in one piece.
struct Answer {
    addrinfo info{};
    sockaddr_storage address{};
};

using GetAddressInfo = int (*)(const char*, const char*, const addrinfo*, addrinfo**);
using FreeAddressInfo = void (*)(addrinfo*);

GetAddressInfo SystemLookUp() {
    static const auto lookUp = reinterpret_cast<GetAddressInfo>(dlsym(RTLD_NEXT, "getaddrinfo"));
    return lookUp;
}

FreeAddressInfo SystemFree() {
    static const auto free = reinterpret_cast<FreeAddressInfo>(dlsym(RTLD_NEXT, "freeaddrinfo"));
    return free;
}

/// The answers for `addresses`, in their order, as the system gives them for numbers, with its filters
/// of family and kind of socket; the caller owns them through the book.
int AnswerWith(const std::vector<std::string>& addresses, const char* service, const addrinfo* hints,
               addrinfo** first) {
    addrinfo numeric = hints ? *hints : addrinfo{};
    numeric.ai_flags |= AI_NUMERICHOST;
    addrinfo** next = first;
    *first = nullptr;
    for (const std::string& address : addresses) {
        addrinfo* found = nullptr;
        if (SystemLookUp()(address.c_str(), service, &numeric, &found) != 0) continue;
        for (const addrinfo* one = found; one; one = one->ai_next) {
            auto* answer = new Answer;
            answer->info = *one;
            std::memcpy(&answer->address, one->ai_addr, one->ai_addrlen);
            answer->info.ai_addr = reinterpret_cast<sockaddr*>(&answer->address);
            answer->info.ai_canonname = nullptr;
            answer->info.ai_next = nullptr;
            *next = &answer->info;
            next = &answer->info.ai_next;
            TheBook().answers.insert(&answer->info);
        }
        SystemFree()(found);
    }
    return *first ? 0 : EAI_NONAME;
}

}  // namespace

MadeUpNames::MadeUpNames() = default;

MadeUpNames::~MadeUpNames() {
    Release();
    const std::lock_guard lock(TheBook().mutex);
    TheBook().addresses.clear();
    TheBook().lookUps.clear();
    TheBook().delays.clear();
}

void MadeUpNames::Add(const std::string& name, const std::vector<std::string>& addresses) {
    const std::lock_guard lock(TheBook().mutex);
    TheBook().addresses[name] = addresses;
}

void MadeUpNames::Delay(const std::string& name, std::chrono::milliseconds delay) {
    const std::lock_guard lock(TheBook().mutex);
    TheBook().delays[name] = delay;
}

void MadeUpNames::Hang(const std::string& name) {
    const std::lock_guard lock(TheBook().mutex);
    TheBook().hangingNames.insert(name);
}

void MadeUpNames::Release() {
    Book& book = TheBook();
    std::unique_lock lock(book.mutex);
    book.hangingNames.clear();
    ++book.releases;
    book.changed.notify_all();
    book.changed.wait(lock, [&] { return book.hanging == 0; });
}

int MadeUpNames::Hanging() const {
    const std::lock_guard lock(TheBook().mutex);
    return TheBook().hanging;
}

int MadeUpNames::LookUps(const std::string& name) const {
    const std::lock_guard lock(TheBook().mutex);
    const auto count = TheBook().lookUps.find(name);
    return count == TheBook().lookUps.end() ? 0 : count->second;
}

// NOLINTBEGIN: the C library chooses these names. A definition in the program takes the place of the C
// library's for every library that the program loads.
extern "C" {

int getaddrinfo(const char* name, const char* service, const addrinfo* hints, addrinfo** answers) noexcept {
    if (!name || !std::string_view(name).ends_with(".test"))
        return SystemLookUp()(name, service, hints, answers);
    // A made-up name never reaches the system's resolver, which would ask the network.
    Book& book = TheBook();
    std::unique_lock lock(book.mutex);
    ++book.lookUps[name];
    if (book.hangingNames.contains(name)) {
        ++book.hanging;
        const int release = book.releases;
        book.changed.wait(lock, [&] { return book.releases != release; });
        --book.hanging;
        book.changed.notify_all();
        return EAI_NONAME;
    }
    if (const auto delay = book.delays.find(name); delay != book.delays.end()) {
        const std::chrono::milliseconds wait = delay->second;
        lock.unlock();
        std::this_thread::sleep_for(wait);
        lock.lock();
    }
    const auto made = book.addresses.find(name);
    if (made == book.addresses.end()) return EAI_NONAME;
    return AnswerWith(made->second, service, hints, answers);
}

void freeaddrinfo(addrinfo* answers) noexcept {
    Book& book = TheBook();
    {
        const std::lock_guard lock(book.mutex);
        if (book.answers.contains(answers)) {
            while (answers) {
                addrinfo* next = answers->ai_next;
                book.answers.erase(answers);
                delete reinterpret_cast<Answer*>(answers);
                answers = next;
            }
            return;
        }
    }
    SystemFree()(answers);
}
}
// NOLINTEND
