#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/mono.h"

namespace lune {

class Grid;
class InputItem;
class KeyboardButton;
class QZVUIEscapeMode;

/// The pop-up on which a password is typed: a slot for each of its letters, and keys with those letters among decoys.
/// Filling the last slot raises EscapeModeRoundResult.
class Keyboard : public QZVMono {
    REFLECTED(Keyboard, QZVMono);

public:
    /// As many as the template has.
    static constexpr int kKeyCount = 15;

    /// Whether Init can set that upper-case answer up on a grid of that size.
    static bool Fits(std::string_view answer, long row, long col);

    void Setup(const Ref<QZVUIEscapeMode>& modeCtrl) { mModeCtrl = modeCtrl; }
    /// Neither of these shows or hides the keyboard.
    void Init(const std::string& answer, int row, int col);
    void Clear();

    /// Flies out, and later back to that world position.
    void Appear(Vec3 senderPosition);
    void HideAtOnce();

    void SetPlayerInput(const std::string& letter);
    /// Sells the removal of a decoy.
    void OnBoomBtnClick();
    /// Sells a faint letter in the first slot without one. It still has to be typed.
    void OnHintBtnClick();
    void OnDeleteBtnClick();
    void OnCloseBtnClick();

protected:
    void OnCreate() override { HideAtOnce(); }

private:
    /// `count` distinct random letters that are not in `ignoreString`.
    static std::string GetLetterList(std::string_view ignoreString, int count);

    void InitInput(int letterCount);
    void InitKeyboard(const std::string& answer, int row, int col);
    void MoveCursorTo(int index);
    void Disappear();
    bool CheckAnswer() const;
    void AnswerRight() { StartTask("CoAnswerRight", CoAnswerRight()); }
    void AnswerWrong() { StartTask(CoAnswerWrong()); }
    Task CoAppear();
    Task CoAnswerRight();
    Task CoAnswerWrong();

    Ref<Grid> mInputLayout;
    Ref<Grid> mKeyboardLayout;
    Ref<Node> mRemoveBtnNode;
    Ref<Node> mHintBtnNode;
    Ref<Node> mDeleteBtnNode;
    Ref<Node> mPassLight;
    std::vector<Ref<InputItem>> mInputItemList;
    std::vector<Ref<KeyboardButton>> mButtonList;
    /// The decoys that are left.
    std::vector<Ref<KeyboardButton>> mConfuseBtnList;
    int mCurrentInputIndex = 0;
    Vec3 mHidePosition{0};
    std::string mAnswer;
    bool mCanClick = true;
    Ref<QZVUIEscapeMode> mModeCtrl;
};

}  // namespace lune
