#pragma once

#include "ui/chain/ui_chain_board.h"

namespace lune {

class Table;

/// Announces newly won dresses, one after another. The wardrobe then opens on the subject of the first.
class QZVUIDressReward : public QZVUIChainBoard {
    REFLECTED(QZVUIDressReward, QZVUIChainBoard);

public:
    void OnCloseBtnClick() { Close(); }
    void OnComfirmBtnClick() { Close(); }

protected:
    void OnInit() override;
    void OnUnInit() override;
    void OnOpen(const ArgList& args) override;
    void OnClose() override;

private:
    void UpdateView();
    Task CoReveal();

    Ref<Node> mCloseBtn;
    Ref<Node> mComfirmBtn;
    Ref<Node> mItemTemplate;
    Ref<Table> mRewardTable;
    Ref<Node> mRewardTableTrans;
    Vec3 mRewardTableOrgPos{0};
};

}  // namespace lune
