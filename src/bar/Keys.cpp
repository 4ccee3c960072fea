// The bar from the keyboard: the hot key that opens and closes it, the focus among the tiles and the
// charms with its mark, and the keys that act on the focused button.
#include <algorithm>

#include "bar/BarLook.h"
#include "bar/BarWindow.h"

namespace tav {

namespace {

using namespace bar;

constexpr int OpenKeyId = 1;
constexpr HotKey OpenKey{HotKeyWin | HotKeyShift, VkB};

}  // namespace

// Another program may hold the keys: the bar works on without them, and the icon's tip says so.
void BarWindow::RegisterOpenKey() { openKeyRegistered_ = Native().RegisterHotKey(OpenKeyId, OpenKey); }

void BarWindow::OnHotKey(int id) {
    if (id == OpenKeyId) ToggleFromOpenKey();
}

// The hot key opens the bar to stay, as the icon does, over a full-screen program too, with the
// keyboard on the first tile; pressed while the bar is open, it closes it. A bar on its way out comes
// back. The system lets the bar take the keyboard only while the key's message is handled (the keys'
// releases then go to the program in front): the bar shows and takes it now, with the fade-in's first
// step.
void BarWindow::ToggleFromOpenKey() {
    if (IsShownOpen()) {
        StartClosing();
        return;
    }
    fadeOutTimer_.SetEnabled(false);
    OpenToStay();
    FadeIn();
    TakeKeyboard();
}

// The mark shows only when the keys come to the bar. Refused them, the bar keeps the focus on the first
// tile unmarked until the first key it does get, and the icon's tip says how to give it the keys.
void BarWindow::TakeKeyboard() {
    if (Native().Activate()) {
        FocusElement(0);
        return;
    }
    MoveFocus(0);
    ShowPage(false);
    keyboardAwaited_ = true;
    ShowTrayTip();
}

void BarWindow::MarkAwaitedFocus() {
    if (!keyboardAwaited_) return;
    keyboardAwaited_ = false;
    ShowTrayTip();
    const std::optional<int> before = FocusedElement();
    focusMarked_ = true;
    FocusChanged(before);
}

// Enter and Space click the focused button as the left button does, Shift+F10 and the context-menu
// key as the right one does; with no button focused, that is a right click on the background. The
// first key after the hot key found the keyboard elsewhere shows the mark, and then acts.
void BarWindow::KeyDown(int keyCode, int shift) {
    MarkAwaitedFocus();
    const bool shifted = (shift & ShiftKey) != 0;
    switch (keyCode) {
        case VkDown: StepFocus(1); break;
        case VkUp: StepFocus(-1); break;
        case VkHome: FocusElement(FocusOrder().front()); break;
        case VkEnd: FocusElement(FocusOrder().back()); break;
        case VkTab: SwitchFocusGroup(shifted); break;
        case VkReturn:
        case VkSpace:
            if (FocusedElement()) RunAction(*FocusedElement());
            break;
        case VkF10:
            if (shifted) RightClick(FocusedElement());
            break;
        case VkApps: RightClick(FocusedElement()); break;
        case VkEscape:
            if (IsShownOpen()) StartClosing();
            break;
        default: break;
    }
}

std::vector<int> BarWindow::FocusOrder() const {
    std::vector<int> order;
    for (int i = 0; i < ShownTileCount(); ++i) order.push_back(i);
    for (int c = FirstCharm; c <= LastCharm; ++c) order.push_back(c);
    return order;
}

// From no focus, forward starts at the first button and backward at the last.
void BarWindow::StepFocus(int step) {
    const std::vector<int> order = FocusOrder();
    const int count = static_cast<int>(order.size());
    const auto at = focus_ ? std::find(order.begin(), order.end(), *focus_) : order.end();
    const int from = at == order.end() ? (step > 0 ? -1 : count) : static_cast<int>(at - order.begin());
    FocusElement(order[static_cast<std::size_t>(((from + step) % count + count) % count)]);
}

// Tab and Shift+Tab go to the first button of the other group; from no focus, Tab goes to the tiles
// and Shift+Tab to the charms.
void BarWindow::SwitchFocusGroup(bool backwards) {
    const bool toCharms = focus_ ? !IsCharm(*focus_) : backwards;
    FocusElement(toCharms ? FirstCharm : 0);
}

void BarWindow::FocusElement(int index) {
    const bool shown = (index >= 0 && index < ShownTileCount()) || IsCharm(index);
    if (!shown) return;
    const std::optional<int> before = FocusedElement();
    focusMarked_ = true;
    focus_ = index;
    FocusChanged(before);
    ShowPage(IsCharm(index));
}

void BarWindow::MoveFocus(std::optional<int> index) {
    const std::optional<int> before = FocusedElement();
    focus_ = index;
    FocusChanged(before);
}

void BarWindow::FocusChanged(std::optional<int> before) {
    for (int i = 0; i < ButtonCount; ++i) focusMarks_[static_cast<std::size_t>(i)].SetVisible(FocusedElement() == i);
    if (FocusedElement() != before) DrawnFocusMoved();
}

// The next opening starts without a focus, and with the mark only if the keyboard asks for it.
void BarWindow::ForgetFocus() {
    const std::optional<int> before = FocusedElement();
    focusMarked_ = false;
    focus_ = std::nullopt;
    FocusChanged(before);
    if (keyboardAwaited_) {
        keyboardAwaited_ = false;
        ShowTrayTip();
    }
}

}  // namespace tav
