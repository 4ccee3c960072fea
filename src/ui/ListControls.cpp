/*
 * Mirrors the selection or check state of the native control, whether the program or the user
 * changes it, and raises the click handlers.
 */
#include "ui/ListControls.h"

namespace tav {

void ListControl::SetItems(std::vector<std::string> items) {
    items_ = std::move(items);
    index_ = -1;
    Native().SetItems(items_);
}

void ListControl::SetListIndex(int index) {
    // An index outside the list clears the selection: with three entries, 3 becomes -1.
    if (index < -1 || index >= ListCount()) index = -1;
    index_ = index;
    Native().SetSelectedIndex(index);
}

void ListControl::OnSelectionChanged() {
    index_ = Native().SelectedIndex();
    if (Click) Click();
}

void ListControl::OnDoubleClick() {
    if (DblClick) DblClick();
}

void CheckBox::SetValue(bool checked) {
    // Setting the value it already has raises no Click.
    if (checked == checked_) return;
    checked_ = checked;
    Native().SetChecked(checked);
    if (Click) Click();
}

void CheckBox::OnClick() {
    checked_ = Native().Checked();
    if (Click) Click();
}

}  // namespace tav
