/*
 * Edits a line of UTF-8 text at its end only: typed text is appended, and any key but enter
 * removes the last character. Both go through SetValue, which cuts to the limit and, if the value
 * differs, updates the label and raises onChange.
 */
#include "engine/widgets/controls/text_input.h"

#include "engine/reflect/class_info.h"
#include "engine/widgets/label.h"

namespace lune {
namespace {

constexpr std::string_view kCaret = "|";
constexpr float kPlaceholderAlpha = 0.45f;

bool StartsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xc0) != 0x80;
}

std::ptrdiff_t CountCharacters(std::string_view text) {
    return std::ranges::count_if(text, StartsCharacter);
}

std::string FirstCharacters(std::string text, std::ptrdiff_t count) {
    // The count falls only at bytes that start a character, so the cut never splits one. A count
    // of 0 or less removes everything, and deleting from an empty value, which asks for -1,
    // changes nothing.
    const auto beyond = [&count](char byte) { return StartsCharacter(byte) && count-- <= 0; };
    text.erase(std::ranges::find_if(text, beyond), text.end());
    return text;
}

}  // namespace

REGISTER_CLASS(TextInput) {
    type.Field("value", &Self::mValue).Field("placeholder", &Self::mPlaceholder).Field("limit", &Self::mLimit);
    FIELD(onChange);
    FIELD(onSubmit);
}

void TextInput::OnCreate() {
    InputTarget::OnCreate();
    Show();
}

void TextInput::SetValue(std::string value) {
    // Cutting before the comparison means that typing at the limit raises no event.
    if (mLimit > 0) value = FirstCharacters(std::move(value), mLimit);
    if (value == mValue) return;
    mValue = std::move(value);
    Show();
    onChange.Raise();
}

void TextInput::OnSelect(bool selected) {
    mSelected = selected;
    Show();
}

void TextInput::OnText(std::string_view text) {
    SetValue(mValue + std::string(text));
}

void TextInput::OnKey(EditKey key) {
    if (key == EditKey::Enter) return onSubmit.Raise();
    SetValue(FirstCharacters(mValue, CountCharacters(mValue) - 1));
}

void TextInput::Show() const {
    const Ref<Label> label = Owner().GetInChildren<Label>();
    const bool hints = mValue.empty() && !mSelected;
    label->SetTagsEnabled(false);
    label->SetText(hints ? mPlaceholder : mValue + std::string(mSelected ? kCaret : ""));
    label->SetAlpha(hints ? kPlaceholderAlpha : 1);
}

}  // namespace lune
