#pragma once
#include <windows.h>

#include <exception>

namespace tav {

// Runs a handler called back by the system. No exception may unwind into the system's code
// (a window procedure, a timer callback): it ends here, with a line for a debugger.
template <typename Handler>
void RunGuarded(Handler&& handler) noexcept {
    try {
        handler();
    } catch (const std::exception& error) {
        ::OutputDebugStringA("Tavolin: handler failed: ");
        ::OutputDebugStringA(error.what());
        ::OutputDebugStringA("\n");
    } catch (...) {
        ::OutputDebugStringA("Tavolin: handler failed\n");
    }
}

}  // namespace tav
