#pragma once
#include <type_traits>
#include <utility>

namespace tav {

// How many handles of one kind the owners took and released in this process.
struct HandleTally {
    long taken = 0;
    long released = 0;
    long Live() const noexcept { return taken - released; }
};

// The tallies of the GDI objects and of the windows the owners hold.
inline HandleTally& GdiTally() noexcept {
    static HandleTally tally;
    return tally;
}
inline HandleTally& WindowTally() noexcept {
    static HandleTally tally;
    return tally;
}

// The one owner of a handle: move-only, it gives the handle back with `Release(handle)` when it goes or
// is reset, so no path forgets to. The handle is a pointer (null when there is none) or a small struct
// that says itself whether it holds something (its explicit operator bool), for a release that needs
// more than the handle: the device context an object was selected into, the window being painted.
// With a tally, it counts what it takes and releases, so a benchmark can see whether repeated work
// leaves handles behind.
//
//     using IconHandle = OwnedHandle<HICON, &::DestroyIcon>;
template <typename Handle, auto Release, HandleTally& (*Tally)() = nullptr>
class OwnedHandle {
public:
    OwnedHandle() noexcept = default;
    explicit OwnedHandle(Handle handle) noexcept : handle_(handle) { Took(); }
    ~OwnedHandle() { Close(); }
    OwnedHandle(OwnedHandle&& other) noexcept : handle_(std::exchange(other.handle_, Handle{})) {}
    OwnedHandle& operator=(OwnedHandle&& other) noexcept {
        if (this != &other) {
            Close();
            handle_ = std::exchange(other.handle_, Handle{});
        }
        return *this;
    }
    OwnedHandle(const OwnedHandle&) = delete;
    OwnedHandle& operator=(const OwnedHandle&) = delete;

    const Handle& get() const noexcept { return handle_; }
    explicit operator bool() const noexcept { return Holds(handle_); }
    // Releases the handle held now and takes `handle`.
    void reset(Handle handle = Handle{}) noexcept {
        Close();
        handle_ = handle;
        Took();
    }
    // Hands the handle over to the caller (or the system), which releases it from now on.
    [[nodiscard]] Handle release() noexcept {
        if (Holds(handle_)) Count(&HandleTally::released);
        return std::exchange(handle_, Handle{});
    }
    // For the out-parameter of a call that makes the handle: releases the one held now. Not for a tallied
    // kind, whose count would miss what the call writes.
    Handle* put() noexcept
        requires(Tally == nullptr)
    {
        reset();
        return &handle_;
    }

private:
    static bool Holds(const Handle& handle) noexcept {
        if constexpr (std::is_pointer_v<Handle>) {
            return handle != nullptr;
        } else {
            return static_cast<bool>(handle);
        }
    }
    static void Count(long HandleTally::*field) noexcept {
        if constexpr (Tally != nullptr) ++(Tally().*field);
    }
    void Took() noexcept {
        if (Holds(handle_)) Count(&HandleTally::taken);
    }
    void Close() noexcept {
        if (!Holds(handle_)) return;
        Release(handle_);
        Count(&HandleTally::released);
        handle_ = Handle{};
    }

    Handle handle_{};
};

}  // namespace tav
