#include "fake/FakeTray.h"

#include <stdexcept>

#include "fake/FakeWindowSystem.h"

namespace tav::fake {

namespace {
unsigned HandleOf(NativeWindow& window) {
    const auto* fake = dynamic_cast<const FakeWindow*>(&window);
    if (fake == nullptr) throw std::invalid_argument("FakeTray needs windows made by FakeWindowSystem");
    return fake->Handle();
}
}  // namespace

bool FakeTray::Add(NativeWindow& window, unsigned id, const std::string& tip) {
    const unsigned handle = HandleOf(window);
    const bool ok = !fail && icons_.emplace(Key{handle, id}, tip).second;
    calls.push_back({Call::Kind::Add, id, tip, &window, handle, ok});
    return ok;
}

bool FakeTray::Delete(NativeWindow& window, unsigned id) {
    const unsigned handle = HandleOf(window);
    const bool ok = !fail && icons_.erase(Key{handle, id}) != 0;
    calls.push_back({Call::Kind::Delete, id, {}, &window, handle, ok});
    return ok;
}

bool FakeTray::SetTip(NativeWindow& window, unsigned id, const std::string& tip) {
    const unsigned handle = HandleOf(window);
    const auto it = icons_.find(Key{handle, id});
    const bool ok = !fail && it != icons_.end();
    if (ok) it->second = tip;
    calls.push_back({Call::Kind::SetTip, id, tip, &window, handle, ok});
    return ok;
}

bool FakeTray::HasIcon(const FakeWindow& window, unsigned id) const {
    return icons_.count(Key{window.Handle(), id}) != 0;
}

std::string FakeTray::TipOf(const FakeWindow& window, unsigned id) const {
    const auto it = icons_.find(Key{window.Handle(), id});
    return it == icons_.end() ? std::string() : it->second;
}

}  // namespace tav::fake
