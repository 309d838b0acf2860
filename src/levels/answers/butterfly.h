#pragma once

#include "core/mono.h"

namespace lune {

class Label;
class Sprite;

/// Lies on one cell of the answer that the butterfly walks along, and may show the butterfly or a hinted letter.
class Butterfly : public QZVMono {
    REFLECTED(Butterfly, QZVMono);

public:
    void Init();
    /// Makes the piece fit for the pool.
    void Clear();

    void Show() { Owner().SetActive(true); }
    void Hide() { Owner().SetActive(false); }
    void ShowButterfly() { mButterfly->SetActive(true); }
    void HideButterfly() { mButterfly->SetActive(false); }
    void ShowHint(char letter, bool withAnimation);
    void HideHint() { mHintNode->SetActive(false); }
    void BlinkFrame();

private:
    Task CoPopHint();

    Ref<Node> mButterfly;
    Ref<Node> mHintNode;
    Ref<Label> mLetterLabel;
    Ref<Sprite> mFrame;
    Ref<Sprite> mHintFrame;
};

}  // namespace lune
