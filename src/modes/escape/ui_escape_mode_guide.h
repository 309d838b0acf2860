#pragma once

#include <array>
#include <string>
#include <string_view>

#include "ui/framework/ui.h"

namespace lune {

class Label;
class TextureWidget;

enum class EMGuideType { eContent, eWaitPlayerEvent, eGuideClick };

/// One step of the escape guide.
struct EMGuideStep {
    EMGuideType Type;
    std::string_view Param;  ///< The text to show, or the event to wait for.
};

/// Walks the player through the first room. The opening door ends it, whichever step it is at.
class QZVUIEscapeModeGuide : public QZVUI {
    REFLECTED(QZVUIEscapeModeGuide, QZVUI);

public:
    void StartGuide();
    void NextStep();
    void OnScreenClick();

protected:
    void OnOpen(const ArgList& args) override;
    void OnClose() override;

private:
    static constexpr std::array<EMGuideStep, 9> mStepList{{
        {EMGuideType::eContent, "Hey there,Smart Pants! Get ready to challenge your brain!"},
        {EMGuideType::eContent, "Let's see how many riddles you can solve and how many doors you can unlock."},
        {EMGuideType::eWaitPlayerEvent, "PictureZoomIn"},
        {EMGuideType::eContent, "Is TIBBO the password?"},
        {EMGuideType::eWaitPlayerEvent, "PictureZoomOut"},
        {EMGuideType::eGuideClick, ""},
        {EMGuideType::eWaitPlayerEvent, "KeyboardOpen"},
        {EMGuideType::eContent, "Let's try T-I-B-B-O."},
        {EMGuideType::eWaitPlayerEvent, "DoorOpen"},
    }};

    bool IsPastLastStep() const { return mCurrentStep >= std::ssize(mStepList); }
    const EMGuideStep& CurrentStep() const { return At(mStepList, mCurrentStep); }
    void ShowStep();
    void Hollow();
    void RemoveHollow();
    void OnWaitPlayerEvent(const std::string& param);
    Task CoSlideOut();

    Ref<Node> mMaskNode;
    Ref<Node> mContentNode;
    Ref<Label> mContentLabel;
    Ref<TextureWidget> mBgTexture;
    Ref<Node> mHandNode;
    int mCurrentStep = 0;
    bool mCanClickScreen = true;
};

}  // namespace lune
