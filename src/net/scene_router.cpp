/*
 * Keeps one pointer to the application's router, without owning it, and throws when it is used
 * uninstalled.
 */
#include "net/scene_router.h"

#include <stdexcept>

namespace jolvak {
namespace {

SceneRouter* installed = nullptr;

} // namespace

void installRouter(SceneRouter* sceneRouter) {
    installed = sceneRouter;
}

SceneRouter& router() {
    if (!installed)
        throw std::logic_error("no scene router is installed");
    return *installed;
}

} // namespace jolvak
