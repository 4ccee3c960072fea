#include "platform/win32/UiaProviders.h"

#include <optional>
#include <span>
#include <string>

#include "platform/win32/AccessibleHost.h"
#include "platform/win32/Guarded.h"
#include "platform/win32/OwnedHandle.h"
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
constinit SystemCall<decltype(&::SafeArrayDestroy)> safeArrayDestroy{Oleaut32, "SafeArrayDestroy", FunctionMissing};

void DestroySafeArray(SAFEARRAY* array) noexcept { safeArrayDestroy(array); }

using SafeArrayHandle = OwnedHandle<SAFEARRAY*, &DestroySafeArray>;

// The numbers as the array of VT_I4 a runtime id is; an array that cannot be filled goes again.
HRESULT MakeIntArray(std::span<const int> numbers, SAFEARRAY** out) noexcept {
    SafeArrayHandle array(safeArrayCreateVector(VT_I4, 0, static_cast<ULONG>(numbers.size())));
    if (!array) return E_OUTOFMEMORY;
    for (LONG i = 0; i < static_cast<LONG>(numbers.size()); ++i) {
        LONG number = numbers[static_cast<std::size_t>(i)];
        const HRESULT put = safeArrayPutElement(array.get(), &i, &number);
        if (FAILED(put)) return put;
    }
    *out = array.release();
    return S_OK;
}

void SetBool(VARIANT* value, bool on) {
    value->vt = VT_BOOL;
    value->boolVal = on ? VARIANT_TRUE : VARIANT_FALSE;
}

HRESULT SetString(VARIANT* value, const std::string& text) {
    const BSTR string = sysAllocString(Widen(text).c_str());
    if (!string) return E_OUTOFMEMORY;
    value->vt = VT_BSTR;
    value->bstrVal = string;
    return S_OK;
}

}  // namespace

bool UiaRootProvider::Available() const noexcept { return host_->Window() != nullptr; }

HRESULT UiaRootProvider::get_ProviderOptions(ProviderOptions* options) noexcept {
    if (!options) return E_POINTER;
    if (!Available()) return uia::ElementNotAvailable;
    *options = ProviderOptions_ServerSideProvider;
    return S_OK;
}

HRESULT UiaRootProvider::GetPatternProvider(PATTERNID, IUnknown** provider) noexcept {
    if (!provider) return E_POINTER;
    *provider = nullptr;
    return Available() ? S_OK : uia::ElementNotAvailable;
}

HRESULT UiaRootProvider::GetPropertyValue(PROPERTYID, VARIANT* value) noexcept {
    if (!value) return E_POINTER;
    value->vt = VT_EMPTY;
    return Available() ? S_OK : uia::ElementNotAvailable;
}

HRESULT UiaRootProvider::get_HostRawElementProvider(IRawElementProviderSimple** provider) noexcept {
    if (!provider) return E_POINTER;
    *provider = nullptr;
    const HWND window = host_->Window();
    if (!window) return uia::ElementNotAvailable;
    return uia::Core().hostProviderFromHwnd(window, provider);
}

HRESULT UiaRootProvider::Navigate(NavigateDirection direction, IRawElementProviderFragment** next) noexcept {
    if (!next) return E_POINTER;
    *next = nullptr;
    if (!Available()) return uia::ElementNotAvailable;
    return AnswerGuarded([&] {
        std::optional<int> id;
        if (direction == NavigateDirection_FirstChild) id = host_->Neighbour(std::nullopt, 1);
        if (direction == NavigateDirection_LastChild) id = host_->Neighbour(std::nullopt, -1);
        return id ? host_->ElementProvider(*id).CopyTo(next) : S_OK;
    });
}

// The window's host provider gives the root's.
HRESULT UiaRootProvider::GetRuntimeId(SAFEARRAY** id) noexcept {
    if (!id) return E_POINTER;
    *id = nullptr;
    return Available() ? S_OK : uia::ElementNotAvailable;
}

HRESULT UiaRootProvider::get_BoundingRectangle(UiaRect* rect) noexcept {
    if (!rect) return E_POINTER;
    *rect = UiaRect{};
    return Available() ? S_OK : uia::ElementNotAvailable;
}

HRESULT UiaRootProvider::GetEmbeddedFragmentRoots(SAFEARRAY** roots) noexcept {
    if (!roots) return E_POINTER;
    *roots = nullptr;
    return Available() ? S_OK : uia::ElementNotAvailable;
}

HRESULT UiaRootProvider::SetFocus() noexcept { return Available() ? S_OK : uia::ElementNotAvailable; }

HRESULT UiaRootProvider::get_FragmentRoot(IRawElementProviderFragmentRoot** root) noexcept {
    if (!root) return E_POINTER;
    *root = nullptr;
    if (!Available()) return uia::ElementNotAvailable;
    return QueryInterface(IID_PPV_ARGS(root));
}

