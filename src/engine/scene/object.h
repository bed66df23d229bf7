#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace zentrail {

/// An object's rectangle, for the user interface. Anchors are shares of the parent's rectangle; with both at one
/// point `size` is the object's size, and with them apart it is added to the space between them.
struct Layout {
    Vec2 anchor_min{0.5f, 0.5f};
    Vec2 anchor_max{0.5f, 0.5f};

    /// The share of the object's own rectangle at which its position lies, and about which it turns and scales.
    Vec2 pivot{0.5f, 0.5f};
    Vec2 size;
};

/// A named node of the scene tree, which owns its children and its components.
class Object : public Tracked {
public:
    std::string name;
    std::string tag;

    /// 0..15; what a layer means is up to the game.
    int layer = 0;
    Layout layout;

    explicit Object(std::string object_name) : name(std::move(object_name)) {}
    ~Object();

    Object* Parent() const { return parent_; }
    Object& Root();

    /// As in "Home/Panel/Play".
    std::string Path() const;

    /// The children in drawing order. Code that adds or moves children meanwhile loops over a copy.
    const std::vector<Object*>& Children() const { return children_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Object& Child(int index) const;

    /// The first direct child of that name, or null.
    Object* FindChild(std::string_view child_name) const;

    Object& AddChild(std::string child_name);

    /// Moves the object behind its new siblings in the order; its local placement stays as it is.
    void SetParent(Object& parent);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void BringToFront();

    /// Calls `visit(Object&)` for this object and all below it, in tree order.
    template <class Visit>
    void ForEachInTree(Visit&& visit) {
        visit(*this);
        for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->ForEachInTree(visit);
    }

    /// The object's own switch, whatever its parents' say.
    bool IsActive() const { return active_; }
    bool IsActiveInHierarchy() const { return live_; }
    void SetActive(bool active);

    /// Removes the object and all below it at the end of the frame; from now on they get no steps.
    void Destroy();
    void DestroyChildren();
    bool IsDoomed() const { return doomed_; }

    /// Lets the root of this object outlive scene loads.
    void KeepAcrossScenes() { Root().kept_ = true; }

    /// Ends this object with the present scene although its root is kept.
    void DestroyWithScene() { bound_to_scene_ = true; }

    /// On an active object the component is created and enabled before this returns, and started later.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    /// The first component of that kind, or null.
    template <class T>
    T* Find() const {
        for (const auto& component : components_) {
            if (IsLeaving(*component)) continue;
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// Whether a component of a marked kind is on the object; much quicker than `Find` when there is none.
    bool HasComponent(Component::Trait trait) const {
        return std::ranges::any_of(
            components_, [&](const auto& component) { return component->Has(trait) && !IsLeaving(*component); });
    }

    /// The first component of that kind, which must exist.
    template <class T>
    T& Get() const {
        T* found = Find<T>();
        if (found == nullptr) ThrowEmptyRef(typeid(T*));
        return *found;
    }

    template <class T>
    T& GetOrAdd() {
        T* found = Find<T>();
        return found != nullptr ? *found : Add<T>();
    }

    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<T*> all;
        Collect(all);
        return all;
    }

    /// Looks at this object first and then up the tree.
    template <class T>
    T* FindInParents() const {
        T* found = Find<T>();
        return found != nullptr || parent_ == nullptr ? found : parent_->FindInParents<T>();
    }

    /// Looks at this object first and then down the tree, inactive objects included.
    template <class T>
    T* FindInChildren() const {
        T* found = Find<T>();
        for (std::size_t i = 0; found == nullptr && i < children_.size(); ++i)
            found = children_[i]->FindInChildren<T>();
        return found;
    }

    template <class T>
    std::vector<T*> FindAllInChildren() {
        std::vector<T*> all;
        ForEachInTree([&](const Object& object) { object.Collect(all); });
        return all;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    /// The offset from the anchors in the parent's space; outside the user interface, from the parent's origin.
    Vec3 LocalPosition() const { return position_; }
    void SetLocalPosition(Vec3 position) { position_ = position; }

    /// Degrees counter-clockwise, read back as 0..360.
    float LocalRotation() const { return rotation_; }
    void SetLocalRotation(float degrees);
    void Rotate(float degrees) { SetLocalRotation(rotation_ + degrees); }

    Vec2 LocalScale() const { return scale_; }
    void SetLocalScale(Vec2 scale) { scale_ = scale; }
    void SetScale(float scale) { scale_ = {scale, scale}; }

    /// In metres, or in screen pixels under a canvas.
    Vec3 Position() const;
    void SetPosition(Vec3 position);
    float Rotation() const;
    void SetRotation(float degrees);

    /// The object's rectangle in its own space.
    Rect LocalRect() const { return LocalRect(ParentRect()); }
    Vec2 Size() const { return LocalRect().Size(); }

    /// The upright bounds of the rectangle in the world, which under a canvas is the screen.
    Rect WorldRect() const {
        const WorldFrame frame = Frame();
        return frame.to_world(frame.rect);
    }
    Affine ToWorld() const;

    /// For walks down the tree, which already know the parent's rectangle.
    Rect LocalRect(const Rect& parent_rect) const;
    Affine ToParent(const Rect& parent_rect) const;

private:
    friend class Scenes;
    friend class Scheduler;

    template <class T>
    void Collect(std::vector<T*>& all) const {
        for (const auto& component : components_) {
            if (IsLeaving(*component)) continue;
            if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
        }
    }

    /// A component that goes on its own is no longer found; one that goes with its object still is.
    bool IsLeaving(const Component& component) const { return component.doomed_ && !doomed_; }

    Component& Attach(std::unique_ptr<Component> component);
    Object& Adopt(std::unique_ptr<Object> child);

    /// Takes the object out of the tree and hands over its ownership.
    std::unique_ptr<Object> Detach();

    /// Brings the tree below in line with the switches, then tells the components.
    void Refresh();
    void MarkLive();
    void SyncComponents();

    Rect ParentRect() const { return parent_ != nullptr ? parent_->LocalRect() : Rect{}; }

    /// The way from the object's space to the world, and its rectangle.
    struct WorldFrame {
        Affine to_world;
        Rect rect;
    };
    WorldFrame Frame() const;

    /// The world's z of the object's origin.
    float Depth() const;
    Vec2 Anchor(const Rect& parent_rect) const;

    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Object>> owned_children_;
    std::vector<std::unique_ptr<Component>> components_;

    Vec3 position_;
    float rotation_ = 0;
    Vec2 heading_{1, 0};
    Vec2 scale_{1, 1};

    bool active_ = true;
    /// Held inactive whatever its switch says, while it is being built or taken down.
    bool asleep_ = false;
    bool live_ = false;
    bool doomed_ = false;
    bool kept_ = false;
    bool bound_to_scene_ = false;
};

}  // namespace zentrail
