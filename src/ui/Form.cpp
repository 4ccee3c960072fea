#include "ui/Form.h"

#include <algorithm>
#include <utility>

#include "ui/Frame.h"
#include "ui/Label.h"
#include "ui/NativeControl.h"

namespace tav {

namespace {

// More than the one-pixel border two neighbours share.
bool Overlap(const RectPx& a, const RectPx& b) {
    const int width = std::min(a.left + a.width, b.left + b.width) - std::max(a.left, b.left);
    const int height = std::min(a.top + a.height, b.top + b.height) - std::max(a.top, b.top);
    return width > 1 && height > 1;
}

RectPx Intersection(const RectPx& a, const RectPx& b) {
    const int left = std::max(a.left, b.left), top = std::max(a.top, b.top);
    return {left, top, std::max(0, std::min(a.left + a.width, b.left + b.width) - left),
            std::max(0, std::min(a.top + a.height, b.top + b.height) - top)};
}

// Looks for a cover of `target` among the controls of `container` in painting order; `clip` is the
// part of the window its frames leave, `origin` its top-left corner. True once one is found.
struct CoverSearch {
    const Control& target;
    const Scale& scale;
    RectPx area;          // the target's client pixels
    bool passed = false;  // the target is behind: what comes now lies above it

    bool In(const Container& container, PointTw origin, const RectPx& clip) {
        for (const Control* child : container.Children()) {
            if (!child->Visible()) continue;
            if (child == &target) {
                passed = true;
                continue;
            }
            // Only frames and, above the target, system controls cover; the other controls are passed
            // over without working out their places.
            if (passed) {
                const NativeControl* native = As<NativeControl>(child);
                if (native && native->Shown() && Overlap(native->ShownRect(), area)) return true;
            }
            const Frame* frame = As<Frame>(child);
            if (!frame) continue;
            const PointTw at{origin.x + child->Left(), origin.y + child->Top()};
            const RectPx rect = Intersection(scale.PxRect(at.x, at.y, child->Width(), child->Height()), clip);
            if (passed && Overlap(rect, area)) return true;
            if (In(*frame, at, rect)) return true;
        }
        return false;
    }
};

}  // namespace

bool Form::PartlyCovered(const Control& control) const {
    if (control.coverLayout_ == layout_) return control.covered_;
    const PointTw at = control.FormPosition();
    CoverSearch search{control, scale_, scale_.PxRect(at.x, at.y, control.Width(), control.Height())};
    control.covered_ = search.In(*this, {0, 0}, {0, 0, scale_.Px(width_), scale_.Px(height_)});
    control.coverLayout_ = layout_;
    return control.covered_;
}

namespace {

void CollectToolTips(const Container& container, const Scale& scale, PointTw origin, std::vector<ToolTip>& tips) {
    for (const Control* child : container.Children()) {
        if (!child->Visible()) continue;
        const PointTw at{origin.x + child->Left(), origin.y + child->Top()};
        if (const Label* label = As<Label>(child); label && !label->ToolTipText().empty()) {
            tips.push_back({scale.PxRect(at.x, at.y, child->Width(), child->Height()), label->ToolTipText()});
        }
        if (const Frame* inner = As<Frame>(child)) CollectToolTips(*inner, scale, at, tips);
    }
}

// The DPI of the primary monitor, where a window stands until it is placed on another.
int PrimaryDpi(Desktop& desktop) {
    for (const Monitor& monitor : desktop.Monitors()) {
        if (monitor.primary && monitor.dpi > 0) return monitor.dpi;
    }
    return DefaultDpi;
}

// Raises the flag while the window moves or shows its native window, also when a handler the system
// calls meanwhile throws.
class Placing {
public:
    explicit Placing(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
    ~Placing() { flag_ = was_; }
    Placing(const Placing&) = delete;
    Placing& operator=(const Placing&) = delete;

private:
    bool& flag_;
    bool was_;
};

}  // namespace

Form::Form(Platform& platform, const std::string& title, bool topMost, bool receivesOpenRequests)
    : platform_(platform) {
    WindowSpec request;
    request.title = title;
    request.backColor = backColor_;
    request.topMost = topMost;
    request.receivesOpenRequests = receivesOpenRequests;
    native_ = platform_.windows.Create(request, *this);
    scale_ = Scale{PrimaryDpi(platform_.desktop)};
    standsOn_.dpi = scale_.dpi;
    native_->SetDpi(scale_.dpi);
}

Form::~Form() = default;

void Form::Move(int left, int top, int width, int height) {
    if (left == left_ && top == top_ && width == width_ && height == height_) return;
    const bool resized = width != width_ || height != height_;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    // The window's edges clip what covers its controls.
    if (resized) LayoutChanged();
    PlaceNative();
    if (resized) Resize();
}

void Form::StandOn(const Monitor& monitor) {
    if (standsOn_ == monitor) return;
    standsOn_ = monitor;
    SetScale(Scale{monitor.dpi});
    PlaceNative();
}

void Form::SetScale(Scale scale) {
    if (scale == scale_) return;
    scale_ = scale;
    LayoutChanged();
    native_->SetDpi(scale_.dpi);
    for (Control* child : Children()) child->Rescaled();
    InvalidateWindow();
}

// The suggestion is for where the native window stands. A hidden window stands where it was last shown,
// not where its layout has it (it is placed only when it shows), and a window placing itself has put
// itself on the monitor its layout is for already: neither takes the suggestion.
void Form::OnDpiChanged(int dpi, RectPx suggested) {
    if (!visible_ || placing_) {
        DpiChanged();
        return;
    }
    // The system's rectangle gives the place; the size stays what the twips make at the new DPI.
    Monitor monitor = platform_.desktop.MonitorOf(suggested).value_or(Screen());
    monitor.dpi = dpi;
    const Scale scale{dpi};
    left_ = scale.Tw(suggested.left - monitor.workArea.left);
    top_ = scale.Tw(suggested.top - monitor.workArea.top);
    StandOn(monitor);
    PlaceNative();
    DpiChanged();
}

std::optional<SizePx> Form::OnScaledSize(int dpi) {
    if (dpi <= 0) return std::nullopt;
    const RectPx bounds = Scale{dpi}.PxRect(left_, top_, width_, height_);
    return SizePx{bounds.width, bounds.height};
}

RectPx Form::ScreenBounds() const {
    const RectPx work = Screen().workArea;
    RectPx bounds = scale_.PxRect(left_, top_, width_, height_);
    bounds.left += work.left;
    bounds.top += work.top;
    return bounds;
}

void Form::PlaceNative() {
    const RectPx bounds = ScreenBounds();
    {
        const Placing placing(placing_);
        native_->SetBounds(bounds);
    }
    // The elements' screen places move with the window; the window describes them only after a paint.
    if (!accessible_.empty() && PointPx{bounds.left, bounds.top} != accessibleOrigin_) PublishAccessibleTree();
}

// The first client finds every element in place, as one there from the start does; no event tells of
// what was already so.
void Form::OnAccessibleClient() {
    if (accessibleClient_) return;
    accessibleClient_ = true;
    accessible_ = AccessibleElements();
    PublishAccessibleTree();
}

void Form::UpdateAccessibleTree() {
    if (!accessibleClient_) return;
    std::vector<AccessibleElement> elements = AccessibleElements();
    const auto focusOf = [](const std::vector<AccessibleElement>& list) -> std::optional<int> {
        for (const AccessibleElement& e : list) {
            if (e.focused) return e.id;
        }
        return std::nullopt;
    };
    const std::optional<int> focusBefore = focusOf(accessible_);
    const RectPx bounds = ScreenBounds();
    if (elements == accessible_ && PointPx{bounds.left, bounds.top} == accessibleOrigin_) return;
    accessible_ = std::move(elements);
    PublishAccessibleTree();
    const std::optional<int> focus = focusOf(accessible_);
    if (focus && focus != focusBefore) native_->RaiseAccessibleEvent(AccessibleEvent::FocusChanged, *focus);
}

void Form::PublishAccessibleTree() {
    const RectPx bounds = ScreenBounds();
    accessibleOrigin_ = {bounds.left, bounds.top};
    AccessibleTree tree{accessible_};
    for (AccessibleElement& e : tree.elements) {
        e.bounds.left += bounds.left;
        e.bounds.top += bounds.top;
    }
    native_->SetAccessibleTree(std::move(tree));
}

// The event first: the action may unload the window.
void Form::OnAccessibleInvoke(int id) {
    const bool known = std::any_of(accessible_.begin(), accessible_.end(), [id](const auto& e) { return e.id == id; });
    if (!known) return;
    native_->RaiseAccessibleEvent(AccessibleEvent::Invoked, id);
    InvokeAccessible(id);
}

void Form::OnAccessibleFocus(int id) {
    const bool focusable = std::any_of(accessible_.begin(), accessible_.end(),
                                       [id](const auto& e) { return e.id == id && e.focusable; });
    if (focusable) FocusAccessible(id);
}

void Form::SetVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    {
        // Shown, it goes where its layout has it.
        const Placing placing(placing_);
        native_->SetVisible(visible);
    }
    // A hidden window paints no more: its elements leave the screen now.
    UpdateAccessibleTree();
}

void Form::SetBackColor(Color color) {
    if (color == backColor_) return;
    backColor_ = color;
    InvalidateWindow();
}

void Form::InvalidateWindow() {
    if (invalidated_) return;
    invalidated_ = true;
    native_->Invalidate();
}

void Form::FocusMoved(NativeControl& control, bool focused) {
    if (focused) {
        // A focus mark the window paints on a drawn element goes when a control takes the keyboard.
        if (!focused_) InvalidateWindow();
        focused_ = &control;
    } else if (focused_ == &control) {
        focused_ = nullptr;
    }
}

void Form::OnPaint(Canvas& canvas) {
    invalidated_ = false;
    canvas.FillRect({0, 0, scale_.Px(width_), scale_.Px(height_)}, backColor_);
    PaintChildren(canvas, {0, 0});
    PaintAbove(canvas);
    UpdateToolTips();
    UpdateAccessibleTree();
}

void Form::UpdateToolTips() {
    std::vector<ToolTip> tips;
    CollectToolTips(*this, scale_, {0, 0}, tips);
    if (tips == toolTips_) return;
    toolTips_ = std::move(tips);
    if (toolTipsWanted_) native_->SetToolTips(toolTips_);
}

// The tips, and the system's library that shows them, are wanted only once the pointer comes over one:
// a window that appears under the pointer elsewhere, or a pointer that never goes near them, loads nothing.
void Form::WantToolTipsAt(PointPx client) {
    if (toolTipsWanted_) return;
    const auto over = [client](const ToolTip& tip) { return tip.area.Contains(client); };
    if (std::none_of(toolTips_.begin(), toolTips_.end(), over)) return;
    toolTipsWanted_ = true;
    native_->SetToolTips(toolTips_);
}

Control* Form::Target(PointPx client) const { return captured_ ? captured_ : HitTest(ToTwips(client)); }

MouseArgs Form::ArgsFor(const Control& control, int button, int shift, PointPx client) const {
    const PointTw origin = control.FormPosition();
    const PointTw p = ToTwips(client);
    return {button, shift, p.x - origin.x, p.y - origin.y};
}

void Form::OnMouseDown(int button, int shift, PointPx client) {
    Control* target = Target(client);
    heldButtons_ |= button;
    if (target && target->HasOwnMouse()) return;
    if (!target) {
        BackgroundMouseDown(button);
        return;
    }
    if (!captured_) {
        captured_ = target;
        native_->CaptureMouse();
    }
    if (target->MouseDown) target->MouseDown(ArgsFor(*target, button, shift, client));
}

void Form::OnMouseMove(int buttons, int shift, PointPx client) {
    WantToolTipsAt(client);
    Control* target = Target(client);
    if (target && target->HasOwnMouse()) return;
    if (!target) {
        BackgroundMouseMove();
        return;
    }
    if (target->MouseMove) target->MouseMove(ArgsFor(*target, buttons, shift, client));
}

void Form::OnMouseUp(int button, int shift, PointPx client) {
    heldButtons_ &= ~button;
    // A release whose press went elsewhere (the window appeared under a held button) raises nothing.
    Control* target = captured_;
    if (!target) return;
    // Windows clicks a control only when the release happens over the control that was pressed.
    const bool overTarget = HitTest(ToTwips(client)) == target;
    if (heldButtons_ == 0 && captured_) {
        captured_ = nullptr;
        native_->ReleaseMouse();
    }
    if (target->MouseUp) target->MouseUp(ArgsFor(*target, button, shift, client));
    if (overTarget && target->Click) target->Click();
}

bool Form::SystemKeyDown(int keyCode, int shift) {
    if (keyCode != VkF10) return false;
    KeyDown(keyCode, shift);
    return true;
}

void Form::OnCaptureLost() {
    captured_ = nullptr;
    heldButtons_ = 0;
}

}  // namespace tav
