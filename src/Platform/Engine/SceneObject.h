#pragma once

// Scene objects: named, switchable objects that carry an ordered list of parts. The
// first part of every object is its Transform, which places it in the scene and
// under a parent. Parts are owned by their object through shared pointers, so a part
// can hand out shared ownership of itself (SharedPart) to whatever keeps it, such as
// a component value; a part that outlives its object no longer has an object.

#include "Platform/Engine/ValueTypes.h"

#include <functional>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Vorek::Platform::Engine {

class SceneObject;
class Transform;

namespace Detail {
// The next engine instance identity: unique across objects and parts, never zero.
int NextInstanceID();

// A unit rotation, kept inside the transform math.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;
};
} // namespace Detail

// The base of everything a scene object carries.
class ScenePart : public std::enable_shared_from_this<ScenePart> {
public:
    virtual ~ScenePart() = default;
    ScenePart(const ScenePart&) = delete;
    ScenePart& operator=(const ScenePart&) = delete;

    // False once the object the part was added to has been destroyed.
    bool hasSceneObject() const { return owner_ != nullptr; }
    // Unique among all objects and parts of the run, never zero, fixed for the part's life.
    int GetInstanceID() const { return instanceID_; }
    // Fails with std::logic_error when the part has no object.
    SceneObject& sceneObject() const;
    Transform& transform() const;

protected:
    ScenePart() = default;

private:
    friend class SceneObject;
    SceneObject* owner_ = nullptr;
    int instanceID_ = Detail::NextInstanceID();
};

namespace Detail {
// A part seen through its class or an interface it implements; null when it is no part.
template <class T>
auto* AsScenePart(T& part)
{
    using Part = std::conditional_t<std::is_const_v<T>, const ScenePart, ScenePart>;
    if constexpr (std::is_base_of_v<ScenePart, std::remove_const_t<T>>)
        return static_cast<Part*>(&part);
    else
        return dynamic_cast<Part*>(&part);
}
} // namespace Detail

// Where an object sits: local position, rotation (Euler angles in degrees, applied
// about Z, then X, then Y) and scale, relative to its parent or to the scene root.
class Transform final : public ScenePart {
public:
    Transform() = default;
    ~Transform() override;

    Vector3 localPosition() const { return localPosition_; }
    void localPosition(Vector3 value)
    {
        localPosition_ = value;
        Moved();
    }
    Vector3 localEulerAngles() const { return localEulerAngles_; }
    void localEulerAngles(Vector3 value)
    {
        localEulerAngles_ = value;
        Moved();
    }
    Vector3 localScale() const { return localScale_; }
    void localScale(Vector3 value)
    {
        localScale_ = value;
        Moved();
    }

    // World space. The world scale is the product of the local scales up the chain,
    // which is exact unless a rotated parent is scaled unevenly.
    Vector3 position() const;
    void position(Vector3 value);
    Vector3 eulerAngles() const;
    void eulerAngles(Vector3 value);
    Vector3 lossyScale() const;

    // A point in this transform's local space, in world space, and back.
    Vector3 TransformPoint(Vector3 point) const;
    Vector3 InverseTransformPoint(Vector3 point) const;

    // Null at the scene root.
    Transform* parent() const { return parent_; }
    // Null moves the object to the scene root. With worldPositionStays the object
    // keeps its world position, rotation and scale; otherwise it keeps its local
    // values. Fails with std::invalid_argument for the transform itself or one of
    // its descendants.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    // In the order the children were parented.
    Transform& GetChild(int index) const { return *children_.at(static_cast<std::size_t>(index)); }
    bool IsChildOf(const Transform& ancestor) const;

    // Grows whenever any transform of the run moves, turns, scales or changes parent:
    // whoever keeps something computed from world placements knows when to redo it.
    static std::uint64_t changes() { return changes_; }

    // The transforms that moved, turned, scaled or changed parent since the last
    // call, each once, in the order they first did; a transform destroyed since is
    // left out. What moved with them is their descendants. The physics layer keeps
    // its index of colliders with it and is its one reader: a second reader would
    // take the moves from the first.
    static void TakeMoved(std::vector<Transform*>& out);

private:
    friend class SceneObject;
    void Moved()
    {
        ++changes_;
        if (!journaled_) Journal();
    }
    void Journal();
    Detail::Quaternion localRotation() const;
    Detail::Quaternion worldRotation() const;

    Vector3 localPosition_{};
    Vector3 localEulerAngles_{};
    Vector3 localScale_{1.0f, 1.0f, 1.0f};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    // In the list of moved transforms, at journalSlot_.
    bool journaled_ = false;
    std::uint32_t journalSlot_ = 0;
    inline static std::uint64_t changes_ = 1;
};

class SceneObject {
public:
    // How an object's parts and child objects are built. Instantiating an object runs
    // its recipe on the new object: the clone is rebuilt, not copied.
    using Recipe = std::function<void(SceneObject&)>;

    explicit SceneObject(std::string name = "New Game Object");
    // Children move to the scene root keeping their world placement; the parts lose
    // their object.
    ~SceneObject();

    // Changes whenever any object gains a part or is destroyed: whoever keeps a list
    // of parts found across objects knows when to look again.
    static std::uint64_t structureVersion() { return structureVersion_; }
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& name() const { return name_; }
    void name(std::string value) { name_ = std::move(value); }

