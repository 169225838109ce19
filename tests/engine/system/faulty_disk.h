#pragma once

#include <string>
#include <vector>

/// While it lives, the open, write, sync and rename calls of the game are noted, writes are cut to a few
/// bytes each, and the call numbered `faultyCall`, from 0, goes wrong.
struct FaultyDisk {
    enum class Fault { DiskFull, Interrupt, Kill };

    explicit FaultyDisk(int faultyCall = -1, Fault fault = Fault::DiskFull);
    ~FaultyDisk();

    int faultyCall;
    Fault fault;
    std::vector<std::string> calls;
};
