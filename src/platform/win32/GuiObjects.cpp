/*
 * Reports how many GDI and USER objects the process holds, as the system counts them and as the
 * owning wrappers tally them, and lets a registered message fetch one count at a time.
 */
#include "platform/win32/GuiObjects.h"

#include "platform/win32/OwnedHandle.h"

namespace tav {

GuiObjects CountGuiObjects() {
    const HANDLE self = ::GetCurrentProcess();
    return {::GetGuiResources(self, GR_GDIOBJECTS), ::GetGuiResources(self, GR_USEROBJECTS), GdiTally().Live(),
            WindowTally().Live()};
}

UINT GuiObjectsMessage() {
    // Every process registering this string gets the same number.
    static const UINT message = ::RegisterWindowMessageW(L"Tavolin.GuiObjects");
    return message;
}

LRESULT GuiObjectsAnswer(WPARAM field) {
    const GuiObjects now = CountGuiObjects();
    switch (static_cast<GuiObjectsField>(field)) {
        case GuiObjectsField::Gdi: return static_cast<LRESULT>(now.gdi);
        case GuiObjectsField::User: return static_cast<LRESULT>(now.user);
        case GuiObjectsField::OwnedGdi: return static_cast<LRESULT>(now.ownedGdi);
        case GuiObjectsField::OwnedWindows: return static_cast<LRESULT>(now.ownedWindows);
    }
    // wParam named none of the four fields.
    return -1;
}

}  // namespace tav
