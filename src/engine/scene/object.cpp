/*
 * Keeps the scene tree: who owns whom, which objects are live, and where each lies in the world. A
 * parent lists its children twice, in drawing order and as their owner, so reordering touches only
 * the first list. A new parent or a flipped switch goes through Refresh, which settles liveness
 * for the whole subtree before any component is called back. World placement is not stored but
 * worked out from the parents at each query.
 */
#include "engine/scene/object.h"

#include <algorithm>

#include "engine/core/error.h"
#include "engine/scene/scenes.h"
#include "engine/scene/scheduler.h"

namespace zentrail {

Object::~Object() {
    Expire();
    // Last in, first out: what was added later may lean on what came before it.
    while (!owned_children_.empty()) owned_children_.back()->Detach();
    while (!components_.empty()) {
        // Moved out first, so the component is already off the list when its destructor runs.
        const std::unique_ptr<Component> last = std::move(components_.back());
        components_.pop_back();
    }
}

Object& Object::Root() { return parent_ != nullptr ? parent_->Root() : *this; }

std::string Object::Path() const { return parent_ != nullptr ? parent_->Path() + "/" + name : name; }

Object& Object::Child(int index) const {
    if (index < 0 || index >= ChildCount()) throw Error("{} has no child {}", Path(), index);
    return *children_[index];
}

// A doomed child is still found until it is removed.
Object* Object::FindChild(std::string_view child_name) const {
    const auto found = std::ranges::find(children_, child_name, &Object::name);
    return found != children_.end() ? *found : nullptr;
}

Object& Object::AddChild(std::string child_name) {
    Object& child = Adopt(std::make_unique<Object>(std::move(child_name)));
    child.Refresh();
    return child;
}

void Object::SetParent(Object& parent) {
    if (parent_ == &parent) return;
    parent.Adopt(Detach());
    // The object kept its old liveness while moving, so components hear of the move only if the
    // new parent's differs.
    Refresh();
}

int Object::SiblingIndex() const {
    if (parent_ == nullptr) return 0;
    return static_cast<int>(std::ranges::find(parent_->children_, this) - parent_->children_.begin());
}

void Object::SetSiblingIndex(int index) {
    if (parent_ == nullptr) return;
    std::vector<Object*>& siblings = parent_->children_;
    std::erase(siblings, this);
    // The index counts without the object itself: moving A to 1 in A, B, C gives B, A, C. The
    // clamp turns BringToFront's index, one too many after the removal, into the last place.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void Object::BringToFront() {
    if (parent_ != nullptr) SetSiblingIndex(parent_->ChildCount());
}

void Object::SetActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    Refresh();
}

void Object::Destroy() {
    if (doomed_) return;
    // The whole subtree is doomed at once, but only its top is queued, as the rest goes with it.
    ForEachInTree([](Object& object) {
        object.doomed_ = true;
        for (const auto& component : object.components_) component->Doom();
    });
    Scheduler::DestroyLater(*this);
}

void Object::DestroyChildren() {
    for (Object* child : children_) child->Destroy();
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    Component& attached = *components_.emplace_back(std::move(component));
    attached.object_ = this;
    // On a doomed object the newcomer is doomed too, so Sync calls neither OnCreate nor OnEnable.
    attached.doomed_ = doomed_;
    attached.Sync();
    return attached;
}

Object& Object::Adopt(std::unique_ptr<Object> child) {
    child->parent_ = this;
    if (doomed_) child->Destroy();
    // The plain pointer stays valid when the owning list grows, since only the unique_ptrs move,
    // not the objects.
    children_.push_back(child.get());
    return *owned_children_.emplace_back(std::move(child));
}

std::unique_ptr<Object> Object::Detach() {
    // An object without a parent is owned by Scenes, which has to give it up.
    if (parent_ == nullptr) return Scenes::ReleaseRoot(*this);
    std::erase(parent_->children_, this);
    auto& owned = parent_->owned_children_;
    const auto slot = std::ranges::find(owned, this, &std::unique_ptr<Object>::get);
    std::unique_ptr<Object> self = std::move(*slot);
    owned.erase(slot);
    parent_ = nullptr;
    return self;
}

