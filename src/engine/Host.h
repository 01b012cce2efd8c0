#pragma once

#include "engine/SingleInstance.h"
#include "platform/Device.h"

#include <set>
#include <string>

namespace brimvalo {

// The device that the game runs on, and what has been found missing from the content.
class Host : public Device, public SingleInstance<Host> {
public:
    explicit Host(const Device& device) : Device(device), SingleInstance(this) {}

    void ReportFault(const std::string& fault);
    // The faults met since the last call.
    std::set<std::string> TakeFaults();

private:
    std::set<std::string> logged, recent;
};

inline Device& Platform() {
    return *Host::instance;
}

inline void Log(std::string_view line) {
    Platform().system.Log(line);
}

// For something that code names and content lacks. The player never sees it, the log gets it once, and tests fail.
inline void ContentFault(const std::string& fault) {
    Host::instance->ReportFault(fault);
}

} // namespace brimvalo
