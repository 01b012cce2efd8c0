/*
 * Logs each distinct fault once, but collects repeats again after the faults have been taken.
 */
#include "engine/Host.h"

#include <utility>

namespace brimvalo {

void Host::ReportFault(const std::string& fault) {
    recent.insert(fault);
    if (logged.insert(fault).second) system.Log("Content fault: " + fault);
}

std::set<std::string> Host::TakeFaults() {
    return std::exchange(recent, {});
}

} // namespace brimvalo
