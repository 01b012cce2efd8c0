/*
 * Passes sign-in, scores and the leaderboard on to the social service, asking before each use
 * whether the player is signed in.
 */
#include "core/LeaderboardManager.h"

#include "core/PopupManager.h"
#include "engine/Host.h"

namespace brimvalo {
namespace {

constexpr const char* LeaderboardId = "jobs-won";

} // namespace

void LeaderboardManager::SignIn() {
    social.SignIn([this](bool success) {
        if (!success) return;
        social.LoadAchievements([](const std::vector<std::string>& achievements) {
            Log(fmt::format("Signed in, with {} achievements", achievements.size()));
        });
    });
}

void LeaderboardManager::ShowLeaderboard() {
    if (social.IsSignedIn()) return social.ShowLeaderboard();
    // Tries to sign in again, so that a later press can succeed. The message comes up without
    // waiting for the outcome.
    SignIn();
    ShowPopup("Alert", "Something went wrong, Try again after some time!");
}

void LeaderboardManager::SubmitScoreToLeaderboard(int score) {
    if (social.IsSignedIn()) social.ReportScore(score, LeaderboardId);
}

} // namespace brimvalo
