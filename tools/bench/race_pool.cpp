/*
 * Runs races as child processes and gathers the JSON lines they print, grouped by job label.
 * Worker threads take jobs from a shared counter; each starts race-sim with its output sent to a
 * file, waits for it, then reads the file back. Results and the log are merged under one mutex.
 */
#include "race_pool.h"

#include <atomic>
#include <cerrno>
#include <fstream>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/error.h"

namespace fs = std::filesystem;

// `log` is built from the member, since the parameter of the same name is already moved from; this
// needs `folder` declared before `log`.
RaceRunnerPool::RaceRunnerPool(fs::path folder)
    : folder(std::move(folder)), log(this->folder / "races.jsonl") {
    Require(fs::exists(RaceSim()), "race-sim is not built beside bench");
}

fs::path RaceRunnerPool::RaceSim() {
    return fs::read_symlink("/proc/self/exe").parent_path() / "race-sim";
}

std::map<std::string, std::vector<nlohmann::json>> RaceRunnerPool::Run(const std::vector<Job>& jobs) {
    std::map<std::string, std::vector<nlohmann::json>> races;
    std::mutex mutex;
    std::atomic<std::size_t> next = 0;
    std::ofstream raw(log, std::ios::app);

    const auto work = [&] {
        // Each index goes to one worker and also names its output file, so races of one run never
        // share a file. With 3 jobs, a worker that draws 3 or more stops at once.
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            const std::vector<std::string> lines =
                Lines(jobs[i].arguments, folder / fmt::format("race-{}", i));
            // Taken only after the race has ended, so that races overlap while the map, log and
            // failure count change one worker at a time.
            const std::scoped_lock lock(mutex);
            if (lines.empty()) ++failures;
            for (const std::string& line : lines) {
                nlohmann::json race = nlohmann::json::parse(line);
                raw << nlohmann::json{{"label", jobs[i].label}, {"race", race}}.dump() << '\n';
                races[jobs[i].label].push_back(std::move(race));
            }
        }
    };
    std::vector<std::jthread> workers(kMostProcesses);
    for (std::jthread& worker : workers) worker = std::jthread(work);
    // They must end before `races` is returned, as they write to it.
    workers.clear();  // Joins them.
    return races;
}

std::vector<std::string> RaceRunnerPool::Lines(const Arguments& arguments, const fs::path& output) const {
    std::vector<std::string> words{RaceSim().string()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    // These pointers lead into `words`, which must not change until the child is started.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t files{};
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int failure = posix_spawn(&child, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    std::vector<std::string> lines;
    if (failure != 0) return lines;
    int status = 0;
    // A signal can interrupt the wait, which then starts again, so the file is read only after the
    // child ends.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }

    std::ifstream printed(output);
    for (std::string line; std::getline(printed, line);) {
        if (!line.empty()) lines.push_back(line);
    }
    std::error_code ignored;
    fs::remove(output, ignored);
    return lines;
}

fs::path PrivateFolder(std::string_view prefix) {
    std::string pattern = (fs::temp_directory_path() / fmt::format("{}-XXXXXX", prefix)).string();
    // mkdtemp writes the real name over the X's, so `pattern` then holds the new folder's path.
    Require(mkdtemp(pattern.data()) != nullptr, "cannot make a folder in {}",
            fs::temp_directory_path().string());
    return pattern;
}
