#pragma once

#include <map>
#include <string>
#include <vector>

#include "ui/framework/ui.h"

namespace lune {

class Label;
class TextInput;
class Toggle;
struct Experiment;

/// The developers' board: it shows and overrides the experiment groups, jumps to levels and pokes the services.
/// No button of the game leads here.
class QZVUITest : public QZVUI {
    REFLECTED(QZVUITest, QZVUI);

public:
    // Each stores the group typed into its row, or puts the current one back when there is no such group.
    void OnStoreUITestBtnClick();
    void OnVideoBtnClick();
    void OnChallengeLittleGameLevelTestClick();
    void OnShuffleTestBtnClick();
    void OnDishTestBtnClick();
    void OnHintAutoPassBtnClick();
    void OnCameraTestBtnClick();
    void OnWordLinkTestBtnClick();
    void OnMiddleTestBtnClick();

    /// Opens a level whose word has as many letters as the button's name says.
    void OnWordCountTestClick(Ref<Node> button);
    /// Scales the open level's tiles for one word length, relative to their size in the template.
    void OnLetterScaleBtnClick(Ref<Node> button);

    void OnFBLoginBtnClick();
    void OnTestFbEventBtnClick();
    void OnShowSdkVersionBtnClick();
    void OnPrepareAdsBtnClick();
    void UpdateAdsTestInfo();
    void UpdateCurrentVideoABTestFlag();
    void OnCloseBtnClick() { Close(); }

    // The cheats do nothing in a build that reaches players.
    void OnAddDiamondBtnClick() {}
    void OnUnlockLevelBtnClick() {}
    void OnClearAllDataBtnClick() {}
    void OnAutoTestBtnClick() {}
    void OnToggleChange() {}
    void OnTestAdsClick() {}
    void OnABTestBtnClick() {}
    void OnAdsTestBtnClick() {}
    void UpdateAdsTestLabel() {}
    void updateAutoTest() {}

protected:
    void OnInit() override;
    void OnUnInit() override;
    void OnOpen(const ArgList& args) override;

private:
    struct ButtonBinding {
        Ref<Node>& button;
        const char* path;
        ClickHandler handler;
    };

    std::vector<ButtonBinding> ButtonBindings();
    static void OverrideGroup(TextInput& input, const Experiment& experiment, int currentGroup);
    void ShowMiddleLayerSwitch();
    /// For the labels that a template may leave out.
    void SetTextIfPresent(std::string_view path, const std::string& text);

    Ref<TextInput> mLevelInput;
    Ref<TextInput> mWordLinkTestInput;
    Ref<TextInput> mCameraTestInput;
    Ref<TextInput> mTableclothTestInput;
    Ref<TextInput> mStoreUITestInput;
    Ref<TextInput> mVideoTestInput;
    Ref<TextInput> mChallengeLittleGameInput;
    Ref<TextInput> mShuffleTestIuput;
    Ref<TextInput> mDishTestInput;
    Ref<TextInput> mHintAutoPassInput;
    Ref<Label> mmiddlelayertestLb;
    Ref<Node> mAddDiamondBtn;
    Ref<Node> mUnlockLevelBtn;
    Ref<Node> mCloseBtn;
    Ref<Node> mFBLoginBtn;
    Ref<Node> mClearAllDataBtn;
    Ref<Node> mAutoTestBtn;
    Ref<Toggle> mRechargeToggle;
    std::vector<std::string> mAdsNameList;  ///< The ad networks that have a row of their own: none at present.
    std::map<int, Vec3> mOriginalScaleDic;  ///< By word length.
};

}  // namespace lune
