/*
 * Keeps a packet's attributes as an ordered list with unique keys and its rows as further such
 * lists, and leaves reading a reply to `parseReply`.
 */
#include "soap/protocol/packet.h"

#include "soap/protocol/envelope.h"
#include "state/util/text.h"

#include <algorithm>

namespace jolvak::Brisk {

Attributes::Attributes(std::initializer_list<Attribute> attributes) {
    for (const Attribute& attribute : attributes)
        set(attribute);
}

void Attributes::set(Attribute attribute) {
    // Removing the old entry first keeps keys unique, so `find` can stop at its first match.
    std::erase_if(entries, [&](const Attribute& entry) { return entry.key == attribute.key; });
    entries.push_back(std::move(attribute));
}

std::optional<std::string> Attributes::find(std::string_view key) const {
    const auto entry = std::ranges::find(entries, key, &Attribute::key);
    return entry == entries.end() ? std::nullopt : std::optional(entry->value);
}

int Attributes::number(std::string_view key) const {
    return toInt(text(key));
}

CPK_Base::CPK_Base(PacketKind kind) : packetKind(kind), values{{kMethodKey, packetInfo(kind).method}} {}

void CPK_Base::addRow(Attributes row) {
    if (info().hasRows)
        items.push_back(std::move(row));
}

// The pointer leads into the vector, so a later `addRow` may invalidate it.
const Attributes* CPK_Base::GetItem(int index) const {
    return index >= 0 && index < std::ssize(items) ? &items[index] : nullptr;
}

bool CPK_Base::SetData(std::string_view body) {
    return parseReply(body, *this);
}

} // namespace jolvak::Brisk
