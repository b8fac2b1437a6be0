// Ownership. An Object lives as long as a Ref points to it; a Weak watches it without keeping it alive.
//
// The scene graph owns its nodes, and a node its components, listeners and actions. So:
//  - hold a Ref to what lies below you, and a Weak to what lies above you or may be removed by others;
//  - a closure that is stored in a node, its action or its component must not hold a Ref to that node: it would never
//    be freed. It takes a plain pointer (`this`, `sprite.get()`), or a Weak if it can outlive what it points to;
//  - what is removed stays alive until the frame ends, so a callback may remove anything, its own owner included.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <new>
#include <utility>

namespace lantern {

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// How many objects exist; the tests watch it for leaks.
    static int liveCount();

private:
    template <class>
    friend class Ref;
    template <class>
    friend class Weak;

    void retain() const { ++references_; }
    void release() const;
    std::shared_ptr<const bool> lifeSign() const;

    mutable int references_ = 0;
    mutable std::shared_ptr<bool> alive_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : pointer_(object), counted_(object) { retain(); }
    Ref(const Ref& other) : pointer_(other.pointer_), counted_(other.counted_) { retain(); }
    Ref(Ref&& other) noexcept { swap(other); }
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

    ~Ref()
    {
        if (counted_)
            counted_->release();
    }

    Ref& operator=(Ref other) noexcept
    {
        swap(other);
        return *this;
    }

    T* get() const { return pointer_; }
    T* operator->() const { return pointer_; }
    T& operator*() const { return *pointer_; }
    explicit operator bool() const { return pointer_ != nullptr; }
    operator T*() const& { return pointer_; }
    /// The pointer would outlive the only handle to its object.
    operator T*() && = delete;

private:
    void retain() const
    {
        if (counted_)
            counted_->retain();
    }

    void swap(Ref& other) noexcept
    {
        std::swap(pointer_, other.pointer_);
        std::swap(counted_, other.counted_);
    }

    T* pointer_ = nullptr;
    // Kept beside the pointer so that a header can hold a Ref to a class that it only declares.
    const Object* counted_ = nullptr;
};

template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object) : pointer_(object), alive_(object ? object->lifeSign() : nullptr) {}
    template <class U>
    requires std::convertible_to<U*, T*> Weak(const Ref<U>& other) : Weak(other.get()) {}

    /// Null once the object is gone.
    T* get() const { return alive_ && *alive_ ? pointer_ : nullptr; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* pointer_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

template <class T>
Weak(const Ref<T>&) -> Weak<T>;

/// Constructs a T and, if it has a public `init` that takes these arguments, runs that; null when `init` fails.
/// Without such an `init` the arguments go to the constructor, and a plain `init()` runs if there is one.
/// Running out of memory throws nothing either: the answer is then null.
template <class T, class... Args>
Ref<T> make(Args&&... args)
{
    if constexpr (requires(T & object) { object.init(std::forward<Args>(args)...); }) {
        Ref<T> object = new (std::nothrow) T;
        return object && object->init(std::forward<Args>(args)...) ? object : nullptr;
    } else {
        Ref<T> object = new (std::nothrow) T(std::forward<Args>(args)...);
        if constexpr (requires { object->init(); })
            return object && object->init() ? object : nullptr;
        else
            return object;
    }
}

/// Keeps the object alive until `releaseKeptObjects`, which the director calls as a frame ends.
void keepUntilFrameEnd(Ref<Object> object);
void releaseKeptObjects();

} // namespace lantern
