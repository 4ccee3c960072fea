#include "platform/win32/Com.h"

#include "platform/win32/SystemFunction.h"

namespace tav {

namespace {

constinit SystemCall<decltype(&::CoInitializeEx)> coInitializeEx{L"ole32.dll", "CoInitializeEx", FunctionMissing};
constinit SystemCall<decltype(&::CoUninitialize)> coUninitialize{L"ole32.dll", "CoUninitialize"};
constinit SystemCall<decltype(&::CoCreateInstance)> coCreateInstance{L"ole32.dll", "CoCreateInstance",
                                                                    FunctionMissing};
constinit SystemCall<decltype(&::CoTaskMemFree)> coTaskMemFree{L"ole32.dll", "CoTaskMemFree"};

// The user-interface thread's, while it stands.
ComApartment* uiApartment = nullptr;

}  // namespace

ComApartment::ComApartment() noexcept : thread_(::GetCurrentThreadId()) {
    if (!uiApartment) uiApartment = this;
}

ComApartment::~ComApartment() {
    if (entered_) coUninitialize();
    if (uiApartment == this) uiApartment = nullptr;
}

void ComApartment::Enter() noexcept {
    ComApartment* const apartment = uiApartment;
    if (!apartment || apartment->thread_ != ::GetCurrentThreadId() || apartment->tried_) return;
    apartment->tried_ = true;
    apartment->entered_ = SUCCEEDED(coInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
}

HRESULT CreateInProcess(REFCLSID server, REFIID id, void** object) noexcept {
    ComApartment::Enter();
    return coCreateInstance(server, nullptr, CLSCTX_INPROC_SERVER, id, object);
}

void FreeCoTaskMemory(void* memory) noexcept { coTaskMemFree(memory); }

}  // namespace tav
