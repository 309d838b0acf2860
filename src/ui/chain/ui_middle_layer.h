#pragma once

#include "ui/chain/middle_status_model.h"
#include "ui/framework/ui.h"

namespace lune {

class Label;
class Skeleton;

/// The backdrop of the boards that are due at start-up or between two levels. It opens each when the one before has
/// closed, and then leads on. Opens with [MiddleLayerTrigger, the level just played].
class QZVUIMiddleLayer : public QZVUI {
    REFLECTED(QZVUIMiddleLayer, QZVUI);

public:
    void SetLevel(int levelId) { mLevel = levelId; }

protected:
    void OnInit() override;
    void OnOpen(const ArgList& args) override;
    void OnClose() override;

private:
    void OnCloseBoardInMiddleLayer() { showBoard(); }
    void showBoard();
    void EnterNextLevel();

    void OnDiamondChange(int preNum, int curNum);
    void UpdateDiamond(bool needAction);
    Task UpdateDiamondAction();

    MiddleLayerTrigger mTrigger = MiddleLayerTrigger::eNextButtonClick;
    int mLevel = 1;
    Ref<Label> mDiamondLabel;
    Ref<Node> mDiamondBtn;
    Ref<Skeleton> mDiamondLightAni;
    Ref<Node> mDiamondSpriteTrans;
    TaskHandle mDiamondAniCo;
    int mCurChangeDiamondNum = 0;
    int mTargetChangeDiamondNum = 0;
};

}  // namespace lune
