/*
 * Hands the network test, sharing and links to the platform's system, and tells the player by
 * popup what would otherwise go unseen.
 */
#include "core/CoreFunctions.h"

#include "core/PopupManager.h"
#include "engine/Host.h"

namespace brimvalo::CoreFunctions {

// Neighbouring literals are joined at compile time, so the build settings must be string literals.
const char* const RateUsUrl = BRIMVALO_STORE_PAGE_PREFIX BRIMVALO_APP_ID;
const char* const MoreGamesUrl = BRIMVALO_MORE_GAMES_URL;
const char* const PromotedAppUrl = BRIMVALO_STORE_PAGE_PREFIX BRIMVALO_PROMOTED_APP_ID;

void CheckInternet(const std::function<void()>& action) {
    if (Platform().system.IsOnline())
        action();
    else
        ShowPopup("No Internet", "Please connect to Internet!");
}

void ShareApp() {
    // Only a copy to the clipboard needs a message, as nothing on the screen would show it.
    if (Platform().system.Share(fmt::format("Brimvalo\n{}", RateUsUrl), RateUsUrl) == System::Shared::OnClipboard)
        ShowPopup("Share", "The link has been copied to the clipboard.");
}

void OpenUrlFunc(const std::string& url) {
    if (url.empty()) return Log("Warning: there is no link to open");
    Platform().system.OpenUrl(url);
}

} // namespace brimvalo::CoreFunctions
