#include "platform/win32/UiaProviders.h"

#include <atomic>
#include <vector>

#include "platform/win32/SystemFunction.h"
#include "platform/win32/Wide.h"

namespace tav {

namespace {

// Automation's value types; called on its worker threads too.
constexpr const wchar_t* Oleaut32 = L"oleaut32.dll";
constinit SystemCall<decltype(&::SysAllocString)> sysAllocString{Oleaut32, "SysAllocString", nullptr};
constinit SystemCall<decltype(&::SafeArrayCreateVector)> safeArrayCreateVector{Oleaut32, "SafeArrayCreateVector",
                                                                              nullptr};
constinit SystemCall<decltype(&::SafeArrayPutElement)> safeArrayPutElement{Oleaut32, "SafeArrayPutElement",
                                                                          FunctionMissing};

void SetBool(VARIANT* value, bool on) {
    value->vt = VT_BOOL;
    value->boolVal = on ? VARIANT_TRUE : VARIANT_FALSE;
}

void SetString(VARIANT* value, const std::string& text) {
    value->vt = VT_BSTR;
    value->bstrVal = sysAllocString(Widen(text).c_str());
}

class Locked {
public:
    explicit Locked(SRWLOCK& lock) noexcept : lock_(lock) { ::AcquireSRWLockExclusive(&lock_); }
    ~Locked() { ::ReleaseSRWLockExclusive(&lock_); }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;

private:
    SRWLOCK& lock_;
};

// The reference count every provider keeps; the providers are called on any thread.
class RefCount {
public:
    ULONG Add() noexcept { return ++count_; }
    ULONG Drop() noexcept { return --count_; }

private:
    std::atomic<ULONG> count_{1};
};

}  // namespace

// The window's own element, under the host's window provider.
class UiaRoot final : public IRawElementProviderSimple,
                      public IRawElementProviderFragment,
                      public IRawElementProviderFragmentRoot {
public:
    explicit UiaRoot(std::shared_ptr<AccessibleHost> host) : host_(std::move(host)) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override {
        if (!object) return E_POINTER;
        if (riid == __uuidof(IUnknown) || riid == __uuidof(IRawElementProviderSimple)) {
            *object = static_cast<IRawElementProviderSimple*>(this);
        } else if (riid == __uuidof(IRawElementProviderFragment)) {
            *object = static_cast<IRawElementProviderFragment*>(this);
        } else if (riid == __uuidof(IRawElementProviderFragmentRoot)) {
            *object = static_cast<IRawElementProviderFragmentRoot*>(this);
        } else {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return refs_.Add(); }
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG left = refs_.Drop();
        if (left == 0) delete this;
        return left;
    }

    // IRawElementProviderSimple: the window's host provider gives its name, type and place.
    HRESULT STDMETHODCALLTYPE get_ProviderOptions(ProviderOptions* options) override {
        if (!options) return E_POINTER;
        *options = ProviderOptions_ServerSideProvider;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPatternProvider(PATTERNID, IUnknown** pattern) override {
        if (!pattern) return E_POINTER;
        *pattern = nullptr;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPropertyValue(PROPERTYID, VARIANT* value) override {
        if (!value) return E_POINTER;
        value->vt = VT_EMPTY;
        return host_->Window() ? S_OK : uia::ElementNotAvailable;
    }
    HRESULT STDMETHODCALLTYPE get_HostRawElementProvider(IRawElementProviderSimple** provider) override {
        if (!provider) return E_POINTER;
        *provider = nullptr;
        const HWND window = host_->Window();
        if (!window) return uia::ElementNotAvailable;
        return uia::Core().hostProviderFromHwnd(window, provider);
    }

    // IRawElementProviderFragment
    HRESULT STDMETHODCALLTYPE Navigate(NavigateDirection direction, IRawElementProviderFragment** next) override {
        if (!next) return E_POINTER;
        *next = nullptr;
        if (!host_->Window()) return uia::ElementNotAvailable;
        std::optional<int> id;
        if (direction == NavigateDirection_FirstChild) id = host_->Neighbour(std::nullopt, 1);
        if (direction == NavigateDirection_LastChild) id = host_->Neighbour(std::nullopt, -1);
        if (id) *next = host_->ElementProvider(*id);
        return S_OK;
    }
    // The window's host provider gives the root's.
    HRESULT STDMETHODCALLTYPE GetRuntimeId(SAFEARRAY** id) override {
        if (!id) return E_POINTER;
        *id = nullptr;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_BoundingRectangle(UiaRect* rect) override {
        if (!rect) return E_POINTER;
        *rect = UiaRect{};
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetEmbeddedFragmentRoots(SAFEARRAY** roots) override {
        if (!roots) return E_POINTER;
        *roots = nullptr;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE SetFocus() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE get_FragmentRoot(IRawElementProviderFragmentRoot** root) override {
        if (!root) return E_POINTER;
        AddRef();
        *root = this;
        return S_OK;
    }

    // IRawElementProviderFragmentRoot
    HRESULT STDMETHODCALLTYPE ElementProviderFromPoint(double x, double y,
                                                       IRawElementProviderFragment** element) override {
        if (!element) return E_POINTER;
        *element = nullptr;
        if (!host_->Window()) return uia::ElementNotAvailable;
        const std::optional<int> id = host_->IdAt({static_cast<int>(x), static_cast<int>(y)});
        if (id) *element = host_->ElementProvider(*id);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetFocus(IRawElementProviderFragment** element) override {
        if (!element) return E_POINTER;
        *element = nullptr;
        if (!host_->Window()) return uia::ElementNotAvailable;
        const std::optional<int> id = host_->FocusedId();
        if (id) *element = host_->ElementProvider(*id);
        return S_OK;
    }

private:
    ~UiaRoot() = default;

    RefCount refs_;
    std::shared_ptr<AccessibleHost> host_;
};

// One drawn element: a button with the Invoke pattern.
class UiaElement final : public IRawElementProviderSimple, public IRawElementProviderFragment, public uia::InvokeProvider {
public:
    UiaElement(std::shared_ptr<AccessibleHost> host, int id) : host_(std::move(host)), id_(id) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override {
        if (!object) return E_POINTER;
        if (riid == __uuidof(IUnknown) || riid == __uuidof(IRawElementProviderSimple)) {
            *object = static_cast<IRawElementProviderSimple*>(this);
        } else if (riid == __uuidof(IRawElementProviderFragment)) {
            *object = static_cast<IRawElementProviderFragment*>(this);
        } else if (riid == uia::InvokeProviderId) {
            *object = static_cast<uia::InvokeProvider*>(this);
        } else {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return refs_.Add(); }
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG left = refs_.Drop();
        if (left == 0) delete this;
        return left;
    }

    // IRawElementProviderSimple
    HRESULT STDMETHODCALLTYPE get_ProviderOptions(ProviderOptions* options) override {
        if (!options) return E_POINTER;
        *options = ProviderOptions_ServerSideProvider;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPatternProvider(PATTERNID pattern, IUnknown** provider) override {
        if (!provider) return E_POINTER;
        *provider = nullptr;
        if (!host_->Element(id_)) return uia::ElementNotAvailable;
        if (pattern == UIA_InvokePatternId) {
            AddRef();
            *provider = static_cast<uia::InvokeProvider*>(this);
        }
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPropertyValue(PROPERTYID property, VARIANT* value) override {
        if (!value) return E_POINTER;
        value->vt = VT_EMPTY;
        const std::optional<AccessibleElement> e = host_->Element(id_);
        if (!e) return uia::ElementNotAvailable;
        switch (property) {
            case UIA_NamePropertyId: SetString(value, e->name); break;
            case UIA_AutomationIdPropertyId: SetString(value, e->automationId); break;
            case UIA_ControlTypePropertyId:
                value->vt = VT_I4;
                value->lVal = uia::ButtonControlType;
                break;
            case UIA_IsKeyboardFocusablePropertyId: SetBool(value, e->focusable); break;
            case UIA_HasKeyboardFocusPropertyId: SetBool(value, e->focused); break;
            case UIA_IsEnabledPropertyId: SetBool(value, true); break;
            case UIA_IsOffscreenPropertyId: SetBool(value, e->offscreen); break;
            default: break;
        }
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_HostRawElementProvider(IRawElementProviderSimple** provider) override {
        if (!provider) return E_POINTER;
        *provider = nullptr;
        return S_OK;
    }

    // IRawElementProviderFragment
    HRESULT STDMETHODCALLTYPE Navigate(NavigateDirection direction, IRawElementProviderFragment** next) override {
        if (!next) return E_POINTER;
        *next = nullptr;
        if (!host_->Element(id_)) return uia::ElementNotAvailable;
        if (direction == NavigateDirection_Parent) {
            IRawElementProviderFragmentRoot* root = host_->RootProvider();
            if (!root) return uia::ElementNotAvailable;
            const HRESULT result = root->QueryInterface(__uuidof(IRawElementProviderFragment), reinterpret_cast<void**>(next));
            root->Release();
            return result;
        }
        std::optional<int> id;
        if (direction == NavigateDirection_NextSibling) id = host_->Neighbour(id_, 1);
        if (direction == NavigateDirection_PreviousSibling) id = host_->Neighbour(id_, -1);
        if (id) *next = host_->ElementProvider(*id);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetRuntimeId(SAFEARRAY** id) override {
        if (!id) return E_POINTER;
        *id = nullptr;
        if (!host_->Element(id_)) return uia::ElementNotAvailable;
        const int parts[] = {uia::AppendRuntimeId, id_};
        SAFEARRAY* array = safeArrayCreateVector(VT_I4, 0, 2);
        if (!array) return E_OUTOFMEMORY;
        for (LONG i = 0; i < 2; ++i) {
            LONG part = parts[i];
            (void)safeArrayPutElement(array, &i, &part);
        }
        *id = array;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_BoundingRectangle(UiaRect* rect) override {
        if (!rect) return E_POINTER;
        *rect = UiaRect{};
        const std::optional<AccessibleElement> e = host_->Element(id_);
        if (!e) return uia::ElementNotAvailable;
        if (!e->offscreen) *rect = UiaRect{double(e->bounds.left), double(e->bounds.top), double(e->bounds.width), double(e->bounds.height)};
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetEmbeddedFragmentRoots(SAFEARRAY** roots) override {
        if (!roots) return E_POINTER;
        *roots = nullptr;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE SetFocus() override {
        return host_->Request(AccessibleRequest::Focus, id_) ? S_OK : uia::ElementNotAvailable;
    }
    HRESULT STDMETHODCALLTYPE get_FragmentRoot(IRawElementProviderFragmentRoot** root) override {
        if (!root) return E_POINTER;
        *root = host_->RootProvider();
        return *root ? S_OK : uia::ElementNotAvailable;
    }

    // The Invoke pattern: the click's action runs on the window thread; the call returns at once.
    HRESULT STDMETHODCALLTYPE Invoke() override {
        return host_->Request(AccessibleRequest::Invoke, id_) ? S_OK : uia::ElementNotAvailable;
    }

private:
    ~UiaElement() = default;

    RefCount refs_;
    std::shared_ptr<AccessibleHost> host_;
    int id_;
};

void AccessibleHost::SetTree(const AccessibleTree& tree) {
    const Locked lock(mutex_);
    tree_ = tree;
}

bool AccessibleHost::Answer(WPARAM wParam, LPARAM lParam, LRESULT& result) {
    const uia::CoreFunctions& core = uia::Core();
    UiaRoot* root = nullptr;
    HWND window = nullptr;
    {
        const Locked lock(mutex_);
        if (!window_) return false;
        if (!root_) root_ = new UiaRoot(shared_from_this());
        root = root_;
        root->AddRef();
        window = window_;
    }
    // UI Automation may call the provider back on this thread before it returns: no lock is held.
    result = core.returnRawElementProvider(window, wParam, lParam, root);
    root->Release();
    return true;
}

void AccessibleHost::Raise(AccessibleEvent event, int id) {
    IRawElementProviderFragment* element = nullptr;
    {
        const Locked lock(mutex_);
        // No client has asked for the window's elements yet: nobody listens.
        if (!root_ || !window_ || !tree_.Find(id)) return;
        element = ElementLocked(id);
        element->AddRef();
    }
    const uia::CoreFunctions& core = uia::Core();
    if (core.clientsAreListening()) {
        IRawElementProviderSimple* simple = nullptr;
        if (SUCCEEDED(element->QueryInterface(__uuidof(IRawElementProviderSimple), reinterpret_cast<void**>(&simple)))) {
            core.raiseAutomationEvent(simple, event == AccessibleEvent::Invoked ? uia::InvokedEvent : uia::FocusChangedEvent);
            simple->Release();
        }
    }
    element->Release();
}

void AccessibleHost::Disconnect() {
    HWND window = nullptr;
    UiaRoot* root = nullptr;
    std::map<int, UiaElement*> elements;
    {
        const Locked lock(mutex_);
        window = window_;
        window_ = nullptr;
        root = root_;
        root_ = nullptr;
        elements.swap(elements_);
    }
    if (!root) return;
    const uia::CoreFunctions& core = uia::Core();
    // Clients holding the window's root or its elements let them go; the window answers no more.
    core.returnRawElementProvider(window, 0, 0, nullptr);
    for (auto& [id, element] : elements) {
        core.disconnectProvider(element);
        element->Release();
    }
    core.disconnectProvider(root);
    root->Release();
}

std::optional<AccessibleElement> AccessibleHost::Element(int id) {
    const Locked lock(mutex_);
    const AccessibleElement* e = window_ ? tree_.Find(id) : nullptr;
    return e ? std::optional<AccessibleElement>(*e) : std::nullopt;
}

std::optional<int> AccessibleHost::Neighbour(std::optional<int> id, int step) {
    const Locked lock(mutex_);
    if (!window_ || tree_.elements.empty()) return std::nullopt;
    if (!id) return step > 0 ? tree_.elements.front().id : tree_.elements.back().id;
    const AccessibleElement* e = tree_.Sibling(*id, step);
    return e ? std::optional<int>(e->id) : std::nullopt;
}

std::optional<int> AccessibleHost::FocusedId() {
    const Locked lock(mutex_);
    const AccessibleElement* e = window_ ? tree_.Focused() : nullptr;
    return e ? std::optional<int>(e->id) : std::nullopt;
}

std::optional<int> AccessibleHost::IdAt(PointPx screen) {
    const Locked lock(mutex_);
    const AccessibleElement* e = window_ ? tree_.At(screen) : nullptr;
    return e ? std::optional<int>(e->id) : std::nullopt;
}

HWND AccessibleHost::Window() {
    const Locked lock(mutex_);
    return window_;
}

UiaElement* AccessibleHost::ElementLocked(int id) {
    UiaElement*& element = elements_[id];
    if (!element) element = new UiaElement(shared_from_this(), id);
    return element;
}

IRawElementProviderFragment* AccessibleHost::ElementProvider(int id) {
    const Locked lock(mutex_);
    if (!window_ || !tree_.Find(id)) return nullptr;
    UiaElement* element = ElementLocked(id);
    element->AddRef();
    return element;
}

IRawElementProviderFragmentRoot* AccessibleHost::RootProvider() {
    const Locked lock(mutex_);
    if (!window_ || !root_) return nullptr;
    root_->AddRef();
    return root_;
}

bool AccessibleHost::Request(AccessibleRequest request, int id) {
    HWND window = nullptr;
    {
        const Locked lock(mutex_);
        const AccessibleElement* e = window_ ? tree_.Find(id) : nullptr;
        if (!e || (request == AccessibleRequest::Focus && !e->focusable)) return false;
        window = window_;
    }
    return ::PostMessageW(window, AccessibleRequestMessage, static_cast<WPARAM>(request), static_cast<LPARAM>(id)) != 0;
}

}  // namespace tav
