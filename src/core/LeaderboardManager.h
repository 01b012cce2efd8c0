#pragma once

#include "core/services/SocialService.h"
#include "engine/Script.h"

namespace brimvalo {

// Signs the player in at the start, and is the way to the game's one leaderboard.
class LeaderboardManager : public Script, public SingleInstance<LeaderboardManager> {
public:
    LeaderboardManager(SceneObject& object, SocialService& social)
        : Script(object), SingleInstance(this), social(social) {}

    void OnStart() override { SignIn(); }

    void ShowLeaderboard();
    // The score is dropped if the player isn't signed in.
    void SubmitScoreToLeaderboard(int score);

private:
    void SignIn();

    SocialService& social;
};

} // namespace brimvalo
