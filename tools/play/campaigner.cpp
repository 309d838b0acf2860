/*
 * Plays the game by looking at the top board again and again and doing one thing about it.
 * PlayThrough repeats Act, which hands over to ActInLevel, LeaveSettlement or AnswerPopup, and
 * then waits a moment. NoteArrival sets what is wanted of a new level, and later rounds work
 * through it. A touch that has no effect yet is mostly made up for by the next round, and a
 * deadline ends a run that is stuck.
 */
#include "play/campaigner.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/player_data.h"
#include "engine/base/clock.h"
#include "engine/base/text.h"
#include "levels/catalogue/level_model.h"
#include "levels/logic/level_base.h"
#include "levels/play/level_manager.h"
#include "levels/screen/ui_level.h"
#include "platform/sheets/overlay.h"
#include "play/gestures.h"
#include "play/nodes.h"
#include "play/session.h"
#include "ui/framework/ui_manager.h"

namespace lune::play {
namespace {

// Counted anew from each change of `mLevel`.
constexpr float kSecondsALevel = 180;

/// The buttons that the player would rather press than a board's close button, best first.
constexpr const char* kFavouriteButtons[] = {
    "MainView/PlayBtn",           "Guide/Btn/OkBtn",        "Sign/**/OkBtn",
    "CommonBoard/**/BtnOk",       "CommonDiamond/**/BtnOk", "DressReward/**/ComfirmBtn",
    "HintDiscount/**/OkBtn",      "Inbox/**/CollectBtn",    "ExtraWord/**/BtnCollect",
    "ChallengeFindMode/**/NoBtn", "Rate/**/BtnCancel",
};

bool IsJarFull() {
    const QZVLevelModel& levels = QZVLevelModel::Inst();
    return levels.ReadTotalFinishExtraWord() >= levels.mExtraWordRewardCount;
}

}  // namespace

void Campaigner::PlayThrough(int lastLevel) {
    int level = mLevel;
    double deadline = Time::Elapsed() + kSecondsALevel;
    try {
        // The settlement of an earlier level does not end the loop; Act leaves it and play goes
        // on.
        while (TopBoard() != "Settlement" || QZVLevelManager::Inst().mCurrentLevelId < lastLevel) {
            Act();
            mSession.Execute("wait 0.2");
            mLowestBalance = std::min(mLowestBalance, QZVPlayerData::Inst().mDiamond);
            // The exchange returns the level of the round before, which differs only in the round
            // where NoteArrival has moved on.
            if (std::exchange(level, mLevel) != mLevel) deadline = Time::Elapsed() + kSecondsALevel;
            if (Time::Elapsed() > deadline) throw CommandError("the game goes no further");
        }
    } catch (const CommandError& error) {
        throw CommandError(
            fmt::format("level {}, with the boards {}: {}", mLevel, mSession.Dispatch("boards").front(), error.what()));
    }
}

void Campaigner::Act() {
    // An ad ends by itself.
    if (Overlay::Inst().CurrentSheet() || Boards().IsAnyLoading() || !Boards().IsUIInputEnabled()) return;

    const std::string top = TopBoard();
    if (top == "Level") {
        ActInLevel();
    } else if (top == "Settlement") {
        LeaveSettlement();
    } else if (!top.empty()) {
        AnswerPopup(top);
    }
}

void Campaigner::ActInLevel() {
    const QZVLevelBase& logic = *Boards().GetUI<QZVUILevel>()->Logic();
    // The first tile stands for the whole dish: if a touch would not reach it, nothing is tried
    // this round.
    if (logic.IsLevelFinish() || !logic.CanStartTrace() || !TouchPoint(*logic.DishTiles().front())) return;
    const AnswerData& level = logic.Level();
    // Has to come before the wishes below are read, since it sets them for the new level.
    if (level.Id != mLevel) NoteArrival(level);

    if (mWantsHint) return BuyHint();
    // Emptied before the tracing, so the bonus word is tried once, whereas an answer is picked
    // again until PlayerAnswers contains it.
    if (!mBonusWord.empty()) return Trace(std::exchange(mBonusWord, {}));
    if (IsJarFull()) return static_cast<void>(TryTap("Level/Left/Extra"));
    // Relies on an unfinished level having at least one answer that PlayerAnswers lacks.
    Trace(*std::ranges::find_if(level.AnswerList, [&](const std::string& answer) {
        return std::ranges::count(logic.PlayerAnswers(), answer) == 0;
    }));
}

void Campaigner::NoteArrival(const AnswerData& level) {
    // Any level may come first, while `mLevel` is still 0; after level 7 only 8 will do.
    if (mLevel != 0 && level.Id != mLevel + 1) throw CommandError(fmt::format("level {} came next", level.Id));
    mLevel = level.Id;
    mWantsHint = mLevel % kLevelsAHint == 0;
    const std::vector<std::string>& words = level.UnCommAnswerList;
    // Varies the choice from level to level: with three words, level 7 takes index 1 and level 8
    // index 2.
    mBonusWord = words.empty() ? "" : At(words, mLevel % static_cast<int>(words.size()));
}

void Campaigner::BuyHint() {
    const QZVLevelModel& levels = QZVLevelModel::Inst();
    // The tap alone does not settle the wish. It is dropped in a later round, once the level's
    // count of used hints is above 0, so a tap without effect is repeated.
    mWantsHint = levels.ReadUseHintCount(mLevel) == 0;
    if (!mWantsHint) return;
    const int price = QZVLevelManager::Inst().GetHintDiamond(0).discountPrice;
    if (QZVPlayerData::Inst().mDiamond < price) throw CommandError("the diamonds have run out");
    TryTap("Level/Right/TipsBtn");
}

void Campaigner::Trace(const std::string& word) {
    try {
        mSession.Dispatch("trace " + word);
    } catch (const CommandError&) {
        // An offer may pop up under the moving finger, and the word is then traced again.
        if (TopBoard() == "Level") throw;
    }
}

void Campaigner::LeaveSettlement() {
    // A day passes after levels 12, 24 and so on. The settlement may be met in several rounds; at
    // level 12 the first sets `mLastDusk` from 0 to 12, and the next finds them equal and skips
    // the night.
    if (mLevel % kLevelsADay == 0 && std::exchange(mLastDusk, mLevel) != mLevel) {
        for (const char* command : {"minimize", "clock +1d", "restore"}) mSession.Execute(command);
    }
    // If the special level is on show but its button cannot be touched yet, nothing is pressed
    // this round, so that the next button does not pass it by.
    if (!TryTap("Settlement/**/SpecialLvBtn") && !IsVisible(*RequireNode("Settlement/**/SpecialLevelItem"))) {
        TryTap("Settlement/**/NextBtn");
    }
}

void Campaigner::AnswerPopup(const std::string& board) {
    // The chapter list plays on by itself, as does the layer between two levels.
    for (const std::string path : kFavouriteButtons) {
        // The slash makes the whole board name match, not just its beginning. A favourite that
        // cannot be touched gives way to the next one.
        if (path.starts_with(board + '/') && TryTap(path)) return;
    }
    if (board == "Guide") {
        // A guide with no button of its own points at what it wants touched.
        if (!TryTap("Level/Right/DressBtn")) ActInLevel();
    } else if (const Ref<Node> close = FindCloseButton(*RequireNode(board))) {
        // TryTap finds its node by path, so the button is turned back into one.
        TryTap(ScriptPath(*close));
    }
}

bool Campaigner::TryTap(const std::string& path) {
    const Ref<Node> node = FindNode(path);
    // Checked first, so a node out of reach returns at once without going through AwaitTouchPoint.
    if (!node || !TouchPoint(*node)) return false;
    TapAt(mSession, AwaitTouchPoint(mSession, path));
    return true;
}

}  // namespace lune::play
