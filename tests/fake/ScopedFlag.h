#pragma once

namespace tav::fake {

// Raises a flag for a scope and lowers it on the way out, also when a handler throws
// (FakeProcess::Exit does).
class ScopedFlag {
public:
    explicit ScopedFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ~ScopedFlag() { flag_ = false; }
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;

private:
    bool& flag_;
};

}  // namespace tav::fake
