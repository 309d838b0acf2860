/*
 * Builds a queue of the pages due at opening and plays them one by one. Next shows a page and
 * starts a banner task, and the end of that task calls Next again until the queue runs out and the
 * view closes.
 */
#include "modes/hole/ui_hole_guide.h"

#include "core/event.h"
#include "modes/boards/guide_banner.h"
#include "modes/hole/word_hole_model.h"

namespace lune {
namespace {

constexpr int kRulesPage = 0;
constexpr int kChallengePage = 1;

}  // namespace

REGISTER_CLASS(QZVUIHoleGuide) {
    FIELD(mBoard);
    FIELD(mGuidePage);
}

void QZVUIHoleGuide::OnOpen(const ArgList& args) {
    mShowList.clear();
    mBoard->SetLocalPosition(kBannerOffLeft);
    if (QZVWordHoleModel& model = QZVWordHoleModel::Inst(); !model.ReadIsGuideFinish()) {
        // Saved before the page is shown, so closing midway still counts as having seen the rules.
        model.SaveIsGuideFinish(true);
        mShowList.push_back(At(mGuidePage, kRulesPage));
    }
    if (args.Get<bool>(0)) mShowList.push_back(At(mGuidePage, kChallengePage));
    // Next advances before it shows, so -1 leads to page 0; an empty queue closes at once.
    mShowIndex = -1;
    Next();
}

void QZVUIHoleGuide::OnClose() {
    // A banner still waiting must not call Next on a closed view.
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
    co_await ShowGuideBanner(mBoard, kBannerOffLeft);
    Next();
}

}  // namespace lune
