#pragma once

#include <string>

#include "core/mono.h"

namespace lune {

class Label;
class QZVUIFindMode;
class Sprite;

/// One word button of the find mode.
class WordItem : public QZVMono {
    REFLECTED(WordItem, QZVMono);

public:
    void Setup(const Ref<QZVUIFindMode>& modeCtrl, int idx);
    int GetIndex() const { return mIndex; }
    /// It is shown, and read back, in capitals.
    void SetWord(const std::string& word);
    const std::string& GetWord() const;
    void SetActive(bool isActive) { Owner().SetActive(isActive); }

    void OnAnswerRight() { Tint({0, 1, 0}); }
    void OnAnswerWrong() { Tint({1, 0, 0}); }
    void ResetColor() { Tint({1, 1, 1}); }
    void TestColor() { Tint({1, 1, 0}); }

private:
    void OnItemClick();
    void Tint(const Color& color);

    Ref<Label> mWordLabel;
    Ref<Sprite> mItemBg;
    Ref<QZVUIFindMode> mModeCtrl;
    int mIndex = 0;
};

}  // namespace lune
