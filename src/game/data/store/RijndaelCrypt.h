// The cipher of the store's first version. The key is the password's first 32 bytes, and texts are UTF-16.
//
// Bad arguments throw std::invalid_argument, use without a password std::logic_error, and a ciphertext that can't be
// read StoreError.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/data/store/Aes.h"

namespace velmora {

class RijndaelCrypt {
public:
    RijndaelCrypt() = default;
    explicit RijndaelCrypt(const Bytes& password);
    explicit RijndaelCrypt(std::string_view password);

    // The 32 bytes of the key, or none.
    Bytes Password() const;
    void SetPassword(const Bytes& password);
    // Takes a text as the password. False, with nothing changed, when it has fewer than 16 characters.
    bool ConvertPasswordToBytes(std::string_view password);
    void GeneratePassword();

    // A ciphertext that is a string is base64.
    Bytes EncryptToBytes(const Bytes& plain) const;
    Bytes EncryptToBytes(std::string_view plaintext) const;
    std::string EncryptToString(const Bytes& plain) const;
    std::string EncryptToString(std::string_view plaintext) const;
    Bytes DecryptToBytes(const Bytes& encrypted) const;
    Bytes DecryptToBytes(std::string_view encdata) const;
    std::string DecryptToString(const Bytes& encrypted) const;
    std::string DecryptToString(std::string_view encdata) const;

private:
    const AesKey& key() const;

    std::optional<AesKey> key_;
};

}  // namespace velmora
