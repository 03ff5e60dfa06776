/*
 * Does the type-independent work for the two singleton templates: waking or removing an instance,
 * creating an object to carry one, and logging. SingletonBehaviour::Awake picks between
 * WakeAsInstance and RemoveDuplicate, while Singleton::Instance calls AdoptFromScene or
 * CreateObjectFor on first use.
 */
#include "framework/Singleton.h"

namespace Quillbyte {

void SingletonBehaviourBase::WakeAsInstance() {
    // A manager further down lives as long as the object at the top of its tree.
    if (!destroyOnLoad && !Owner()->Parent()) Scenes::KeepAcrossLoads(Owner());
    SingleAwake();
}

// The whole object goes only if this component is all it has. With a child or a second component,
// just this component is removed and the rest stays.
void SingletonBehaviourBase::RemoveDuplicate() {
    if (Owner()->ChildCount() == 0 && Owner()->Components().size() == 1) {
        Print(fmt::format("Enforcing Singleton pattern by destroying {}.", Name()));
        SetEnabled(false);
        Destroy(Owner());
    } else {
        Print(fmt::format("Enforcing Singleton pattern by removing {} from {}.", ShortTypeName(typeid(*this)), Name()));
        DestroyImmediate(Ref<Component>(this));
    }
}

// Does not mark the object as kept, unlike SingletonBase::CreateObjectFor. WakeAsInstance decides
// that once the component wakes, from `destroyOnLoad`.
Ref<GameObject> SingletonBehaviourBase::CreateObjectFor(std::type_index type) {
    const std::string name = ShortTypeName(type);
    Log::Info("{0}: Didn't find an object of type {0}! Creating one for you.", name);
    return GameObject::Create(name);
}

void SingletonBase::OnInit() {
    Log::Info("Singleton<T>.OnInit - Type={}", FullTypeName(typeid(*this)));
}

void SingletonBase::WarnOfQuitting(std::type_index type) {
    Log::Warning(
        "[Singleton] Instance '{}' already destroyed on application quit. Won't create again - returning null.",
        FullTypeName(type));
}

Ref<GameObject> SingletonBase::CreateObjectFor(std::type_index type) {
    const Ref<GameObject> object = GameObject::Create("(singleton) " + FullTypeName(type));
    Scenes::KeepAcrossLoads(object);
    Log::Info("[Singleton] An instance of {} was needed, so '{}' was created.", FullTypeName(type), object->Name());
    return object;
}

// With several candidates the first stays in the slot, but OnInit is not run for it.
void SingletonBase::AdoptFromScene(std::size_t candidates) {
    if (candidates > 1) {
        Log::Error(
            "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
            "Reopenning the scene might fix it.");
        return;
    }
    Log::Info("[Singleton] Using instance already created: {}", Name());
    OnInit();
}

Promise GlobalMonoBehaviour::Run(Routine routine) {
    const Ref<GlobalMonoBehaviour> host = Instance();
    return host ? host->StartRoutine(std::move(routine)).Completion() : Promise();
}

}  // namespace Quillbyte
