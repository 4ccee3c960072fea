#include "platform/win32/UiaCore.h"

#include "platform/win32/Com.h"
#include "platform/win32/SystemFunction.h"

namespace tav::uia {

const CoreFunctions& Core() {
    static const CoreFunctions functions = [] {
        // The first question comes to a window, on the user-interface thread: UI Automation finds that
        // thread in its COM apartment.
        ComApartment::Enter();
        constexpr const wchar_t* dll = L"uiautomationcore.dll";
        CoreFunctions f;
        f.returnRawElementProvider = SystemFunction<decltype(f.returnRawElementProvider)>(dll, "UiaReturnRawElementProvider");
        f.hostProviderFromHwnd = SystemFunction<decltype(f.hostProviderFromHwnd)>(dll, "UiaHostProviderFromHwnd");
        f.raiseAutomationEvent = SystemFunction<decltype(f.raiseAutomationEvent)>(dll, "UiaRaiseAutomationEvent");
        f.disconnectProvider = SystemFunction<decltype(f.disconnectProvider)>(dll, "UiaDisconnectProvider");
        f.clientsAreListening = SystemFunction<decltype(f.clientsAreListening)>(dll, "UiaClientsAreListening");
        return f;
    }();
    return functions;
}

}  // namespace tav::uia
