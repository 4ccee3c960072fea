#pragma once
#include <string>
#include <vector>

#include "platform/Canvas.h"

namespace tav {

// The system's own controls, as child windows of a program window, so that typing, the caret,
// selection, the clipboard, input methods and the keyboard work as in every other program.
enum class ChildKind {
    Edit,          // EDIT: one line, no border
    ListBox,       // LISTBOX: a plain list without a border
    DropDownList,  // COMBOBOX of the drop-down-list kind: no edit field
    CheckBox,      // BUTTON with BS_AUTOCHECKBOX, without text
};

struct ChildSpec {
    ChildKind kind = ChildKind::Edit;
    RectPx bounds;  // client pixels of the owner window
    bool visible = true;
    // Edit controls: the system takes the alignment only when it makes the control.
    TextAlign align = TextAlign::Left;
};

// What a child control reports to the program. The control raises nothing for changes the program
// itself makes; the portable controls that own it raise those.
class ChildEvents {
public:
    virtual ~ChildEvents() = default;
    // The user changed the text of an edit control (EN_CHANGE).
    virtual void OnTextChanged() {}
    // A key went down in the control; true swallows it.
    virtual bool OnKeyDown(int keyCode, int shift) { (void)keyCode, (void)shift; return false; }
    // A character was typed (WM_CHAR): its Unicode code point, control codes as they are; a character
    // beyond the BMP comes once, although the system sends it in two halves. True swallows it.
    virtual bool OnChar(int code) { (void)code; return false; }
    // A mouse button went down on the control, before the control handles it.
    virtual void OnMouseDown(int button, int shift) { (void)button, (void)shift; }
    virtual void OnMouseMove() {}
    // A left-button click on the control: for a check box, after it toggled its state.
    virtual void OnClick() {}
    // The user chose another entry of a list (CBN_SELCHANGE, LBN_SELCHANGE).
    virtual void OnSelectionChanged() {}
    virtual void OnDoubleClick() {}
    virtual void OnFocusChanged(bool focused) { (void)focused; }
    // Files or folders were dropped on the control (full paths, in the drop's order).
    virtual void OnFilesDropped(const std::vector<std::string>& paths) { (void)paths; }
};

// One child control. Texts are UTF-8; for a symbol font, each character stands for the byte of the
// same code in Windows-1252 (SymbolCodes.h), which the control hands to the font as it is.
class NativeChild {
public:
    virtual ~NativeChild() = default;
    virtual void SetBounds(RectPx client) = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual void SetEnabled(bool enabled) = 0;
    // The font's points become pixels at `dpi`, that of the window the control is in.
    virtual void SetFont(const FontSpec& font, int dpi) = 0;
    // Text and background colours, painted through WM_CTLCOLOR* by the owner window.
    virtual void SetColors(Color fore, Color back) = 0;

    // Edit controls.
    virtual std::string Text() = 0;
    virtual void SetText(const std::string& utf8) = 0;
    // The most characters the user may type; 0 for no limit.
    virtual void SetLimit(int characters) = 0;
    virtual void SetSelection(int start, int length) = 0;
    virtual void AcceptFiles(bool accept) = 0;

    // Every control.
    virtual void Focus() = 0;
    // The tip shown while the pointer rests on the control; empty for none.
    virtual void SetToolTip(const std::string& utf8) = 0;

    // Lists.
    // All the entries at once, in place of those there, drawn once; nothing is selected afterwards.
    virtual void SetItems(const std::vector<std::string>& utf8) = 0;
    virtual int SelectedIndex() = 0;
    // -1 selects nothing.
    virtual void SetSelectedIndex(int index) = 0;
    // A list box shows its entries in this many columns of equal width (1: one column).
    virtual void SetColumns(int count) = 0;

    // Check boxes.
    virtual bool Checked() = 0;
    virtual void SetChecked(bool checked) = 0;
};

}  // namespace tav
