// What players send each other, and the couple-race records kept on the server.
#pragma once

#include "engine/base/ref.h"

#include <string>

namespace jolvak {

enum class MessageKind {
    None = 0,
    SingleCharm = 1,
    FriendRequest = 3,
    FriendAdded = 4,
    CoupleRequest = 5,
    CoupleResult = 6,
    GoldGift = 7,
    Demand = 8,
};

/// The fields of a body that names two players and their race. Each is called after its key.
struct RaceBody {
    MessageKind bodyT = MessageKind::None;
    std::string bodyF;  ///< the sender's id
    std::string bodyFN; ///< nickname
    int bodyFP = 0;     ///< profile picture number
    int bodyFH = 0;     ///< hero code
    std::string bodyL;  ///< the same four of the second party
    std::string bodyLN;
    int bodyLP = 0;
    int bodyLH = 0;
    int bodyS = 0; ///< score
    int bodyD = 0; ///< height in metres
    int bodyM = 0; ///< floor
    int bodyC = 0;
    std::string bodyKEY;
};

struct VeltraMessageDTO : engine::Creatable<VeltraMessageDTO>, RaceBody {
    /// An empty message, with picture 1 and hero 1 on both sides.
    bool init();
    /// Copies the message and reads the body fields from its text.
    bool init(const VeltraMessageDTO* other);

    std::string strAuthKey; ///< the message's id
    std::string strAuthSeq; ///< the partner's id
    std::string strMsgText = "{T=0}";
    std::string strRegTime;
    std::string strMsgType;
    int nActive = 1; ///< 0 once it has been acted on
    int nItemID = 0; ///< a gift's post number
    int nItemType = 0;
    int nItemAttr = 0; ///< a gift's item number
    int nItemCount = 0;
    std::string bodyID;
};

struct VeltraObjectDTO : engine::Creatable<VeltraObjectDTO>, RaceBody {
    bool init() { return true; }
    /// Copies the object and reads the body fields from its data.
    bool init(const VeltraObjectDTO* other);

    int nObjectType = 0;
    int nObjectIdx = 0;
    std::string strObjectName;
    std::string strObjectData;
    std::string strRegDate;
    int nOperator = 0;
};

/// A message or gift that the player has sent.
struct VeltraMessageLogDTO : engine::Creatable<VeltraMessageLogDTO> {
    bool init() { return true; }

    int nLogType = 0;
    std::string strAuthSeq;
    std::string strRegTime;
    int nItemID = 0;
    int nItemType = 0;
    int nItemCount = 0;
    int nItemAttr = 0;
};

} // namespace jolvak
