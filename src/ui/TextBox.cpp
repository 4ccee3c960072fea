#include "ui/TextBox.h"

#include <algorithm>

namespace tav {

TextBox::TextBox(Container& parent, TextAlign align) : NativeControl(parent, ChildKind::Edit, align) {}

void TextBox::SetText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    Native().SetText(text);
    if (Change) Change();
}

int TextBox::Length() const {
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

void TextBox::OnClick() {
    if (Click) Click();
}

void TextBox::OnFocusChanged(bool focused) {
    if (FocusChanged) FocusChanged(focused);
}

void TextBox::OnFilesDropped(const std::vector<std::string>& paths) {
    if (FilesDropped) FilesDropped(paths);
}

}  // namespace tav
