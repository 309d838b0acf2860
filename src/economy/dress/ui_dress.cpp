/*
 * Fills a grid with the dresses of one subject and type, and turns a click on a cell into a change
 * of dress or a hint on how to unlock it. The handlers of the two tab bars set mSubjectId or
 * mDressType and call UpdateView, which rebuilds the grid from QZVDressModel. Each cell carries
 * its dress id as its node name, by which OnItemClick finds the dress again. A change is announced
 * through ChangeDressEvent and saved in the model.
 */
#include "economy/dress/ui_dress.h"

#include <fmt/format.h>

#include "core/event.h"
#include "core/timer.h"
#include "economy/dress/dress_manager.h"
#include "economy/dress/dress_model.h"
#include "engine/animation/skeleton.h"
#include "engine/base/text.h"
#include "engine/widgets/controls/layout.h"
#include "engine/widgets/controls/toggle.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "levels/catalogue/level_model.h"
#include "levels/play/level_manager.h"
#include "ui/common/ui_message.h"

namespace lune {
namespace {

constexpr int kDressesPerLine = 4;
constexpr Vec2 kDressCell{133, 133};
constexpr float kAutoSelectDelay = 0.01f;

/// A level condition is stored as the level's id, but the player knows the level by the number that the level screen
/// shows, which skips the butterfly levels.
int ShownLevel(const DressData& data) {
    return QZVLevelModel::Inst().GetLevel(ParseInt(data.UnlockCondition)).ShowLevelId;
}

// A VIP condition of "3" reads "Vip 3". A level condition goes through ShownLevel, so a level with
// id 12 that is shown as 11 reads "Level 11". Other unlock types give an empty caption.
std::string UnlockCaption(const DressData& data) {
    switch (data.UnlockType) {
        case DressUnlockType::eLevel: return "Level " + std::to_string(ShownLevel(data));
        case DressUnlockType::eVip: return "Vip " + data.UnlockCondition;
        case DressUnlockType::eContinuousLogin: return fmt::format("last {0} days", data.UnlockCondition);
        default: return {};
    }
}

void ShowHowToUnlock(const DressData& data) {
    switch (data.UnlockType) {
        case DressUnlockType::eLevel:
            QZVUIMessage::QuickMsg(fmt::format("Pass level {0} to unlock", ShownLevel(data)));
            break;
        case DressUnlockType::eVip: QZVUI::Open("Recharge"); break;
        case DressUnlockType::eContinuousLogin:
            QZVUIMessage::QuickMsg(fmt::format("Log in for {0} days in a row to unlock", data.UnlockCondition));
            break;
        default: break;
    }
}

/// The tabs of a bar are its children "1", "2" and so on.
template <class Visit>
void ForEachTab(Node& bar, Visit visit) {
    // The child count is just an upper bound for the numbers: a child with another name adds one
    // lookup, and a number without a Toggle is skipped.
    for (int number = 1; number <= bar.ChildCount(); ++number) {
        if (const Ref<Toggle> toggle = bar.Find<Toggle>(std::to_string(number))) visit(toggle, number);
    }
}

}  // namespace

REGISTER_CLASS(QZVUIDress) {
    METHOD(OnCloseBtnClick);
    METHOD(OnStartGuide);
    METHOD(OnNextStep);
    METHOD(OnStepFinish);
    METHOD(OnGuideFinish);
}

void QZVUIDress::OnInit() {
    const Ref<Node> window = QZVGetChild("BottomAnchor/Window");
    mCloseBtn = BindButton("BottomAnchor/Window/CloseBtn", "OnCloseBtnClick");
    mItemTemplate = QZVGetChild(window, "ItemTemplate");
    mUIGrid = QZVGetChild<Grid>(window, "ScrollView/Grid");
    mSelectFrame = QZVGetChild(window, "SelectFrame");
    mMotherObj = QZVGetChild(window, "Mother");
    mMotherAni = QZVGetChild<Skeleton>(window, "Mother/Mother/Ani");
    mSubjectTable = QZVGetChild(window, "VToggles");
    mGridHelper.Init(mUIGrid, mItemTemplate, {this, &Self::OnItemClick}, {}, {0, 0}, 1, kDressesPerLine, kDressCell);
    BuildTabs(*window);
}

// The type tabs must be added first, because OnSubjectToggle takes mToggleList.front() for the tab
// of type 1. Entries are found by tab number minus one, which holds while the tabs are numbered
// without gaps.
void QZVUIDress::BuildTabs(Node& window) {
    ForEachTab(*window.Require("HToggles"), [this](const Ref<Toggle>& toggle, int type) {
        toggle->onChange.Add([this, toggle, type](bool) { OnDressTypeToggle(toggle, type, false); });
        mToggleList.push_back(toggle);
        mDressTypeTrans.push_back(toggle->GetNode());
    });
    ForEachTab(*mSubjectTable, [this](const Ref<Toggle>& toggle, int subject) {
        toggle->onChange.Add([this, toggle, subject](bool) { OnSubjectToggle(toggle, subject); });
        mToggleList.push_back(toggle);
        mSubjectToggle.push_back(toggle);
    });
}

void QZVUIDress::OnUnInit() {
    DelOnClickWithAnimation(mCloseBtn);
    // The handlers capture this board and a Ref to their own toggle, so they must not outlive it.
    for (const Ref<Toggle>& toggle : mToggleList) toggle->onChange.Clear();
    mToggleList.clear();
    mSubjectToggle.clear();
}

void QZVUIDress::OnOpen(const ArgList&) {
    UpdateView();
    // A locked VIP dress leads to the store, where the player may well win it.
    QZVEvent::VipLevelChangeEvent.Add(this, &Self::UpdateView);

    const DressData* won = QZVDressManager::Inst().GetDressAutoSelect();
    if (!won) return;
    // The tab is switched after OnOpen has returned. Tabs count from 1 and the vector from 0, so
    // subject 3 is entry 2. If that subject is already shown, OnSubjectToggle returns early and
    // the grid drawn above stays.
    QZVTimer::Inst().After(kAutoSelectDelay, [tab = At(mSubjectToggle, won->SubjectId - 1)] {
        tab->SetOn(true);
        QZVDressManager::Inst().ClearDressAutoSelect();
    });
}

void QZVUIDress::OnClose() {
    QZVEvent::VipLevelChangeEvent.Remove(this, &Self::UpdateView);
    HideSelectFrame();
    mGridHelper.ClearAllPage();
}

void QZVUIDress::OnSubjectToggle(const Ref<Toggle>& toggle, int subjectId) {
    if (!toggle->IsOn() || subjectId == mSubjectId) return;
    mSubjectId = subjectId;
    const bool isMother = subjectId == DressSubjectType::eMother;
    mMotherObj->SetActive(isMother);
    if (isMother) SetMotherDress();

    // Set before the tab is switched, so that the tab's own handler finds its type already current
    // and returns. Otherwise, coming from type 3, the grid would be built twice: once in that
    // handler and once below.
    mDressType = 1;
    mToggleList.front()->SetOn(true);
    UpdateView();
}

void QZVUIDress::OnDressTypeToggle(const Ref<Toggle>& toggle, int dressTpye, bool forceUpdate) {
    if (!forceUpdate && (!toggle->IsOn() || dressTpye == mDressType)) return;
    mDressType = dressTpye;
    UpdateView();
}

void QZVUIDress::UpdateView() {
    HideSelectFrame();
    mGridHelper.ClearAllPage();
    UpdateTabBtn();

    QZVDressModel& model = QZVDressModel::Inst();
    const DressList* dresses = model.GetDressDataList(mSubjectId, mDressType);
    // A subject and type without dresses leave the grid empty, with the tabs already updated.
    if (!dresses) return;
    const int current = model.ReadCurrentDress(mSubjectId, mDressType);
    for (const DressData* dress : *dresses) {
        const Ref<Node> element = mGridHelper.AddElement();
        element->SetName(dress->DressId);
        if (dress->Num == current) ShowSelectFrame(element);

        switch (dress->UnlockType) {
            case DressUnlockType::eNotOpen: ComingSoonStyle(element); break;
            case DressUnlockType::eLevel:
            case DressUnlockType::eVip:
            case DressUnlockType::eContinuousLogin:
                element->Require<Sprite>("Icon")->SetSpriteName(dress->DressId);
                // This read can itself unlock the dress for good, so merely drawing the grid
                // stores dresses whose condition has been met. LockStyle replaces the icon set
                // just above.
                if (!model.ReadDressUnlockState(dress->DressId)) LockStyle(element, *dress);
                break;
        }
    }
}

void QZVUIDress::UpdateTabBtn() {
    // The table's ornaments have no tab.
    const int shown = mSubjectId == DressSubjectType::eTable ? 1 : GetSubjectDressTypeCount(mSubjectId);
    // A subject 2 with three types shows tabs 1 to 3, the last with the icons "2_3_gray" and
    // "2_3_light". Further tabs are hidden and keep their old icons.
    for (int type = 1; type <= std::ssize(mDressTypeTrans); ++type) {
        const Ref<Node>& tab = mDressTypeTrans[type - 1];
        if (type <= shown) {
            const std::string icon = fmt::format("{}_{}", mSubjectId, type);
            tab->Require<Sprite>("Animation/Background/Icon")->SetSpriteName(icon + "_gray");
            tab->Require<Sprite>("Animation/Checkmark/Icon")->SetSpriteName(icon + "_light");
        }
        tab->SetActive(type <= shown);
    }
}

// The table of counts starts with subject 1 at entry 0. An id outside it gives 0, so that
// UpdateTabBtn shows no type tab for it.
int QZVUIDress::GetSubjectDressTypeCount(int subjectId) {
    return subjectId >= 1 && subjectId <= std::ssize(kDressTypeCounts) ? kDressTypeCounts[subjectId - 1] : 0;
}

void QZVUIDress::LockStyle(const Ref<Node>& element, const DressData& data) {
    element->Require("Lock")->SetActive(true);
    element->Require<Sprite>("Icon")->SetSpriteName(data.DressId + "_gray");
    element->Require<Label>("Lock/UnlockCondition")->SetText(UnlockCaption(data));
}

void QZVUIDress::ComingSoonStyle(const Ref<Node>& element) {
    element->Require("ComingSoon")->SetActive(true);
}

void QZVUIDress::ShowSelectFrame(const Ref<Node>& element) {
    SetParent(mSelectFrame, element, true);
    mSelectFrame->SetActive(true);
}

void QZVUIDress::HideSelectFrame() {
    mSelectFrame->SetActive(false);
    SetParent(mSelectFrame, GetNode(), true);
}

void QZVUIDress::OnItemClick(Ref<Node> element) {
    QZVDressModel& model = QZVDressModel::Inst();
    // Cells are named from catalogue entries in UpdateView, which is what lets the result be used
    // without a null check.
    const DressData& dress = *model.GetDressData(element->Name());
    if (!model.ReadDressUnlockState(dress.DressId)) {
        ShowHowToUnlock(dress);
    } else if (element->Require("ComingSoon")->IsActiveSelf()) {
        QZVUIMessage::QuickMsg("Coming soon!");
    } else if (dress.DressId != mCurrentSelectId) {
        // This id starts empty, so the first click on a dress that is already worn still goes
        // through ChangeDress. A second click on it does nothing.
        mCurrentSelectId = dress.DressId;
        ShowSelectFrame(element);
        ChangeDress(dress);
    }
}

void QZVUIDress::ChangeDress(const DressData& data) {
    // The event goes out before the save, so a handler should use the dress it is given: the model
    // may still hold the old choice. UpdateDressOrder must follow the save, or the order would
    // miss the new number.
    QZVEvent::ChangeDressEvent.Raise(data);
    QZVDressModel::Inst().SaveCurrentDress(data.SubjectId, data.DressType, data.Num);
    QZVDressModel::Inst().UpdateDressOrder();
    if (data.SubjectId == DressSubjectType::eMother) ChangeMotherDress(data);
}

void QZVUIDress::SetMotherDress() {
    for (const int type : {MotherDressType::eApron, MotherDressType::eCloth}) {
        // A locked choice gives null, and that part of the figure is then left as it is.
        if (const DressData* worn = QZVDressModel::Inst().GetWornDress(DressSubjectType::eMother, type)) {
            ChangeMotherDress(*worn);
        }
    }
}

void QZVUIDress::ChangeMotherDress(const DressData& data) {
    // The level manager does the dressing, but on the skeleton passed in, which here is the
    // board's own figure.
    QZVLevelManager::Inst().ChangeMotherDress(*mMotherAni, data);
}

}  // namespace lune
