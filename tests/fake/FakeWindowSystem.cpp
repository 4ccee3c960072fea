#include "fake/FakeWindowSystem.h"

#include <algorithm>
#include <utility>

#include "fake/ScopedFlag.h"

namespace tav::fake {

FakeWindow::FakeWindow(FakeWindowSystem& system, unsigned handle, const WindowSpec& request, WindowEvents& events)
    : system_(&system), handle_(handle), request_(request), events_(events), bounds_(request.bounds) {}

FakeWindow::~FakeWindow() {
    *alive_ = false;
    if (system_ == nullptr) return;
    std::erase(system_->windows_, this);
    if (system_->foreground_ == this) system_->foreground_ = nullptr;
    std::erase_if(system_->hotKeys_, [this](const FakeWindowSystem::HeldHotKey& held) { return held.window == this; });
}

bool FakeWindow::RegisterHotKey(int id, HotKey keys) {
    if (system_ == nullptr) return false;
    auto& held = system_->hotKeys_;
    const bool taken = std::any_of(held.begin(), held.end(), [&](const auto& h) { return h.keys == keys; });
    if (!taken) held.push_back({keys, this, id});
    system_->hotKeyCalls.push_back({handle_, id, keys, !taken});
    return !taken;
}

bool FakeWindow::WatchSessionLock() {
    if (system_ == nullptr || system_->sessionServiceStarting) return false;
    watchesSession_ = true;
    return true;
}

void FakeWindow::SetBounds(RectPx screen) {
    bounds_ = screen;
    boundsHistory_.push_back(screen);
    if (whilePlacing) whilePlacing();
}

void FakeWindow::SetVisible(bool visible) {
    visible_ = visible;
    if (visible && whilePlacing) whilePlacing();
}

void FakeWindow::SetLayeredAlpha(int alpha) {
    if (alpha < 0 || alpha > 255) return;
    layered_ = true;
    alpha_ = alpha;
    alphaHistory_.push_back(alpha);
}

void FakeWindow::Deliver(const std::function<void(WindowEvents&)>& message) {
    FakeWindowSystem* system = system_;  // `this` may be destroyed by the posted tasks
    message(events_);
    if (system != nullptr) system->RunPosted();
}

void FakeWindow::DeliverInput(const std::function<void(WindowEvents&)>& message) {
    if (system_ == nullptr) {
        Deliver(message);
        return;
    }
    // Counted on the system: `this` may be destroyed by the message; a handler may throw (Exit does).
    struct Handling {
        int& count;
        explicit Handling(int& c) : count(c) { ++count; }
        ~Handling() { --count; }
    } handling(system_->handlingInput_);
    Deliver(message);
}

void FakeWindow::MouseDown(int button, PointPx client, int shift) {
    DeliverInput([&](WindowEvents& e) { e.OnMouseDown(button, shift, client); });
}

void FakeWindow::MouseMove(int buttons, PointPx client, int shift) {
    DeliverInput([&](WindowEvents& e) { e.OnMouseMove(buttons, shift, client); });
}

void FakeWindow::MouseUp(int button, PointPx client, int shift) {
    DeliverInput([&](WindowEvents& e) { e.OnMouseUp(button, shift, client); });
}

void FakeWindow::Click(int button, PointPx client, int shift) {
    const std::shared_ptr<bool> alive = alive_;
    MouseDown(button, client, shift);
    if (*alive) MouseUp(button, client, shift);
}

void FakeWindow::Key(int keyCode, int shift) {
    DeliverInput([&](WindowEvents& e) {
        if (IsSystemKey(keyCode, shift)) {
            if (!e.OnSystemKeyDown(keyCode, shift)) systemKeysLeft_.push_back(keyCode);
        } else if (!(IsDialogKey(keyCode) && e.OnDialogKey(keyCode, shift))) {
            e.OnKeyDown(keyCode, shift);
        }
    });
}

bool FakeWindow::Activate() {
    ++activations_;
    // The window itself takes the keyboard.
    for (FakeChild* child : std::vector<FakeChild*>(children_)) child->LoseFocus();
    if (system_ == nullptr) return false;
    using Rule = FakeWindowSystem::ForegroundRule;
    const Rule rule = system_->foregroundRule;
    const bool allowed = rule == Rule::Always || (rule == Rule::WhileHandlingInput && system_->handlingInput_ > 0);
    if (allowed) system_->foreground_ = this;
    return system_->foreground_ == this;
}

void FakeWindow::LoseCapture() {
    captured_ = false;
    Deliver([](WindowEvents& e) { e.OnCaptureLost(); });
}

void FakeWindow::TrayMessage(unsigned message) {
    DeliverInput([&](WindowEvents& e) { e.OnTrayMessage(message); });
}

void FakeWindow::TrayMessages(const std::vector<unsigned>& messages) {
    const std::shared_ptr<bool> alive = alive_;
    for (const unsigned message : messages) {
        if (!*alive) return;
        TrayMessage(message);
    }
}

void FakeWindow::TrayRecreated() {
    Deliver([](WindowEvents& e) { e.OnTrayRecreated(); });
}

void FakeWindow::OpenRequest() {
    Deliver([](WindowEvents& e) { e.OnOpenRequest(); });
}

void FakeWindow::HotKeyPressed(int id) {
    DeliverInput([id](WindowEvents& e) { e.OnHotKey(id); });
}

void FakeWindow::SessionLockChange(bool locked) {
    Deliver([locked](WindowEvents& e) { e.OnSessionLockChanged(locked); });
}

void FakeWindow::AccessibleClientAsks() {
    Deliver([](WindowEvents& e) { e.OnAccessibleClient(); });
}

void FakeWindow::AccessibleInvoke(int id) {
    AccessibleClientAsks();
    Deliver([id](WindowEvents& e) { e.OnAccessibleInvoke(id); });
}

void FakeWindow::AccessibleFocus(int id) {
    AccessibleClientAsks();
    Deliver([id](WindowEvents& e) { e.OnAccessibleFocus(id); });
}

void FakeWindow::DisplayChange() {
    Deliver([](WindowEvents& e) { e.OnDisplayChanged(); });
}

void FakeWindow::SettingChange() {
    Deliver([](WindowEvents& e) { e.OnSystemSettingChanged(); });
}

void FakeWindow::ClockChange() {
    Deliver([](WindowEvents& e) { e.OnClockChanged(); });
}

void FakeWindow::SystemColoursChange() {
    Deliver([](WindowEvents& e) { e.OnSystemColoursChanged(); });
}

void FakeWindow::DpiChanged(int dpi, RectPx suggested) {
    Deliver([&](WindowEvents& e) { e.OnDpiChanged(dpi, suggested); });
}

std::optional<SizePx> FakeWindow::ScaledSize(int dpi) { return events_.OnScaledSize(dpi); }

std::unique_ptr<NativeChild> FakeWindow::CreateChild(const ChildSpec& request, ChildEvents& events) {
    return std::make_unique<FakeChild>(*system_, request, events, children_, childMoves_);
}

void FakeWindow::DrawChildren(bool drawn) {
    childMoves_.drawn = drawn;
    if (FakeChild* focus = drawn ? nullptr : std::exchange(childMoves_.focusWhenShown, nullptr)) focus->Focus();
}

RecordingCanvas FakeWindow::Paint() {
    RecordingCanvas canvas(dpi_ > 0 ? dpi_ : DefaultDpi);
    Deliver([&](WindowEvents& e) { e.OnPaint(canvas); });
    return canvas;
}

FakeWindowSystem::~FakeWindowSystem() {
    for (FakeWindow* window : windows_) window->system_ = nullptr;
}

std::unique_ptr<NativeWindow> FakeWindowSystem::Create(const WindowSpec& request, WindowEvents& events) {
    auto window = std::make_unique<FakeWindow>(*this, ++lastHandle_, request, events);
    windows_.push_back(window.get());
    return window;
}

void FakeWindowSystem::RunPosted() {
    // A task that sends a message would come back here: the outer loop goes on with the queue.
    if (runningPosted_) return;
    const ScopedFlag running(runningPosted_);
    while (!posted_.empty()) {
        std::function<void()> task = std::move(posted_.front());
        posted_.pop_front();
        task();
    }
}

void FakeWindowSystem::TakeFocusFromControls() {
    for (FakeWindow* window : std::vector<FakeWindow*>(windows_)) {
        for (FakeChild* child : std::vector<FakeChild*>(window->children_)) child->LoseFocus();
    }
}

void FakeWindowSystem::LockSession(bool locked) {
    for (FakeWindow* window : std::vector<FakeWindow*>(windows_)) {
        // A window that an earlier one's handler destroyed hears nothing.
        const bool live = std::find(windows_.begin(), windows_.end(), window) != windows_.end();
        if (live && window->watchesSession_) window->SessionLockChange(locked);
    }
}

void FakeWindowSystem::ChangeSystemColours() {
    for (FakeWindow* window : std::vector<FakeWindow*>(windows_)) {
        const bool live = std::find(windows_.begin(), windows_.end(), window) != windows_.end();
        if (live) window->SystemColoursChange();
    }
}

void FakeWindowSystem::HoldHotKeyElsewhere(HotKey keys) { hotKeys_.push_back({keys, nullptr, 0}); }

bool FakeWindowSystem::PressHotKey(HotKey keys) {
    const auto it = std::find_if(hotKeys_.begin(), hotKeys_.end(), [&](const HeldHotKey& h) { return h.keys == keys; });
    if (it == hotKeys_.end() || it->window == nullptr) return false;
    it->window->HotKeyPressed(it->id);
    return true;
}

FakeWindow* FakeWindowSystem::FindByTitle(std::string_view title) const {
    const auto it = std::find_if(windows_.rbegin(), windows_.rend(),
                                 [&](const FakeWindow* w) { return w->Title() == title; });
    return it == windows_.rend() ? nullptr : *it;
}

}  // namespace tav::fake
