#pragma once

#include <vector>

#include "ui/framework/ui.h"

namespace lune {

/// Slides the hole mode's explanations in and out: the rules once ever, and the goal before every challenge.
/// It is opened with [isChallenge] and closes by itself.
class QZVUIHoleGuide : public QZVUI {
    REFLECTED(QZVUIHoleGuide, QZVUI);

public:
    /// Shows the next page, or closes after the last.
    void Next();

protected:
    void OnOpen(const ArgList& args) override;
    void OnClose() override;

private:
    Task CoShowPage();

    Ref<Node> mBoard;
    std::vector<Ref<Node>> mGuidePage;
    std::vector<Ref<Node>> mShowList;
    int mShowIndex = -1;
};

}  // namespace lune
