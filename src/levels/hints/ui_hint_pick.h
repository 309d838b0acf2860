#pragma once

#include <string>
#include <vector>

#include "levels/answers/answer_rows.h"
#include "ui/framework/ui.h"

namespace lune {

/// Lets the player choose an empty letter cell and buy its letter. Opens with the level's AnswerRows, and borrows
/// their empty cells for as long as it is open.
class QZVUIHintPick : public QZVUI {
    REFLECTED(QZVUIHintPick, QZVUI);

public:
    void NextPage();
    void OnLetterSlotClick(const Ref<Node>& go);
    void OnConfirmBtnClick();
    void OnCancelBtnClick() { Close(); }

protected:
    void OnOpen(const ArgList& args) override;
    void OnClose() override { ResetLetterSlot(); }

private:
    void ShowPage();
    void MoveLetterSlot();
    void ResetLetterSlot();
    /// "word,index", or nothing for a cell of no row.
    std::string FindSlotWord(const Ref<Node>& slot) const;

    Ref<Node> mSelectFrame;
    std::vector<Ref<Node>> mPageList;
    int mCurPage = 0;
    AnswerRows mAnswers;
    std::string mSelectWord;
};

}  // namespace lune
