#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "engine/base/math.h"
#include "engine/base/singleton.h"
#include "engine/scene/ref.h"

namespace lune {

class Node;
class Sheet;

enum class SheetKind { Billing, Share, Interstitial, Rewarded };

/// What the platform shows over the game: one sheet at a time, and the banner. It has a camera of its own, so it
/// stays put when the game's camera zooms.
class Overlay : public Singleton<Overlay> {
public:
    /// Shows a sheet, after any that are waiting. `onClosed` is called exactly once; a sheet that counts down is
    /// accepted when it has run to its end.
    void Show(SheetKind kind, std::string detail, std::function<void(bool accepted)> onClosed);
    /// The same, with a picture file to show with the detail. A picture that cannot be shown declines the sheet.
    void Show(SheetKind kind, std::string detail, std::string picture, std::function<void(bool accepted)> onClosed);
    std::optional<SheetKind> OpenSheet() const;
    /// Whether a sheet of this kind is open or next in line.
    bool IsWaiting(SheetKind kind) const;
    /// Ends the open sheet as its buttons would.
    void Close(bool accepted);

    void ShowBanner(bool atTop);
    void HideBanner();

    bool IsCountingDown() const;
    /// Runs the open sheet on by real seconds.
    void Advance(float seconds);

    // The pointer, in pixels of the logical screen.

    /// Whether a touch at this point belongs to the overlay and not to the game.
    bool Covers(Vec2 point) const;
    void Press(Vec2 point);
    void Release(Vec2 point);
    void CancelPress();

    /// The open sheet or the banner, by its template's name; empty when it is not showing.
    Ref<Node> Find(std::string_view name) const;
    Ref<Sheet> CurrentSheet() const { return mSheet; }

private:
    struct Request {
        SheetKind kind;
        std::string detail;
        std::string picture;
        std::function<void(bool)> onClosed;
    };

    Ref<Node> Create(std::string_view name);
    Vec2 ToWorld(Vec2 point) const;
    void OpenNext();
    void CloseIfDecided();

    Ref<Node> mCamera;
    Ref<Node> mRoot;
    Ref<Node> mBanner;
    Ref<Sheet> mSheet;
    /// The first is that of the open sheet.
    std::deque<Request> mRequests;
};

}  // namespace lune
