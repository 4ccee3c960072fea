#include "platform/win32/Dispatcher.h"

#include <utility>

#include "platform/win32/SystemError.h"

namespace tav {

namespace {

constexpr wchar_t ClassName[] = L"Tavolin.Dispatcher";
constexpr UINT RunTasksMessage = WM_APP + 2;

}  // namespace

Dispatcher::Dispatcher(HINSTANCE instance) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &Dispatcher::Procedure;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = ClassName;
    ::RegisterClassExW(&windowClass);
    window_.reset(::CreateWindowExW(0, ClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instance, nullptr));
    if (!window_) ThrowLastError("CreateWindowExW");
    ::SetWindowLongPtrW(window_.get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

Dispatcher::~Dispatcher() {
    for (const auto& [id, sink] : timers_) ::KillTimer(window_.get(), id);
    ::SetWindowLongPtrW(window_.get(), GWLP_USERDATA, 0);
}

Timers::Handle Dispatcher::Start(unsigned intervalMs, TimerSink& sink) {
    const UINT_PTR id = ++lastTimerId_;
    // The system raises intervals below USER_TIMER_MINIMUM to that minimum.
    if (::SetTimer(window_.get(), id, intervalMs, nullptr)) timers_[id] = &sink;
    return id;
}

void Dispatcher::Stop(Handle handle) {
    if (timers_.erase(handle) > 0) ::KillTimer(window_.get(), handle);
}

void Dispatcher::Post(std::function<void()> task) {
    tasks_.push_back(std::move(task));
    if (depth_ == 0) RequestTaskRun();
}

void Dispatcher::RequestTaskRun() noexcept {
    if (runMessagePending_ || tasks_.empty()) return;
    runMessagePending_ = ::PostMessageW(window_.get(), RunTasksMessage, 0, 0) != FALSE;
}

void Dispatcher::RunTimer(UINT_PTR id) {
    if (depth_ > 0) return;
    const auto found = timers_.find(id);
    if (found == timers_.end()) return;
    TimerSink* sink = found->second;
    RunHandler([sink] { sink->OnTimer(); });
}

void Dispatcher::RunPostedTasks() {
    runMessagePending_ = false;
    // Inside another handler's dialog: the tasks are asked for again when that handler returns.
    if (depth_ > 0) return;
    // Tasks that these tasks post run on the next message, after them.
    std::vector<std::function<void()>> batch;
    batch.swap(tasks_);
    for (auto& task : batch) RunHandler(task);
}

LRESULT CALLBACK Dispatcher::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    auto* self = reinterpret_cast<Dispatcher*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self && message == WM_TIMER) {
        self->RunTimer(wParam);
        return 0;
    }
    if (self && message == RunTasksMessage) {
        self->RunPostedTasks();
        return 0;
    }
    return ::DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace tav
