#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <utility>

#include "engine/platform/input.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace zentrail::kit {

inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};

/// Distances from a parent's edges, inwards.
struct Margins {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

namespace detail {
void Place(Object& object, Vec2 anchor, Vec2 offset);
void SetSize(Object& object, Vec2 size);
void Stretch(Object& object, Rect anchors, Margins margins);
void SetFontSize(Object& object, float size);
void AddShortcut(Object& object, Key key);
Button& MakePressable(Object& object);
Object& Part(const Object& object, std::string_view name);
}  // namespace detail

/// A handle to an object under construction and to its main component `T`, which `->` reaches. Keep it by value.
/// It converts to `Object&`, `Ref<Object>`, `T&` and `Ref<T>`, so a chain can be assigned straight to a bound field.
template <class T = Object>
class Widget {
public:
    explicit Widget(T& main) : main_(&main) {}

    T* operator->() const { return main_; }
    T& operator*() const { return *main_; }

    Object& object() const {
        if constexpr (std::same_as<T, Object>) {
            return *main_;
        } else {
            return main_->object();
        }
    }

    operator Object&() const { return object(); }
    operator Ref<Object>() const { return object(); }

    template <std::derived_from<Component> Base>
    requires std::derived_from<T, Base>
    operator Base&() const { return *main_; }

    template <std::derived_from<Component> Base>
    requires std::derived_from<T, Base>
    operator Ref<Base>() const { return main_; }

    /// At a share of the parent's rectangle, moved by `offset` (x right, y up). At an edge of the parent it is the
    /// widget's own edge that lies there, so `At(kTopRight, {-24, -24})` leaves 24 free above and beside it, and a
    /// text aligns to that side. Anywhere else it is the widget's middle.
    Widget At(Vec2 anchor, Vec2 offset = {}) const { return Do(detail::Place, anchor, offset); }

    Widget Size(float width, float height) const { return Do(detail::SetSize, Vec2{width, height}); }
    Widget Width(float width) const { return Size(width, object().layout.size.y); }
    Widget Height(float height) const { return Size(object().layout.size.x, height); }

    /// Stretches over the parent, or over a part of it given in shares, as in `Span({{0, 0}, {0.5f, 1}})`.
    Widget Fill(float margin = 0) const { return Fill({margin, margin, margin, margin}); }
    Widget Fill(Margins margins) const { return Span({{0, 0}, {1, 1}}, margins); }
    Widget Span(Rect shares, Margins margins = {}) const { return Do(detail::Stretch, shares, margins); }

    /// A band along one edge of the parent, `inset` away from that edge and `margin` short of both ends.
    Widget AlongTop(float height, float inset = 0, float margin = 0) const {
        return Span({kTopLeft, kTopRight}, {margin, inset, margin, -inset - height});
    }
    Widget AlongBottom(float height, float inset = 0, float margin = 0) const {
        return Span({kBottomLeft, kBottomRight}, {margin, -inset - height, margin, inset});
    }
    Widget AlongLeft(float width, float inset = 0, float margin = 0) const {
        return Span({kBottomLeft, kTopLeft}, {inset, margin, -inset - width, margin});
    }
    Widget AlongRight(float width, float inset = 0, float margin = 0) const {
        return Span({kBottomRight, kTopRight}, {-inset - width, margin, inset, margin});
    }

    /// As wide as the column that it is in.
    Widget Wide(float height) const { return Span({kLeft, kRight}, {0, -height / 2, 0, -height / 2}); }

    Widget Named(std::string name) const {
        object().name = std::move(name);
        return *this;
    }
    Widget Hidden() const { return Do(&Object::SetActive, false); }
    Widget Turned(float degrees) const { return Do(&Object::SetLocalRotation, degrees); }

    /// The colour of a label, or the tint of a picture.
    Widget Tinted(Color color) const {
        object().template Get<Graphic>().color = color;
        return *this;
    }

    /// These set the widget's first text.
    Widget FontSize(float size) const { return Do(detail::SetFontSize, size); }
    Widget Aligned(Align align) const {
        Caption()->style.align = align;
        return *this;
    }

    /// Takes what `Button::OnClick` takes. Any widget can be clicked; it gains press feedback and the click sound.
    template <class... Listener>
    Widget OnClick(Listener&&... listener) const {
        Pressable()->OnClick(std::forward<Listener>(listener)...);
        return *this;
    }
    Widget<Button> Pressable() const { return Widget<Button>(detail::MakePressable(object())); }

    /// The key clicks the widget while it is visible and not covered.
    Widget OnKey(Key key) const { return Do(detail::AddShortcut, key); }

    /// `Add` returns the new component, and `With` goes on with the chain.
    template <class C, class... Args>
    C& Add(Args&&... args) const {
        return object().template Add<C>(std::forward<Args>(args)...);
    }
    template <class C, class... Args>
    Widget With(Args&&... args) const {
        Add<C>(std::forward<Args>(args)...);
        return *this;
    }

    /// The text and the picture of a button or a pill.
    Widget<Text> Caption() const { return Widget<Text>(*Ref<Text>(object().template FindInChildren<Text>())); }
    Widget<Image> Picture() const { return Widget<Image>(detail::Part(object(), "Icon").template Get<Image>()); }

private:
    template <class Change, class... Args>
    Widget Do(Change change, Args... args) const {
        std::invoke(change, object(), args...);
        return *this;
    }

    T* main_;
};

/// Where a new widget goes: an object, a component's object or another widget.
class Parent {
public:
    Parent(Object& object) : object_(&object) {}
    Parent(const Component& component) : object_(&component.object()) {}

    template <class T>
    Parent(const Ref<T>& target) : Parent(*target) {}

    template <class T>
    Parent(const Widget<T>& widget) : object_(&widget.object()) {}

    Object* operator->() const { return object_; }
    Object& operator*() const { return *object_; }

private:
    Object* object_;
};

/// A handle to an object that exists already, such as a template's root: `kit::Edit(root).Fill()`.
inline Widget<> Edit(Parent target) { return Widget<>(*target); }

}  // namespace zentrail::kit
