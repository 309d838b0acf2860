#pragma once

#include <string>

#include "engine/input/input_target.h"
#include "engine/reflect/event.h"

namespace lune {

class Label;

/// A line of text that the player edits after pressing it. It shows on the first label on its node or below.
class TextInput : public InputTarget {
    REFLECTED(TextInput, InputTarget);

public:
    const std::string& Value() const { return mValue; }
    /// Cuts the text to the limit.
    void SetValue(std::string value);

    Event<> onChange;
    /// Raised by the enter key.
    Event<> onSubmit;

    void OnSelect(bool selected) override;
    void OnText(std::string_view text) override;
    void OnKey(EditKey key) override;

protected:
    void OnCreate() override;

private:
    void Show() const;

    std::string mValue;
    std::string mPlaceholder;
    int mLimit = 0;
    bool mSelected = false;
};

}  // namespace lune
