// The base of the layers that wait for SOAP replies: a shade with a turning flower, which listens while it is running.
#pragma once

#include "engine/nodes/layer.h"
#include "state/engine_names.h"

namespace jolvak {

namespace Brisk {
class CPK_Base;
}

class WaitingOverlay : public LayerColor {
public:
    /// Starts hidden.
    bool init();
    void onEnter() override;
    void onExit() override;
    void ccTouchesBegan(const Touch&) override { stopWaiting(); }

    void showWaiting();
    /// Asks the player to try again. The next touch ends the wait.
    void failWaiting();
    void stopWaiting();
    bool isStopped() const { return stopped; }

protected:
    /// Gets the replies that report no error.
    virtual void onReply(const Brisk::CPK_Base& reply) = 0;

private:
    void NotiCenter_NetWork(const Brisk::CPK_Base& reply);
    void NotiCenter_NetWorkError(std::string_view error);
    void setStatus(std::string_view text);
    void timeCount();

    Sprite* spinner = nullptr;
    Label* statusLabel = nullptr;
    bool stopped = true;
};

} // namespace jolvak
