#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

/// Waits in real time until `done` holds. Throws, naming `what`, after longer than the slowest machine needs.
void Await(const std::string& what, const std::function<bool()>& done);

/// Another program, which does not outlive this object or the test.
class Process {
public:
    /// All that the program prints goes to `outputFile`.
    Process(std::vector<std::string> command, std::filesystem::path outputFile);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    std::string Output() const;
    bool HasEnded();
    /// Waits for the end. True if it was an exit with status 0.
    bool Succeeds();

private:
    std::filesystem::path outputFile;
    pid_t id;
    std::optional<int> status;
};
