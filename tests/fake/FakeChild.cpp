#include "fake/FakeChild.h"

#include <algorithm>

#include "fake/FakeWindowSystem.h"
#include "fake/TextCoding.h"

namespace tav::fake {

namespace {

// The number of characters of UTF-8 text.
int Characters(const std::string& text) {
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// The byte offset of character `n`.
std::size_t Offset(const std::string& text, int n) {
    std::size_t i = 0;
    for (int seen = 0; i < text.size(); ++i) {
        if ((text[i] & 0xC0) != 0x80 && seen++ == n) return i;
    }
    return text.size();
}

}  // namespace

FakeChild::FakeChild(FakeWindowSystem& system, const ChildSpec& request, ChildEvents& events,
                     std::vector<FakeChild*>& siblings, ChildMoveLog& moves)
    : system_(&system), spec_(request), events_(events), siblings_(siblings), moves_(moves), bounds_(request.bounds),
      visible_(request.visible) {
    siblings_.push_back(this);
}

FakeChild::~FakeChild() {
    *alive_ = false;
    std::erase(siblings_, this);
    if (moves_.focusWhenShown == this) moves_.focusWhenShown = nullptr;
}

void FakeChild::Focus() {
    if (moves_.drawn) {
        moves_.focusWhenShown = this;
        return;
    }
    for (FakeChild* other : siblings_) {
        if (other != this) other->LoseFocus();
    }
    if (focused_) return;
    focused_ = true;
    events_.OnFocusChanged(true);
}

void FakeChild::LoseFocus() {
    if (!focused_) return;
    focused_ = false;
    events_.OnFocusChanged(false);
}

void FakeChild::Deliver(const std::function<void(ChildEvents&)>& message) {
    FakeWindowSystem* system = system_;
    message(events_);
    system->RunPosted();
}

void FakeChild::TypeChar(int code) {
    const std::string character = Cp1252ToUtf8(std::string(1, static_cast<char>(code)));
    TypeCharacter(code < 32 ? static_cast<char32_t>(code) : DecodeUtf8(character).at(0));
}

void FakeChild::TypeCharacter(char32_t character) {
    const std::shared_ptr<bool> alive = alive_;
    bool swallowed = false;
    const int code = static_cast<int>(character);
    Deliver([&](ChildEvents& e) { swallowed = e.OnChar(code); });
    if (!*alive || swallowed) return;
    if (code == 8) {
        if (selLength_ == 0 && selStart_ > 0) {
            --selStart_;
            selLength_ = 1;
        }
    } else if (code >= 0 && code < 32) {
        return;
    }
    const int length = Characters(text_);
    const int start = std::clamp(selStart_, 0, length);
    const int end = std::clamp(selStart_ + selLength_, start, length);
    std::string inserted;
    if (code != 8) AppendUtf8(inserted, character);
    if (!inserted.empty() && limit_ > 0 && length - (end - start) + 1 > limit_) return;
    text_.replace(Offset(text_, start), Offset(text_, end) - Offset(text_, start), inserted);
    selStart_ = start + (inserted.empty() ? 0 : 1);
    selLength_ = 0;
    Deliver([](ChildEvents& e) { e.OnTextChanged(); });
}

void FakeChild::Type(const std::string& text) {
    selStart_ = 0;
    selLength_ = Characters(text_);
    for (const char32_t character : DecodeUtf8(text)) TypeCharacter(character);
}

void FakeChild::Paste(const std::string& text) {
    const int length = Characters(text_);
    const int start = std::clamp(selStart_, 0, length);
    const int end = std::clamp(selStart_ + selLength_, start, length);
    std::string inserted = text;
    if (limit_ > 0) inserted.resize(Offset(inserted, std::max(0, limit_ - (length - (end - start)))));
    text_.replace(Offset(text_, start), Offset(text_, end) - Offset(text_, start), inserted);
    selStart_ = start + Characters(inserted);
    selLength_ = 0;
    Deliver([](ChildEvents& e) { e.OnTextChanged(); });
}

void FakeChild::PressKey(int keyCode, int shift) {
    if (IsDialogKey(keyCode)) {
        for (FakeWindow* window : system_->Windows()) {
            if (&window->Children() != &siblings_) continue;
            bool taken = false;
            Deliver([&](ChildEvents&) { taken = window->Events().OnDialogKey(keyCode, shift); });
            if (taken) return;
            break;
        }
    }
    Deliver([&](ChildEvents& e) { (void)e.OnKeyDown(keyCode, shift); });
}

void FakeChild::Click() {
    const std::shared_ptr<bool> alive = alive_;
    MouseDown(1);
    if (!*alive) return;
    Focus();
    if (spec_.kind == ChildKind::CheckBox) checked_ = !checked_;
    Deliver([](ChildEvents& e) { e.OnClick(); });
}

void FakeChild::MouseDown(int button, int shift) {
    Deliver([&](ChildEvents& e) { e.OnMouseDown(button, shift); });
}

void FakeChild::MouseMove() {
    Deliver([](ChildEvents& e) { e.OnMouseMove(); });
}

void FakeChild::Choose(int index) {
    selected_ = index;
    Deliver([](ChildEvents& e) { e.OnSelectionChanged(); });
}

void FakeChild::DoubleClick() {
    Deliver([](ChildEvents& e) { e.OnDoubleClick(); });
}

void FakeChild::Drop(const std::vector<std::string>& paths) {
    Deliver([&](ChildEvents& e) { e.OnFilesDropped(paths); });
}

}  // namespace tav::fake
