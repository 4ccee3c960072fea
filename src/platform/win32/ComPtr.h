#pragma once
#include <windows.h>

#include <unknwn.h>

#include <type_traits>
#include <utility>

namespace tav {

// The interface id QueryInterface knows `Interface` by: its __uuidof, unless the headers declare the
// interface without one (UiaCore.h names such an id itself).
template <typename Interface>
const IID& InterfaceIdOf() noexcept {
    return __uuidof(Interface);
}

// Holds one reference to a COM object: copies add a reference, moves hand it over, and the last holder
// lets the object go.
template <typename T>
class ComPtr {
public:
    ComPtr() noexcept = default;
    ComPtr(std::nullptr_t) noexcept {}
    // Takes a reference of its own to `object`.
    explicit ComPtr(T* object) noexcept : object_(object) { AddReference(); }
    ComPtr(const ComPtr& other) noexcept : ComPtr(other.object_) {}
    ComPtr(ComPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    // From a holder of a class that derives from T.
    template <typename U>
        requires std::is_convertible_v<U*, T*>
    ComPtr(const ComPtr<U>& other) noexcept : ComPtr(static_cast<T*>(other.Get())) {}
    template <typename U>
        requires std::is_convertible_v<U*, T*>
    ComPtr(ComPtr<U>&& other) noexcept : object_(other.Detach()) {}
    ~ComPtr() { Reset(); }

    ComPtr& operator=(ComPtr other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    T* Get() const noexcept { return object_; }
    T* operator->() const noexcept { return object_; }
    explicit operator bool() const noexcept { return object_ != nullptr; }

    // For the out-parameter of a creating call: drops the reference held now.
    T** Put() noexcept {
        Reset();
        return &object_;
    }
    void Reset() noexcept {
        if (T* const object = std::exchange(object_, nullptr)) object->Release();
    }
    // Takes over a reference the caller holds, as `new` of a COM object gives one.
    void Attach(T* object) noexcept {
        Reset();
        object_ = object;
    }
    // Hands the reference over to the caller.
    [[nodiscard]] T* Detach() noexcept { return std::exchange(object_, nullptr); }

    // Fills an out-parameter with a reference of its own (null when this holds none), as a COM method
    // answers with an interface pointer.
    template <typename U>
        requires std::is_convertible_v<T*, U*>
    HRESULT CopyTo(U** out) const noexcept {
        if (!out) return E_POINTER;
        *out = object_;
        AddReference();
        return S_OK;
    }
    // The object's interface U, through QueryInterface.
    template <typename U>
    HRESULT As(ComPtr<U>* out) const noexcept {
        if (!out) return E_POINTER;
        if (!object_) {
            out->Reset();
            return E_POINTER;
        }
        return object_->QueryInterface(InterfaceIdOf<U>(), reinterpret_cast<void**>(out->Put()));
    }

private:
    void AddReference() const noexcept {
        if (object_) object_->AddRef();
    }

    T* object_ = nullptr;
};

}  // namespace tav
