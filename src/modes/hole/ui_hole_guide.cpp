#include "modes/hole/ui_hole_guide.h"

#include "core/event.h"
#include "engine/tween/tween.h"
#include "modes/hole/word_hole_model.h"

namespace lune {
namespace {

constexpr int kRulesPage = 0;
constexpr int kChallengePage = 1;

constexpr Vec3 kPageAside{-900, 0, 0};
constexpr float kPageSlideSeconds = 0.5f;
constexpr float kPageRest = 1.5f;
constexpr float kRestBetweenPages = 0.1f;

}  // namespace

REGISTER_CLASS(QZVUIHoleGuide) {
    FIELD(mBoard);
    FIELD(mGuidePage);
}

void QZVUIHoleGuide::OnOpen(const ArgList& args) {
    mShowList.clear();
    mBoard->SetLocalPosition(kPageAside);
    if (QZVWordHoleModel& model = QZVWordHoleModel::Inst(); !model.ReadIsGuideFinish()) {
        model.SaveIsGuideFinish(true);
        mShowList.push_back(At(mGuidePage, kRulesPage));
    }
    if (args.Get<bool>(0)) mShowList.push_back(At(mGuidePage, kChallengePage));
    mShowIndex = -1;
    Next();
}

void QZVUIHoleGuide::OnClose() {
    StopAllTasks();
    for (const Ref<Node>& page : mGuidePage) page->SetActive(false);
    QZVEvent::HoleGuideFinish.Raise();
}

void QZVUIHoleGuide::Next() {
    if (mShowIndex + 1 >= std::ssize(mShowList)) {
        Close();
        return;
    }
    if (mShowIndex >= 0) At(mShowList, mShowIndex)->SetActive(false);
    At(mShowList, ++mShowIndex)->SetActive(true);
    StartTask(CoShowPage());
}

Task QZVUIHoleGuide::CoShowPage() {
    Tween::Move(mBoard, kPageSlideSeconds, Vec3(0));
    co_await Seconds(kPageSlideSeconds + kPageRest);
    Tween::Move(mBoard, kPageSlideSeconds, kPageAside);
    co_await Seconds(kPageSlideSeconds + kRestBetweenPages);
    Next();
}

}  // namespace lune
