#pragma once
#include <windows.h>

namespace tav {

// The user-interface objects of this process: what the system counts (GetGuiResources, which gives 0
// where the system does not keep the count) and the handles the Win32 layer's own wrappers hold.
struct GuiObjects {
    DWORD gdi;
    DWORD user;
    long ownedGdi;
    long ownedWindows;
};

GuiObjects CountGuiObjects();

// "Tavolin.GuiObjects": the bar's window answers it with one of the counts above, chosen by wParam, so
// that a test tool in another process can watch them; the program itself never sends it.
enum class GuiObjectsField : WPARAM { Gdi = 0, User = 1, OwnedGdi = 2, OwnedWindows = 3 };
UINT GuiObjectsMessage();
LRESULT GuiObjectsAnswer(WPARAM field);

}  // namespace tav
