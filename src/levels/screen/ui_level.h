#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "levels/logic/draw_state.h"
#include "ui/framework/ui.h"
#include "ui/guide/i_guide.h"

namespace lune {

class DiamondNode;
class HintButton;
class Label;
class PickupButton;
class ProgressBar;
class QZVLevelAnimation;
class QZVLevelBase;
class Skeleton;
class Sprite;
class TextureWidget;
struct DressData;

/// The screen on which every word level is played. It knows no word rules: it hosts the logic of the level's type,
/// and runs the buttons, offers and decorations around the dish.
///
/// Each section below is implemented in the file that it names.
class QZVUILevel : public QZVUI, public QZVIGuide {
    REFLECTED(QZVUILevel, QZVUI);

public:
    // The level on the board: ui_level.cpp.

    /// Moves on to another level without closing.
    void Reset(int levelId);
    void AttachLogic(int levelId);
    void DetachLogic();
    /// Empty while the board is closed.
    const Ref<QZVLevelBase>& Logic() const { return mLevelLogic; }
    /// Where every flying diamond lands, in the world.
    Vec3 GetDiamondPosition() const;

    void OnStartGuide(int guideId) override;
    void OnNextStep(int stepId) override;
    void OnStepFinish(int stepId) override;
    void OnGuideFinish() override;
    void ChangeState(DrawState state);

    // Buttons: ui_level_buttons.cpp.

    /// The bonus and more-luck buttons stay clickable.
    void EnableBtns(bool isEnable);
    /// These refresh a button's style and price...
    void UpdateHintBtn(bool withAni);
    void UpdatePickBtn(bool withAni);
    /// ...and these its price alone.
    void UpdateHintDiamond(bool withAni);
    void UpdatePickDiamond(bool withAni);
    void PlayDressJumpAni();

    void OnTipsClick();
    void OnReorderBtnClick();
    void OnPickBtnClick();
    void OnBackBtnClick();
    void OnExtraBtnClick();
    void OnQuestBtnClick();
    void OnSkipBtnClick();
    void OnDressBtnClick();
    void OnBonusBtnClick() { Open("PremiumScene"); }
    void OnVipBtnClick() { Open("Vip"); }
    void OnMoreLuckBtnClick() { Open("MoreLuck"); }
    void OnTestBtnClick() { Open("Test"); }

    // Mail and friends have no button on this platform.
    void OnMailBtnClick() {}
    void OnSocialBtnClick() {}
    void updateSocialBtn() {}

    // Offers and status beside the dish: ui_level_offers.cpp.

    static Task UpdateDiamondAction(Ref<Skeleton> lightAni, Ref<Label> label, std::string text);

    // The extra-word jar: ui_level_jar.cpp.

    void ClearBottleAni();
    /// Shows a full jar's reward flying to the counter. The diamonds must be in the wallet already.
    void PlayExtraRewardAni();
    /// Shows for a moment how full the jar is.
    Task CoPlayExtraContentAni();

    // Decorations: ui_level_dress.cpp.

    void InitDress();
    void ChangeDress(const DressData& data);
    /// Picks the backdrop that suits a table cloth; a negative number stands for the one in use.
    void ChangeTestSkin(int tableclothNum);
    /// An empty path takes the cloth away.
    void ChangeTablecloth(const std::string& texPath);
    void ChangeTableOrn(const std::string& spriteName);
    void ChangeSpineDress(const DressData& data);
    void ChangeAlphabet(const DressData& data);
    /// The mother is not on this board.
    void ChangeMotherDress(const DressData& /*data*/) {}

    Ref<QZVLevelAnimation> mLevelAnimation;
    Ref<Node> mPickBtn;
    Ref<Node> mExtraBtn;

protected:
    void OnInit() override;
    void OnUnInit() override;
    /// Takes [level id].
    void OnOpen(const ArgList& args) override;
    void OnClose() override;
    void OnUpdate() override;

private:
    void InitLevel();
    void AnchorColumns();
    void BeginLevel(int levelId);
    void PassSignGate(float guideDelay);
    void Listen(bool listen);
    void SheduleTime();
    void OnSignFinish();
    void OnExitLevel();
    void OnPressHome();
    void OnGetFocusEvent() { mIsGameFocus = true; }
    void OnFacebookLogin(bool isSuccess);
    bool IsDressGuide() const;

    void BindButtons();
    void UnbindButtons();
    void OnWatchAdsBtnClick() { Open("WatchAds"); }
    void OnGiftBtnClick();
    void OnHintDiscountBtnClick();
    void OnPremiumItemUpdate();
    void OnHidePickButton();
    static void EnableButton(const Ref<Node>& button, bool isEnable);
    void RepositionButtons();
    void ForgetPrices();

    void FindOffers();
    void UpdateAdsBtn();
    void OnUpdateRewardVideoStatus();
    void OnRechargeSuccess();
    void TryStartHintDisTimer();
    void HintLeftTimeCountDown();
    void UpdateVipInfo();
    void OnVipCoinChange(int preLv, int curLv, int preCoin, int curCoin);
    void OnProgressAniFinish() { UpdateVipInfo(); }
    void PlayVipNumJumpAni();
    void ResetVipNum();
    void UpdateMoreLuckGift();
    void OnUpdateMoreLuckGift() { UpdateMoreLuckGift(); }

    void FindJar();
    Task CoShowExtraContent(bool isFinish);
    Task CoHideExtraContent();
    Task CoPlayExtraRewardAni();

    void FindDecorations();

    int mLevelId = 0;
    int mGuideId = 0;  ///< 0 when no tutorial runs.
    bool mCanBtnClick = true;
    bool mIsGameFocus = true;
    Ref<QZVLevelBase> mLevelLogic;
    Ref<DiamondNode> mDiamondNodeCtrl;
    Ref<Label> mTitleLabel;

    Ref<HintButton> mHintBtnCtrl;
    Ref<PickupButton> mPickBtnCtrl;
    Ref<Node> mBonusBtn, mSkipBtn, mDressBtn, mWatchAdsBtn, mGiftBtn, mMoreLuckBtn, mHintDiscountBtn, mVipBtn;

    Ref<Label> mHintDisLeftTimeLabel;
    Ref<Sprite> mHintTimeBg;
    std::int64_t mHintDiscountStartTime = 0;
    Ref<Node> mVipNode, mVipBtnLabelBg;
    Ref<ProgressBar> mVipProgress;
    Ref<Label> mVipBtnLabel;
    Vec3 mVipLabelOrgPos{0};

    Ref<Node> mExtraContentObj, mExtraDiamond, mExtraContentLight;
    Ref<Label> mExtraRewardCount, mExtraWordProgress;
    Ref<Skeleton> mBottleAni;
    bool mPlayExtraAni = false;  ///< The jar's pop-up is being held open.

    Ref<TextureWidget> mTableclothTex;
    Ref<Sprite> mTableOrnSprite;
    Ref<Skeleton> mTibboGirlUpperAni, mTibboBoyUpperAni;
    /// From "subject_type" to the slot that carries the item; a bowl has two, "first|second".
    std::map<std::string, std::string> mGirlSlotMap, mBoySlotMap;
    std::vector<Ref<Sprite>> mWordSpriteList;
};

}  // namespace lune
