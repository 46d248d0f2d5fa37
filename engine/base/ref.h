// Reference counting: the base of every shared object, the owning pointer, and the one `create`.
#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace engine {

/// An object that lives while a `Ref` points to it. Main thread only.
class Object {
public:
    virtual ~Object() = default;

protected:
    Object() = default;
    // A copy is a new object with owners of its own.
    Object(const Object&) {}
    Object& operator=(const Object&) { return *this; }

private:
    template <class T>
    friend class Ref;

    void retain() const { ++references; }
    void release() const;

    mutable int references = 0;
};

/// Keeps an `Object` alive. Converts to and from the raw pointer, which only observes.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : object(target) {
        if (object)
            static_cast<const Object*>(object)->retain();
    }
    Ref(const Ref& other) : Ref(other.object) {}
    Ref(Ref&& other) noexcept : object(std::exchange(other.object, nullptr)) {}
    template <class U>
    Ref(const Ref<U>& other) requires std::convertible_to<U*, T*> : Ref(other.get()) {}
    ~Ref() {
        if (object)
            static_cast<const Object*>(object)->release();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(object, other.object);
        return *this;
    }

    T* get() const { return object; }
    T* operator->() const { return object; }
    T& operator*() const { return *object; }
    operator T*() const { return object; }
    bool isSoleOwner() const { return object && static_cast<const Object*>(object)->references == 1; }

private:
    T* object = nullptr;
};

template <class T, class... Args>
Ref<T> makeRef(Args&&... args) {
    return Ref<T>(new T(std::forward<Args>(args)...));
}

/// Keeps the object alive until the end of the frame.
void autorelease(Ref<const Object> object);

/// Lets go of all that was autoreleased. The director calls it after every frame.
void drainAutoreleasePool();

/// Derives `Self` from `Base` and gives it `create(args...)`, which runs its public `bool init(args...)`.
///
///     class Lantern : public engine::Creatable<Lantern, engine::Sprite> { public: bool init(int size); };
template <class Self, class Base = Object>
class Creatable : public Base {
public:
    /// Null when `init` fails. The object lives to the end of the frame unless a parent or a `Ref` takes it.
    template <class... Args>
    static Self* create(Args&&... args) {
        return createBy([&](Self& self) { return self.init(std::forward<Args>(args)...); });
    }

protected:
    template <class Init>
    static Self* createBy(Init init) {
        const Ref<Self> self = makeRef<Self>();
        if (!init(*self))
            return nullptr;
        autorelease(self);
        return self;
    }
};

} // namespace engine
