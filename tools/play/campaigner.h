#pragma once

#include <limits>
#include <string>

namespace lune {
struct AnswerData;
}  // namespace lune

namespace lune::play {

class Session;

/// A thrifty player who works through the levels in order, butterflies included, with nothing but the finger.
///
/// They sign in each day, buy a hint in every third level, find one bonus word where there is one and empty the jar.
/// They pay for nothing, watch no video, claim no quest and decline every challenge.
class Campaigner {
public:
    static constexpr int kLevelsADay = 12;
    static constexpr int kLevelsAHint = 3;

    explicit Campaigner(Session& session) : mSession(session) {}

    /// Plays on until the level-complete board of that level is up. Fails when a level comes out of turn, a hint is
    /// beyond the player's means, or the game stops getting anywhere.
    void PlayThrough(int lastLevel);
    /// The fewest diamonds held so far.
    int LowestBalance() const { return mLowestBalance; }

private:
    /// Does the one thing that the screen asks for, if it is ready for any.
    void Act();
    void ActInLevel();
    void NoteArrival(const AnswerData& level);
    void BuyHint();
    void Trace(const std::string& word);
    void LeaveSettlement();
    void AnswerPopup(const std::string& board);
    /// False when a touch would not reach the node now.
    bool TryTap(const std::string& path);

    Session& mSession;
    int mLevel = 0;
    int mLastDusk = 0;  ///< The level after which a night last passed.
    bool mWantsHint = false;
    std::string mBonusWord;
    int mLowestBalance = std::numeric_limits<int>::max();
};

}  // namespace lune::play
