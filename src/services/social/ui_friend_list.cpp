/*
 * Opening the board subscribes to the rank answer and then asks the SDK helper for the ranking.
 * The answer rebuilds the rows, and each row joins two lists: one of pictures still to be shown,
 * which `OnUpdate` polls, and one of send buttons, whose handlers are taken off before the rows
 * go. Gifts are noted in the social model at the click and saved when the board closes or another
 * answer arrives.
 */
#include "services/social/ui_friend_list.h"

#include <fmt/core.h>

#include "core/bridge/sdk_helper.h"
#include "core/event.h"
#include "core/helper.h"
#include "core/tools.h"
#include "engine/base/files.h"
#include "engine/reflect/class_info.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/layout.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture_widget.h"
#include "services/social/fb_helper.h"
#include "services/social/social_model.h"
#include "ui/widgets/comm_animation.h"

namespace lune {
namespace {

constexpr Vec2 kRowSize{500, 100};
constexpr int kMedalRanks = 3;
constexpr int kPictureSide = 128;

}  // namespace

REGISTER_CLASS(QZVUIFriendList) {
    FIELD(mEmptyNote);
    METHOD(OnInviteBtnClick);
    METHOD(OnSendDiamondClick);
    METHOD(OnCloseBtnClick);
}

void QZVUIFriendList::OnInit() {
    mCloseBtn = BindButton("Board/CloseBtn", "OnCloseBtnClick");
    mInviteBtn = BindButton("Board/InviteBtn", "OnInviteBtnClick");
    mGrid = QZVGetChild<Grid>("Board/ScrollView/Grid");
    mItemTemplate = QZVGetChild("Board/ItemTemplate");
    mHelper.Init(mGrid, mItemTemplate, {}, {}, {0, 0}, 1, 1, kRowSize);
}

void QZVUIFriendList::OnUnInit() {
    DelOnClickWithAnimation(mCloseBtn);
    DelOnClickWithAnimation(mInviteBtn);
    mHelper.UnInit();
}

void QZVUIFriendList::OnOpen(const ArgList& /*args*/) {
    QZVCommAnimation::CommAppearanceAni(GetNode());
    // Subscribed before the fetch, so that an answer given at once is not missed.
    QZVEvent::FetchRankEnd.Add(this, &Self::OnFetchRankEnd);
    QZVSdkHelper::Inst().FetchRank();
}

void QZVUIFriendList::OnClose() {
    QZVEvent::FetchRankEnd.Remove(this, &Self::OnFetchRankEnd);
    UnbindSendButtons();
    QZVSocialModel::Inst().saveSendDiamondTime();
}

void QZVUIFriendList::OnUpdate() {
    // A row leaves the list once its picture is set. A missing file, or one that fails to load,
    // keeps its row here to be tried again on the next update.
    std::erase_if(mWaitingList, TryShowPicture);
}

void QZVUIFriendList::OnInviteBtnClick() {
    Open("InviteReward");
    QZVSocialModel::Inst().invite();
}

void QZVUIFriendList::OnSendDiamondClick(std::int64_t friendId, const Ref<Node>& button) {
    // The same test set the button's state when the row was built. Asking again at the click keeps
    // a second gift from going out before the interval has passed.
    if (!QZVSocialModel::Inst().isSendDiamondEnble(friendId)) return;
    QZVSocialModel::Inst().sendFriendDiamond(friendId);
    button->Get<Button>()->SetInteractive(false);
}

void QZVUIFriendList::OnCloseBtnClick() {
    // `OnClose` unbinds the send buttons too, for a close that does not come through this button.
    // After `ClearRows` it finds their list empty.
    ClearRows();
    Close();
}

void QZVUIFriendList::OnFetchRankEnd(const std::vector<std::int64_t>& idList, const std::vector<int>& rankList) {
    // A second answer replaces the rows, and must not make the model forget a gift that it has yet to save.
    QZVSocialModel& social = QZVSocialModel::Inst();
    social.saveSendDiamondTime();
    social.mIsOperSendDiamond = false;
    ClearRows();

    const int count = static_cast<int>(idList.size());
    mHelper.AddElement(count);
    mEmptyNote->SetActive(count == 0);
    QZVTools::Log("Add {0} user in rankList", count);
    // The row count comes from `idList` alone, so `rankList` must hold a level for each id.
    for (int index = 0; index < count; ++index) UpdateItemAtIndex(index, At(idList, index), At(rankList, index));
}

void QZVUIFriendList::UpdateItemAtIndex(int index, std::int64_t friendId, int level) {
    const Ref<Node> row = mHelper.GetElement(index);
    const int rank = index + 1;
    // Index 0 gives rank 1, which lights `RankIcon/Rank1` and hides the number. Index 3 gives rank
    // 4, which has no medal and shows its number.
    if (rank <= kMedalRanks) {
        row->Require(fmt::format("RankIcon/Rank{0}", rank))->SetActive(true);
        row->Require("LabelRank")->SetActive(false);
    } else {
        row->Require<Label>("LabelRank")->SetText(std::to_string(rank));
    }
    row->Require<Label>("LabelName")->SetText(FBHelper::getUserName(friendId));
    row->Require<Label>("LabelLevel")->SetText(fmt::format("Level {0}", level));
    mWaitingList.push_back({friendId, row});

    const QZVSocialModel& social = QZVSocialModel::Inst();
    // The list entry is what lets `UnbindSendButtons` find this button again and take off the
    // handler bound below.
    const Ref<Node> button = mSendBtnList.emplace_back(row->Require("SendBtn"));
    row->Require<Label>("SendBtn/Animation/LabelNum")->SetText(std::to_string(social.getSendFriendDiamondsCfg()));
    AddOnClickWithAnimation(button, "OnSendDiamondClick", {friendId, button});
    button->Get<Button>()->SetInteractive(social.isSendDiamondEnble(friendId));
    // The player's own row, if the ranking has one, offers no gift button.
    button->SetActive(friendId != QZVSdkHelper::Inst().FBGetUserId());
}

bool QZVUIFriendList::TryShowPicture(const WaitingPic& waiting) {
    const std::string file = FBHelper::getUserPic(waiting.userId);
    if (!Files::Exists(file)) return false;
    TexturePtr picture = QZVHelper::LoadImageIO(file, kPictureSide, kPictureSide);
    if (!picture) return false;

    const Ref<TextureWidget> head = waiting.showItem->Require<TextureWidget>("Head");
    head->SetTexture(std::move(picture));
    head->Owner().SetActive(true);
    return true;
}

void QZVUIFriendList::UnbindSendButtons() {
    for (const Ref<Node>& button : mSendBtnList) DelOnClickWithAnimation(button);
    mSendBtnList.clear();
}

// Unbinding comes first, while the buttons still belong to rows in the grid. The waiting list is
// emptied as well, or `OnUpdate` would go on setting pictures on rows that were cleared away. The
// empty note stays up until `OnFetchRankEnd` has a count to judge by.
void QZVUIFriendList::ClearRows() {
    UnbindSendButtons();
    mWaitingList.clear();
    mHelper.ClearAllPage();
    mEmptyNote->SetActive(true);
}

}  // namespace lune
