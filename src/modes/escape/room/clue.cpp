/*
 * A touch on a shut clue opens it if the board is idle, and the next touch shuts it, with the
 * board's state switching between eClue and eIdle to match. Opening moves the clue and its
 * ancestors below the EMRound to the end of their siblings, so that the mask lies over the room,
 * and the end of a zoom out puts them back. The zoom tasks and the text lookup are there for
 * derived clues to call.
 */
#include "modes/escape/room/clue.h"

#include "engine/base/text.h"
#include "engine/tween/tween.h"
#include "engine/widgets/label.h"
#include "modes/escape/escape_mode_model.h"
#include "modes/escape/room/em_round.h"
#include "modes/escape/ui_escape_mode.h"
#include "ui/framework/input_pause.h"

namespace lune {
namespace {

constexpr Vec3 kZoomLift{0, 0.12f, 0};
constexpr float kRestAfterZoom = 0.01f;

Task CoZoomClue(Ref<Node> node, Vec3 position, Vec3 scale, float seconds, const char* guideEvent) {
    // Lives in the coroutine's frame, so input stays off until the task ends, the short rest
    // included.
    const InputPause pause;
    Tween::MoveInWorld(node, seconds, position);
    Tween::Scale(node, seconds, scale);
    co_await Seconds(seconds + kRestAfterZoom);
    QZVEscapeModeModel::Inst().NotifyGuide(guideEvent);
}

}  // namespace

REGISTER_CLASS(Clue) {
    FIELD(mMaskNode);
    METHOD(OnClueClick);
}

void Clue::Init(int id, int index) {
    mUniqueId = id;
    mClueIndex = index;
}

void Clue::OnClueClick() {
    const Ref<QZVUIEscapeMode> board = Boards().GetUI<QZVUIEscapeMode>();
    // False here means that this clue is the open one. Shutting skips the state test, which would
    // refuse it while the state is eClue.
    if (!mCanEnter) {
        mCanEnter = true;
        Exit();
        board->ChangeState(EscapeModeState::eIdle);
    } else if (board->CanChangeStateTo(EscapeModeState::eClue)) {
        board->ChangeState(EscapeModeState::eClue);
        mCanEnter = false;
        Enter();
    }
}

void Clue::Enter() {
    BringToFrontOfRoom();
    mMaskNode->SetActive(true);
}

void Clue::BringToFrontOfRoom() {
    // A clue opened again before anything put it back would otherwise note its raised place as the
    // former one.
    ReturnToPlaceInRoom();
    for (Ref<Node> node = GetNode(); node->Parent() && !node->Get<EMRound>(); node = node->Parent()) {
        mFormerPlaces.emplace_back(node, node->SiblingIndex());
        node->SetSiblingIndex(node->Parent()->ChildCount() - 1);
    }
}

void Clue::ReturnToPlaceInRoom() {
    // Left at the end, a clue that has been looked at would stay drawn over what stands nearer, and over furniture
    // that moves across it.
    for (const auto& [node, index] : mFormerPlaces) {
        if (node) node->SetSiblingIndex(index);
    }
    mFormerPlaces.clear();
}

void Clue::ShowText(const Ref<Label>& label) const {
    if (!label) return;
    const std::vector<std::string> texts = Split(QZVEscapeModeModel::Inst().GetClue(mUniqueId), '|');
    // The text "a|b" gives "a" to clue 0, "b" to clue 1 and an empty label to clue 2.
    label->SetText(mClueIndex < std::ssize(texts) ? At(texts, mClueIndex) : "");
}

Vec3 Clue::ZoomPoint(const Ref<Node>& showNode) const {
    return showNode ? showNode->Position() : Owner().Parent()->Position() + kZoomLift;
}

Task Clue::CoZoomIn(Ref<Node> zoomNode, Vec3 targetPosition, Vec3 targetScale) {
    return CoZoomClue(std::move(zoomNode), targetPosition, targetScale, kZoomSeconds, "PictureZoomIn");
}

Task Clue::CoZoonOut(Ref<Node> zoomNode, Vec3 targetPosition, Vec3 targetScale) {
    co_await CoZoomClue(std::move(zoomNode), targetPosition, targetScale, kZoomSeconds, "PictureZoomOut");
    ReturnToPlaceInRoom();
}

}  // namespace lune
