#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>

#include "engine/base/math.h"
#include "play/command.h"

namespace lune::play {

/// Plays at random, and watches for states that a player could not get out of.
///
/// Each act is a few ordinary commands, so that what it did can be run again as a script. It has its own source of
/// chance and only looks at the game otherwise, so the script takes the very same course.
class Monkey {
public:
    /// `aloud` prints each command before running it, which leaves a trail even to a crash.
    Monkey(Session& session, std::uint64_t seed, bool aloud) : mSession(session), mChance(seed), mAloud(aloud) {}

    /// Throws CommandError when the game has logged an error or is stuck.
    void Act();
    const Lines& History() const { return mHistory; }
    const std::set<std::string>& BoardsSeen() const { return mBoardsSeen; }

private:
    /// Tells when a condition has held for too long, in game time.
    class Patience {
    public:
        Patience(const char* complaint, double seconds) : mComplaint(complaint), mSeconds(seconds) {}
        void Watch(bool wrong);

    private:
        const char* mComplaint;
        double mSeconds;
        double mWrongSince = 0;
        int mWrongLooks = 0;
    };

    void Do(const std::string& command);
    void Check();

    void Tap();
    void DoubleTap();
    void TapAnywhere();
    void Drag();
    /// Makes a move in the level or mode that is on top.
    void Play();
    void Trace();
    void TryPassword();
    void Scroll();
    void Type();
    void HearFromPlugin();
    void Back();
    void LookAway();
    void PassTime();
    void SwitchAds();
    void ShortWait();
    void LongWait();
    void AnswerSheet();

    void TapAt(Vec2 point);
    std::optional<Vec2> PickTarget();
    Vec2 PickPoint(Vec2 reach);
    int Below(int count) { return static_cast<int>(mChance() % static_cast<unsigned>(count)); }
    bool OneIn(int count) { return Below(count) == 0; }
    template <class List>
    auto PickFrom(const List& list) {
        return std::begin(list)[Below(static_cast<int>(std::size(list)))];
    }

    Session& mSession;
    std::mt19937_64 mChance;
    bool mAloud;
    Lines mHistory;
    std::set<std::string> mBoardsSeen;
    /// By the node's instance id.
    std::map<std::int64_t, int> mTimesTouched;
    std::string mTopBoard;
    Patience mInputOff{"input has been off for 15 s", 15};
    Patience mEmptyScreen{"the screen is empty", 1};
    Patience mNothingToTouch{"nothing has taken touches for 60 s", 60};
    Patience mTilesDead{"the tiles have taken no trace for 60 s", 60};
    Patience mSameBoard{"one board has been on top for an hour", 3600};
};

}  // namespace lune::play
