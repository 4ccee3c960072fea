#pragma once
#include <windows.h>

#include <map>
#include <memory>
#include <optional>

#include "platform/Accessibility.h"
#include "platform/win32/ComPtr.h"
#include "platform/win32/UiaProviders.h"

namespace tav {

// What a provider posts to its window when a client acts on an element: wParam an AccessibleRequest,
// lParam the element's id. The window thread does it once the client's call has returned.
inline constexpr UINT AccessibleRequestMessage = WM_APP + 3;
enum class AccessibleRequest : WPARAM { Invoke, Focus };

// What one window shows UI Automation: the snapshot of its drawn elements and their providers, one
// root provider and one element provider per element id, made when a client first asks. The window
// thread sets the snapshot; the providers read it on UI Automation's threads, under the lock, and hand
// what a client asks of an element to the window thread. Providers keep their host alive; the host
// keeps its providers until the window goes.
class AccessibleHost : public std::enable_shared_from_this<AccessibleHost> {
public:
    explicit AccessibleHost(HWND window) noexcept : window_(window) {}
    AccessibleHost(const AccessibleHost&) = delete;
    AccessibleHost& operator=(const AccessibleHost&) = delete;

    // On the window thread.
    void SetTree(AccessibleTree tree);
    // The answer to WM_GETOBJECT for the root provider; false once the window has gone.
    bool Answer(WPARAM wParam, LPARAM lParam, LRESULT& result);
    void Raise(AccessibleEvent event, int id);
    // The window is going: the clients are told, and every provider is disconnected.
    void Disconnect();

    // For the providers, on any thread. Nothing while the window has gone or the element is not in the tree.
    bool Has(int id);
    std::optional<AccessibleElement> Element(int id);
    // The id of the element `step` places from `id` (-1 the one before); from none, the first (step 1) or
    // the last (step -1).
    std::optional<int> Neighbour(std::optional<int> id, int step);
    std::optional<int> FocusedId();
    std::optional<int> IdAt(PointPx screen);
    // The window, null once it has gone.
    HWND Window();
    // The providers; null once the window has gone.
    ComPtr<UiaElementProvider> ElementProvider(int id);
    ComPtr<UiaRootProvider> RootProvider();
    // Asks the window thread to act on element `id`; false when the element is not available.
    bool Request(AccessibleRequest request, int id);

private:
    const AccessibleElement* FindLocked(int id) const noexcept;
    const ComPtr<UiaElementProvider>& ElementProviderLocked(int id);

    // A slim reader/writer lock, taken exclusively: the providers' calls are short.
    SRWLOCK mutex_ = SRWLOCK_INIT;
    HWND window_;
    AccessibleTree tree_;
    ComPtr<UiaRootProvider> root_;                             // made by the first WM_GETOBJECT
    std::map<int, ComPtr<UiaElementProvider>> elementProviders_;  // by element id
};

}  // namespace tav
