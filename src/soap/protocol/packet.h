// One request or reply of the SOAP protocol: a kind, its attributes and its rows.
#pragma once

#include "soap/protocol/packet_kinds.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace jolvak::Brisk {

struct Attribute {
    Attribute(std::string_view name, std::string_view text) : key(name), value(text) {}
    Attribute(std::string_view name, std::int64_t number) : key(name), value(std::to_string(number)) {}

    bool operator==(const Attribute&) const = default;

    std::string key;
    std::string value;
};

/// Texts by key, in the order in which they were set, which is their order on the wire.
class Attributes {
public:
    Attributes() = default;
    Attributes(std::initializer_list<Attribute> attributes);

    /// A key that is set again moves to the end.
    void set(Attribute attribute);

    std::optional<std::string> find(std::string_view key) const;
    /// Empty for a missing key.
    std::string text(std::string_view key) const { return find(key).value_or(""); }
    /// 0 for a missing key.
    int number(std::string_view key) const;

    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    std::vector<Attribute> entries;
};

class CPK_Base {
public:
    /// The attribute that holds the method's name. It is never sent.
    static constexpr std::string_view kMethodKey = "Method";

    /// A bare record, with no kind and no attributes.
    CPK_Base() = default;
    explicit CPK_Base(PacketKind kind);

    PacketKind kind() const { return packetKind; }
    const PacketInfo& info() const { return packetInfo(packetKind); }

    const Attributes& attributes() const { return values; }
    void set(Attribute attribute) { values.set(std::move(attribute)); }

    const std::vector<Attributes>& rows() const { return items; }
    /// Does nothing for a kind without rows.
    void addRow(Attributes row);
    /// Null when there is no such row.
    const Attributes* GetItem(int index) const;

    int GetErrorCode() const { return values.number("error"); }
    std::optional<std::string> GetTime() const { return values.find("time"); }
    std::string GetMethod() const { return values.text(kMethodKey); }

    /// Fills the record from a reply. False, and nothing changes, when that is not the answer to this method.
    bool SetData(std::string_view body);

private:
    PacketKind packetKind = PacketKind::None;
    Attributes values;
    std::vector<Attributes> items;
};

} // namespace jolvak::Brisk
