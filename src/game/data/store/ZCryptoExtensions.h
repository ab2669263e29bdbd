// The store's cipher under a key derived from a pass phrase and a salt, and the conversions on either side of it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/data/store/Aes.h"
#include "game/data/store/Guid.h"

namespace velmora::ZCryptoExtensions {

// ---- The launch's salt and pass phrase. They start as the `store.*` settings; an empty value goes back to those. ----

const Bytes& PublicKey();
// Throws std::out_of_range unless it is empty or 1024 bytes.
void SetPublicKey(const Bytes& salt);
const std::string& PublicKey2Str();
void SetPublicKey2Str(std::string_view passPhrase);

// ---- The cipher. No bytes in gives no bytes out; decryption throws CipherError. ----

AesKey BuildAESKeys(std::string_view passPhrase, const Bytes& salt);

Bytes EncryptWithAES(const Bytes& plain);
Bytes EncryptWithAES(const Bytes& plain, std::string_view passPhrase, const Bytes& salt);
Bytes DecryptWithAES(const Bytes& encrypted);
Bytes DecryptWithAES(const Bytes& encrypted, std::string_view passPhrase, const Bytes& salt);

Bytes EncryptStringWithAES(std::string_view text);
Bytes EncryptStringWithAES(std::string_view text, std::string_view passPhrase, const Bytes& salt);
std::string DecryptWithAESToString(const Bytes& encrypted);
std::string DecryptWithAESToString(const Bytes& encrypted, std::string_view passPhrase, const Bytes& salt);

// ---- Texts and GUIDs ----

// UTF-8 behind a byte-order mark; nothing at all for the empty text.
Bytes StringToBytes(std::string_view text);
// In the encoding that a leading mark names, else UTF-8. What is not valid becomes U+FFFD.
std::string BytesToString(const Bytes& bytes);
// Little-endian, without a mark.
Bytes StringToUtf16Bytes(std::string_view text);
std::string Utf16BytesToString(const Bytes& bytes);

// The base64 of its 16 bytes; the empty text stands for none.
std::string ToStringSerial(const std::optional<Guid>& guid);
std::string ToStringSerial(std::string_view text);
// These throw FormatError, or std::invalid_argument when it is not 16 bytes.
std::optional<Guid> GuidNullableFromSerialString(std::string_view text);
Guid GuidFromSerialString(std::string_view text);

// Spreads one random byte over the range, so at most 256 of its values can come up.
int RandomRangeInclusive(int minimumValue, int maximumValue, std::uint8_t byte = SecureRandomBytes(1).front());

}  // namespace velmora::ZCryptoExtensions
