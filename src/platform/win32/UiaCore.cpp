#include "platform/win32/UiaCore.h"

#include "platform/win32/Com.h"
#include "platform/win32/SystemFunction.h"

namespace tav::uia {

namespace {

// A window without providers leaves WM_GETOBJECT to the system, which may have a proxy for it; the call
// that says the window's providers are gone (it names none) has nobody to tell.
LRESULT WINAPI AnswerWithoutProviders(HWND window, WPARAM wParam, LPARAM lParam, IRawElementProviderSimple* provider) {
    return provider ? ::DefWindowProcW(window, WM_GETOBJECT, wParam, lParam) : 0;
}

HRESULT WINAPI NoHostProvider(HWND, IRawElementProviderSimple** provider) {
    if (provider) *provider = nullptr;
    return S_OK;
}

HRESULT WINAPI NoEvent(IRawElementProviderSimple*, EVENTID) { return S_OK; }

HRESULT WINAPI NothingToDisconnect(IRawElementProviderSimple*) { return S_OK; }

BOOL WINAPI MayBeListening() { return TRUE; }

template <typename Function>
Function CoreFunction(const char* name, Function standIn) {
    const auto found = SystemFunction<Function>(L"uiautomationcore.dll", name);
    return found ? found : standIn;
}

}  // namespace

const CoreFunctions& Core() {
    static const CoreFunctions functions = [] {
        // The first question comes to a window, on the user-interface thread: UI Automation finds that
        // thread in its COM apartment.
        ComApartment::Enter();
        return CoreFunctions{
            CoreFunction("UiaReturnRawElementProvider", &AnswerWithoutProviders),
            CoreFunction("UiaHostProviderFromHwnd", &NoHostProvider),
            CoreFunction("UiaRaiseAutomationEvent", &NoEvent),
            CoreFunction("UiaDisconnectProvider", &NothingToDisconnect),
            CoreFunction("UiaClientsAreListening", &MayBeListening),
        };
    }();
    return functions;
}

}  // namespace tav::uia
