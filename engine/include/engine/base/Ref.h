// Intrusive reference counting for engine objects and the counted handle that holds them.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace engine {

// Base of every counted engine object (nodes, textures, actions, ...).
// A new object starts with a count of zero; the first RefPtr that takes it
// raises the count to one, and the last one to let go deletes it.
class Ref {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain() { ++refCount_; }
    void release() {
        assert(refCount_ > 0 && "release() without a matching retain()");
        if (--refCount_ == 0) delete this;
    }
    uint32_t referenceCount() const { return refCount_; }

protected:
    virtual ~Ref() = default;

private:
    uint32_t refCount_ = 0;
};

// Counted handle: copies retain, destruction releases. The plain pointer is
// only reached through get(), so a handle never decays into a raw pointer
// that outlives it by accident. Taking a raw pointer retains it: that is how
// a caller keeps an object that something else already owns alive.
template <typename T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* object) : ptr_(object) {
        if (ptr_) ptr_->retain();
    }
    RefPtr(const RefPtr& other) : RefPtr(other.ptr_) {}
    RefPtr(RefPtr&& other) noexcept : ptr_(std::exchange(other.ptr_, nullptr)) {}
    template <typename U>
    RefPtr(const RefPtr<U>& other) : RefPtr(static_cast<T*>(other.get())) {}
    ~RefPtr() {
        if (ptr_) ptr_->release();
    }

    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(ptr_, other.ptr_);
        return *this;
    }

    T* get() const { return ptr_; }
    T* operator->() const { return ptr_; }
    T& operator*() const { return *ptr_; }
    explicit operator bool() const { return ptr_ != nullptr; }
    void reset() { RefPtr().swapWith(*this); }

private:
    void swapWith(RefPtr& other) { std::swap(ptr_, other.ptr_); }
    T* ptr_ = nullptr;
};

template <typename T, typename U>
bool operator==(const RefPtr<T>& a, const RefPtr<U>& b) {
    return a.get() == b.get();
}
template <typename T, typename U>
bool operator!=(const RefPtr<T>& a, const RefPtr<U>& b) {
    return a.get() != b.get();
}
template <typename T, typename U>
bool operator==(const RefPtr<T>& a, const U* b) {
    return a.get() == b;
}
template <typename T, typename U>
bool operator!=(const RefPtr<T>& a, const U* b) {
    return a.get() != b;
}
template <typename T>
bool operator==(const RefPtr<T>& a, std::nullptr_t) {
    return a.get() == nullptr;
}
template <typename T>
bool operator!=(const RefPtr<T>& a, std::nullptr_t) {
    return a.get() != nullptr;
}

// The one way to make a counted object. A class whose constructors are not
// public (so that only its create() makes it) names RefFactory a friend.
struct RefFactory {
    template <typename T, typename... Args>
    static T* make(Args&&... args) {
        return new T(std::forward<Args>(args)...);
    }
};

template <typename T, typename... Args>
RefPtr<T> makeRef(Args&&... args) {
    return RefPtr<T>(RefFactory::make<T>(std::forward<Args>(args)...));
}

}  // namespace engine
