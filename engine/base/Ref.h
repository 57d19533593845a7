#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

// Intrusive reference count. A new object starts with one reference owned by its creator;
// autorelease() hands that reference to the current pool, which drops it at the end of the frame.
class Ref {
  public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain();
    void release();
    Ref* autorelease();
    uint32_t referenceCount() const { return referenceCount_; }

    // Services that keep registrations keyed by an object (timers, for one) mark it observed and are told
    // when it is destroyed, so a freed object's registrations can never fire.
    using DestroyObserver = void (*)(const Ref* object);
    static void setDestroyObserver(DestroyObserver observer);
    void markDestroyObserved() { destroyObserved_ = true; }

  protected:
    Ref() = default;
    virtual ~Ref();

  private:
    uint32_t referenceCount_ = 1;
    bool destroyObserved_ = false;
};

// The pool that autoreleased objects wait in until drain() (called once per frame by the director).
class AutoreleasePool {
  public:
    static AutoreleasePool& current();

    void add(Ref* object);
    void drain();
    bool contains(const Ref* object) const;
    size_t size() const { return objects_.size(); }

  private:
    std::vector<Ref*> objects_;
};

// Owning smart pointer over Ref: retains on copy and assignment, releases on destruction.
template <typename T>
class RefPtr {
  public:
    RefPtr() = default;
    RefPtr(T* object) : object_(object) {  // NOLINT(google-explicit-constructor): mirrors raw pointer use
        if (object_)
            object_->retain();
    }
    RefPtr(const RefPtr& other) : RefPtr(other.object_) {}
    RefPtr(RefPtr&& other) noexcept : object_(other.object_) { other.object_ = nullptr; }
    ~RefPtr() { reset(); }

    RefPtr& operator=(const RefPtr& other) {
        RefPtr copy(other);
        swap(copy);
        return *this;
    }
    RefPtr& operator=(RefPtr&& other) noexcept {
        RefPtr moved(std::move(other));
        swap(moved);
        return *this;
    }
    void reset() {
        if (object_) {
            T* old = object_;
            object_ = nullptr;
            old->release();
        }
    }
    void swap(RefPtr& other) noexcept { std::swap(object_, other.object_); }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    bool operator==(const RefPtr& other) const = default;

  private:
    T* object_ = nullptr;
};

}  // namespace engine
