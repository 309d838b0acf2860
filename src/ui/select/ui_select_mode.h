/*
 * Declares the board that holds the side mode entries and redraws them on opening or when
 * RefreshItems is called.
 */
#pragma once

#include <vector>

#include "ui/framework/ui.h"

namespace lune {

class ModeItem;

/// The list of side modes.
class QZVUISelectMode : public QZVUI {
    REFLECTED(QZVUISelectMode, QZVUI);

public:
    void RefreshItems();
    void OnCloseBtnClick() { Close(); }

protected:
    void OnInit() override;
    void OnOpen(const ArgList& args) override;

private:
    Ref<Node> mBoard;
    std::vector<Ref<ModeItem>> mItemList;
};

}  // namespace lune