    // The physics layer (Layers.h), 0 ("Default") unless set; a query's layer mask
    // selects objects by it.
    int layer() const { return layer_; }
    void layer(int value) { layer_ = value; }

    bool activeSelf() const { return activeSelf_; }
    void SetActive(bool value) { activeSelf_ = value; }
    // Active itself and every parent up to the root active too.
    bool activeInHierarchy() const;

    Transform& transform() const { return *transform_; }

    // Unique among all objects and parts of the run, never zero, fixed for the object's life.
    int GetInstanceID() const { return instanceID_; }

    // An object with a recipe can be instantiated; the clones carry the same recipe.
    void SetRecipe(Recipe recipe) { recipe_ = std::move(recipe); }
    bool hasRecipe() const { return static_cast<bool>(recipe_); }
    const Recipe& recipe() const { return recipe_; }

    // Adds a part built from args at the end of the part list.
    template <class T, class... Args>
    T& AddPart(Args&&... args);
    // The first part that is, or implements, T; null when none does.
    template <class T>
    T* GetPart() const;
    // Every part that is, or implements, T, in the order the parts were added.
    template <class T>
    std::vector<T*>& GetParts(std::vector<T*>& out) const;
    int partCount() const { return static_cast<int>(parts_.size()); }
    // The part at this place of the part list (the Transform is at 0).
    ScenePart& GetPartAt(int index) const { return *parts_.at(static_cast<std::size_t>(index)); }
    // The place of the part in this object's part list, or -1 when it is not one of them.
    int IndexOfPart(const ScenePart& part) const;

    // The parts that are, or implement, T on this object and all its descendants:
    // depth first, each object's parts in order, children in child order. Without
    // includeInactive only objects active in the hierarchy count (an inactive object
    // hides its whole subtree).
    template <class T>
    void GetPartsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    // The first of those; null when there is none.
    template <class T>
    T* GetPartInChildren(bool includeInactive = false) const;

private:
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const;
    template <class T>
    T* FindInChildren(bool includeInactive) const;

    std::string name_;
    int instanceID_ = Detail::NextInstanceID();
    Recipe recipe_;
    bool activeSelf_ = true;
    int layer_ = 0;
    Transform* transform_ = nullptr;
    std::vector<std::shared_ptr<ScenePart>> parts_;
    inline static std::uint64_t structureVersion_ = 0;
};

// Shared ownership of a part, typed as the part's class or as an interface it
// implements. Fails with std::logic_error when `part` is not a part made by AddPart.
template <class T>
std::shared_ptr<T> SharedPart(T& part)
{
    ScenePart* base = Detail::AsScenePart(part);
    if (base == nullptr) throw std::logic_error("SharedPart: the object is not a scene part.");
    std::weak_ptr<ScenePart> self = base->weak_from_this();
    if (self.expired()) throw std::logic_error("SharedPart: the part was not added to a scene object.");
    return std::shared_ptr<T>(self.lock(), &part);
}

template <class T, class... Args>
T& SceneObject::AddPart(Args&&... args)
{
    static_assert(std::is_base_of_v<ScenePart, T>, "a part derives from ScenePart");
    static_assert(!std::is_same_v<T, Transform>, "every object has exactly one Transform, made with it");
    auto part = std::make_shared<T>(std::forward<Args>(args)...);
    T& added = *part;
    static_cast<ScenePart&>(added).owner_ = this;
    if constexpr (requires { typename T::EngineBehaviourBase; })
        static_cast<typename T::EngineBehaviourBase&>(added).template NoteCallbacks<T>();
    parts_.push_back(std::move(part));
    ++structureVersion_;
    return added;
}

template <class T>
T* SceneObject::GetPart() const
{
    for (const auto& part : parts_)
        if (auto* found = dynamic_cast<T*>(part.get())) return found;
    return nullptr;
}

template <class T>
std::vector<T*>& SceneObject::GetParts(std::vector<T*>& out) const
{
    out.clear();
    for (const auto& part : parts_)
        if (auto* found = dynamic_cast<T*>(part.get())) out.push_back(found);
    return out;
}

template <class T>
void SceneObject::CollectInChildren(std::vector<T*>& out, bool includeInactive) const
{
    if (!includeInactive && !activeSelf_) return;
    for (const auto& part : parts_)
        if (auto* found = dynamic_cast<T*>(part.get())) out.push_back(found);
    for (int i = 0; i < transform_->childCount(); ++i)
        transform_->GetChild(i).sceneObject().CollectInChildren(out, includeInactive);
}

template <class T>
T* SceneObject::FindInChildren(bool includeInactive) const
{
    if (!includeInactive && !activeSelf_) return nullptr;
    if (T* found = GetPart<T>()) return found;
    for (int i = 0; i < transform_->childCount(); ++i)
        if (T* found = transform_->GetChild(i).sceneObject().FindInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <class T>
void SceneObject::GetPartsInChildren(std::vector<T*>& out, bool includeInactive) const
{
    out.clear();
    // Below this object only the objects' own flags matter; above it, its parents'.
    if (!includeInactive && !activeInHierarchy()) return;
    CollectInChildren(out, includeInactive);
}

template <class T>
T* SceneObject::GetPartInChildren(bool includeInactive) const
{
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    return FindInChildren<T>(includeInactive);
}

} // namespace Vorek::Platform::Engine
