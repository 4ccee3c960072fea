#include "platform/win32/DpiAwareness.h"

#include <windows.h>

#include "platform/Geometry.h"
#include "platform/win32/Gdi.h"
#include "platform/win32/SystemFunction.h"

namespace tav {

namespace {

// DPI_AWARENESS_CONTEXT and its values, which the headers of a Windows 7 target leave out.
using DpiContext = HANDLE;
const DpiContext PerMonitorV2Context = reinterpret_cast<DpiContext>(static_cast<INT_PTR>(-4));
const DpiContext PerMonitorContext = reinterpret_cast<DpiContext>(static_cast<INT_PTR>(-3));
// PROCESS_DPI_AWARENESS of shcore.dll, and the DPI_AWARENESS a context reports: the same numbers.
constexpr int SystemAwareValue = 1;
constexpr int PerMonitorAwareValue = 2;

DpiAwareness FromValue(int value) {
    switch (value) {
        case SystemAwareValue: return DpiAwareness::System;
        case PerMonitorAwareValue: return DpiAwareness::PerMonitor;
        default: return DpiAwareness::Unaware;
    }
}

// What the process has: read from its thread's context (Windows 10 1607), else from shcore (8.1).
DpiAwareness Granted() {
    static const auto threadContext =
        SystemFunction<DpiContext(WINAPI*)()>(L"user32.dll", "GetThreadDpiAwarenessContext");
    static const auto sameContexts =
        SystemFunction<BOOL(WINAPI*)(DpiContext, DpiContext)>(L"user32.dll", "AreDpiAwarenessContextsEqual");
    static const auto awarenessOf =
        SystemFunction<int(WINAPI*)(DpiContext)>(L"user32.dll", "GetAwarenessFromDpiAwarenessContext");
    if (threadContext && sameContexts && awarenessOf) {
        const DpiContext context = threadContext();
        if (sameContexts(context, PerMonitorV2Context)) return DpiAwareness::PerMonitorV2;
        return FromValue(awarenessOf(context));
    }
    static const auto processAwareness =
        SystemFunction<HRESULT(WINAPI*)(HANDLE, int*)>(L"shcore.dll", "GetProcessDpiAwareness");
    int value = 0;
    if (processAwareness && SUCCEEDED(processAwareness(nullptr, &value))) return FromValue(value);
    return ::IsProcessDPIAware() ? DpiAwareness::System : DpiAwareness::Unaware;
}

}  // namespace

DpiAwareness BecomeDpiAware() {
    // The system applies the manifest's choice before the program runs; the calls are for systems
    // that read less of it.
    if (Granted() == DpiAwareness::PerMonitorV2) return DpiAwareness::PerMonitorV2;
    const auto setContext = SystemFunction<BOOL(WINAPI*)(DpiContext)>(L"user32.dll", "SetProcessDpiAwarenessContext");
    if (setContext && !setContext(PerMonitorV2Context)) setContext(PerMonitorContext);
    if (Granted() != DpiAwareness::Unaware) return Granted();
    const auto setProcess = SystemFunction<HRESULT(WINAPI*)(int)>(L"shcore.dll", "SetProcessDpiAwareness");
    if (setProcess && FAILED(setProcess(PerMonitorAwareValue))) setProcess(SystemAwareValue);
    if (Granted() == DpiAwareness::Unaware) ::SetProcessDPIAware();
    return Granted();
}

int SystemDpi() {
    const ScreenDc screen = GetScreenDc();
    const int dpi = screen ? ::GetDeviceCaps(screen.get(), LOGPIXELSX) : 0;
    return dpi > 0 ? dpi : DefaultDpi;
}

}  // namespace tav
