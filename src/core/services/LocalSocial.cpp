/*
 * Answers as a social service from memory alone: sign-in succeeds, the achievements are empty and
 * one best score is kept. Answers are delayed, if only by 0, since SocialService promises none
 * within the call.
 */
#include "core/services/LocalSocial.h"

#include "core/CommonClass.h"
#include "engine/SceneManager.h"

namespace brimvalo {
namespace {

constexpr const char* ViewScene = "Leaderboard";

} // namespace

void LocalSocial::SignIn(std::function<void(bool)> answer) {
    object.Start(CommonClass::ChangeTagRealTime(0.1f, [this, answer = std::move(answer)] {
        // Set first, so that the callback already finds the player signed in.
        signedIn = true;
        answer(true);
    }));
}

void LocalSocial::LoadAchievements(std::function<void(const std::vector<std::string>&)> answer) {
    object.Start(CommonClass::ChangeTagRealTime(0, [answer = std::move(answer)] { answer({}); }));
}

void LocalSocial::ReportScore(std::int64_t score, const std::string& /*board*/) {
    best = std::max(best, score);
}

void LocalSocial::ShowLeaderboard() {
    Scenes().LoadModal(ViewScene);
}

void LocalSocial::CloseLeaderboard() {
    Scenes().Unload(ViewScene);
}

} // namespace brimvalo
