/*
 * Edits by the player and by code meet in text(value), which cuts to the limit, compares with the
 * stored text and raises the event on a difference. Type and Backspace only build the new string
 * and pass it on, so typing into a full field raises nothing.
 */
#include "Platform/UI/InputField.h"

namespace Vorek::Platform::UI {

namespace {

bool Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

} // namespace

int InputField::CodePoints(const std::string& value)
{
    int count = 0;
    for (const char c : value)
        if (!Continuation(c)) ++count;
    return count;
}

std::string InputField::Limited(const std::string& value) const
{
    if (characterLimit <= 0) return value;
    int count = 0;
    for (std::size_t i = 0; i < value.size(); ++i) {
        // Cutting just before a byte that starts a code point keeps characters whole: with limit
        // 1, a two-byte letter followed by "a" is cut at byte 2.
        if (Continuation(value[i])) continue;
        if (count == characterLimit) return value.substr(0, i);
        ++count;
    }
    return value;
}

void InputField::text(const std::string& value)
{
    const std::string limited = Limited(value);
    if (limited == text_) return;
    text_ = limited;
    onValueChanged(text_);
}

void InputField::Type(const std::string& typed)
{
    if (!interactable || !focused_ || typed.empty()) return;
    text(text_ + typed);
}

void InputField::Backspace()
{
    if (!interactable || !focused_ || text_.empty()) return;
    std::size_t end = text_.size() - 1;
    while (end > 0 && Continuation(text_[end])) --end;
    text(text_.substr(0, end));
}

void InputField::EndEdit()
{
    if (!focused_) return;
    // Cleared before the event, so a handler that calls EndEdit again returns at once.
    focused_ = false;
    onEndEdit(text_);
}

} // namespace Vorek::Platform::UI
