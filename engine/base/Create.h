#pragma once

#include <new>
#include <utility>

namespace engine {

// Two-step construction: allocates a T, calls its init(args...) and autoreleases it; null when init fails.
// Classes use it in their static create(): `static MyNode* create() { return createInitialized<MyNode>(); }`.
// T's default constructor must be reachable from here (public, or this function befriended).
template <typename T, typename... Args>
T* createInitialized(Args&&... args) {
    T* object = new (std::nothrow) T();
    if (object == nullptr)
        return nullptr;
    if (!object->init(std::forward<Args>(args)...)) {
        object->release();
        return nullptr;
    }
    object->autorelease();
    return object;
}

}  // namespace engine
