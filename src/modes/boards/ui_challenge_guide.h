#pragma once

#include "ui/framework/ui.h"

namespace lune {

/// The banner that slides through as a find challenge starts. It takes no touches and closes by itself.
class QZVUIChallengeGuide : public QZVUI {
    REFLECTED(QZVUIChallengeGuide, QZVUI);

protected:
    void OnOpen(const ArgList& /*args*/) override { StartTask(CoSlideThrough()); }

private:
    Task CoSlideThrough();

    Ref<Node> mBoard;
};

}  // namespace lune
