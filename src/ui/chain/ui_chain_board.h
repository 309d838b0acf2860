#pragma once

#include "ui/framework/ui.h"

namespace lune {

/// A board of the chain between levels: it pops in as a whole, and lets the next one come when it closes.
class QZVUIChainBoard : public QZVUI {
    REFLECTED(QZVUIChainBoard, QZVUI);

protected:
    void OnOpen(const ArgList& args) override;
    void OnClose() override;
};

}  // namespace lune
