#pragma once

#include <string>
#include <vector>

#include "economy/dress/dress_data.h"
#include "ui/framework/ui.h"
#include "ui/guide/i_guide.h"
#include "ui/widgets/grid_helper.h"

namespace lune {

class Skeleton;
class Toggle;

/// The wardrobe: a drawer over the level, in which the player browses the dresses and picks those to wear.
class QZVUIDress : public QZVUI, public QZVIGuide {
    REFLECTED(QZVUIDress, QZVUI);

public:
    void OnSubjectToggle(const Ref<Toggle>& toggle, int subjectId);
    void OnDressTypeToggle(const Ref<Toggle>& toggle, int dressTpye, bool forceUpdate);
    void OnItemClick(Ref<Node> element);
    void OnCloseBtnClick() { Close(); }

    // Tutorial steps may point at this board, but it has nothing to do for them.
    void OnStartGuide(int /*guideId*/) override {}
    void OnNextStep(int /*stepId*/) override {}
    void OnStepFinish(int /*stepId*/) override {}
    void OnGuideFinish() override {}

protected:
    void OnInit() override;
    void OnUnInit() override;
    void OnOpen(const ArgList& args) override;
    void OnClose() override;

private:
    void BuildTabs(Node& window);
    void UpdateView();
    void UpdateTabBtn();
    static int GetSubjectDressTypeCount(int subjectId);
    static void LockStyle(const Ref<Node>& element, const DressData& data);
    static void ComingSoonStyle(const Ref<Node>& element);
    void ShowSelectFrame(const Ref<Node>& element);
    /// Also takes the frame off its element, with which it would otherwise be destroyed.
    void HideSelectFrame();

    void ChangeDress(const DressData& data);
    void SetMotherDress();
    void ChangeMotherDress(const DressData& data);

    Ref<Node> mItemTemplate;
    Ref<Node> mCloseBtn;
    Ref<Grid> mUIGrid;
    Ref<Node> mSelectFrame;
    Ref<Node> mMotherObj;
    Ref<Skeleton> mMotherAni;
    Ref<Node> mSubjectTable;
    QZVGridHelper mGridHelper;
    std::vector<Ref<Toggle>> mToggleList;  ///< The type tabs, then the subject tabs.
    std::vector<Ref<Toggle>> mSubjectToggle;
    std::vector<Ref<Node>> mDressTypeTrans;
    int mSubjectId = DressSubjectType::eTable;
    int mDressType = 1;
    std::string mCurrentSelectId;  ///< The dress last chosen here.
};

}  // namespace lune
