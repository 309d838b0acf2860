#pragma once

#include <string>
#include <vector>

#include "core/game/module.h"
#include "engine/base/singleton.h"

namespace lune {

enum class QZVInboxType { eInviteReward = 0, eFriendSend = 1 };

/// A gift of diamonds that waits in the inbox.
struct QZVInboxItemData {
    int no = 0;  ///< Given by the inbox; identifies the item within one run only.
    QZVInboxType type = QZVInboxType::eInviteReward;
    int reward1 = 0;
    int reward2 = 0;    ///< Bonus diamonds.
    std::string param;  ///< The number of friends, or "sender-diamonds-id".
};

/// Keeps and stores the gifts that wait to be collected.
class QZVInboxModel : public QZVIModule, public Singleton<QZVInboxModel> {
public:
    Task OnInit() override;
    void OnUnInit() override { mInboxItemList.clear(); }

    void addInboxItem(QZVInboxItemData data, bool isForceSave);
    void saveAllData() const;
    std::vector<QZVInboxItemData> getAllInboxData() const { return mInboxItemList; }
    bool isRewardExist() const { return !mInboxItemList.empty(); }

    /// Credits and removes one item; does nothing when it is gone already.
    void getInboxReward(int inboxNo);
    void getInboxAllReward();
    void removeItem(int itemNo);
    void removeAllItem();

    std::vector<QZVInboxItemData> mInboxItemList;

private:
    void initData();

    int mInboxNo = 0;
};

}  // namespace lune
