#pragma once
#include <windows.h>

#include <exception>
#include <new>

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

// Runs the body of a COM method the system calls, on any thread, and returns its answer. No exception
// may unwind into the caller either: it ends here as the failure a COM caller understands.
template <typename Body>
HRESULT AnswerGuarded(Body&& body) noexcept {
    try {
        return body();
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (...) {
        return E_UNEXPECTED;
    }
}

}  // namespace tav
