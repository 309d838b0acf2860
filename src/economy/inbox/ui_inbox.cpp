/*
 * Lists the waiting gifts, one row each, and lets the player collect them singly or all at once.
 * OnOpen copies the model's list into mDataList, and each row's button records its index in that
 * copy. A single collect flies a diamond to the counter and leaves the payment to the effect's
 * callback, while collecting all pays directly and closes the board.
 */
#include "economy/inbox/ui_inbox.h"

#include <fmt/format.h>

#include "core/data_recorder.h"
#include "economy/diamond_flight.h"
#include "engine/base/text.h"
#include "engine/widgets/controls/layout.h"
#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/label.h"
#include "ui/framework/ui_manager.h"
#include "ui/widgets/comm_animation.h"

namespace lune {
namespace {

constexpr Vec2 kRowSize{500, 130};

std::string RowText(const QZVInboxItemData& item) {
    switch (item.type) {
        case QZVInboxType::eInviteReward:
            return fmt::format("You have {0} friends now.\nHere is your rewards and bonus!", item.param);
        case QZVInboxType::eFriendSend: {
            std::vector<std::string> pieces = Split(item.param, '-');
            // Makes both pieces exist, whatever the text holds, and drops the id: "guest-5-17"
            // reads "guest give you 5 diamonds!".
            pieces.resize(2);
            return fmt::format("{0} give you {1} diamonds!", pieces[0], pieces[1]);
        }
    }
    return {};
}

}  // namespace

REGISTER_CLASS(QZVUIInbox) {
    METHOD(OnCloseBtnClick);
    METHOD(OnCollectBtnClick);
    METHOD(OnCollectSingleBtnClick);
}

void QZVUIInbox::OnInit() {
    mCloseBtn = BindButton("Board/CloseBtn", "OnCloseBtnClick");
    mCollectBtn = BindButton("Board/CollectBtn", "OnCollectBtnClick");
    mGrid = QZVGetChild<Grid>("Board/ScrollView/Grid");
    mItemTemplate = QZVGetChild("Board/ItemTemplate");
    const auto onCentred = [this](int page) { CenterOnChilFinished(page); };
    mHelper.Init(mGrid, mItemTemplate, {}, onCentred, {0, 0}, 1, 1, kRowSize);
}

void QZVUIInbox::OnUnInit() {
    DelOnClickWithAnimation(mCloseBtn);
    DelOnClickWithAnimation(mCollectBtn);
    mHelper.UnInit();
}

void QZVUIInbox::OnOpen(const ArgList& args) {
    // A copy, which does not shrink when a gift is collected. After row 0 is gone, the button of
    // row 2 still finds its gift at index 2.
    mDataList = QZVInboxModel::Inst().getAllInboxData();
    ClearRows();
    for (int index = 0; index < std::ssize(mDataList); ++index) AddRow(index);
    mGrid->Owner().GetInParents<ScrollView>()->JumpTo(0);
    QZVUIChainBoard::OnOpen(args);
}

void QZVUIInbox::OnClose() {
    ClearRows();
    mDataList.clear();
    QZVUIChainBoard::OnClose();
}

void QZVUIInbox::AddRow(int index) {
    const QZVInboxItemData& item = mDataList[index];
    const Ref<Node> row = mHelper.AddElement();
    const Ref<Node> button = row->Require("BtnCollect");
    AddOnClickWithAnimation(button, "OnCollectSingleBtnClick", {button});
    button->GetOrAdd<QZVDataRecorder>()->mData = std::to_string(index);
    row->Require<Label>("LabelContent")->SetText(RowText(item));

    // The two panels are alternatives. Rewards of 20 and 10 fill both labels of "Reward2", while 5
    // and 0 show just the 5 in "Reward1".
    const bool hasBonus = item.reward2 != 0;
    row->Require("Reward1")->SetActive(!hasBonus);
    row->Require("Reward2")->SetActive(hasBonus);
    const Ref<Node> reward = row->Require(hasBonus ? "Reward2" : "Reward1");
    reward->Require<Label>("LabelReward")->SetText(std::to_string(item.reward1));
    if (hasBonus) reward->Require<Label>("LabelBonus")->SetText(std::to_string(item.reward2));
}

void QZVUIInbox::ClearRows() {
    for (int i = 0; i < mHelper.GetElementCount(); ++i) {
        // The handlers come off while the buttons can still be reached through the helper.
        DelOnClickWithAnimation(mHelper.GetElement(i)->Require("BtnCollect"));
    }
    mHelper.ClearAllPage();
}

void QZVUIInbox::OnCollectSingleBtnClick(Ref<Node> button) {
    const Ref<Node> row = button->Parent();
    const int inboxNo = At(mDataList, ParseInt(button->Get<QZVDataRecorder>()->mData)).no;
    // Taken off at once, so that a second click cannot start another flight for the same gift.
    DelOnClickWithAnimation(button);

    const Ref<Node> diamond = row->Require("Diamond");
    const Vec3 counter = Boards().GetUI("MiddleLayer")->QZVGetChild("Diamond/DiamondSprite")->Position();
    // The effect starts from the row's diamond, so it must be set up before the row is removed.
    // The callback captures just the number and not the board, so it does not depend on the board
    // staying open. If the gift has been collected with all the others by then, the model no
    // longer finds the number and pays nothing.
    QZVCommAnimation::CollectEffect(diamond, diamond->Position(), counter, kQuickFlight.seconds, kQuickFlight.bend,
                                    [inboxNo] { QZVInboxModel::Inst().getInboxReward(inboxNo); });
    mHelper.RemoveElementByObject(row);
    mGrid->Owner().GetInParents<ScrollView>()->NoteContentChanged();
}

void QZVUIInbox::OnCollectBtnClick() {
    QZVInboxModel::Inst().getInboxAllReward();
    Close();
}

}  // namespace lune
