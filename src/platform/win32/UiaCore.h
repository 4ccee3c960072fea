#pragma once
#include <windows.h>

#include <ole2.h>
// Not uiautomation.h: MinGW-w64's uiautomationcoreapi.h, which it includes, does not compile as C++.
#include <uiautomationcore.h>
// The property and pattern identifiers.
#include <uiautomationclient.h>

#include "platform/win32/ComPtr.h"

// What the UI Automation providers need beyond the interfaces every SDK declares (IRawElementProvider*).
// MinGW-w64 declares neither the Invoke pattern's interface nor some identifiers and has no import library
// for uiautomationcore.dll, so these come under names of their own, and the functions are looked up in the
// DLL.
namespace tav::uia {

inline constexpr CONTROLTYPEID ButtonControlType = 50000;
inline constexpr EVENTID FocusChangedEvent = 20005;
inline constexpr EVENTID InvokedEvent = 20009;
inline constexpr LONG RootObjectId = -25;   // UiaRootObjectId: WM_GETOBJECT's question for a provider
inline constexpr int AppendRuntimeId = 3;   // UiaAppendRuntimeId: the first part of a fragment's runtime id
inline constexpr HRESULT ElementNotAvailable = static_cast<HRESULT>(0x80040201);  // UIA_E_ELEMENTNOTAVAILABLE

// IInvokeProvider, {54fcb24b-e18e-47a2-b4d3-eccbe77599a2}.
inline constexpr GUID InvokeProviderId = {0x54fcb24b, 0xe18e, 0x47a2, {0xb4, 0xd3, 0xec, 0xcb, 0xe7, 0x75, 0x99, 0xa2}};
struct InvokeProvider : public IUnknown {
    virtual HRESULT STDMETHODCALLTYPE Invoke() = 0;
};

// The functions of uiautomationcore.dll the providers call, looked up once, the first time a client asks
// a window for its provider. Where the system lacks one, a stand-in does what is harmless in its place:
// the window answers WM_GETOBJECT as a window without providers does, no host provider adds to the
// root's properties, events and disconnections go nowhere, and clients count as listening.
struct CoreFunctions {
    LRESULT(WINAPI* returnRawElementProvider)(HWND, WPARAM, LPARAM, IRawElementProviderSimple*);
    HRESULT(WINAPI* hostProviderFromHwnd)(HWND, IRawElementProviderSimple**);
    HRESULT(WINAPI* raiseAutomationEvent)(IRawElementProviderSimple*, EVENTID);
    HRESULT(WINAPI* disconnectProvider)(IRawElementProviderSimple*);  // Windows 8 on
    BOOL(WINAPI* clientsAreListening)();
};

const CoreFunctions& Core();

}  // namespace tav::uia

namespace tav {

// Declared here without a __uuidof: QueryInterface knows it by the id above.
template <>
inline const IID& InterfaceIdOf<uia::InvokeProvider>() noexcept {
    return uia::InvokeProviderId;
}

}  // namespace tav
