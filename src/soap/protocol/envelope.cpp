/*
 * Writes a request packet as the text of a SOAP envelope and reads a reply back into a packet. On
 * the way out, attributes and rows become elements, which are coded as the `SecretType` says and
 * placed in the envelope. On the way back, `decodeReply` has to run before `parseReply`, because
 * the parser does not know the base64 marker.
 */
#include "soap/protocol/envelope.h"

#include "soap/protocol/crypto.h"
#include "soap/protocol/packet.h"
#include "state/util/util_etc.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <algorithm>

namespace jolvak::Brisk {
namespace {

constexpr std::string_view kBase64Marker = "S064/";
constexpr std::string_view kCipherMarkers[] = {"S128/", "S128*"};
constexpr int kMaxAttributes = 256;

std::string openingTag(std::string_view name, const Attributes& attributes) {
    std::string tag = fmt::format("<{}", name);
    for (const auto& [key, value] : attributes) {
        // Only values are encoded, and `readAttributes` reverses that. Keys go out as they stand.
        if (key != CPK_Base::kMethodKey)
            tag += fmt::format(R"( {}="{}")", key, CUtilEtc::url_encode(value));
    }
    return tag + '>';
}

std::string writePayload(const CPK_Base& request) {
    const std::string method = request.GetMethod();
    const std::string_view subElement = request.info().subElement;
    std::string payload = openingTag(method, request.attributes());
    for (const Attributes& row : request.rows())
        payload += fmt::format("{}</{}>", openingTag(subElement, row), subElement);
    return payload + fmt::format("</{}>", method);
}

std::string encodePayload(std::string payload, SecretType type) {
    switch (type) {
    case SecretType::Escaped:
        // Neither replacement contains an angle bracket, so the second pass leaves the output of
        // the first alone.
        CUtilEtc::ReplaceAll(payload, "<", "&lt;");
        CUtilEtc::ReplaceAll(payload, ">", "&gt;");
        break;
    case SecretType::Base64: return std::string(kBase64Marker) + CCCrypto::encodeBase64(payload);
    // The envelope still names the method, around an empty `xml` element.
    case SecretType::NoPayload: return {};
    }
    return payload;
}

/// Stops at `kMaxAttributes`.
Attributes readAttributes(pugi::xml_node element) {
    Attributes attributes;
    pugi::xml_attribute next = element.first_attribute();
    for (int count = 0; next && count < kMaxAttributes; ++count, next = next.next_attribute())
        attributes.set({next.name(), CUtilEtc::url_decode(next.value())});
    return attributes;
}

} // namespace

std::string writeEnvelope(const CPK_Base& request, SecretType type, std::string_view serviceNamespace) {
    return fmt::format(R"(<v:Envelope xmlns:i="http://www.w3.org/2001/XMLSchema-instance")"
                       R"( xmlns:d="http://www.w3.org/2001/XMLSchema")"
                       R"( xmlns:c="http://schemas.xmlsoap.org/soap/encoding/")"
                       R"( xmlns:v="http://schemas.xmlsoap.org/soap/envelope/">)"
                       R"(<v:Header /><v:Body><{0} xmlns="{1}" id="o0" c:root="1">)"
                       R"(<xml i:type="d:string">{2}</xml></{0}></v:Body></v:Envelope>)",
                       request.GetMethod(), serviceNamespace, encodePayload(writePayload(request), type));
}

std::optional<std::string> decodeReply(std::string_view reply) {
    // A marker counts only at the start of the returned text: further on it may be part of a player's name.
    const std::size_t tagEnd = reply.find('>', reply.find("<ns:return"));
    // Also covers a reply without `ns:return`: the inner search then gives `npos`, and a search
    // starting there finds nothing.
    if (tagEnd == std::string_view::npos)
        return std::string(reply);
    const std::string_view head = reply.substr(0, tagEnd + 1);
    std::string_view text = reply.substr(head.size());

    if (std::ranges::any_of(kCipherMarkers, [&](std::string_view marker) { return text.starts_with(marker); }))
        return std::nullopt;
    if (!text.starts_with(kBase64Marker))
        return std::string(reply);

    text.remove_prefix(kBase64Marker.size());
    // Base64 has no angle bracket among its digits, so the first end tag found closes the coded
    // text. Without one the text may be cut short, and nothing is decoded.
    const std::size_t end = text.find("</ns:return>");
    if (end == std::string_view::npos)
        return std::nullopt;
    // The decoded payload goes in unescaped, so the parser meets it as child elements of
    // `ns:return`.
    return fmt::format("{}{}{}", head, CCCrypto::decodeBase64(text.substr(0, end)), text.substr(end));
}

bool parseReply(std::string_view body, CPK_Base& record) {
    const std::string method = record.GetMethod();
    pugi::xml_document envelope;
    if (!envelope.load_buffer(body.data(), body.size()))
        return false;
    // pugixml does not resolve namespaces, so the prefixes must match literally. For `login` the
    // third step is `ns:loginResponse`.
    const std::string path = fmt::format("soapenv:Envelope/soapenv:Body/ns:{}Response/ns:return", method);
    const pugi::xml_node returned = envelope.first_element_by_path(path.c_str());

    // The payload is either there as elements or escaped into the text, which is then a document of its own.
    pugi::xml_document unescaped;
    pugi::xml_node payload = returned.child(method.c_str());
    // A missing `ns:return` is harmless up to here: a null pugixml node has null children and
    // empty text, which fails to load. `unescaped` is declared outside the condition because
    // `payload` points into it until the end.
    if (!payload && unescaped.load_string(returned.text().get()))
        payload = unescaped.child(method.c_str());
    if (!payload)
        return false;

    // Attributes with a known key replace the record's own, the others stay. Rows are appended to
    // those already there.
    for (const Attribute& attribute : readAttributes(payload))
        record.set(attribute);
    const std::string subElement(record.info().subElement);
    for (const pugi::xml_node row : payload.children(subElement.c_str())) {
        // A row with 256 attributes or more is dropped whole, whereas the payload element itself
        // keeps its first 256.
        if (std::distance(row.attributes_begin(), row.attributes_end()) < kMaxAttributes)
            record.addRow(readAttributes(row));
    }
    return true;
}

} // namespace jolvak::Brisk
