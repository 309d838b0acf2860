/*
 * Each touch toggles the cupboard's face and the clue inside together, leaving the board's state
 * alone, and both clues get the same id and index.
 */
#include "modes/escape/room/clue_embed.h"

namespace lune {

REGISTER_CLASS(ClueEmbed) {
    FIELD(mClueInside);
}

void ClueEmbed::Init(int id, int index) {
    ClueSwitch::Init(id, index);
    mClueInside->Init(id, index);
}

void ClueEmbed::OnClueClick() {
    mCanEnter = !mCanEnter;
    if (mCanEnter) {
        Exit();
    } else {
        Enter();
    }
}

void ClueEmbed::ShowInside(bool isOpen) {
    ShowFace(isOpen);
    mClueInside->Owner().SetActive(isOpen);
}

}  // namespace lune
