#pragma once

#include <vector>

#include "economy/inbox/inbox_model.h"
#include "ui/chain/ui_chain_board.h"
#include "ui/widgets/grid_helper.h"

namespace lune {

/// Lists the gifts that wait in the inbox, to be collected one by one or all at once.
class QZVUIInbox : public QZVUIChainBoard {
    REFLECTED(QZVUIInbox, QZVUIChainBoard);

public:
    void OnCloseBtnClick() { Close(); }
    void OnCollectBtnClick();
    void OnCollectSingleBtnClick(Ref<Node> button);

protected:
    void OnInit() override;
    void OnUnInit() override;
    void OnOpen(const ArgList& args) override;
    void OnClose() override;

private:
    void AddRow(int index);
    void ClearRows();
    void CenterOnChilFinished(int /*page*/) {}

    Ref<Node> mCloseBtn;
    Ref<Node> mCollectBtn;
    Ref<Grid> mGrid;
    QZVGridHelper mHelper;
    Ref<Node> mItemTemplate;
    /// The items as they were at opening. Collected ones stay, so that each row's index stays right.
    std::vector<QZVInboxItemData> mDataList;
};

}  // namespace lune
