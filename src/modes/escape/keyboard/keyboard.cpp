/*
 * Runs a riddle's password from the first key to the verdict. Init builds the slots and deals the
 * keys, and Clear must come before the next Init, because slots are appended. UIShowKeyBoard leads
 * to Appear; each key then calls SetPlayerInput, which fills the slot at mCurrentInputIndex, and
 * the last slot starts the right or wrong animation, which ends by raising EscapeModeRoundResult.
 * mCanClick is false during flights and verdicts, so that keys and side buttons are ignored
 * meanwhile.
 */
#include "modes/escape/keyboard/keyboard.h"

#include <algorithm>
#include <array>

#include "core/event.h"
#include "core/object_pool.h"
#include "core/player_data.h"
#include "engine/base/random.h"
#include "engine/tween/tween.h"
#include "engine/widgets/controls/layout.h"
#include "modes/escape/escape_mode_model.h"
#include "modes/escape/keyboard/input_item.h"
#include "modes/escape/keyboard/keyboard_button.h"
#include "modes/escape/ui_escape_mode.h"
#include "modes/word_pieces.h"
#include "ui/common/ui_message.h"
#include "ui/framework/input_pause.h"

namespace lune {
namespace {

constexpr std::string_view kKeyLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
/// One for each of the side buttons.
constexpr int kFewestKeyRows = 3;
constexpr float kSlotRowWidth = 590;
constexpr float kSlotWidth = 72;
constexpr float kKeyboardFlight = 0.2f;

// A repeated letter takes only one out of the alphabet: "APPLE" leaves 22.
std::string LettersNotIn(std::string_view word) {
    std::string letters(kKeyLetters);
    std::erase_if(letters, [word](char letter) { return word.find(letter) != std::string_view::npos; });
    return letters;
}

int RandomIndexIn(const auto& items) {
    return Random::Range(0, static_cast<int>(items.size()));
}

/// Sends a player who cannot pay to the store.
bool PayForHelp(int diamonds) {
    // The diamonds are taken here, so callers put this last in their conditions, after all that
    // could still refuse the help.
    if (QZVPlayerData::Inst().DecDiamond(diamonds)) return true;
    QZVUI::Open("Recharge");
    QZVUIMessage::QuickMsg("Diamond not enough!");
    return false;
}

}  // namespace

REGISTER_CLASS(Keyboard) {
    FIELD(mInputLayout);
    FIELD(mKeyboardLayout);
    FIELD(mRemoveBtnNode);
    FIELD(mHintBtnNode);
    FIELD(mDeleteBtnNode);
    FIELD(mPassLight);
    METHOD(OnBoomBtnClick);
    METHOD(OnHintBtnClick);
    METHOD(OnDeleteBtnClick);
    METHOD(OnCloseBtnClick);
}

bool Keyboard::Fits(std::string_view answer, long row, long col) {
    if (answer.empty() || answer.find_first_not_of(kKeyLetters) != std::string_view::npos) return false;
    // Three rows allow up to five columns. Dividing instead of multiplying keeps huge sizes from
    // overflowing, and the row test before it rules out a division by zero.
    if (row < kFewestKeyRows || col < 1 || col > kKeyCount / row) return false;
    const long decoys = row * col - std::ssize(answer);
    // Decoys are distinct letters outside the answer, so there must be enough of them. "APPLE" on
    // 3 by 3 needs 9 - 5 = 4 of the 22 available.
    return decoys >= 0 && decoys <= std::ssize(LettersNotIn(answer));
}

void Keyboard::Init(const std::string& answer, int row, int col) {
    mAnswer = answer;
    InitInput(static_cast<int>(answer.size()));
    InitKeyboard(answer, row, col);
    QZVEvent::UIShowKeyBoard.Add(this, &Self::Appear);
}

void Keyboard::Clear() {
    QZVEvent::UIShowKeyBoard.Remove(this, &Self::Appear);
    mButtonList.clear();
    mConfuseBtnList.clear();
    for (const Ref<InputItem>& slot : mInputItemList) {
        // Slots go back to a pool, and Init on a reused one shows the hint letter it still holds,
        // so the letter is forgotten first.
        slot->Clear();
        QZVObjectPool::Inst().Recycle(slot->GetNode());
    }
    mInputItemList.clear();
    mCurrentInputIndex = 0;
}

void Keyboard::InitInput(int letterCount) {
    // The scale below divides by the count, and the cursor needs a first slot.
    if (letterCount <= 0) return;
    for (int i = 0; i < letterCount; ++i) {
        const Ref<Node> slot = ObtainPiece("InputItem", "EscapeMode", mInputLayout->GetNode());
        mInputItemList.push_back(slot->Get<InputItem>());
        mInputItemList.back()->Init();
    }
    // Long answers are shrunk to the row: eight letters take 576 and stay at full size, while ten
    // take 720 and are scaled to about 0.82.
    mInputLayout->Owner().SetLocalScale(std::min(1.0f, kSlotRowWidth / (static_cast<float>(letterCount) * kSlotWidth)));
    mInputLayout->Reposition();
    // Only after Reposition do the slots lie where their animations should return to.
    for (const Ref<InputItem>& slot : mInputItemList) slot->RecordRestPosition();
    MoveCursorTo(0);
}

void Keyboard::InitKeyboard(const std::string& answer, int row, int col) {
    mButtonList.clear();
    mConfuseBtnList.clear();
    const int total = row * col;
    std::string letters = GetLetterList(answer, total - static_cast<int>(answer.size()));
    // Each occurrence gets its own key, so "APPLE" brings two for P.
    for (const char letter : answer) letters.insert(letters.begin() + RandomIndexIn(letters), letter);

    const Node& grid = mKeyboardLayout->Owner();
    for (int key = 0; key < grid.ChildCount(); ++key) {
        // Also brings back the keys that Boom hid in an earlier riddle.
        grid.Child(key)->SetActive(key < total);
        if (key >= total) continue;
        const Ref<KeyboardButton> button = grid.Child(key)->Get<KeyboardButton>();
        const char letter = At(letters, key);
        button->Init(this, std::string(1, letter));
        mButtonList.push_back(button);
        if (answer.find(letter) == std::string::npos) mConfuseBtnList.push_back(button);
    }
    mKeyboardLayout->SetMaxPerLine(col);
    mKeyboardLayout->Reposition();

    int firstOfRow = 0;
    // Lines the side buttons up with the first key of rows one to three, which are keys 0, 4 and 8
    // with four columns. It needs the keys already laid out, and at least three rows.
    for (const Ref<Node>& side : std::array{mRemoveBtnNode, mHintBtnNode, mDeleteBtnNode}) {
        Vec3 place = side->LocalPosition();
        place.y = grid.LocalPosition().y + At(mButtonList, firstOfRow)->Owner().LocalPosition().y;
        side->SetLocalPosition(place);
        firstOfRow += col;
    }
}

std::string Keyboard::GetLetterList(std::string_view ignoreString, int count) {
    std::string letters = LettersNotIn(ignoreString);
    Random::Shuffle(letters);
    // The count must not be negative, as the cast would make it huge and return all the letters;
    // Fits rules that out.
    return letters.substr(0, static_cast<std::size_t>(count));
}

// The index must be that of an existing slot. The line of the slot left behind is not hidden here:
// SetInput, Reset or the caller does that.
void Keyboard::MoveCursorTo(int index) {
    mCurrentInputIndex = index;
    At(mInputItemList, index)->BlinkInputLine();
}

void Keyboard::Appear(Vec3 senderPosition) {
    if (!mModeCtrl->CanChangeStateTo(EscapeModeState::ePassword)) return;
    mModeCtrl->ChangeState(EscapeModeState::ePassword);
    mHidePosition = senderPosition;
    StartTask(CoAppear());
}

Task Keyboard::CoAppear() {
    // Held by the coroutine for the length of the flight.
    const InputPause pause;
    mPassLight->SetActive(false);
    mCanClick = false;
    Tween::MoveInWorld(GetNode(), kKeyboardFlight, Owner().Parent()->Position()).From(mHidePosition);
    Tween::Scale(GetNode(), kKeyboardFlight, 1);
    co_await Seconds(kKeyboardFlight);
    mCanClick = true;
    QZVEscapeModeModel::Inst().NotifyGuide("KeyboardOpen");
}

void Keyboard::Disappear() {
    // Scale 0 is the hidden state, so there is nothing to fly back.
    if (Owner().LocalScale() == Vec3(0)) return;
    Tween::MoveInWorld(GetNode(), kKeyboardFlight, mHidePosition);
    Tween::Scale(GetNode(), kKeyboardFlight, 0);
    mPassLight->SetActive(false);
}

void Keyboard::HideAtOnce() {
    Tween::StopAll(GetNode());
    Owner().SetLocalScale(0);
}

void Keyboard::OnCloseBtnClick() {
    if (!mCanClick) return;
    // Stays false until CoAppear has finished the next time, so no key types during the flight
    // back.
    mCanClick = false;
    Disappear();
    mModeCtrl->ChangeState(EscapeModeState::eIdle);
}

void Keyboard::SetPlayerInput(const std::string& letter) {
    if (!mCanClick || mCurrentInputIndex >= std::ssize(mInputItemList)) return;
    // The index moves on as the letter is set. In a word of five, the fifth letter takes it from 4
    // to 5, which equals the slot count and triggers the check.
    At(mInputItemList, mCurrentInputIndex++)->SetInput(letter);
    if (mCurrentInputIndex < std::ssize(mInputItemList)) {
        MoveCursorTo(mCurrentInputIndex);
    } else if (CheckAnswer()) {
        AnswerRight();
    } else {
        AnswerWrong();
    }
}

bool Keyboard::CheckAnswer() const {
    std::string typed;
    for (const Ref<InputItem>& slot : mInputItemList) typed += slot->GetInput();
    return typed == mAnswer;
}

Task Keyboard::CoAnswerRight() {
    mCanClick = false;
    mPassLight->SetActive(true);
    for (const Ref<InputItem>& slot : mInputItemList) slot->Right();
    // Leaves the slots time for their 0.3 s animation before the keyboard flies off.
    co_await Seconds(0.4f);
    Disappear();
    co_await Seconds(kKeyboardFlight);
    // Raised only after the flight, so listeners act once the keyboard is gone; mCanClick is left
    // false.
    QZVEvent::EscapeModeRoundResult.Raise(true);
}

Task Keyboard::CoAnswerWrong() {
    mCanClick = false;
    for (const Ref<InputItem>& slot : mInputItemList) {
        Vec3 offset{Random::Range(-2.0f, 2.0f), Random::Range(5.0f, 15.0f), 0};
        // The shake is 5 to 15 units high, upwards or downwards with about equal chance.
        if (Random::Value() <= 0.5f) offset.y = -offset.y;
        slot->Wrong(offset, Random::Range(0.98f, 1.01f));
    }
    // The slots reset themselves after 0.3 s and hide their input lines in doing so. Moving the
    // cursor before that would lose its blinking line.
    co_await Seconds(0.5f);
    MoveCursorTo(0);
    QZVEvent::EscapeModeRoundResult.Raise(false);
    mCanClick = true;
}

void Keyboard::OnBoomBtnClick() {
    if (!mCanClick || mConfuseBtnList.empty() || !PayForHelp(QZVEscapeModeModel::PROP_BOOM_DIAMOND)) return;
    const auto decoy = mConfuseBtnList.begin() + RandomIndexIn(mConfuseBtnList);
    (*decoy)->Boom();
    // Taken off the list so that a later purchase cannot pick the same key again.
    mConfuseBtnList.erase(decoy);
}

void Keyboard::OnHintBtnClick() {
    if (!mCanClick) return;
    const auto found = std::ranges::find_if(mInputItemList, [](const Ref<InputItem>& slot) { return slot->CanHint(); });
    if (found == mInputItemList.end() || !PayForHelp(QZVEscapeModeModel::PROP_HINT_DIAMOND)) return;
    // What was typed is wiped in all the slots and typing starts over at the first, while hints
    // bought earlier stay visible.
    for (const Ref<InputItem>& slot : mInputItemList) slot->Reset();
    MoveCursorTo(0);
    (*found)->SetHint(mAnswer.substr(static_cast<std::size_t>(found - mInputItemList.begin()), 1));
}

void Keyboard::OnDeleteBtnClick() {
    if (!mCanClick || mCurrentInputIndex == 0) return;
    // With the cursor on slot 3, its line is hidden, slot 2 is emptied and the cursor moves to 2.
    // Past the last slot there is no line to hide.
    if (mCurrentInputIndex < std::ssize(mInputItemList)) At(mInputItemList, mCurrentInputIndex)->HideInputLine();
    At(mInputItemList, mCurrentInputIndex - 1)->Reset();
    MoveCursorTo(mCurrentInputIndex - 1);
}

}  // namespace lune
