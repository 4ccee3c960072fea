#pragma once
#include <functional>
#include <string>
#include <vector>

#include "ui/NativeControl.h"

namespace tav {

// A list of entries (the system's LISTBOX or drop-down COMBOBOX). Setting the list index from the
// program raises nothing, as the system's lists do not; Click runs when the user picks an entry.
class ListControl : public NativeControl {
public:
    ListControl(Container& parent, ChildKind kind) : NativeControl(parent, kind) {}

    // Replaces every entry; nothing is selected afterwards.
    void SetItems(std::vector<std::string> items);
    int ListCount() const { return static_cast<int>(items_.size()); }
    const std::string& List(int index) const { return items_.at(static_cast<std::size_t>(index)); }
    // -1 when nothing is selected.
    int ListIndex() const { return index_; }
    void SetListIndex(int index);
    void SetColumns(int count) { Native().SetColumns(count); }

    std::function<void()> DblClick;

private:
    void OnSelectionChanged() override;
    void OnDoubleClick() override;

    std::vector<std::string> items_;
    int index_ = -1;
};

class ListBox final : public ListControl {
public:
    explicit ListBox(Container& parent) : ListControl(parent, ChildKind::ListBox) {}
};

// A drop-down list without an edit field.
class ComboBox final : public ListControl {
public:
    explicit ComboBox(Container& parent) : ListControl(parent, ChildKind::DropDownList) {}
};

// A check box without text. Its value set by the program raises Click as a click by the user does.
class CheckBox final : public NativeControl {
public:
    explicit CheckBox(Container& parent) : NativeControl(parent, ChildKind::CheckBox) {}

    bool Value() const { return checked_; }
    void SetValue(bool checked);

private:
    void OnClick() override;

    bool checked_ = false;
};

}  // namespace tav
