/*
 * Invites the player to a challenge in one of the modes listed in a table. OnOpen fills the board
 * from the mode's row and records that the level has invited. A yes looks the same row up again
 * and opens the board it names.
 */
#include "modes/boards/ui_challenge_find_mode.h"

#include <algorithm>

#include "core/tools.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture_widget.h"
#include "modes/little_game_model.h"
#include "ui/widgets/comm_animation.h"

namespace lune {
namespace {

struct Invitation {
    ModeType mode;
    const char* name;
    const char* texture;
    const char* board;
};

// A mode needs a row here before this board can be opened for it.
constexpr Invitation kInvitations[] = {
    {ModeType::eFindMode, "Find Mode", "Textures/SelectMode/FindMode", "FindMode"},
    {ModeType::eHoleMode, "Word Hole", "Textures/SelectMode/WordHole", "HoleMode"},
};

// Returns null for a mode without a row, so callers have to check.
const Invitation* FindInvitation(ModeType mode) {
    const auto found = std::find_if(std::begin(kInvitations), std::end(kInvitations),
                                    [mode](const Invitation& invitation) { return invitation.mode == mode; });
    return found == std::end(kInvitations) ? nullptr : found;
}

}  // namespace

REGISTER_CLASS(QZVUIChallengeFindMode) {
    FIELD(mBoard);
    FIELD(mIcon);
    FIELD(mName);
    METHOD(OnYesBtnClick);
    METHOD(OnNoBtnClick);
    METHOD(OnCloseBtnClick);
}

void QZVUIChallengeFindMode::OnOpen(const ArgList& args) {
    const int levelId = args.Get<int>(0);
    mMode = args.Get<ModeType>(1);

    const Invitation* invitation = FindInvitation(mMode);
    // The lines below read through the pointer, so an unlisted mode must not get past here.
    QZVTools::Assert(invitation != nullptr);
    mIcon->LoadTexture(invitation->texture);
    mName->SetText(invitation->name);

    // A level invites once, whatever the answer.
    QZVLittleGameModel::Inst().SaveIsChallenge(levelId, true);
    QZVCommAnimation::CommAppearanceAni(mBoard);
}

void QZVUIChallengeFindMode::OnYesBtnClick() {
    Close();
    // The challenge submode is passed on, so the board opens as a challenge.
    if (const Invitation* invitation = FindInvitation(mMode)) Open(invitation->board, {SubModeType::eChallenge});
}

}  // namespace lune
