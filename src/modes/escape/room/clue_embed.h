#pragma once

#include "modes/escape/room/clue_switch.h"

namespace lune {

/// A cupboard: it opens and shuts in place, whatever else is open, and holds another clue.
class ClueEmbed : public ClueSwitch {
    REFLECTED(ClueEmbed, ClueSwitch);

public:
    void Init(int id, int index) override;
    void OnClueClick() override;
    const Ref<Clue>& Inside() const { return mClueInside; }

protected:
    void Enter() override { ShowInside(true); }
    void Exit() override { ShowInside(false); }
    void ShowInside(bool isOpen);

    Ref<Clue> mClueInside;
};

}  // namespace lune
