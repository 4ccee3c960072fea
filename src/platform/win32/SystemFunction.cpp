#include "platform/win32/SystemFunction.h"

namespace tav {

// Two threads that meet at the first call both look the function up and find the same.
void* SystemEntry::Address() noexcept {
    if (!looked_.load(std::memory_order_acquire)) {
        address_.store(SystemFunction<void*>(dll_, name_), std::memory_order_relaxed);
        looked_.store(true, std::memory_order_release);
    }
    return address_.load(std::memory_order_relaxed);
}

}  // namespace tav