HRESULT UiaRootProvider::ElementProviderFromPoint(double x, double y, IRawElementProviderFragment** element) noexcept {
    if (!element) return E_POINTER;
    *element = nullptr;
    if (!Available()) return uia::ElementNotAvailable;
    return AnswerGuarded([&] {
        const std::optional<int> id = host_->IdAt({static_cast<int>(x), static_cast<int>(y)});
        return id ? host_->ElementProvider(*id).CopyTo(element) : S_OK;
    });
}

HRESULT UiaRootProvider::GetFocus(IRawElementProviderFragment** element) noexcept {
    if (!element) return E_POINTER;
    *element = nullptr;
    if (!Available()) return uia::ElementNotAvailable;
    return AnswerGuarded([&] {
        const std::optional<int> id = host_->FocusedId();
        return id ? host_->ElementProvider(*id).CopyTo(element) : S_OK;
    });
}

bool UiaElementProvider::Available() const noexcept { return host_->Has(id_); }

HRESULT UiaElementProvider::get_ProviderOptions(ProviderOptions* options) noexcept {
    if (!options) return E_POINTER;
    if (!Available()) return uia::ElementNotAvailable;
    *options = ProviderOptions_ServerSideProvider;
    return S_OK;
}

HRESULT UiaElementProvider::GetPatternProvider(PATTERNID pattern, IUnknown** provider) noexcept {
    if (!provider) return E_POINTER;
    *provider = nullptr;
    if (!Available()) return uia::ElementNotAvailable;
    if (pattern != UIA_InvokePatternId) return S_OK;
    return QueryInterface(InterfaceIdOf<uia::InvokeProvider>(), reinterpret_cast<void**>(provider));
}

HRESULT UiaElementProvider::GetPropertyValue(PROPERTYID property, VARIANT* value) noexcept {
    if (!value) return E_POINTER;
    value->vt = VT_EMPTY;
    return AnswerGuarded([&] {
        const std::optional<AccessibleElement> e = host_->Element(id_);
        if (!e) return uia::ElementNotAvailable;
        switch (property) {
            case UIA_NamePropertyId: return SetString(value, e->name);
            case UIA_AutomationIdPropertyId: return SetString(value, e->automationId);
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
    });
}

HRESULT UiaElementProvider::get_HostRawElementProvider(IRawElementProviderSimple** provider) noexcept {
    if (!provider) return E_POINTER;
    *provider = nullptr;
    return Available() ? S_OK : uia::ElementNotAvailable;
}

HRESULT UiaElementProvider::Navigate(NavigateDirection direction, IRawElementProviderFragment** next) noexcept {
    if (!next) return E_POINTER;
    *next = nullptr;
    if (!Available()) return uia::ElementNotAvailable;
    return AnswerGuarded([&] {
        if (direction == NavigateDirection_Parent) {
            const ComPtr<UiaRootProvider> root = host_->RootProvider();
            return root ? root.CopyTo(next) : uia::ElementNotAvailable;
        }
        std::optional<int> id;
        if (direction == NavigateDirection_NextSibling) id = host_->Neighbour(id_, 1);
        if (direction == NavigateDirection_PreviousSibling) id = host_->Neighbour(id_, -1);
        return id ? host_->ElementProvider(*id).CopyTo(next) : S_OK;
    });
}

HRESULT UiaElementProvider::GetRuntimeId(SAFEARRAY** id) noexcept {
    if (!id) return E_POINTER;
    *id = nullptr;
    if (!Available()) return uia::ElementNotAvailable;
    const int parts[] = {uia::AppendRuntimeId, id_};
    return MakeIntArray(parts, id);
}

HRESULT UiaElementProvider::get_BoundingRectangle(UiaRect* rect) noexcept {
    if (!rect) return E_POINTER;
    *rect = UiaRect{};
    return AnswerGuarded([&] {
        const std::optional<AccessibleElement> e = host_->Element(id_);
        if (!e) return uia::ElementNotAvailable;
        const RectPx& b = e->bounds;
        if (!e->offscreen) *rect = UiaRect{double(b.left), double(b.top), double(b.width), double(b.height)};
        return S_OK;
    });
}

HRESULT UiaElementProvider::GetEmbeddedFragmentRoots(SAFEARRAY** roots) noexcept {
    if (!roots) return E_POINTER;
    *roots = nullptr;
    return Available() ? S_OK : uia::ElementNotAvailable;
}

HRESULT UiaElementProvider::SetFocus() noexcept {
    return host_->Request(AccessibleRequest::Focus, id_) ? S_OK : uia::ElementNotAvailable;
}

HRESULT UiaElementProvider::get_FragmentRoot(IRawElementProviderFragmentRoot** root) noexcept {
    if (!root) return E_POINTER;
    *root = nullptr;
    if (!Available()) return uia::ElementNotAvailable;
    const ComPtr<UiaRootProvider> provider = host_->RootProvider();
    return provider ? provider.CopyTo(root) : uia::ElementNotAvailable;
}

HRESULT UiaElementProvider::Invoke() noexcept {
    return host_->Request(AccessibleRequest::Invoke, id_) ? S_OK : uia::ElementNotAvailable;
}

}  // namespace tav
