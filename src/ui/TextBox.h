#pragma once
#include <functional>
#include <string>
#include <vector>

#include "ui/NativeControl.h"

namespace tav {

// The character Enter types, as KeyPress receives it.
inline constexpr int EnterChar = '\r';

// A one-line text box without a border (the system's EDIT control). Change runs for every change of
// the text, the user's and the program's alike; KeyDown and KeyPress run before the control sees
// the key and swallow it when they return true.
class TextBox final : public NativeControl {
public:
    // The alignment is fixed here: an edit control the system has made keeps its own.
    explicit TextBox(Container& parent, TextAlign align = TextAlign::Left);

    const std::string& Text() const { return text_; }
    // The number of characters of the text, as selections count them.
    int Length() const;
    void SetText(const std::string& text);
    // The most characters the user may type; 0 for no limit. Text set by the program may be longer.
    void SetMaxLength(int characters);
    void SetSelection(int start, int length);
    void AcceptFiles(bool accept);

    std::function<void()> Change;
    std::function<bool(int keyCode, int shift)> KeyDown;
    // `code` is the character's code point (CharacterText gives its text).
    std::function<bool(int code)> KeyPress;
    std::function<void(bool focused)> FocusChanged;
    std::function<void(const std::vector<std::string>& paths)> FilesDropped;

private:
    void OnTextChanged() override;
    bool OnKeyDown(int keyCode, int shift) override;
    bool OnChar(int code) override;
    void OnClick() override;
    void OnFocusChanged(bool focused) override;
    void OnFilesDropped(const std::vector<std::string>& paths) override;

    std::string text_;
};

// The text of the character a KeyPress carries.
std::string CharacterText(int code);

}  // namespace tav
