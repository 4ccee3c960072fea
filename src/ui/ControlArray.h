#pragma once
#include <cstddef>
#include <deque>
#include <utility>

#include "ui/Control.h"

namespace tav {

// Controls of one kind that share handlers and are addressed by index. A deque keeps every element
// at its address while the array grows, because the controls register themselves with their
// containers.
template <class T>
class ControlArray {
public:
    ControlArray() = default;
    // `count` controls in `parent`, made here: they take their place in its z-order where the array is
    // declared. Each is made with `args` after its parent.
    template <class... Args>
    ControlArray(Container& parent, std::size_t count, const Args&... args) {
        for (std::size_t i = 0; i < count; ++i) Add(parent, args...);
    }

    template <class... Args>
    T& Add(Container& parent, Args&&... args) {
        return items_.emplace_back(parent, std::forward<Args>(args)...);
    }
    T& operator[](std::size_t index) { return items_[index]; }
    const T& operator[](std::size_t index) const { return items_[index]; }
    std::size_t size() const { return items_.size(); }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::deque<T> items_;
};

}  // namespace tav
