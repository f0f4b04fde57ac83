#pragma once

#include <cstdint>
#include <functional>
#include <string>

// The platform's own account, leaderboards and achievements, used where there is no Android host. This one has no
// account behind it, so every request fails at once.
class Social {
public:
    using Done = std::function<void(bool success)>;  // may be empty

    virtual ~Social() = default;

    virtual bool authenticated() const { return false; }
    virtual void Authenticate(Done done) { Refuse(done); }
    virtual void ReportScore(std::int64_t /*score*/, const std::string& /*board*/, Done done) { Refuse(done); }
    virtual void ReportProgress(const std::string& /*achievement*/, double /*percent*/, Done done) { Refuse(done); }
    virtual void ShowLeaderboard() {}
    virtual void ShowAchievements() {}

private:
    static void Refuse(const Done& done) {
        if (done) done(false);
    }
};
