#pragma once
#include <concepts>
#include <functional>
#include <vector>

#include "platform/Canvas.h"

namespace tav {

class Container;
class Form;
class Frame;
class Label;
class NativeControl;

// What a control is, as far as its window's searches through the controls ask: a frame, a label, a
// system control, or any other. Each class names its own; telling them apart is one comparison.
enum class ControlKind { Other, Frame, Label, Native };

// Mouse event arguments: the button code (1 left, 2 right, 4 middle; for moves, the buttons held),
// the shift state and the position in twips relative to the control.
struct MouseArgs {
    int button = 0;
    int shift = 0;
    int x = 0;
    int y = 0;
};

struct PointTw {
    int x = 0;
    int y = 0;
};

// A windowless control: positioned in twips inside its container, painted by its window and
// hit-tested by it. Controls register with their container on construction, so declaration order
// is z-order (later ones lie on top).
class Control {
public:
    explicit Control(Container& parent, ControlKind kind = ControlKind::Other);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Visible() const { return visible_; }
    void SetLeft(int twips) { Place(left_, twips); }
    void SetTop(int twips) { Place(top_, twips); }
    void SetWidth(int twips) { Place(width_, twips); }
    void SetHeight(int twips) { Place(height_, twips); }
    void Move(int left, int top, int width, int height);
    void SetVisible(bool visible) { Place(visible_, visible); }

    ControlKind Kind() const { return kind_; }
    Container& Parent() const { return parent_; }
    Form& Owner() const;
    // The control's top-left corner in its window's client area.
    PointTw FormPosition() const;

    // Whether the control receives mouse events; shapes and lines let them through.
    virtual bool TakesMouse() const { return true; }
    // A window of its own, to which the system gives the mouse: its window never sees the mouse over it.
    virtual bool HasOwnMouse() const { return false; }
    // Paints the control; `origin` is the client position of its container's top-left corner.
    virtual void Paint(Canvas& canvas, PointTw origin) const = 0;
    // The place or the visibility of the control or of a frame around it changed.
    virtual void Placed() {}
    // A frame that lies above the control in its container came, went or moved.
    virtual void Overlaid() {}
    // The window's DPI changed: what the control measured or placed in pixels is out of date.
    virtual void Rescaled() {}

    std::function<void(const MouseArgs&)> MouseDown, MouseMove, MouseUp;
    std::function<void()> Click;

protected:
    template <class T>
    void Set(T& field, const T& value) {
        if (field == value) return;
        field = value;
        Invalidate();
    }
    template <class T>
    void Place(T& field, const T& value) {
        if (field == value) return;
        field = value;
        Relaid();
    }
    void Invalidate() const;
    RectPx PixelRect(PointTw origin) const;

private:
    friend class Form;
    // The place or the visibility changed: the window's layout is another, painted again.
    void Relaid();

    Container& parent_;
    const ControlKind kind_;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true;
    // The window's last answer to whether something covers the control (Form::PartlyCovered), good
    // while the window's layout is still the one with that number.
    mutable unsigned long long coverLayout_ = 0;
    mutable bool covered_ = false;
};

// The classes that name a kind of their own; a class derived from one has that one's kind.
template <class T>
concept KindOfControl = std::same_as<T, Frame> || std::same_as<T, Label> || std::same_as<T, NativeControl>;

// The control as the class of its kind, or nullptr when it is of another kind.
template <KindOfControl T>
const T* As(const Control* control) {
    return control && control->Kind() == T::ClassKind ? static_cast<const T*>(control) : nullptr;
}
template <KindOfControl T>
T* As(Control* control) {
    return control && control->Kind() == T::ClassKind ? static_cast<T*>(control) : nullptr;
}

// Holds controls: a window or a frame.
class Container {
public:
    virtual ~Container() = default;
    virtual Form& Owner() = 0;
    // The container as a frame, or nullptr for a window.
    virtual const Frame* AsFrame() const { return nullptr; }
    const std::vector<Control*>& Children() const { return children_; }

protected:
    void PaintChildren(Canvas& canvas, PointTw origin) const;
    // The topmost visible control under `p` (container coordinates) that takes the mouse and lies
    // under nothing laid above it, looking into frames; nullptr when there is none.
    Control* HitTest(PointTw p) const;

private:
    friend class Control;
    std::vector<Control*> children_;
};

}  // namespace tav
