#pragma once

#include "modes/mode_type.h"
#include "ui/framework/ui.h"

namespace lune {

class Label;
class TextureWidget;

/// Invites the player from a word level to a find or hole challenge. It is opened with [level id, ModeType].
class QZVUIChallengeFindMode : public QZVUI {
    REFLECTED(QZVUIChallengeFindMode, QZVUI);

public:
    void OnYesBtnClick();
    void OnNoBtnClick() { Close(); }
    void OnCloseBtnClick() { Close(); }

protected:
    void OnOpen(const ArgList& args) override;

private:
    Ref<Node> mBoard;
    Ref<TextureWidget> mIcon;
    Ref<Label> mName;
    ModeType mMode = ModeType::eNone;
};

}  // namespace lune
