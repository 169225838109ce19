#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

using Arguments = std::vector<std::string>;

struct Job {
    Arguments arguments;  ///< For race-sim.
    std::string label;    ///< Tells the results of one stroke or player from another.
};

/// Runs jobs through the race-sim beside the bench, a few at a time, and collects each level's line by label.
class RaceRunnerPool {
public:
    /// Other people may be building on the same machine.
    static constexpr int kMostProcesses = 10;

    /// Each race writes into a file of its own in `folder`, and every line is kept in its races.jsonl.
    explicit RaceRunnerPool(std::filesystem::path folder);

    static std::filesystem::path RaceSim();
    const std::filesystem::path& Log() const { return log; }
    /// How many jobs printed nothing.
    int Failures() const { return failures; }

    std::map<std::string, std::vector<nlohmann::json>> Run(const std::vector<Job>& jobs);

private:
    /// What race-sim printed, started without a shell so that no path needs quoting.
    std::vector<std::string> Lines(const Arguments& arguments, const std::filesystem::path& output) const;

    std::filesystem::path folder;
    std::filesystem::path log;
    int failures = 0;
};

/// A new folder of the temporary ones that only this user can enter, and whose name nobody can guess.
std::filesystem::path PrivateFolder(std::string_view prefix);
