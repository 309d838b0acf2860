#pragma once

#include <string_view>
#include <vector>

#include "ui/framework/ui.h"

namespace lune {

class GameAdsVideo;
class Label;
class Skeleton;
class StoreBanner;
class UIRoot;
class Widget;
struct AnswerData;
struct DressData;

/// Celebrates a finished level, shows what it paid and leads on to the next. The diamonds are in the wallet before
/// it opens: it only announces them.
class QZVUISettlement : public QZVUI {
    REFLECTED(QZVUISettlement, QZVUI);

public:
    void OnNextBtnClick();
    void OnSpecialLevelBtnClick();
    void OnShareNextBtnClick();
    void OnCloseBtnClick();
    void OnFacebookShare(bool isSucess);

    /// Tosses the panel in, and then its title and buttons.
    Task CoPlayConnAni(Ref<Node> go);

protected:
    void OnInit() override;
    void OnUnInit() override;
    /// Takes [level id, diamonds earned, whether this was the first pass].
    void OnOpen(const ArgList& args) override;
    void OnClose() override;

private:
    // What the board shows: ui_settlement_view.cpp.
    void FrameForCamera();
    void SetDress();
    void ChangeDress(const DressData& data);
    void UpdateView();
    void ShowButterflyRewards(const AnswerData& level, int diamonds);
    void ShowPlainRewards(const AnswerData& level, int diamonds);
    /// Lays the panel out with or without the band of the line under the title.
    void LayOutHeadingBand(bool hasBand);
    void ShowCookMedal();
    void UpdateBtnText(std::string_view style);
    void UpdateShareNextBtn(bool isChapterLastLevel, bool isFirstPass);
    Task CoPlayAni();
    Task CoPlayCookPointAni(bool isShowMedal);

    // Moving on: ui_settlement.cpp.
    bool IsChapterEnd() const;
    /// Whether this pass is the one that earns the chapter's reward.
    bool FinishesChapter() const { return mIsFirstPass && IsChapterEnd(); }
    int NextLevel() const;
    void Collect();
    Task CoPlayDiamondCollectAni();
    void callbackDiamondBoundAnimEnd();
    void Leave();
    void GoToNextLevel();

    int mLevelId = 0;
    int mDiamond = 0;
    int mShareDiamond = 0;
    bool mIsFirstPass = false;
    bool mPlaySpecialLevel = false;
    bool mIsPlayingDiamondBoundsAnim = false;

    Ref<StoreBanner> mStoreBanner;
    Ref<GameAdsVideo> mVideo;
    Ref<UIRoot> mUIRoot;
    Ref<Node> mContentObj, mCloseBtn, mNextBtn, mShareNextBtn, mSpecialLevelItem, mSpecialLevelBtn;
    Ref<Node> mTitleObj, mNormalTitleObj, mSpecialTitleObj;
    Ref<Node> mNormalObj, mNormalLine2Obj, mSpecialObj, mCookPointObj, mDiamondBoundsObj, mEffectTrans;
    Ref<Label> mNormalLabel1, mNormalLabel2, mSpecialTitleLabel;
    Ref<Label> mBonusLabel, mBaseBonusLabel, mLevelBonusLabel, mCookPointLabel;
    Ref<Skeleton> mMotherAni, mCookMedalAni;
    Ref<Node> mGarlandObj, mPraiseObj;

    /// A part of the panel below the line under the title, and where the template puts it.
    struct PlaceBelowHeading {
        Ref<Node> node;
        Vec3 rest;
    };
    std::vector<PlaceBelowHeading> mBelowHeading;
    Ref<Widget> mFrame;
    Vec2 mFrameRestSize{};
    Vec3 mFrameRest{};
};

}  // namespace lune
