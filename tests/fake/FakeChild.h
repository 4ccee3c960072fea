#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ChildControl.h"

namespace tav::fake {

class FakeWindowSystem;
class FakeChild;

// How the program moved a window's system controls: together between BeginChildMoves and
// EndChildMoves, or one at a time.
struct ChildMoveLog {
    int open = 0;            // batches begun and not ended yet
    int batches = 0;         // outermost batches ended
    int movedTogether = 0;   // SetBounds calls inside a batch
    int movedAlone = 0;      // SetBounds calls outside any
    // The window draws its controls (NativeWindow::DrawChildren): none is on the screen.
    bool drawn = false;
    // The control given the focus while the window drew them, which takes it when they show.
    FakeChild* focusWhenShown = nullptr;
};

// A system control that records what the program set on it and lets the test act on it as a user
// would. Like the system's, it raises no event for what the program sets. Every user action runs
// the posted tasks after its handler has returned, as the message loop would.
class FakeChild final : public NativeChild {
public:
    FakeChild(FakeWindowSystem& system, const ChildSpec& request, ChildEvents& events,
              std::vector<FakeChild*>& siblings, ChildMoveLog& moves);
    ~FakeChild() override;
    FakeChild(const FakeChild&) = delete;
    FakeChild& operator=(const FakeChild&) = delete;

    // NativeChild
    void SetBounds(RectPx client) override {
        bounds_ = client;
        ++(moves_.open > 0 ? moves_.movedTogether : moves_.movedAlone);
    }
    void SetVisible(bool visible) override { visible_ = visible; }
    void SetEnabled(bool enabled) override { enabled_ = enabled; }
    void SetFont(const FontSpec& font, int dpi) override {
        font_ = font;
        fontDpi_ = dpi;
    }
    void SetColors(Color fore, Color back) override {
        fore_ = fore;
        back_ = back;
    }
    std::string Text() override { return text_; }
    void SetText(const std::string& utf8) override { text_ = utf8; }
    void SetLimit(int characters) override { limit_ = characters; }
    void SetSelection(int start, int length) override {
        selStart_ = start;
        selLength_ = length;
    }
    void AcceptFiles(bool accept) override { acceptsFiles_ = accept; }
    void Focus() override;
    void SetToolTip(const std::string& utf8) override { toolTip_ = utf8; }
    void SetItems(const std::vector<std::string>& utf8) override {
        items_ = utf8;
        selected_ = -1;
    }
    int SelectedIndex() override { return selected_; }
    void SetSelectedIndex(int index) override { selected_ = index; }
    void SetColumns(int count) override { columns_ = count; }
    bool Checked() override { return checked_; }
    void SetChecked(bool checked) override { checked_ = checked; }

    // What the program set.
    ChildEvents& Events() const { return events_; }
    ChildKind Kind() const { return spec_.kind; }
    RectPx Bounds() const { return bounds_; }
    bool Visible() const { return visible_; }
    // Shown and not drawn by its window: where a user sees the control itself and can reach it.
    bool OnScreen() const { return visible_ && !moves_.drawn; }
    bool Enabled() const { return enabled_; }
    const FontSpec& Font() const { return font_; }
    // The DPI the font's points were turned into pixels at.
    int FontDpi() const { return fontDpi_; }
    Color ForeColor() const { return fore_; }
    Color BackColor() const { return back_; }
    // The alignment the control was made with, the one a system edit control keeps.
    TextAlign Alignment() const { return spec_.align; }
    const std::string& CurrentText() const { return text_; }
    int Limit() const { return limit_; }
    int SelectionStart() const { return selStart_; }
    int SelectionLength() const { return selLength_; }
    bool AcceptsFiles() const { return acceptsFiles_; }
    bool Focused() const { return focused_; }
    const std::string& ToolTip() const { return toolTip_; }
    const std::vector<std::string>& Items() const { return items_; }
    bool CurrentlyChecked() const { return checked_; }
    int Columns() const { return columns_; }

    // A user's actions. Typing a character goes to the handlers first (as its code point, one also
    // for a character beyond the BMP); when they let it through it replaces the selection (or is
    // added at the end), within the typing limit. TypeChar takes the code in the ANSI code page.
    void TypeChar(int code);
    // Selects the whole text and types the characters of `text` one by one.
    void Type(const std::string& text);
    void PressKey(int keyCode, int shift = 0);
    // Text pasted from the clipboard: it replaces the selection in one change, within the typing limit.
    void Paste(const std::string& text);
    // A left click: the press, then, for a check box, the toggle, then the click.
    void Click();
    void MouseDown(int button, int shift = 0);
    void MouseMove();
    void Choose(int index);
    void DoubleClick();
    void Drop(const std::vector<std::string>& paths);
    // The focus went to another window.
    void LoseFocus();

private:
    void TypeCharacter(char32_t character);
    void Deliver(const std::function<void(ChildEvents&)>& message);

    FakeWindowSystem* system_;
    ChildSpec spec_;
    ChildEvents& events_;
    std::vector<FakeChild*>& siblings_;
    ChildMoveLog& moves_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    RectPx bounds_;
    bool visible_;
    bool enabled_ = true;
    FontSpec font_;
    int fontDpi_ = 0;
    Color fore_ = 0, back_ = 0;
    std::string text_;
    int limit_ = 0;
    int selStart_ = 0, selLength_ = 0;
    bool acceptsFiles_ = false;
    bool focused_ = false;
    std::string toolTip_;
    std::vector<std::string> items_;
    int selected_ = -1;
    bool checked_ = false;
    int columns_ = 1;
};

}  // namespace tav::fake
