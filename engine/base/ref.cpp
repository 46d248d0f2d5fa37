#include "engine/base/ref.h"

#include <vector>

namespace engine {
namespace {

std::vector<Ref<const Object>>& pool() {
    // Never destroyed: at exit the objects' destructors would reach singletons that are already gone.
    static auto& objects = *new std::vector<Ref<const Object>>;
    return objects;
}

} // namespace

void Object::release() const {
    if (--references == 0)
        delete this;
}

void autorelease(Ref<const Object> object) {
    pool().push_back(std::move(object));
}

void drainAutoreleasePool() {
    // One at a time, because a destructor may add to the pool.
    while (!pool().empty()) {
        const Ref<const Object> last = std::move(pool().back());
        pool().pop_back();
    }
}

} // namespace engine
