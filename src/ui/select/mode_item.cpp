/*
 * Shows one side mode as locked, open or used up for today, and starts it on a click. The board
 * that lists the modes calls Setup to hand itself over, then Refresh to match the widgets to the
 * player's progress and today's entry count. A click tests both conditions anew instead of reading
 * them off the widgets.
 */
#include "ui/select/mode_item.h"

#include <fmt/core.h>

#include "engine/base/text.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture_widget.h"
#include "levels/catalogue/level_model.h"
#include "modes/escape/escape_mode_model.h"
#include "modes/escape/ui_escape_mode.h"
#include "modes/little_game_model.h"
#include "ui/select/ui_select_mode.h"

namespace lune {
namespace {

/// Null for what is no mode.
const char* BoardOfMode(ModeType type) {
    switch (type) {
        case ModeType::eFindMode: return "FindMode";
        case ModeType::eHoleMode: return "HoleMode";
        case ModeType::eCleanMode: return "RoadClean";
        case ModeType::eEscapeMode: return "EscapeMode";
        default: return nullptr;
    }
}

}  // namespace

REGISTER_CLASS(ModeItem) {
    ENUM_FIELD(mType, "None Find Hole Clean Escape");
    FIELD(mLockMask);
    FIELD(mTomorrowObject);
    FIELD(mTitleObject);
    FIELD(mBgTexture);
    FIELD(mIcon);
    FIELD(mUnlockDescLabel);
    FIELD(mLimitCountLabel);
    METHOD(OnItemClick);
}

// Must come before any click, because OnItemClick does nothing without the board.
void ModeItem::Setup(const Ref<QZVUISelectMode>& board) {
    mModeCtrl = board;
    const int unlockLevel = QZVLittleGameModel::Inst().GetUnlockLevel(mType);
    mUnlockDescLabel->SetText(ReplaceAll("Complete level ## to unlock", "##", std::to_string(unlockLevel)));
}

bool ModeItem::IsUnlock() const {
    const QZVLevelModel& levels = QZVLevelModel::Inst();
    const AnswerData* finished = levels.GetAnswerData(levels.ReadFinishLevel());
    // With no data for the last finished level the mode stays locked. The number compared is the
    // one shown to the player, not the level's id.
    return finished && finished->ShowLevelId >= QZVLittleGameModel::Inst().GetUnlockLevel(mType);
}

bool ModeItem::HasEntriesLeft() const {
    QZVLittleGameModel& modes = QZVLittleGameModel::Inst();
    return modes.ReadEnterCountToday(mType) < modes.GetLimitCount(mType);
}

void ModeItem::Refresh() {
    const bool hasEntries = HasEntriesLeft();
    mLockMask->SetActive(!IsUnlock());
    mTomorrowObject->SetActive(!hasEntries);
    mTitleObject->SetActive(hasEntries);

    const Shader shader = FindShader(hasEntries ? "Unlit/Transparent Colored" : "Unlit/Transparent ColoredGray");
    mIcon->SetShader(shader);
    mBgTexture->SetShader(shader);

    QZVLittleGameModel& modes = QZVLittleGameModel::Inst();
    mLimitCountLabel->SetText(fmt::format("({0}/{1})", modes.ReadEnterCountToday(mType), modes.GetLimitCount(mType)));
    // The count is hidden on a locked mode too, even if entries are left.
    mLimitCountLabel->Owner().SetActive(IsUnlock() && hasEntries);
}

void ModeItem::OnItemClick() {
    if (!mModeCtrl || !IsUnlock() || !HasEntriesLeft()) return;
    mModeCtrl->Close();

    const QZVEscapeModeModel& riddles = QZVEscapeModeModel::Inst();
    // With 20 riddles and a stored escape level of 21, nothing is left to play, so the player gets
    // the announcement and no entry is spent.
    if (mType == ModeType::eEscapeMode && riddles.GetLevelCount() < riddles.ReadEscapeLevel()) {
        QZVUIEscapeMode::AnnounceAllSolved();
        return;
    }

    const char* board = BoardOfMode(mType);
    if (!board) return;
    QZVUI::Open(board, {SubModeType::eNormal});
    // Counted after every early return, so a refused click or a type without a board costs no
    // entry.
    QZVLittleGameModel::Inst().IncEnterCountToday(mType);
}

}  // namespace lune
