#pragma once
#include <windows.h>

#include <unknwn.h>

#include <atomic>
#include <tuple>
#include <utility>

#include "platform/win32/ComPtr.h"

namespace tav {

// IUnknown for a COM object of this program that answers for `Interfaces`: QueryInterface finds each of
// them, and IUnknown as the first one's, the same pointer whichever interface it is asked through;
// AddRef and Release count on any thread, and the last Release deletes the object. An interface that
// derives from another is found only by its own id. Made with MakeComObject, which holds the first
// reference.
//
//     class Provider final : public ComObject<IRawElementProviderSimple, IRawElementProviderFragment> { ... };
template <typename... Interfaces>
class ComObject : public Interfaces... {
    using Identity = std::tuple_element_t<0, std::tuple<Interfaces...>>;

public:
    ComObject(const ComObject&) = delete;
    ComObject& operator=(const ComObject&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) noexcept override {
        if (!object) return E_POINTER;
        *object = nullptr;
        if (id == __uuidof(IUnknown)) {
            *object = static_cast<IUnknown*>(static_cast<Identity*>(this));
        } else {
            (void)((id == InterfaceIdOf<Interfaces>() && (*object = static_cast<Interfaces*>(this)) != nullptr) || ...);
        }
        if (!*object) return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() noexcept override {
        return references_.fetch_add(1, std::memory_order_relaxed) + 1;
    }
    ULONG STDMETHODCALLTYPE Release() noexcept override {
        const ULONG left = references_.fetch_sub(1, std::memory_order_acq_rel) - 1;
        if (left == 0) delete this;
        return left;
    }

protected:
    ComObject() noexcept = default;
    virtual ~ComObject() = default;

private:
    std::atomic<ULONG> references_{1};
};

// A new COM object of this program, with its first reference.
template <typename Object, typename... Args>
ComPtr<Object> MakeComObject(Args&&... args) {
    ComPtr<Object> object;
    object.Attach(new Object(std::forward<Args>(args)...));
    return object;
}

}  // namespace tav
