#pragma once

#include <fstream>
#include <string>

namespace brimvalo {

// This process's memory in MiB: "VmRSS:" is what is resident now, "VmHWM:" the most that ever was.
inline double ResidentMiB(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != field) {
    }
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes / 1024;
}

} // namespace brimvalo
