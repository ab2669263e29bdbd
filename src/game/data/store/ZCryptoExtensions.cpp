/*
 * Encrypts and decrypts under a key derived from a pass phrase and a salt, and converts texts and
 * GUIDs to and from the bytes involved. The overloads without a pass phrase share the
 * CipherSettings of the current launch, whose key is derived once and again after each change of
 * salt or pass phrase. A text is encoded by StringToBytes on its way into the cipher and decoded
 * by BytesToString on its way out. The UTF-16 pair is separate and writes no mark.
 */
#include "game/data/store/ZCryptoExtensions.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Launch.h"
#include "game/data/TextTools.h"
#include "game/data/store/StoreSecrets.h"
#include "game/data/store/ZConversionExtensions.h"

namespace velmora::ZCryptoExtensions {
namespace {

using namespace std::string_view_literals;

// The order of the members matters, as they are initialised in that order: the defaults are read
// first, then copied, and the key is derived from the copies.
struct CipherSettings {
    const StoreSecrets defaults = StoreSecrets::From(Settings::Current());
    std::string passPhrase = defaults.passPhrase;
    Bytes salt = defaults.salt;
    // Kept, because EX is saved in the middle of a ride and the derivation is slow on purpose.
    AesKey key = BuildAESKeys(passPhrase, salt);
};

CipherSettings& current() {
    return Launch::Current().Service<CipherSettings>();
}

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr char16_t kReplacement = 0xFFFD;

struct WideEncoding {
    // A view with its own length, because the UTF-32 marks hold zero bytes, at which a C string
    // would end.
    std::string_view mark;
    std::size_t unitSize;
    bool bigEndian;
};

constexpr WideEncoding kUtf16{"\xFF\xFE", 2, false};
// UTF-32 comes first, as its mark begins with that of UTF-16.
constexpr WideEncoding kWideEncodings[] = {
    {"\xFF\xFE\0\0"sv, 4, false}, {"\0\0\xFE\xFF"sv, 4, true}, kUtf16, {"\xFE\xFF", 2, true}};

// Expects the mark to be gone already. Everything passes through UTF-16 units, so that FromUtf16
// does the final conversion for all encodings.
std::string decode(std::string_view bytes, const WideEncoding& encoding) {
    std::u16string units;
    for (; bytes.size() >= encoding.unitSize; bytes.remove_prefix(encoding.unitSize)) {
        char32_t value = 0;
        for (std::size_t i = 0; i < encoding.unitSize; ++i) {
            // Takes the most significant byte first, so little-endian units are read from the
            // back: 41 00 gives 0x0041.
            value = value << 8 | static_cast<std::uint8_t>(bytes[encoding.bigEndian ? i : encoding.unitSize - 1 - i]);
        }
        if (value > 0x10FFFF) {
            units += kReplacement;
        } else if (value > 0xFFFF) {
            // Only UTF-32 gets here, and needs a surrogate pair. U+1F600 gives 0xF600 >> 10 =
            // 0x3D, hence D83D, and low bits 0x200, hence DE00.
            units += {char16_t(0xD800 + ((value - 0x10000) >> 10)), char16_t(0xDC00 + (value & 0x3FF))};
        } else {
            units += char16_t(value);
        }
    }
    // One to three bytes too few for a unit are left over when the data was cut short.
    if (!bytes.empty()) units += kReplacement;
    return FromUtf16(units);
}

}  // namespace

const Bytes& PublicKey() {
    return current().salt;
}

void SetPublicKey(const Bytes& salt) {
    // Checked before anything changes, so a refused salt leaves the old salt and key in force.
    if (!salt.empty() && salt.size() != StoreSecrets::kSaltSize)
        throw std::out_of_range("PublicKey must be 1024 bytes");
    CipherSettings& settings = current();
    settings.salt = salt.empty() ? settings.defaults.salt : salt;
    // The key is a cached result and has to follow every change of its inputs. What was encrypted
    // under the earlier salt can't be read until that salt is back.
    settings.key = BuildAESKeys(settings.passPhrase, settings.salt);
}

const std::string& PublicKey2Str() {
    return current().passPhrase;
}

void SetPublicKey2Str(std::string_view passPhrase) {
    CipherSettings& settings = current();
    settings.passPhrase = passPhrase.empty() ? settings.defaults.passPhrase : passPhrase;
    settings.key = BuildAESKeys(settings.passPhrase, settings.salt);
}

AesKey BuildAESKeys(std::string_view passPhrase, const Bytes& salt) {
    return AesKey::Derive(passPhrase, salt);
}

Bytes EncryptWithAES(const Bytes& plain) {
    return plain.empty() ? Bytes() : current().key.Encrypt(plain);
}

Bytes EncryptWithAES(const Bytes& plain, std::string_view passPhrase, const Bytes& salt) {
    // Derives the key anew on each call, which is slow. The overload without a pass phrase uses
    // the kept key.
    return plain.empty() ? Bytes() : BuildAESKeys(passPhrase, salt).Encrypt(plain);
}

Bytes DecryptWithAES(const Bytes& encrypted) {
    return encrypted.empty() ? Bytes() : current().key.Decrypt(encrypted);
}

Bytes DecryptWithAES(const Bytes& encrypted, std::string_view passPhrase, const Bytes& salt) {
    return encrypted.empty() ? Bytes() : BuildAESKeys(passPhrase, salt).Decrypt(encrypted);
}

Bytes EncryptStringWithAES(std::string_view text) {
    return EncryptWithAES(StringToBytes(text));
}

Bytes EncryptStringWithAES(std::string_view text, std::string_view passPhrase, const Bytes& salt) {
    return EncryptWithAES(StringToBytes(text), passPhrase, salt);
}

std::string DecryptWithAESToString(const Bytes& encrypted) {
    return BytesToString(DecryptWithAES(encrypted));
}

std::string DecryptWithAESToString(const Bytes& encrypted, std::string_view passPhrase, const Bytes& salt) {
    return BytesToString(DecryptWithAES(encrypted, passPhrase, salt));
}

Bytes StringToBytes(std::string_view text) {
    // Without the special case, an empty text would become a lone mark, and the cipher functions
    // would no longer see it as empty.
    return text.empty() ? Bytes() : AsBytes(std::string(kUtf8Mark).append(text));
}

std::string BytesToString(const Bytes& bytes) {
    const std::string raw = AsText(bytes);
    for (const WideEncoding& encoding : kWideEncodings) {
        if (raw.starts_with(encoding.mark)) return decode(raw.substr(encoding.mark.size()), encoding);
    }
    return ValidUtf8(raw.substr(raw.starts_with(kUtf8Mark) ? kUtf8Mark.size() : 0));
}

Bytes StringToUtf16Bytes(std::string_view text) {
    Bytes bytes;
    for (const char16_t unit : ToUtf16(text)) {
        bytes.push_back(unit & 0xFF);
        bytes.push_back(unit >> 8);
    }
    return bytes;
}

std::string Utf16BytesToString(const Bytes& bytes) {
    // Looks for no mark: a leading FF FE is decoded as the character U+FEFF and stays in the text.
    return decode(AsText(bytes), kUtf16);
}

std::string ToStringSerial(const std::optional<Guid>& guid) {
    // Sixteen bytes always give 24 characters, so no GUID can be mistaken for the empty text.
    return guid ? ZConversionExtensions::ToBase64(guid->ToBytes()) : "";
}

std::string ToStringSerial(std::string_view text) {
    return std::string(text);
}

std::optional<Guid> GuidNullableFromSerialString(std::string_view text) {
    if (text.empty()) return std::nullopt;
    return Guid(ZConversionExtensions::FromBase64(text));
}

Guid GuidFromSerialString(std::string_view text) {
    return GuidNullableFromSerialString(text).value_or(Guid());
}

int RandomRangeInclusive(int minimumValue, int maximumValue, std::uint8_t byte) {
    // The lower bound matters for byte 0, whose share would otherwise be slightly negative and be
    // floored to one below the minimum.
    const double share = std::max(0.0, byte / 255.0 - 1e-11);  // just short of 1, so that 255 stays in the range
    // Computed as a double, because the count for a wide range doesn't fit an int. For 1 to 6 it
    // is 6: byte 255 gives floor(5.99...) + 1 = 6, and byte 0 gives 1.
    const double count = static_cast<double>(maximumValue) - minimumValue + 1;
    return static_cast<int>(std::floor(share * count) + minimumValue);
}

}  // namespace velmora::ZCryptoExtensions
