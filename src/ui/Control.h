#pragma once
#include <functional>
#include <vector>

#include "platform/Canvas.h"

namespace tav {

class Container;
class Form;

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
    explicit Control(Container& parent);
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
        Invalidate();
        Placed();
    }
    void Invalidate() const;
    RectPx PixelRect(PointTw origin) const;

private:
    Container& parent_;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true;
};

// Holds controls: a window or a frame.
class Container {
public:
    virtual ~Container() = default;
    virtual Form& Owner() = 0;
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
