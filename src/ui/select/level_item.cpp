/*
 * Fills a row of the level list with one level's state and opens that level on a click. Refresh
 * looks the level up, works out whether it is solved and whether the player has got far enough to
 * play it, and passes this on to the texts, the type mark and the play button. OnItemClick relies
 * on the id that the last Refresh stored.
 */
#include "ui/select/level_item.h"

#include "engine/widgets/controls/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "levels/catalogue/level_model.h"
#include "levels/screen/color_def.h"
#include "ui/framework/ui_manager.h"

namespace lune {
namespace {

/// The sprites that tell a level's type.
struct TypeLook {
    const char* mark;
    const char* playButton;
};

TypeLook LookOf(QZVLevelType type) {
    switch (type) {
        case QZVLevelType::eButterfly: return {"LevelDragonfly", "PlayIconOrange"};
        case QZVLevelType::eLimitTime: return {"LevelTime", "PlayIconOrangeRed"};
        case QZVLevelType::eLimitStep: return {"LevelStep", "PlayIconYellow"};
        default: return {"", "PlayIcon"};
    }
}

/// A butterfly level may be skipped, so the level after it opens together with it.
bool IsReached(const AnswerData& level) {
    // A level without a predecessor is open from the start.
    if (level.PreLevel <= 0) return true;
    const QZVLevelModel& levels = QZVLevelModel::Inst();
    const AnswerData& previous = levels.GetLevel(level.PreLevel);
    // Say level 12 follows butterfly level 11, which follows level 10: finishing 10 then opens
    // both 11 and 12.
    return previous.IsButterfly() ? levels.IsLevelFinished(previous.PreLevel) : levels.ReadFinishLevel() >= previous.Id;
}

}  // namespace

REGISTER_CLASS(LevelItem) {
    FIELD(mSpeciallevelSprite);
    FIELD(mLevelLabel);
    FIELD(mLevelNumLabel);
    FIELD(mSpecialLabel);
    FIELD(mStateLabel);
    FIELD(mHeartObject);
    FIELD(mPlayBtn);
    METHOD(OnItemClick);
}

void LevelItem::Refresh(int levelId) {
    mLevelId = levelId;
    const AnswerData& level = QZVLevelModel::Inst().GetLevel(levelId);
    const bool isSolved = QZVLevelModel::Inst().IsLevelFinished(levelId);
    const bool isOpen = isSolved || IsReached(level);

    mLevelNumLabel->SetText(level.IsButterfly() ? "" : std::to_string(level.ShowLevelId));
    mStateLabel->SetText(isSolved ? "Solved" : "Not solved");
    mHeartObject->SetActive(isSolved);
    _RefreshSpecialSprite(level, isSolved);
    _RefreshPlayButton(level, isSolved);

    mPlayBtn->SetInteractive(isOpen);
    for (const Ref<Label>& label : {mLevelLabel, mLevelNumLabel, mStateLabel}) {
        label->SetColor(isOpen ? QZVColorDef::ColorBrown1 : QZVColorDef::ColorBrown2);
    }
}

void LevelItem::_RefreshSpecialSprite(const AnswerData& level, bool isSolved) {
    // A butterfly level keeps its type's mark once solved; the other types use theirs only until
    // then.
    mSpeciallevelSprite->SetSpriteName(level.IsButterfly() || !isSolved ? LookOf(level.LevelType).mark : "");
    mSpecialLabel->Owner().SetActive(level.IsButterfly());
}

void LevelItem::_RefreshPlayButton(const AnswerData& level, bool isSolved) {
    // Once solved, a time level changes from PlayIconOrangeRed to PlayIcon, which eNormal gets
    // from the default case.
    mPlayBtn->SetNormalSprite(LookOf(isSolved ? QZVLevelType::eNormal : level.LevelType).playButton);
}

void LevelItem::OnItemClick() {
    // The id is 0 until the first Refresh, and a click does nothing until then.
    if (mLevelId > 0) Boards().OpenUI("Level", {mLevelId});
}

}  // namespace lune
