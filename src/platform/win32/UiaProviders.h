#pragma once
#include <windows.h>

#include <memory>
#include <utility>

#include "platform/win32/ComObject.h"
#include "platform/win32/UiaCore.h"

namespace tav {

class AccessibleHost;

// The UI Automation providers of a window and its drawn elements, called on UI Automation's threads.
// They hold nothing of their own but the element they stand for: what they answer comes from their
// host's snapshot. Each method first makes sure that its element is still there, and answers
// UIA_E_ELEMENTNOTAVAILABLE when it is not (the window has gone, or the element has left the tree).

// The window's own element, under the window's host provider, and the fragment root of its elements.
class UiaRootProvider final
    : public ComObject<IRawElementProviderSimple, IRawElementProviderFragment, IRawElementProviderFragmentRoot> {
public:
    explicit UiaRootProvider(std::shared_ptr<AccessibleHost> host) noexcept : host_(std::move(host)) {}

    // IRawElementProviderSimple: the window's host provider gives its name, type and place.
    HRESULT STDMETHODCALLTYPE get_ProviderOptions(ProviderOptions* options) noexcept override;
    HRESULT STDMETHODCALLTYPE GetPatternProvider(PATTERNID pattern, IUnknown** provider) noexcept override;
    HRESULT STDMETHODCALLTYPE GetPropertyValue(PROPERTYID property, VARIANT* value) noexcept override;
    HRESULT STDMETHODCALLTYPE get_HostRawElementProvider(IRawElementProviderSimple** provider) noexcept override;

    // IRawElementProviderFragment
    HRESULT STDMETHODCALLTYPE Navigate(NavigateDirection direction,
                                       IRawElementProviderFragment** next) noexcept override;
    HRESULT STDMETHODCALLTYPE GetRuntimeId(SAFEARRAY** id) noexcept override;
    HRESULT STDMETHODCALLTYPE get_BoundingRectangle(UiaRect* rect) noexcept override;
    HRESULT STDMETHODCALLTYPE GetEmbeddedFragmentRoots(SAFEARRAY** roots) noexcept override;
    HRESULT STDMETHODCALLTYPE SetFocus() noexcept override;
    HRESULT STDMETHODCALLTYPE get_FragmentRoot(IRawElementProviderFragmentRoot** root) noexcept override;

    // IRawElementProviderFragmentRoot
    HRESULT STDMETHODCALLTYPE ElementProviderFromPoint(double x, double y,
                                                       IRawElementProviderFragment** element) noexcept override;
    HRESULT STDMETHODCALLTYPE GetFocus(IRawElementProviderFragment** element) noexcept override;

private:
    // The window is still there.
    bool Available() const noexcept;

    std::shared_ptr<AccessibleHost> host_;
};

// One drawn element: a button with the Invoke pattern.
class UiaElementProvider final
    : public ComObject<IRawElementProviderSimple, IRawElementProviderFragment, uia::InvokeProvider> {
public:
    UiaElementProvider(std::shared_ptr<AccessibleHost> host, int id) noexcept : host_(std::move(host)), id_(id) {}

    // IRawElementProviderSimple
    HRESULT STDMETHODCALLTYPE get_ProviderOptions(ProviderOptions* options) noexcept override;
    HRESULT STDMETHODCALLTYPE GetPatternProvider(PATTERNID pattern, IUnknown** provider) noexcept override;
    HRESULT STDMETHODCALLTYPE GetPropertyValue(PROPERTYID property, VARIANT* value) noexcept override;
    HRESULT STDMETHODCALLTYPE get_HostRawElementProvider(IRawElementProviderSimple** provider) noexcept override;

    // IRawElementProviderFragment
    HRESULT STDMETHODCALLTYPE Navigate(NavigateDirection direction,
                                       IRawElementProviderFragment** next) noexcept override;
    HRESULT STDMETHODCALLTYPE GetRuntimeId(SAFEARRAY** id) noexcept override;
    HRESULT STDMETHODCALLTYPE get_BoundingRectangle(UiaRect* rect) noexcept override;
    HRESULT STDMETHODCALLTYPE GetEmbeddedFragmentRoots(SAFEARRAY** roots) noexcept override;
    HRESULT STDMETHODCALLTYPE SetFocus() noexcept override;
    HRESULT STDMETHODCALLTYPE get_FragmentRoot(IRawElementProviderFragmentRoot** root) noexcept override;

    // The Invoke pattern: the click's action runs on the window thread; the call returns at once.
    HRESULT STDMETHODCALLTYPE Invoke() noexcept override;

private:
    // The element is still in its window's tree.
    bool Available() const noexcept;

    std::shared_ptr<AccessibleHost> host_;
    int id_;
};

}  // namespace tav
