#pragma once

#include <string>

#include "core/mono.h"

namespace lune {

class Label;

/// One slot of the password. It shows nothing, a faint hint letter, or the letter that was typed.
class InputItem : public QZVMono {
    REFLECTED(InputItem, QZVMono);

public:
    void Init() { Reset(); }
    /// Takes away what was typed. A hint letter stays.
    void Reset();
    /// Forgets the hint letter.
    void Clear() { mHintLetter.clear(); }
    /// Its animations start from and end at the place where it lies now.
    void RecordRestPosition() { mOriginalPosition = Owner().LocalPosition(); }

    bool CanHint() const { return mHintLetter.empty(); }
    void SetHint(const std::string& letter);
    const std::string& GetInput() const;
    void SetInput(const std::string& letter);

    void BlinkInputLine();
    void HideInputLine() { mInputLine->SetActive(false); }

    /// Shakes, and then loses its letter.
    void Wrong(Vec3 offset, float scale);
    void Right();

private:
    void ShowHintLetter();
    void Wobble(float seconds, Vec3 offset, float scale);
    void Rest();
    Task CoPlayInputAnimation();
    Task CoPlayWrongAnimation(Vec3 offset, float scale);
    Task CoPlayRightAnimation();

    Ref<Label> mLabel;
    Ref<Node> mInputLine;
    std::string mHintLetter;
    Vec3 mOriginalPosition{0};
    Vec3 mOriginalScale{1};
};

}  // namespace lune
