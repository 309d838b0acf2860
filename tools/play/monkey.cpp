#include "play/monkey.h"

#include <algorithm>

#include "core/storage/sqlite.h"
#include "core/storage/sqlite_data.h"
#include "engine/base/clock.h"
#include "engine/base/text.h"
#include "engine/collision/box_collider.h"
#include "engine/input/input_target.h"
#include "levels/catalogue/level_model.h"
#include "levels/play/level_manager.h"
#include "platform/sheets/overlay.h"
#include "play/gestures.h"
#include "play/nodes.h"
#include "play/session.h"
#include "ui/framework/ui_manager.h"

namespace lune::play {
namespace {

const Vec2 kHalfScreen(380, 680);

bool IsScreenEmpty() {
    const auto coversNothing = [](const Ref<QZVUI>& board) {
        return board->mUIName == "Message" || board->mUIName == "Quit" || board->mUIName == "Guide";
    };
    return !Boards().IsAnyLoading() && std::ranges::all_of(Boards().OpenBoards(), coversNothing);
}

}  // namespace

void Monkey::Patience::Watch(bool wrong) {
    if (!wrong) return mWrongSince.reset();
    if (!mWrongSince) mWrongSince = Time::Elapsed();
    if (Time::Elapsed() - *mWrongSince >= mSeconds) throw CommandError(mComplaint);
}

void Monkey::Act() {
    struct Habit {
        int weight;
        void (Monkey::*act)();
    };
    static constexpr Habit kHabits[] = {{34, &Monkey::Tap},       {6, &Monkey::DoubleTap}, {4, &Monkey::TapAnywhere},
                                        {7, &Monkey::Drag},       {22, &Monkey::Trace},    {1, &Monkey::Back},
                                        {2, &Monkey::LookAway},   {1, &Monkey::PassTime},  {1, &Monkey::SwitchAds},
                                        {20, &Monkey::ShortWait}, {2, &Monkey::LongWait}};

    if (Overlay::Inst().CurrentSheet()) {
        OneIn(5) ? LookAway() : AnswerSheet();
    } else if (Boards().IsOpen("Quit")) {
        // Any other touch might confirm it.
        Do(OneIn(4) ? "wait 1" : "try tap Quit/BtnNo");
    } else {
        int roll = Below(100);
        const auto habit = std::ranges::find_if(kHabits, [&](const Habit& h) { return (roll -= h.weight) < 0; });
        (this->*habit->act)();
    }
    Check();
}

void Monkey::Do(const std::string& command) {
    mHistory.push_back(command);
    mSession.Execute(command);
}

void Monkey::Check() {
    if (QZVSqliteData::shared().getSqlite().OnTrans()) throw CommandError("a transaction was left open");
    mInputOff.Watch(!Boards().IsUIInputEnabled());
    mEmptyScreen.Watch(IsScreenEmpty());
}

std::optional<Vec2> Monkey::PickTarget() {
    std::vector<Node*> nodes;
    for (const BoxCollider* collider : BoxCollider::AllRunning()) {
        if (collider->Owner().Get<InputTarget>()) nodes.push_back(&collider->Owner());
    }
    std::optional<Vec2> point;
    while (!point && !nodes.empty()) {
        const auto tried = nodes.begin() + Below(static_cast<int>(nodes.size()));
        point = TouchPoint(**tried);
        nodes.erase(tried);
    }
    mNothingToTouch.Watch(!point);
    return point ? std::optional(glm::round(ToUiUnits(*point))) : std::nullopt;
}

Vec2 Monkey::PickPoint(Vec2 reach) {
    const int x = Below(2 * static_cast<int>(reach.x));
    return Vec2(x, Below(2 * static_cast<int>(reach.y))) - reach;
}

void Monkey::TapAt(Vec2 point) {
    Do(fmt::format("press {} {}", point.x, point.y));
    Do("release");
}

void Monkey::Tap() {
    if (const auto point = PickTarget()) TapAt(*point);
    if (!OneIn(3)) Do("wait 0.3");
}

void Monkey::DoubleTap() {
    const auto first = PickTarget();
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
    Vec2 point = OneIn(2) ? anywhere : PickTarget().value_or(anywhere);
    Do(fmt::format("press {} {}", point.x, point.y));
    for (int legs = 1 + Below(8); legs > 0; --legs) {
        point += PickPoint({160, 160});
        Do(fmt::format("move {} {}", point.x, point.y));
    }
    if (OneIn(10)) LookAway();
    Do("release");
}

void Monkey::Trace() {
    if (!Boards().IsTopUI("Level") && !Boards().IsTopUI("Guide")) return Tap();
    const AnswerData& level = QZVLevelModel::Inst().GetLevel(QZVLevelManager::Inst().mCurrentLevelId);
    std::string word = PickFrom(OneIn(4) ? level.UnCommAnswerList : level.AnswerList);
    if (OneIn(5)) std::ranges::reverse(word);
    Do(word.empty() || OneIn(6) ? "try solve" : "try trace " + word);
}

void Monkey::Back() {
    Do("back");
}

void Monkey::LookAway() {
    const bool goesHome = OneIn(2);
    Do(goesHome ? "minimize" : "blur");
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
    Do(fmt::format("wait {}", static_cast<float>(1 + Below(15)) / 10));
}

void Monkey::LongWait() {
    Do(fmt::format("wait {}", 3 + Below(OneIn(5) ? 60 : 8)));
}

void Monkey::AnswerSheet() {
    if (Overlay::Inst().OpenSheet() == SheetKind::Billing) {
        // Mostly cancelled, since the first purchase ends the ads for good.
        Do(fmt::format("purchase {}", OneIn(5) ? Below(4) : 2));
    } else if (Overlay::Inst().IsCountingDown()) {
        Do(OneIn(4) ? "ad skip" : "ad finish");
    } else {
        TapAnywhere();
    }
}

}  // namespace lune::play
