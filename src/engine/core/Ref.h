#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace Engine {

/// Tells whether one particular Object still exists. Safe to keep and ask for ever.
class Lifetime {
public:
    Lifetime() = default;

    bool IsAlive() const { return _cell && *_cell == _generation; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Object;
    std::uint32_t* _cell = nullptr;
    std::uint32_t _generation = 0;
};

/// Anything that a Ref can point at and that can own a callback. Main thread only.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    const Lifetime& Life() const { return _life; }

protected:
    /// Turns every Ref to this object null ahead of its destructor.
    void EndLife();

private:
    Lifetime _life;
};

[[noreturn]] void ThrowNullRef();

/// A checked weak handle: it reads as null once its target is destroyed, and using a null one throws.
/// T may be an interface, as long as the Ref is made from an Object that implements it.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <std::derived_from<Object> U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : _target(target), _life(target ? target->Life() : Lifetime{}) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : _target(other.Get()), _life(other.Life()) {}

    /// For a part or an interface of the object that `life` belongs to.
    Ref(T* target, const Lifetime& life) : _target(target), _life(life) {}

    T* Get() const { return _life.IsAlive() ? _target : nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* target = Get();
        if (!target) ThrowNullRef();
        return target;
    }
    explicit operator bool() const { return Get() != nullptr; }
    const Lifetime& Life() const { return _life; }

    /// The same target as a U, or null if it is none.
    template <class U>
    Ref<U> As() const {
        return {dynamic_cast<U*>(Get()), _life};
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Get() == other.Get();
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    friend struct std::hash<Ref>;
    T* _target = nullptr;
    Lifetime _life;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace Engine

template <class T>
struct std::hash<Engine::Ref<T>> {
    std::size_t operator()(const Engine::Ref<T>& ref) const { return std::hash<const void*>{}(ref._target); }
};
