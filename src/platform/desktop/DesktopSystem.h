#pragma once

#include "platform/Device.h"

namespace brimvalo {

class DesktopSystem : public System {
public:
    // If `online` is given, it overrides what the network interfaces say.
    explicit DesktopSystem(std::optional<bool> online) : online(online) {}

    std::int64_t LocalTicks() override;
    bool IsOnline() override;
    bool ServesAds() override { return true; }
    void OpenUrl(const std::string& url) override;
    Shared Share(const std::string& text, const std::string& link) override;
    void Log(std::string_view line) override;

private:
    std::optional<bool> online;
};

} // namespace brimvalo
