/*
 * Plays the game at random by issuing the same text commands that a script would use, so that its
 * history can be replayed. Each act looks at what is open, picks a habit by weight and sends its
 * commands through Do, which records them before running them. Check then looks at the state of
 * the game and updates the name of the top board, on which the next act bases its choices. Things
 * that may be wrong for a moment are given to a Patience, which complains only if they last.
 */
#include "play/monkey.h"

#include <algorithm>
#include <iostream>

#include "core/storage/sqlite.h"
#include "core/storage/sqlite_data.h"
#include "engine/base/clock.h"
#include "engine/base/text.h"
#include "engine/collision/box_collider.h"
#include "engine/input/input_target.h"
#include "levels/catalogue/answer_data.h"
#include "levels/logic/level_base.h"
#include "levels/screen/ui_level.h"
#include "modes/escape/escape_mode_model.h"
#include "platform/sheets/overlay.h"
#include "play/gestures.h"
#include "play/nodes.h"
#include "play/session.h"
#include "ui/framework/ui_manager.h"

namespace lune::play {
namespace {

const Vec2 kHalfScreen(380, 680);

// True if no board is loading and only these three, which do not count as covering the screen, are
// open. It also holds when no board is open at all.
bool IsScreenEmpty() {
    const auto coversNothing = [](const Ref<QZVUI>& board) {
        return board->mUIName == "Message" || board->mUIName == "Quit" || board->mUIName == "Guide";
    };
    return !Boards().IsAnyLoading() && std::ranges::all_of(Boards().OpenBoards(), coversNothing);
}

// The level board must exist, as its result is used unchecked. Callers first make sure that
// "Level" is on top or open.
bool CanTrace() {
    const Ref<QZVLevelBase> level = Boards().GetUI<QZVUILevel>()->Logic();
    return level && level->CanStartTrace();
}

}  // namespace

void Monkey::Patience::Watch(bool wrong) {
    // Between two looks that lie far apart all may have been well, so it takes several to be sure.
    constexpr int kFewestLooks = 5;
    if (!wrong) mWrongLooks = 0;
    // The clock restarts on each good look and on the first wrong one, then stands still while
    // things stay wrong. If mSeconds were 10, wrong looks at 0, 2, 4, 6 and 8 seconds would pass,
    // and a sixth at 11 would throw.
    if (!wrong || mWrongLooks++ == 0) mWrongSince = Time::Elapsed();
    if (mWrongLooks >= kFewestLooks && Time::Elapsed() - mWrongSince >= mSeconds) throw CommandError(mComplaint);
}

void Monkey::Act() {
    struct Habit {
        int weight;
        void (Monkey::*act)();
    };
    // The weights add up to 100.
    static constexpr Habit kHabits[] = {{33, &Monkey::Tap},     {6, &Monkey::DoubleTap},     {3, &Monkey::TapAnywhere},
                                        {6, &Monkey::Drag},     {24, &Monkey::Play},         {1, &Monkey::Scroll},
                                        {1, &Monkey::Type},     {1, &Monkey::Back},          {2, &Monkey::LookAway},
                                        {1, &Monkey::PassTime}, {1, &Monkey::SwitchAds},     {18, &Monkey::ShortWait},
                                        {2, &Monkey::LongWait}, {1, &Monkey::HearFromPlugin}};

    // An open sheet comes first, then the quit question; only without either do the habits get
    // their turn.
    if (Overlay::Inst().CurrentSheet()) {
        OneIn(5) ? LookAway() : AnswerSheet();
    } else if (Boards().IsOpen("Quit")) {
        // Any other touch might confirm it.
        Do(OneIn(4) ? "wait 1" : "try tap Quit/BtnNo");
    } else {
        int roll = Below(100);
        // Takes the weights off the roll until it falls below zero. A roll of 35 becomes 2 after
        // Tap and -4 after DoubleTap, so DoubleTap is chosen. With a total below 100 a high roll
        // would find no habit, and the next line would read past the table.
        const auto habit = std::ranges::find_if(kHabits, [&](const Habit& h) { return (roll -= h.weight) < 0; });
        (this->*habit->act)();
    }
    if (OneIn(8)) Do("draw");
    Check();
}

void Monkey::Do(const std::string& command) {
    // Recorded before it runs, so a command that throws is the last entry of the history.
    mHistory.push_back(command);
    if (mAloud) std::cout << "> " << command << std::endl;
    mSession.Execute(command);
}

void Monkey::Check() {
    // An open transaction is an error at once, with no patience, since none should outlast an act.
    if (QZVSqliteData::shared().getSqlite().OnTrans()) throw CommandError("a transaction was left open");
    mInputOff.Watch(!Boards().IsUIInputEnabled());
    mEmptyScreen.Watch(IsScreenEmpty());

    // Stores the new top board and keeps the old one for the comparison. The acts read mTopBoard
    // and do not ask for themselves, so it is as fresh as the last check.
    const std::string lastTop = std::exchange(mTopBoard, mSession.Query("top"));
    mSameBoard.Watch(mTopBoard == lastTop);
    // CanTrace is reached only with the level on top, which its precondition needs.
    mTilesDead.Watch(mTopBoard == "Level" && !CanTrace());
    for (const Ref<QZVUI>& board : Boards().OpenBoards()) mBoardsSeen.insert(board->mUIName);
}

std::optional<Vec2> Monkey::PickTarget() {
    struct Target {
        const Node* node;
        int* timesTouched;
        bool liesBelow;
    };
    // Without a top board, or one time in five, no target counts as lying below, so covered boards
    // get the same chance as the top one.
    const Ref<Node> top = mTopBoard.empty() || OneIn(5) ? nullptr : FindNode(mTopBoard);
    std::vector<Target> targets;
    for (const BoxCollider* collider : BoxCollider::AllRunning()) {
        const Node& node = collider->Owner();
        if (!node.Get<InputTarget>()) continue;
        targets.push_back({&node, &mTimesTouched[node.InstanceId()], top && !node.IsInside(*top)});
        // Swaps the newcomer with a random entry, possibly itself, which leaves the list shuffled.
        // The stable sort below keeps that order among equals.
        std::swap(targets.back(), targets[Below(static_cast<int>(targets.size()))]);
    }
    // Curiosity leads to the boards that lie many taps deep.
    const bool curious = OneIn(2);
    // Targets on the top board come first. When curious, those touched least lead within each
    // group: (on top, 3 touches) still goes before (below, 0 touches).
    std::ranges::stable_sort(targets, {},
                             [&](const Target& t) { return std::pair(t.liesBelow, curious ? *t.timesTouched : 0); });

    for (const Target& target : targets) {
        // The costlier question of reach is put only until the first target that passes. Only that
        // one has its count raised.
        if (const std::optional<Vec2> point = TouchPoint(*target.node)) {
            ++*target.timesTouched;
            mNothingToTouch.Watch(false);
            // Whole units keep the command short and make its text stand for exactly the point
            // that was touched.
            return glm::round(ToUiUnits(*point));
        }
    }
    // Nothing to touch is normal while boards open or close, so it only counts against the
    // patience.
    mNothingToTouch.Watch(true);
    return {};
}

Vec2 Monkey::PickPoint(Vec2 reach) {
    // A reach of 160 gives -160 to 159. x is drawn in its own statement, because the order of
    // evaluating call arguments is not fixed and the same seed must give the same point.
    const int x = Below(2 * static_cast<int>(reach.x));
    return Vec2(x, Below(2 * static_cast<int>(reach.y))) - reach;
}

void Monkey::TapAt(Vec2 point) {
    // Presses a point and not a named node, so the touch lands on whatever is there by then.
    Do(fmt::format("press {} {}", point.x, point.y));
    Do("release");
}

void Monkey::Tap() {
    if (const auto point = PickTarget()) TapAt(*point);
    if (!OneIn(3)) Do("wait 0.3");
}

void Monkey::DoubleTap() {
    const auto first = PickTarget();
    // Both points are chosen before the first tap, so the second tap falls even if the first has
    // changed the screen. Half the time it is the same point twice.
    const auto second = OneIn(2) ? first : PickTarget();
    if (!first || !second) return;
    TapAt(*first);
    TapAt(*second);
}

void Monkey::TapAnywhere() {
    TapAt(PickPoint(kHalfScreen));
}

void Monkey::Drag() {
    const Vec2 anywhere = PickPoint(kHalfScreen);
    // Half the drags start on a target, falling back on the random point if none is in reach.
    Vec2 point = OneIn(2) ? anywhere : PickTarget().value_or(anywhere);
    Do(fmt::format("press {} {}", point.x, point.y));
    for (int legs = 1 + Below(8); legs > 0; --legs) {
        // The legs add up and nothing holds them back, so the finger may wander off the screen.
        point += PickPoint({160, 160});
        Do(fmt::format("move {} {}", point.x, point.y));
    }
    // Now and then the game loses the screen with the finger still down, and the release comes
    // only after the return.
    if (OneIn(10)) LookAway();
    Do("release");
}

void Monkey::Play() {
    const std::string move = OneIn(4) ? "wrong" : "right";
    // In all, "all" comes up half the time, and "right" and "wrong" a quarter each. Sweep knows
    // only the latter two, so the road-clean line uses move instead.
    const std::string moves = move == "right" && !OneIn(3) ? "all" : move;
    // Like the other moves here, it goes through "try", so one that cannot be carried out does not
    // stop the run.
    if (mTopBoard == "FindMode") return Do("try pick " + moves);
    if (mTopBoard == "HoleMode") return Do("try drop " + moves);
    if (mTopBoard == "RoadClean") return Do(fmt::format("try repeat {} sweep {}", 1 + Below(4), move));
    if (mTopBoard == "EscapeMode" || mTopBoard == "EscapeModeGuide") return TryPassword();
    if (Boards().IsOpen("Level") && (mTopBoard == "Level" || mTopBoard == "Guide") && CanTrace()) return Trace();
    Tap();
}

void Monkey::TryPassword() {
    const QZVEscapeModeModel& riddles = QZVEscapeModeModel::Inst();
    std::string word = riddles.GetAnswer(std::clamp(riddles.ReadEscapeLevel(), 0, riddles.GetLevelCount()));
    // A reversed word uses the same letters but is wrong unless it reads the same both ways.
    if (OneIn(3)) std::ranges::reverse(word);
    Do("try password " + word);
}

void Monkey::Trace() {
    const AnswerData& level = Boards().GetUI<QZVUILevel>()->Logic()->Level();
    // One time in four the word comes from the second list, provided that it has any.
    std::string word =
        PickFrom(OneIn(4) && !level.UnCommAnswerList.empty() ? level.UnCommAnswerList : level.AnswerList);
    if (OneIn(5)) std::ranges::reverse(word);
    // An empty word leads to "solve", since "trace" would have nothing to trace.
    Do(word.empty() || OneIn(4) ? "try solve" : "try trace " + word);
}

void Monkey::Scroll() {
    // Gives -25 to 15 notches, leaning to the negative side, which scrolls on.
    if (!mTopBoard.empty()) Do(fmt::format("wheel {} {}", mTopBoard, Below(41) - 25));
}

void Monkey::Type() {
    static constexpr const char* kKeys[] = {"type 1", "type 27", "type -é", "key backspace", "key enter"};
    Do(PickFrom(kKeys));
}

void Monkey::HearFromPlugin() {
    static constexpr const char* kMessages[] = {
        R"(SyncDataEnd {"code":1})",
        R"(SyncDataEnd {"code":0,"ret":{"diamond":"50","level":"12","noads":"0"}})",
        R"(OnUpdateRankEnd {"maxLevel":30})",
        R"(OnFetchRankEnd {"rankInfo":[{"userid":"11","level":90},{"userid":"12","level":4}]})",
        R"(OnQueryMailResult [{"frdId":"11","mailType":1,"diamond":5}])",
        "VersionUpdateCheckResult yes"};
    // Seldom, or no save would stay at its first levels for long.
    if (OneIn(4)) Do(fmt::format("message {}", PickFrom(kMessages)));
}

void Monkey::Back() {
    Do("back");
}

void Monkey::LookAway() {
    // Kept for the way back, so that "minimize" is always undone by "restore" and "blur" by
    // "focus".
    const bool goesHome = OneIn(2);
    Do(goesHome ? "minimize" : "blur");
    // The clock may jump while the game is away, forwards or back, so it can return to another
    // day.
    if (OneIn(4)) PassTime();
    Do(goesHome ? "restore" : "focus");
}

void Monkey::PassTime() {
    static constexpr const char* kShifts[] = {"+10m", "+3h", "+1d", "+1d", "+1d", "+9d", "-3h", "-1d"};
    Do(fmt::format("clock {}", PickFrom(kShifts)));
}

void Monkey::SwitchAds() {
    Do(OneIn(4) ? "ads off" : "ads on");
}

void Monkey::ShortWait() {
    // From 0.1 to 1.5 seconds in tenths.
    Do(fmt::format("wait {}", static_cast<float>(1 + Below(15)) / 10));
}

void Monkey::LongWait() {
    // Mostly 3 to 10 seconds, but one time in five anything from 3 to 62.
    Do(fmt::format("wait {}", 3 + Below(OneIn(5) ? 60 : 8)));
}

void Monkey::AnswerSheet() {
    if (Overlay::Inst().OpenSheet() == SheetKind::Billing) {
        // Mostly cancelled, since the first purchase ends the ads for good.
        Do(fmt::format("purchase {}", OneIn(5) ? Below(4) : 2));
    } else if (Overlay::Inst().IsCountingDown()) {
        // Three ads in four are watched to the end.
        Do(OneIn(4) ? "ad skip" : "ad finish");
    } else {
        // Other sheets are answered by random taps, which sooner or later hit one of their
        // buttons.
        TapAnywhere();
    }
}

}  // namespace lune::play
