// A SOAP reply, from its coding to its rows.
#include "soap/protocol/envelope.h"
#include "soap/protocol/packet.h"
#include "soap/protocol/reply_rows.h"

using namespace jolvak::Brisk;

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    CPK_Base record(PacketKind::ItemsInfo);
    // A reply that fails to decode becomes empty text, so SetData still runs and decides whether
    // to stop.
    if (!record.SetData(decodeReply({data, size}).value_or("")))
        return 0;
    record.GetErrorCode();
    for (const Attributes& row : record.rows()) {
        // Each row goes through all three readers, though the packet kind stays ItemsInfo.
        CItemSub::readDated(row);
        CMessageSub::read(row);
        CRankSub::read(row);
    }
    return 0;
}
