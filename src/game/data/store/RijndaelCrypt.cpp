/*
 * Encrypts and decrypts bytes and texts under one key that the object holds. Every way of giving a
 * password ends in SetPassword, which fills key_, and every encryption or decryption fetches the
 * key through key(), so a password has to be set first. Texts become UTF-16 bytes before the
 * cipher sees them. A ciphertext wanted as a string is wrapped in base64 after encryption and
 * unwrapped before decryption.
 */
#include "game/data/store/RijndaelCrypt.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/data/store/ZConversionExtensions.h"
#include "game/data/store/ZCryptoExtensions.h"

namespace velmora {

RijndaelCrypt::RijndaelCrypt(const Bytes& password) {
    if (password.size() < 16) throw std::invalid_argument("Password must be at least 16 bytes long");
    SetPassword(password);
}

RijndaelCrypt::RijndaelCrypt(std::string_view password) {
    if (!ConvertPasswordToBytes(password)) throw std::invalid_argument("Password must be at least 16 char long");
}

Bytes RijndaelCrypt::Password() const {
    return key_ ? Bytes(key_->bytes.begin(), key_->bytes.end()) : Bytes();
}

void RijndaelCrypt::SetPassword(const Bytes& password) {
    if (password.size() < AesKey::kSize) {
        constexpr const char* kProblem = "Password must be at least 32 byte in length";
        Log::Error("{}", kProblem);
        throw std::invalid_argument(kProblem);
    }
    // Bytes past the key size are ignored, so two passwords that agree in their first 32 bytes
    // give the same key.
    std::copy_n(password.begin(), AesKey::kSize, key_.emplace().bytes.begin());
}

bool RijndaelCrypt::ConvertPasswordToBytes(std::string_view password) {
    // Each UTF-16 unit gives two bytes, so 16 units just reach the 32 that a key needs. A shorter
    // text is turned away before SetPassword, which would log and throw.
    const Bytes bytes = ZCryptoExtensions::StringToUtf16Bytes(password);
    if (bytes.size() < AesKey::kSize) return false;
    SetPassword(bytes);
    return true;
}

void RijndaelCrypt::GeneratePassword() {
    // The hyphenated text has 36 characters, thus 72 bytes, so the result needs no check.
    ConvertPasswordToBytes(Guid::NewRandom().Text());
}

const AesKey& RijndaelCrypt::key() const {
    if (!key_) throw std::logic_error("Password is null or is less than 16 bytes");
    return *key_;
}

Bytes RijndaelCrypt::EncryptToBytes(const Bytes& plain) const {
    return key().Encrypt(plain);
}

Bytes RijndaelCrypt::EncryptToBytes(std::string_view plaintext) const {
    if (plaintext.empty()) throw std::invalid_argument("Plaintext is null");
    return EncryptToBytes(ZCryptoExtensions::StringToUtf16Bytes(plaintext));
}

std::string RijndaelCrypt::EncryptToString(const Bytes& plain) const {
    return ZConversionExtensions::ToBase64(EncryptToBytes(plain));
}

std::string RijndaelCrypt::EncryptToString(std::string_view plaintext) const {
    return ZConversionExtensions::ToBase64(EncryptToBytes(plaintext));
}

Bytes RijndaelCrypt::DecryptToBytes(const Bytes& encrypted) const {
    if (encrypted.empty()) throw std::invalid_argument("Encrypted data is null");
    return key().Decrypt(encrypted);
}

Bytes RijndaelCrypt::DecryptToBytes(std::string_view encdata) const {
    return DecryptToBytes(ZConversionExtensions::FromBase64(encdata));
}

std::string RijndaelCrypt::DecryptToString(const Bytes& encrypted) const {
    return ZCryptoExtensions::Utf16BytesToString(DecryptToBytes(encrypted));
}

std::string RijndaelCrypt::DecryptToString(std::string_view encdata) const {
    return ZCryptoExtensions::Utf16BytesToString(DecryptToBytes(encdata));
}

}  // namespace velmora
