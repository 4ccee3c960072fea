/*
 * Keeps a UTF-8 copy of the edit control's text, from which Length counts. SetText and
 * OnTextChanged both compare with that copy, update it and then run Change, so a handler already
 * sees the new text. Other events go straight to their handlers; with none set, a key is not
 * swallowed.
 */
#include "ui/TextBox.h"

#include <algorithm>
#include <cstdint>

namespace tav {

TextBox::TextBox(Container& parent, TextAlign align) : NativeControl(parent, ChildKind::Edit, align) {}

void TextBox::SetText(const std::string& text) {
    if (text == text_) return;
    // Stored before the control is told: should that call report a change back, OnTextChanged
    // finds equal text and Change runs once, not twice.
    text_ = text;
    Native().SetText(text);
    if (Change) Change();
}

int TextBox::Length() const {
    // Skips UTF-8 continuation bytes (10xxxxxx), so the two bytes C3 A9 count as one.
    return static_cast<int>(std::count_if(text_.begin(), text_.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

void TextBox::SetMaxLength(int characters) { Native().SetLimit(characters); }

void TextBox::SetSelection(int start, int length) { Native().SetSelection(start, length); }

void TextBox::AcceptFiles(bool accept) { Native().AcceptFiles(accept); }

void TextBox::OnTextChanged() {
    std::string now = Native().Text();
    if (now == text_) return;
    text_ = std::move(now);
    if (Change) Change();
}

bool TextBox::OnKeyDown(int keyCode, int shift) { return KeyDown && KeyDown(keyCode, shift); }

bool TextBox::OnChar(int code) { return KeyPress && KeyPress(code); }

std::string CharacterText(int code) {
    const auto c = static_cast<std::uint32_t>(code);
    std::string text;
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // 0x20AC splits into 2, 02 and 2C, giving E2 82 AC.
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (c >> 18));
        text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
    return text;
}

void TextBox::OnClick() {
    if (Click) Click();
}

void TextBox::OnFocusChanged(bool focused) {
    // The window learns of the focus before the handler runs.
    NativeControl::OnFocusChanged(focused);
    if (FocusChanged) FocusChanged(focused);
}

void TextBox::OnFilesDropped(const std::vector<std::string>& paths) {
    if (FilesDropped) FilesDropped(paths);
}

}  // namespace tav
