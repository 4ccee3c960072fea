#include "platform/win32/AccessibleHost.h"

#include <utility>

#include "platform/win32/ComObject.h"
#include "platform/win32/Handles.h"
#include "platform/win32/UiaCore.h"

namespace tav {

// The old snapshot goes once the lock is given back.
void AccessibleHost::SetTree(AccessibleTree tree) {
    const ExclusiveLock lock = LockExclusive(mutex_);
    std::swap(tree_, tree);
}

bool AccessibleHost::Answer(WPARAM wParam, LPARAM lParam, LRESULT& result) {
    const uia::CoreFunctions& core = uia::Core();
    ComPtr<UiaRootProvider> root;
    HWND window = nullptr;
    {
        const ExclusiveLock lock = LockExclusive(mutex_);
        if (!window_) return false;
        if (!root_) root_ = MakeComObject<UiaRootProvider>(shared_from_this());
        root = root_;
        window = window_;
    }
    // UI Automation may call the provider back on this thread before it returns: no lock is held.
    result = core.returnRawElementProvider(window, wParam, lParam, root.Get());
    return true;
}

void AccessibleHost::Raise(AccessibleEvent event, int id) {
    ComPtr<UiaElementProvider> element;
    {
        const ExclusiveLock lock = LockExclusive(mutex_);
        // No client has asked for the window's elements yet: nobody listens.
        if (!root_ || !FindLocked(id)) return;
        element = ElementProviderLocked(id);
    }
    const uia::CoreFunctions& core = uia::Core();
    if (!core.clientsAreListening()) return;
    const EVENTID raised = event == AccessibleEvent::Invoked ? uia::InvokedEvent : uia::FocusChangedEvent;
    core.raiseAutomationEvent(element.Get(), raised);
}

void AccessibleHost::Disconnect() {
    HWND window = nullptr;
    ComPtr<UiaRootProvider> root;
    std::map<int, ComPtr<UiaElementProvider>> elementProviders;
    {
        const ExclusiveLock lock = LockExclusive(mutex_);
        window = std::exchange(window_, nullptr);
        root = std::move(root_);
        elementProviders.swap(elementProviders_);
    }
    if (!root) return;
    const uia::CoreFunctions& core = uia::Core();
    // Clients holding the window's root or its elements let them go; the window answers no more.
    core.returnRawElementProvider(window, 0, 0, nullptr);
    for (const auto& [id, element] : elementProviders) core.disconnectProvider(element.Get());
    core.disconnectProvider(root.Get());
}

bool AccessibleHost::Has(int id) {
    const ExclusiveLock lock = LockExclusive(mutex_);
    return FindLocked(id) != nullptr;
}

std::optional<AccessibleElement> AccessibleHost::Element(int id) {
    const ExclusiveLock lock = LockExclusive(mutex_);
    const AccessibleElement* e = FindLocked(id);
    return e ? std::optional<AccessibleElement>(*e) : std::nullopt;
}

std::optional<int> AccessibleHost::Neighbour(std::optional<int> id, int step) {
    const ExclusiveLock lock = LockExclusive(mutex_);
    if (!window_ || tree_.elements.empty()) return std::nullopt;
    if (!id) return step > 0 ? tree_.elements.front().id : tree_.elements.back().id;
    const AccessibleElement* e = tree_.Sibling(*id, step);
    return e ? std::optional<int>(e->id) : std::nullopt;
}

std::optional<int> AccessibleHost::FocusedId() {
    const ExclusiveLock lock = LockExclusive(mutex_);
    const AccessibleElement* e = window_ ? tree_.Focused() : nullptr;
    return e ? std::optional<int>(e->id) : std::nullopt;
}

std::optional<int> AccessibleHost::IdAt(PointPx screen) {
    const ExclusiveLock lock = LockExclusive(mutex_);
    const AccessibleElement* e = window_ ? tree_.At(screen) : nullptr;
    return e ? std::optional<int>(e->id) : std::nullopt;
}

HWND AccessibleHost::Window() {
    const ExclusiveLock lock = LockExclusive(mutex_);
    return window_;
}

ComPtr<UiaElementProvider> AccessibleHost::ElementProvider(int id) {
    const ExclusiveLock lock = LockExclusive(mutex_);
    if (!FindLocked(id)) return nullptr;
    return ElementProviderLocked(id);
}

ComPtr<UiaRootProvider> AccessibleHost::RootProvider() {
    const ExclusiveLock lock = LockExclusive(mutex_);
    if (!window_) return nullptr;
    return root_;
}

bool AccessibleHost::Request(AccessibleRequest request, int id) {
    HWND window = nullptr;
    {
        const ExclusiveLock lock = LockExclusive(mutex_);
        const AccessibleElement* e = FindLocked(id);
        if (!e || (request == AccessibleRequest::Focus && !e->focusable)) return false;
        window = window_;
    }
    return ::PostMessageW(window, AccessibleRequestMessage, static_cast<WPARAM>(request), static_cast<LPARAM>(id)) != 0;
}

const AccessibleElement* AccessibleHost::FindLocked(int id) const noexcept {
    return window_ ? tree_.Find(id) : nullptr;
}

const ComPtr<UiaElementProvider>& AccessibleHost::ElementProviderLocked(int id) {
    ComPtr<UiaElementProvider>& provider = elementProviders_[id];
    if (!provider) provider = MakeComObject<UiaElementProvider>(shared_from_this(), id);
    return provider;
}

}  // namespace tav
