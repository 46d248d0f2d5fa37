// The game as the engine sees it: its launch, and its going to the background and coming back.
#pragma once

#include "app/host_requests.h"
#include "app/scenes.h"
#include "app/store_notice_teller.h"
#include "engine/platform/application.h"

namespace jolvak {

class AppDelegate : public engine::Application {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

private:
    Scenes scenes;
    HostRequestSender hostRequests;
    StoreNoticeTeller storeNotices;
};

} // namespace jolvak
