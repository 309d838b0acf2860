#pragma once

#include <string>

#include "engine/render/material.h"
#include "engine/widgets/pivot.h"
#include "ui/framework/ui.h"

namespace lune {

class BoxCollider;
class Label;
class TextureWidget;
struct StepData;

/// The tutorial's overlay: it darkens the screen but for holes over what the step is about, and shows the step's text
/// and button. QZVGuideManager drives it.
class QZVUIGuide : public QZVUI {
    REFLECTED(QZVUIGuide, QZVUI);

public:
    virtual void OnNextStep(int step);
    void OnStepFinish();
    void OnGuideFinish() { Close(); }
    void OnOkBtnClick();

    /// Cuts a round hole over the widget at that path of that board.
    void RawSetCycleHollow(const std::string& orgUIName, const std::string& orgHollows);
    /// Cuts holes over one or two nodes of that board, their paths joined by "|". A node gives its size by a widget, by
    /// a data recorder that holds "w,h", or by a collider. `pivot` tells where a recorded box hangs on its node.
    void RawSetRectangleHollow(const std::string& orgUIName, const std::string& orgHollows, Pivot pivot);

protected:
    void OnInit() override;
    void OnUnInit() override { DelOnClickWithAnimation(mOkBtn); }
    void OnOpen(const ArgList& args) override;
    void OnClose() override;

private:
    const StepData& Step() const;
    void ShowButton(const StepData& step);
    void ShowText(const StepData& step);
    void ClearStep();

    void SetCycleHollow();
    void SetRectangleHollow();
    /// Puts the mask on the background, and returns it.
    MaterialPtr UseMask(std::string_view path);

    int mGuideId = 0;
    int mStep = -1;
    Ref<TextureWidget> mBgTexture;
    Ref<Node> mContentObj;
    Ref<Node> mOkBtn;
    Ref<Label> mOkBtnText;
    Ref<Label> mContentLabel;
    Ref<TextureWidget> mContentBg;
    Ref<Node> mOkBtnWidgetObj;
    Ref<BoxCollider> mBgCollider;
    Ref<Node> mHand;
};

}  // namespace lune
