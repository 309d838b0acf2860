#pragma once

#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "platform/host/data_folder.h"

namespace lune {

enum class EditKey;

/// Takes the game through a phone's life cycle, and shares the pointer between it and the platform's overlay.
/// The window and the play driver each feed one with time and events; it needs no display itself.
class Host {
public:
    /// Throws when the assets are missing, or the data folder cannot be had.
    explicit Host(const std::string& dataFolder);

    /// The data folder, absolute.
    const std::string& DataPath() const { return mDataFolder.Path(); }

    /// Builds the scene, whose entry component starts the game.
    void Boot();
    /// Lets real time pass: one frame of the game, unless that stands still.
    void Step(float seconds);
    /// Delivers focus loss and the quit notice, and gives requests under way a moment to get out.
    void Shutdown();

    /// False while game time stands still: without focus, or under a sheet.
    bool IsGameRunning() const;
    /// True when only an event or the network can change anything, so that the program may sleep.
    bool IsIdle() const;

    void SetFocus(bool hasFocus);
    /// The home key: focus loss, then a pause with the plug-in's home flag set.
    void Minimize();
    /// Ends the pause; focus returns apart from this.
    void Restore();

    // Input. Points are pixels of the logical screen, from its bottom left corner.

    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release(Vec2 point);
    void Scroll(float notches);
    void Type(std::string_view text);
    void PressKey(EditKey key);
    void Back();

private:
    enum class Holder { Nobody, Game, Overlay };

    void TellGame();
    void CancelTouch();
    bool GameTakesInput() const;

    DataFolder mDataFolder;
    bool mFocused = true;
    bool mMinimized = false;
    Holder mTouchHolder = Holder::Nobody;
};

/// Fixes the logical screen from a text such as "768x1364". Throws when it is no such size.
void SetScreenSize(std::string_view text);

}  // namespace lune
