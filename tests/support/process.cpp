/*
 * Runs a child program with its output going to a file, and waits for conditions by polling.
 * HasEnded collects the exit status once and keeps it in `status`, on which the destructor and
 * Succeeds both rely.
 */
#include "support/process.h"

#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/error.h"

using namespace std::chrono_literals;

void Await(const std::string& what, const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + 5min;
    while (!done()) {
        Require(std::chrono::steady_clock::now() < deadline, "waited in vain for {}", what);
        std::this_thread::sleep_for(10ms);
    }
}

Process::Process(std::vector<std::string> command, std::filesystem::path file) : outputFile(std::move(file)) {
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    // execvp needs a null terminator; the other pointers refer to the strings in `command`, which
    // outlives the fork.
    arguments.push_back(nullptr);

    const int output = open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    Require(output >= 0, "cannot write {}", outputFile.string());
    id = fork();
    if (id == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        execvp(arguments.front(), arguments.data());
        // Reached only if execvp fails. _exit skips the exit handlers and buffers copied from the
        // test program.
        _exit(EXIT_FAILURE);
    }
    close(output);
    Require(id > 0, "cannot start {}", command.front());
}

Process::~Process() {
    // Once collected, the id may belong to another process and must not be signalled.
    if (HasEnded()) return;
    kill(id, SIGTERM);
    waitpid(id, nullptr, 0);
}

std::string Process::Output() const {
    std::stringstream text;
    text << std::ifstream(outputFile).rdbuf();
    return text.str();
}

bool Process::HasEnded() {
    // With WNOHANG, waitpid returns 0 while the child runs. After it has returned the id, the
    // child cannot be waited for again, hence the check of `status`.
    if (int result = 0; !status && waitpid(id, &result, WNOHANG) == id) status = result;
    return status.has_value();
}

bool Process::Succeeds() {
    Await("a program to end", [this] { return HasEnded(); });
    // This is the raw wait status, so an exit code of 1 or death by a signal is also nonzero.
    return status == 0;
}
