#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace brimvalo {

// What the game needs of whoever keeps its players and scores. No answer comes within the call that asks for it.
class SocialService {
public:
    virtual ~SocialService() = default;

    virtual bool IsSignedIn() const = 0;
    virtual void SignIn(std::function<void(bool success)> answer) = 0;
    virtual void LoadAchievements(std::function<void(const std::vector<std::string>& achievements)> answer) = 0;
    virtual void ReportScore(std::int64_t score, const std::string& board) = 0;
    virtual void ShowLeaderboard() = 0;
};

} // namespace brimvalo
