#pragma once

#include <string>

#include "ui/framework/ui.h"

namespace lune {

class Label;
class Sprite;

/// A toast. Opens with the text and, if wanted, a delay in seconds.
class QZVUIMessage : public QZVUI {
    REFLECTED(QZVUIMessage, QZVUI);

public:
    /// Replaces the toast on the screen, if there is one.
    static void QuickMsg(const std::string& msg);

protected:
    void OnInit() override;
    void OnOpen(const ArgList& args) override;
    void OnClose() override { StopAllTasks(); }

private:
    Task CoShow(ArgList args);

    Ref<Label> mMsgLabel;
    Ref<Sprite> mBgSprite;
};

}  // namespace lune