void Object::Refresh() {
    const bool was_live = live_;
    MarkLive();
    if (live_ != was_live) SyncComponents();
}

void Object::MarkLive() {
    const bool live = active_ && !asleep_ && (parent_ == nullptr || parent_->live_);
    // An unchanged object ends the walk, because liveness below depends only on this value and the
    // descendants' own switches.
    if (live == live_) return;
    live_ = live;
    if (!live) {
        for (const auto& component : components_) component->StopSequences();
    }
    for (Object* child : children_) child->MarkLive();
}

void Object::SyncComponents() {
    // By index, because a callback may add a component and so move the list's storage.
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->Sync();
    // A copy, because the callbacks may reorder the children.
    for (Object* child : std::vector(children_)) child->SyncComponents();
}

void Object::SetLocalRotation(float degrees) {
    rotation_ = WrapAngle(degrees);
    // Kept as a unit vector so that ToParent needs no sine or cosine.
    heading_ = Vec2::Right().Rotated(rotation_);
}

Vec3 Object::Position() const {
    if (parent_ == nullptr) return position_;
    return {ToWorld().origin, Depth()};
}

float Object::Depth() const {
    float depth = 0;
    for (const Object* object = this; object != nullptr; object = object->parent_) depth += object->position_.z;
    return depth;
}

void Object::SetPosition(Vec3 position) {
    if (parent_ == nullptr) {
        position_ = position;
        return;
    }
    const WorldFrame parent = parent_->Frame();
    const Vec2 in_parent = parent.to_world.Inverse()(position.xy());
    // Undoes ToParent: the world point is brought into the parent's space, then the anchor is
    // taken off. With the parent at (100, 50), scaled by 2 and unturned, and the anchor at its
    // origin, (120, 50) becomes (10, 0). Depth only adds up, untouched by scale.
    position_ = {in_parent - Anchor(parent.rect), position.z - parent_->Depth()};
}

float Object::Rotation() const { return parent_ != nullptr ? WrapAngle(parent_->Rotation() + rotation_) : rotation_; }

// Under a parent at 350 degrees, a wish for 10 gives -340, stored as 20.
void Object::SetRotation(float degrees) { SetLocalRotation(degrees - (parent_ != nullptr ? parent_->Rotation() : 0)); }

Affine Object::ToWorld() const { return Frame().to_world; }

Object::WorldFrame Object::Frame() const {
    // Each rectangle follows from the parent's, so one walk up gives both for every level.
    if (parent_ == nullptr) return {ToParent({}), LocalRect({})};
    const WorldFrame parent = parent_->Frame();
    return {parent.to_world * ToParent(parent.rect), LocalRect(parent.rect)};
}

Rect Object::LocalRect(const Rect& parent_rect) const {
    // In a parent of 200 by 100, anchors (0, 0) and (1, 1) with size (-20, -20) give 180 by 80. A
    // centred pivot then puts the lower corner at (-90, -40), as the pivot is the origin of the
    // object's space.
    const Vec2 size = parent_rect.Size() * (layout.anchor_max - layout.anchor_min) + layout.size;
    const Vec2 min = -size * layout.pivot;
    return {min, min + size};
}

Affine Object::ToParent(const Rect& parent_rect) const {
    // The two turned and scaled axes, then the origin: a point is scaled first, then turned, then
    // moved.
    return {heading_ * scale_.x, Vec2{-heading_.y, heading_.x} * scale_.y, Anchor(parent_rect) + position_.xy()};
}

Vec2 Object::Anchor(const Rect& parent_rect) const {
    // With the anchors apart, the pivot picks the point between them: across a parent from -100 to
    // 100, anchors 0 and 1 with pivot 0.25 give -50.
    return parent_rect.At(layout.anchor_min + (layout.anchor_max - layout.anchor_min) * layout.pivot);
}

}  // namespace zentrail
