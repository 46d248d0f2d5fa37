// The older facade as a layer of its own, which listens for the replies to its requests. No scene has one.
#pragma once

#include "net/legacy/legacy_facade.h"
#include "soap/loading_chain.h"
#include "soap/waiting_overlay.h"

namespace jolvak {

class WaitingLayer : public Creatable<WaitingLayer, WaitingOverlay>, public LegacyFacade {
public:
    void Send_RankInfo(int category, int type, int position, int count);

    /// Gets the replies that mean nothing to the lobby, and asks for whatever follows them.
    LoadingChain dataLoad{[] {}};

private:
    void onReply(const Brisk::CPK_Base& reply) override;
    void Recv_ServerInfo(const Brisk::CPK_ServerVersion& reply);
    void Recv_ItemsData(const Brisk::CPK_ItemsData& reply);
    void Recv_ItemsInfo(const Brisk::CPK_ItemsInfo& reply);
};

} // namespace jolvak
