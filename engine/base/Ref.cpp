/*
 * Deletes an object when its last reference is released, and postpones releases through one shared
 * pool. autorelease() adds no reference: it hands over an existing one, which drain() later drops.
 */
#include "engine/base/Ref.h"

#include <algorithm>
#include <cassert>

namespace engine {

namespace {
Ref::DestroyObserver destroyObserver = nullptr;
}

Ref::~Ref() {
    // Derived destructors have already run here, so the observer may use the pointer as a key but
    // not as the full object.
    if (destroyObserved_ && destroyObserver)
        destroyObserver(this);
}

void Ref::setDestroyObserver(DestroyObserver observer) {
    destroyObserver = observer;
}

void Ref::retain() {
    assert(referenceCount_ > 0);
    ++referenceCount_;
}

void Ref::release() {
    assert(referenceCount_ > 0);
    if (--referenceCount_ == 0)
        delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::current().add(this);
    return this;
}

AutoreleasePool& AutoreleasePool::current() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::add(Ref* object) {
    objects_.push_back(object);
}

void AutoreleasePool::drain() {
    // Releasing may free objects whose destructors autorelease more; those wait for the next drain.
    std::vector<Ref*> pending;
    // Emptying objects_ first keeps the loop valid while releases add to the pool.
    pending.swap(objects_);
    for (Ref* object : pending)
        object->release();
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

}  // namespace engine
