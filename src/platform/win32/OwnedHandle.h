#pragma once
#include <memory>
#include <utility>

namespace tav {

// How many handles of one kind the owning wrappers took and released in this process.
struct HandleTally {
    long taken = 0;
    long released = 0;
    long Live() const noexcept { return taken - released; }
};

// The tallies of the GDI objects and of the windows the wrappers own.
inline HandleTally& GdiTally() noexcept {
    static HandleTally tally;
    return tally;
}
inline HandleTally& WindowTally() noexcept {
    static HandleTally tally;
    return tally;
}

// The one owner of a handle that one call releases; it counts what it takes and releases, so a
// benchmark can see whether repeated work leaves handles behind.
template <typename Pointee, typename Release, HandleTally& (*Tally)()>
class OwnedHandle {
public:
    using Handle = Pointee*;
    OwnedHandle() noexcept = default;
    explicit OwnedHandle(Handle handle) noexcept : handle_(handle) { Took(handle); }
    OwnedHandle(OwnedHandle&&) noexcept = default;
    OwnedHandle& operator=(OwnedHandle&&) noexcept = default;

    Handle get() const noexcept { return handle_.get(); }
    explicit operator bool() const noexcept { return handle_ != nullptr; }
    void reset(Handle handle = nullptr) noexcept {
        handle_.reset(handle);
        Took(handle);
    }

private:
    struct Releaser {
        void operator()(Handle handle) const noexcept {
            Release{}(handle);
            ++Tally().released;
        }
    };
    static void Took(Handle handle) noexcept {
        if (handle) ++Tally().taken;
    }
    std::unique_ptr<Pointee, Releaser> handle_;
};

}  // namespace tav
