#pragma once

#include "core/services/SocialService.h"
#include "engine/Script.h"

namespace brimvalo {

// A social service that knows only the player at this device. Its view is the scene "Leaderboard".
class LocalSocial : public Script, public SocialService, public SingleInstance<LocalSocial> {
public:
    explicit LocalSocial(SceneObject& object) : Script(object), SingleInstance(this) {}

    bool IsSignedIn() const override { return signedIn; }
    void SignIn(std::function<void(bool)> answer) override;
    void LoadAchievements(std::function<void(const std::vector<std::string>&)> answer) override;
    void ReportScore(std::int64_t score, const std::string& board) override;
    void ShowLeaderboard() override;

    void CloseLeaderboard();
    std::int64_t BestScore() const { return best; }

private:
    bool signedIn = false;
    std::int64_t best = 0;
};

} // namespace brimvalo
