#pragma once
#include <windows.h>

#include <objbase.h>

namespace tav {

// Holds one reference to a COM object.
template <typename T>
class ComPtr {
public:
    ComPtr() = default;
    ~ComPtr() { Reset(); }
    ComPtr(const ComPtr&) = delete;
    ComPtr& operator=(const ComPtr&) = delete;

    T* Get() const noexcept { return object_; }
    T* operator->() const noexcept { return object_; }
    explicit operator bool() const noexcept { return object_ != nullptr; }
    // For the out-parameter of a creating call: drops the reference held now.
    T** Put() noexcept {
        Reset();
        return &object_;
    }
    void Reset() noexcept {
        if (object_) object_->Release();
        object_ = nullptr;
    }

private:
    T* object_ = nullptr;
};

// The single-threaded COM apartment of the user-interface thread, for the shell and the imaging
// codecs.
class ComApartment {
public:
    ComApartment() noexcept : initialized_(SUCCEEDED(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
    ~ComApartment() {
        if (initialized_) ::CoUninitialize();
    }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

private:
    bool initialized_;
};

// A string the system allocated with CoTaskMemAlloc.
class CoTaskString {
public:
    CoTaskString() = default;
    ~CoTaskString() { ::CoTaskMemFree(text_); }
    CoTaskString(const CoTaskString&) = delete;
    CoTaskString& operator=(const CoTaskString&) = delete;
    PWSTR* Put() noexcept {
        ::CoTaskMemFree(text_);
        text_ = nullptr;
        return &text_;
    }
    PCWSTR Get() const noexcept { return text_; }

private:
    PWSTR text_ = nullptr;
};

}  // namespace tav
