// Packets to SOAP 1.1 envelopes and back.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace jolvak::Brisk {

class CPK_Base;

/// How a request's payload travels. With any other value it goes as it stands.
enum class SecretType { Escaped = 0, Base64 = 1, NoPayload = 2 };

std::string writeEnvelope(const CPK_Base& request, SecretType type, std::string_view serviceNamespace);

/// The reply with its payload decoded, if that is marked as base64. Nothing for a coding that cannot be read.
std::optional<std::string> decodeReply(std::string_view reply);

/// False, and the record stays as it is, when the body is not the answer to the record's method.
bool parseReply(std::string_view body, CPK_Base& record);

} // namespace jolvak::Brisk
