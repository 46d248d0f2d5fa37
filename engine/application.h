// What the engine tells the game about its life as an application.
#pragma once

namespace engine {

class Application {
public:
    virtual ~Application() = default;

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

} // namespace engine
