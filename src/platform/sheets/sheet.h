#pragma once

#include <optional>
#include <string>

#include "engine/base/math.h"
#include "engine/scene/node.h"

namespace lune {

class Label;
class Sprite;
class TextureWidget;

/// A modal page of the platform with a button to decline and either a button to accept or a countdown that does.
///
/// It shows while game time stands still, so it takes no frame hooks and no input: Overlay drives it.
class Sheet : public Component {
    REFLECTED(Sheet, Component);

public:
    void SetDetail(const std::string& text);
    /// Shows a PNG or JPEG file in the sheet's picture frame, stretched to the frame. Raises an error when there is no
    /// such file, or no frame.
    void SetPicture(const std::string& file);

    bool IsCountingDown() const { return mSeconds > 0 && !mOutcome; }
    /// Runs the countdown on by real seconds.
    void Advance(float seconds);

    // The pointer, in world units. A button acts when it is both pressed and released.
    void Press(Vec2 point);
    void Release(Vec2 point);
    void CancelPress();

    bool IsButton(const Node& node) const;
    /// Whether the sheet was accepted; empty until it has come to either end.
    std::optional<bool> Outcome() const { return mOutcome; }

private:
    Ref<Node> ButtonAt(Vec2 point) const;

    Ref<Node> mAccept;
    Ref<Node> mDecline;
    Ref<Label> mDetail;
    Ref<TextureWidget> mPicture;
    Ref<Label> mCountdown;
    Ref<Sprite> mProgress;
    /// The length of the countdown; 0 for none.
    float mSeconds = 0;

    float mElapsed = 0;
    Ref<Node> mPressed;
    Vec3 mRestScale{1};
    std::optional<bool> mOutcome;
};

}  // namespace lune
