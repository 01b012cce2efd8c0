/*
 * Answers what the game asks of the desktop: the time, the network, a browser, the clipboard and
 * the log. The one thing kept between calls is the override from the constructor, which settles
 * IsOnline before an interface is looked at. Failures to open a link or reach the clipboard end as
 * a log line.
 */
#include "platform/desktop/DesktopSystem.h"

#include "platform/Ticks.h"
#include "platform/desktop/Log.h"
#include "platform/desktop/Owned.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <chrono>
#include <ctime>

namespace brimvalo {
namespace {

// An entry may come without an address, hence the null check. Three flags are masked but two
// compared, so loopback must be off.
bool LeadsOutside(const ifaddrs& interface) {
    const int family = interface.ifa_addr ? interface.ifa_addr->sa_family : AF_UNSPEC;
    const unsigned state = interface.ifa_flags & (IFF_UP | IFF_RUNNING | IFF_LOOPBACK);
    return (family == AF_INET || family == AF_INET6) && state == (IFF_UP | IFF_RUNNING);
}

} // namespace

std::int64_t DesktopSystem::LocalTicks() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t whole = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&whole, &local);
    // The offset is added before the split into milliseconds: at UTC+2, tm_gmtoff is 7200 and the
    // count runs two hours ahead of UTC.
    return TicksOfLocalMilliseconds(floor<milliseconds>(now.time_since_epoch() + seconds(local.tm_gmtoff)).count());
}

bool DesktopSystem::IsOnline() {
    if (online) return *online;
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    // Owns the list from here on, so the return inside the loop frees it too.
    const Owned<ifaddrs, freeifaddrs> list(first);
    for (const ifaddrs* interface = first; interface; interface = interface->ifa_next)
        if (LeadsOutside(*interface)) return true;
    return false;
}

void DesktopSystem::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log("can't open " + url + ": " + SDL_GetError());
}

System::Shared DesktopSystem::Share(const std::string& text, const std::string& /*link*/) {
    if (SDL_SetClipboardText(text.c_str()) == 0) return Shared::OnClipboard;
    Log(std::string("can't use the clipboard: ") + SDL_GetError());
    return Shared::Nowhere;
}

void DesktopSystem::Log(std::string_view line) {
    WriteToLog(line);
}

} // namespace brimvalo
