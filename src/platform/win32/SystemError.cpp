/*
 * Turns the calling thread's last error into an exception naming the failed call.
 */
#include "platform/win32/SystemError.h"

#include <windows.h>

#include <stdexcept>
#include <string>

namespace tav {

void ThrowLastError(const char* call) {
    throw std::runtime_error(std::string(call) + " failed, error " + std::to_string(::GetLastError()));
}

}  // namespace tav
