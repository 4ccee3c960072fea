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

// The shell's messages for a gesture on an icon that reports selections, or on one kept the old way.
std::vector<unsigned> MessagesFor(TrayGesture gesture, bool selections) {
    constexpr unsigned LeftDown = 0x201, RightDown = 0x204;
    switch (gesture) {
        case TrayGesture::LeftClick:
            if (selections) return {LeftDown, TrayLeftUp, TraySelect};
            return {LeftDown, TrayLeftUp};
        case TrayGesture::RightClick:
            if (selections) return {RightDown, TrayRightUp, TrayContextMenu};
            return {RightDown, TrayRightUp};
        case TrayGesture::Enter:
            if (selections) return {TrayKeySelect};
            return {RightDown, TrayRightUp};
        case TrayGesture::MenuKey:
            if (selections) return {TrayContextMenu};
            return {RightDown, TrayRightUp};
    }
    return {};
}
}  // namespace

bool FakeTray::Add(NativeWindow& window, unsigned id, const std::string& tip, int dpi) {
    const unsigned handle = HandleOf(window);
    const bool ok = !fail && icons_.emplace(Key{handle, id}, Icon{tip, dpi}).second;
    calls.push_back({Call::Kind::Add, id, tip, &window, handle, ok});
    return ok;
}

bool FakeTray::ReportSelections(NativeWindow& window, unsigned id) {
    const auto it = icons_.find(Key{HandleOf(window), id});
    if (fail || refuseSelections || it == icons_.end()) return false;
    it->second.selections = true;
    return true;
}

bool FakeTray::Rescale(NativeWindow& window, unsigned id, int dpi) {
    const auto it = icons_.find(Key{HandleOf(window), id});
    if (fail || it == icons_.end()) return false;
    it->second.dpi = dpi;
    return true;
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
    if (ok) it->second.tip = tip;
    calls.push_back({Call::Kind::SetTip, id, tip, &window, handle, ok});
    return ok;
}

std::optional<std::size_t> FakeTray::ShowMenu(NativeWindow& window, unsigned id,
                                              const std::vector<std::string>& items, std::size_t defaultItem) {
    (void)HandleOf(window);
    menus.push_back({id, items, defaultItem});
    return menuChoice;
}

const FakeTray::Icon* FakeTray::Find(const FakeWindow& window, unsigned id) const {
    const auto it = icons_.find(Key{window.Handle(), id});
    return it == icons_.end() ? nullptr : &it->second;
}

bool FakeTray::HasIcon(const FakeWindow& window, unsigned id) const { return Find(window, id) != nullptr; }

std::string FakeTray::TipOf(const FakeWindow& window, unsigned id) const {
    const Icon* icon = Find(window, id);
    return icon ? icon->tip : std::string();
}

int FakeTray::DpiOf(const FakeWindow& window, unsigned id) const {
    const Icon* icon = Find(window, id);
    return icon ? icon->dpi : 0;
}

bool FakeTray::Act(FakeWindow& window, unsigned id, TrayGesture gesture) {
    const Icon* icon = Find(window, id);
    if (icon == nullptr) return false;
    window.TrayMessages(MessagesFor(gesture, icon->selections));
    return true;
}

}  // namespace tav::fake
