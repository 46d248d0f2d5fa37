// Makes the shared library this game.
#include "app/app_delegate.h"

std::unique_ptr<engine::Application> engine::createApplication() {
    return std::make_unique<jolvak::AppDelegate>();
}
