// What the engine tells the game about its life as an application.
#pragma once

#include <memory>

namespace engine {

class Application {
public:
    virtual ~Application() = default;

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

/// The game defines it; the renderer's first initialisation calls it.
std::unique_ptr<Application> createApplication();

} // namespace engine
