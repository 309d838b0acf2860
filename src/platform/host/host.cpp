/*
 * Runs the game step by step and decides who gets time, input and notices. A step advances the
 * overlay, delivers queued answers, runs a game frame if allowed, and ends by telling the game its
 * focus and pause state. Focus and minimising are kept as flags that TellGame passes on, so
 * changes made during start-up are not lost. A touch belongs to whoever took its press, until it
 * is released or cancelled.
 */
#include "platform/host/host.h"

#include "engine/app/application.h"
#include "engine/app/frame.h"
#include "engine/assets/assets.h"
#include "engine/assets/templates.h"
#include "engine/audio/audio.h"
#include "engine/base/files.h"
#include "engine/base/text.h"
#include "engine/input/input.h"
#include "engine/net/http.h"
#include "engine/scene/node.h"
#include "engine/storage/preferences.h"
#include "platform/later.h"
#include "platform/phone/plugin.h"
#include "platform/sheets/overlay.h"

namespace lune {
namespace {

constexpr std::chrono::milliseconds kQuitGrace{500};
constexpr int kMinScreenSide = 200;
constexpr int kMaxScreenSide = 8192;

}  // namespace

Host::Host(const std::string& dataFolder) : mDataFolder(dataFolder) {
    if (!Files::IsFolder(Assets::Folder())) {
        throw Error(fmt::format("The asset folder {} is missing.", Assets::Folder()));
    }
    Application::SetDataFolder(mDataFolder.Path());
    // The member initialiser has locked the folder by now, so a second copy fails before it can
    // open these preferences.
    Preferences::Open(mDataFolder.Path() + "/preferences.json");
}

void Host::Boot() {
    const Ref<Node> scene = Templates::Load("Prefabs/Scene");
    if (!scene) throw Error(fmt::format("The template {} is missing.", Assets::PathOf("Prefabs/Scene.xml")));
    Node::Instantiate(scene);
}

void Host::Step(float seconds) {
    Http::Poll();
    if (mFocused) Overlay::Inst().Advance(seconds);
    // This follows the overlay, so the answer of a sheet that closes in this step reaches the game
    // before its next frame.
    DeliverAnswers();
    if (IsGameRunning()) Frame::Step(seconds);
    // The frame may have opened a sheet under a finger that the game still holds; the game must
    // not take the later release for a tap.
    if (mTouchHolder == Holder::Game && Overlay::Inst().OpenSheet()) CancelTouch();
    TellGame();
}

void Host::Shutdown() {
    // A game that has failed must not be made to save.
    if (!Application::Failure()) {
        // A purchase confirmed in the last instant is still owed to the player.
        DeliverAnswers();
        CancelTouch();
        Application::Shutdown();
    }
    // Coming last, this also gives requests sent during the game's shutdown their 500 ms, and it
    // runs after a failure too.
    Http::Drain(kQuitGrace);
}

bool Host::IsGameRunning() const {
    return Application::IsQuitHeld() || GameTakesInput();
}

bool Host::IsIdle() const {
    // A countdown matters only with focus, because Step does not advance the overlay without it.
    return !IsGameRunning() && !HasPendingAnswers() && !(mFocused && Overlay::Inst().IsCountingDown());
}

void Host::SetFocus(bool hasFocus) {
    if (hasFocus) {
        // This runs while mFocused still has its old value, so a minimised game leaves its pause
        // before it hears that focus is back.
        Restore();
    } else {
        CancelTouch();
    }
    mFocused = hasFocus;
    TellGame();
}

void Host::Minimize() {
    SetFocus(false);
    mMinimized = true;
    // The flag is set before TellGame reports the pause, so that the game can already read it
    // while handling that notice.
    plugin::SetHomePressed(true);
    TellGame();
}

void Host::Restore() {
    mMinimized = false;
    TellGame();
}

void Host::TellGame() {
    // Modules that are still starting could not cope with a notice; they get the outcome when they are done.
    if (Application::IsQuitHeld() || Application::Failure()) return;
    // Focus loss must come before the pause, while regained focus must come after its end. Hence
    // one call on each side of SetPaused.
    if (!mFocused) Application::SetFocus(false);
    Application::SetPaused(mMinimized);
    Application::SetFocus(mFocused);
    Audio::SetSuspended(!mFocused);
}

bool Host::GameTakesInput() const {
    return mFocused && !Overlay::Inst().OpenSheet();
}

void Host::Press(Vec2 point) {
    // A second press while one is held is ignored, so there is only ever one holder to release.
    if (!mFocused || mTouchHolder != Holder::Nobody) return;
    if (Overlay::Inst().Covers(point)) {
        mTouchHolder = Holder::Overlay;
        Overlay::Inst().Press(point);
    } else {
        mTouchHolder = Holder::Game;
        Input::PressPointer(point);
    }
}

void Host::Move(Vec2 point) {
    if (GameTakesInput()) Input::MovePointer(point);
}

void Host::Release(Vec2 point) {
    // The holder decides, not the point: a finger that went down on the game and slid onto the
    // banner is still released to the game. Clearing the holder first makes a repeated release do
    // nothing.
    switch (std::exchange(mTouchHolder, Holder::Nobody)) {
        case Holder::Game: Input::ReleasePointer(point); break;
        case Holder::Overlay: Overlay::Inst().Release(point); break;
        case Holder::Nobody: break;
    }
}

void Host::CancelTouch() {
    switch (std::exchange(mTouchHolder, Holder::Nobody)) {
        case Holder::Game: Input::CancelPointer(); break;
        case Holder::Overlay: Overlay::Inst().CancelPress(); break;
        case Holder::Nobody: break;
    }
}

void Host::Scroll(float notches) {
    if (GameTakesInput()) Input::TurnWheel(notches);
}

void Host::Type(std::string_view text) {
    if (GameTakesInput()) Input::TypeText(std::string(text));
}

void Host::PressKey(EditKey key) {
    if (GameTakesInput()) Input::PressKey(key);
}

void Host::Back() {
    if (GameTakesInput()) {
        Input::PressBack();
    } else if (mFocused) {
        // With focus, only an open sheet can have kept input from the game, so going back declines
        // that sheet.
        Overlay::Inst().Close(false);
    }
}

void SetScreenSize(std::string_view text) {
    std::vector<int> sides;
    // A side that is no number becomes 0 and fails the minimum, as in "768xabc". The count is
    // tested first because the minimum of an empty list is undefined.
    for (const std::string& side : Split(text, 'x')) sides.push_back(TryParseInt(side).value_or(0));
    if (sides.size() != 2 || std::ranges::min(sides) < kMinScreenSide || std::ranges::max(sides) > kMaxScreenSide) {
        throw Error(fmt::format("\"{}\" is not a screen size like 768x1364, with sides from {} to {}.", text,
                                kMinScreenSide, kMaxScreenSide));
    }
    Screen::SetSize(sides[0], sides[1]);
}

}  // namespace lune
