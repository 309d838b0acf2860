/*
 * Fills one chapter's card from the level model and plays its finishing and unlocking animations.
 * Refresh works out whether the chapter is open and finished, and Show draws that state. Both
 * animation tasks call Refresh after their animations, so the card ends up matching the model.
 */
#include "ui/select/category_item.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/animation/skeleton.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "levels/catalogue/level_model.h"
#include "levels/screen/color_def.h"
#include "ui/framework/ui_manager.h"

namespace lune {
namespace {

constexpr float kRestBetweenAnimations = 0.1f;
constexpr float kLockedPictureAlpha = 0.55f;
/// A catalogue with more chapters than pictures begins them again.
constexpr int kChapterPictures = 54;

/// Shows the skeleton for the length of one animation.
Task ShowOnce(Ref<Skeleton> skeleton, const char* animation) {
    skeleton->Owner().SetActive(true);
    skeleton->Play(0, animation, false);
    while (skeleton->IsPlaying(0)) co_await NextFrame();
    skeleton->Owner().SetActive(false);
}

}  // namespace

REGISTER_CLASS(CategoryItem) {
    FIELD(mCookPointLabel);
    FIELD(mNameLabel);
    FIELD(mDescLabel);
    FIELD(mPicture);
    FIELD(mLockNode);
    FIELD(mHeartNode);
    FIELD(mMedalNode);
    FIELD(mPlayBtn);
    FIELD(mHeartAnimation);
    FIELD(mMedalAnimation);
    METHOD(OnPlayBtnClick);
}

int CategoryItem::ReachedCategory() {
    const QZVLevelModel& levels = QZVLevelModel::Inst();
    // With 500 levels all finished the next would be 501, so the cap keeps the lookup on the last
    // level.
    return levels.getLevelCategory(std::min(levels.GetTotalLevelCount(), levels.ReadFinishLevel() + 1));
}

void CategoryItem::Refresh(int categoryId) {
    const QZVLevelModel& levels = QZVLevelModel::Inst();
    mCategoryId = categoryId;
    // A chapter is open once the player's next level lies in it or in a later one.
    Show(categoryId, ReachedCategory() >= categoryId,
         levels.ReadFinishLevel() >= levels.GetCategoryMaxLevel(categoryId));
}

void CategoryItem::Show(int categoryId, bool isOpen, bool isFinished) {
    _ShowBaseInfo(categoryId);
    mHeartNode->SetActive(isFinished);
    mMedalNode->SetActive(isFinished);

    const Color ink = isOpen ? QZVColorDef::ColorBrown1 : QZVColorDef::ColorBrown2;
    mNameLabel->SetColor(ink);
    mDescLabel->SetColor(ink);
    mPlayBtn->SetInteractive(isOpen);
    mLockNode->SetActive(!isOpen);
    mPicture->SetAlpha(isOpen ? 1 : kLockedPictureAlpha);
}

void CategoryItem::_ShowBaseInfo(int categoryId) {
    const QZVLevelModel& levels = QZVLevelModel::Inst();
    const LevelCategoryData& chapter = levels.GetCategoryData(categoryId);
    mCookPointLabel->SetText(std::to_string(levels.GetMaxCategoryCookPoint(categoryId)));
    mNameLabel->SetText(chapter.Desc);
    mDescLabel->SetText(fmt::format("{0} bamboos max", chapter.MaxAlphabet));
    // Chapters count from 1: chapter 54 shows picture 54, and chapter 55 shows picture 1 again.
    mPicture->SetSpriteName(fmt::format("chapter_{0}", (categoryId - 1) % kChapterPictures + 1));
}

Task CategoryItem::CoPlayFinishAnimation(int categoryId) {
    co_await ShowOnce(mHeartAnimation, "AX");
    // ShowOnce has just hidden the skeleton, and the still heart takes its place.
    mHeartNode->SetActive(true);
    co_await Seconds(kRestBetweenAnimations);

    co_await ShowOnce(mMedalAnimation, "XZDH");
    mMedalNode->SetActive(true);
    co_await NextFrame();
    // Sets heart and medal again from the model, so they stay only if it counts the chapter as
    // finished.
    Refresh(categoryId);
}

Task CategoryItem::CoPlayUnlockAnimation(int categoryId) {
    UnfinishStyle(categoryId);
    co_await ShowOnce(mHeartAnimation, "ANT");
    // The card keeps its earlier look until the animation is over.
    Refresh(categoryId);
    co_await Seconds(kRestBetweenAnimations);
}

void CategoryItem::OnPlayBtnClick() {
    Boards().CloseUI("SelectCategory");
    // The id is stored by Refresh, not by Show, so a card must have been refreshed before its
    // button is used.
    Boards().OpenUI("SelectLevel", {mCategoryId});
}

}  // namespace lune
