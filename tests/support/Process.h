#pragma once

#include "support/Scratch.h"

#include <sys/types.h>

namespace brimvalo {

// One of our programs, run for real. In the shell command, $BUILD is the folder that holds them.
// It is killed if it outlives this object.
class Process {
public:
    struct Outcome {
        int exitCode; // -1 after a signal.
        std::string output, errors;
    };

    explicit Process(const std::string& command, const std::string& input = "");
    ~Process();

    Outcome Finish();
    Outcome Kill();

private:
    Scratch streams;
    pid_t id = 0;
};

// Whether a program that runs on makes the file within a minute.
bool AppearsSoon(const std::filesystem::path& file);

} // namespace brimvalo
