/*
 * Hands out pooled scene parts and takes them back, keeping idle ones in objects_, by run-time
 * class and then by pool group. Register opens the stack for a template, and Pull and Prewarm both
 * go through it, so Push can refuse objects whose stack was never opened. Pull takes from the top
 * of the stack and falls back to Create, which needs InjectTest to have supplied an instantiater.
 * The set idle_ mirrors the stacks' contents and has to change together with them.
 */
#include "Services/Pool/PoolManager.h"

#include "Services/Pool/PoolObjectInstantiater.h"
#include "Platform/Core/TypeNames.h"
#include "Tools/SpareNodes.h"

#include <stdexcept>
#include <string>
#include <utility>

using Vorek::Platform::Engine::SceneObject;
using Vorek::Platform::Engine::ScenePart;
using Vorek::Platform::Engine::Transform;
using Vorek::Platform::Engine::Vector3;
using Vorek::Platform::Core::FullTypeName;

namespace {

// The text with its "{0}" replaced by `value`.
std::string Format(std::string text, const std::string& value)
{
    // Only the first "{0}" is replaced; a text without one comes back unchanged.
    const std::size_t at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, value);
    return text;
}

// The stack of that class and group in `objects` (const or not); null when there is none.
template <class Objects>
auto* FindIn(Objects& objects, const std::type_info& type, int poolGroupId)
{
    const auto groups = objects.find(std::type_index(type));
    using StackPointer = decltype(&groups->second.begin()->second);
    // The pointer type follows the constness of objects, so one lookup serves both FindStack and
    // the const IdleCount.
    if (groups == objects.end()) return StackPointer{nullptr};
    const auto stack = groups->second.find(poolGroupId);
    return stack == groups->second.end() ? StackPointer{nullptr} : &stack->second;
}

} // namespace

void PoolManager::InjectTest(std::shared_ptr<PoolObjectInstantiater> instantiater)
{
    instantiater_ = std::move(instantiater);
}

PoolManager::Stack& PoolManager::Register(IPoolObject& sample, ScenePart* samplePart)
{
    if (sample.PoolObject<ScenePart>() == nullptr)
        throw std::invalid_argument(
            Format("{0} type must be inherited from engine Object", FullTypeName(typeid(sample))));
    if (samplePart == nullptr)
        throw std::invalid_argument("The template " + FullTypeName(typeid(sample)) +
                                    " has no part of the requested class.");
    // Group 0 counts as not set. A template whose part has instance id 512 gets group 512, written
    // back to it so that later pulls reach the same stack; templates of one class given the same
    // nonzero group share a stack.
    if (sample.PoolGroupId() == 0) sample.PoolGroupId(samplePart->GetInstanceID());
    // The key is the part's run-time class, the same one Push looks up, and the indexing creates a
    // missing stack.
    return objects_[std::type_index(typeid(*samplePart))][sample.PoolGroupId()];
}

PoolManager::Stack* PoolManager::FindStack(const std::type_info& type, int poolGroupId)
{
    return FindIn(objects_, type, poolGroupId);
}

// Copies the template's group to the clone, since Push finds the stack by the object's own group.
ScenePart& PoolManager::Create(IPoolObject& sample)
{
    if (!instantiater_) throw std::logic_error("PoolManager: no PoolObjectInstantiater was injected.");
    ScenePart& created = instantiater_->Create<ScenePart>(sample);
    // The clone's part has the template's class, so it is a pooled object too.
    dynamic_cast<IPoolObject&>(created).PoolGroupId(sample.PoolGroupId());
    return created;
}

ScenePart* PoolManager::PullPart(IPoolObject& sample, ScenePart* samplePart)
{
    Stack& stack = Register(sample, samplePart);
    ScenePart* instance = nullptr;
    while (instance == nullptr && !stack.empty()) {
        const std::shared_ptr<ScenePart> top = std::move(stack.back());
        stack.pop_back();
        // The entry must go even for a destroyed object, or a later part at the same address would
        // be refused as already pooled. The node is set aside for the insertion in Push.
        if (auto node = idle_.extract(top.get())) spareIdle_.push_back(std::move(node));
        // An idle object destroyed with the pool's object (or by anyone) cannot serve.
        if (top->hasSceneObject()) instance = top.get();
    }
    if (instance == nullptr) instance = &Create(sample);
    if (auto* poolObject = dynamic_cast<IPoolObject*>(instance)) poolObject->InitPoolObj();
    return instance;
}

void PoolManager::PrewarmPart(IPoolObject& sample, ScenePart* samplePart, int count)
{
    // Comes before the loop because it sets the group the clones copy and opens the stack Push
    // requires. A count of zero or less does only this.
    Register(sample, samplePart);
    for (int i = 0; i < count; ++i) Push(dynamic_cast<IPoolObject&>(Create(sample)));
}

void PoolManager::Push(IPoolObject& obj)
{
    ScenePart* const part = obj.PoolObject<ScenePart>();
    const std::type_info& type = part != nullptr ? typeid(*part) : typeid(obj);
    Stack* const stack = part != nullptr ? FindStack(type, obj.PoolGroupId()) : nullptr;
    if (stack == nullptr)
        throw std::logic_error(Format("Can't push unregistred object of type {0}", FullTypeName(type)));
    // A second entry for the same part would let two pulls hand out one instance. The checks so
    // far run before UninitPoolObj, so a refused object has not been reset.
    if (idle_.count(part) != 0)
        throw std::logic_error(Format("Can't push object of type {0}: it is already in the pool", FullTypeName(type)));

    // Held while the object lets go of its users: the last of them may own the part.
    std::shared_ptr<ScenePart> held = ::Vorek::Platform::Engine::SharedPart(*part);
    obj.UninitPoolObj();
    // Checked after UninitPoolObj, which may itself cause the destruction; nothing has been stored
    // yet, so the stack and idle_ stay unchanged.
    if (!part->hasSceneObject())
        throw std::logic_error(
            Format("Can't push object of type {0}: its scene object was destroyed", FullTypeName(type)));

    SceneObject& object = part->sceneObject();
    object.SetActive(false);
    Transform& objectTransform = object.transform();
    // Read before the parent changes and written back after, so an object with local scale 2 waits
    // and returns with local scale 2.
    const Vector3 localScale = objectTransform.localScale();
    objectTransform.SetParent(&transform(), true);
    objectTransform.localScale(localScale);
    stack->push_back(std::move(held));
    Vorek::Tools::InsertWithSpare(idle_, spareIdle_, part);
}

int PoolManager::IdleCount(const std::type_info& type, int poolGroupId) const
{
    const auto* stack = FindIn(objects_, type, poolGroupId);
    // Objects destroyed while idle still count until a pull drops them; an unknown class or group
    // gives 0.
    return stack == nullptr ? 0 : static_cast<int>(stack->size());
}
