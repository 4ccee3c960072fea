#pragma once

namespace tav {

// The failure of a system call that leaves the program nothing to do but give up what it was making:
// the call's name and the system's error number, for the debugger line the handler writes. A plain
// runtime_error, as std::system_error would bring the library's whole error-category machinery.
[[noreturn]] void ThrowLastError(const char* call);

}  // namespace tav
