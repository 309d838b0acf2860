#pragma once

#include <cstdint>
#include <vector>

#include "ui/framework/ui.h"
#include "ui/widgets/grid_helper.h"

namespace lune {

/// Ranks the player's friends by level, with a button to send each of them diamonds.
class QZVUIFriendList : public QZVUI {
    REFLECTED(QZVUIFriendList, QZVUI);

public:
    void OnInviteBtnClick();
    void OnSendDiamondClick(std::int64_t friendId, const Ref<Node>& button);
    void OnCloseBtnClick();

protected:
    void OnInit() override;
    void OnUnInit() override;
    void OnOpen(const ArgList& args) override;
    void OnClose() override;
    void OnUpdate() override;

private:
    /// A row whose picture has not been downloaded yet.
    struct WaitingPic {
        std::int64_t userId = 0;
        Ref<Node> showItem;
    };

    /// Both lists are in rank order.
    void OnFetchRankEnd(const std::vector<std::int64_t>& idList, const std::vector<int>& rankList);
    void UpdateItemAtIndex(int index, std::int64_t friendId, int level);
    void UnbindSendButtons();
    void ClearRows();
    static bool TryShowPicture(const WaitingPic& waiting);

    Ref<Node> mCloseBtn;
    Ref<Node> mInviteBtn;
    Ref<Grid> mGrid;
    QZVGridHelper mHelper;
    Ref<Node> mItemTemplate;
    Ref<Node> mEmptyNote;
    std::vector<WaitingPic> mWaitingList;
    std::vector<Ref<Node>> mSendBtnList;
};

}  // namespace lune
