// The cipher under both versions of the store: AES-256 in CBC mode with PKCS7 padding, whose IV is the first half of
// its key. It keeps a save from casual editing and no more; existing saves rule out a stronger form.
#pragma once

#include <array>
#include <string_view>

#include "game/data/store/Bytes.h"

namespace velmora {

struct AesKey {
    static constexpr std::size_t kSize = 32;
    std::array<std::uint8_t, kSize> bytes{};

    // PBKDF2 with HMAC-SHA1 and 1000 iterations.
    static AesKey Derive(std::string_view passPhrase, const Bytes& salt);

    Bytes Encrypt(const Bytes& plain) const;
    // Throws CipherError.
    Bytes Decrypt(const Bytes& encrypted) const;
};

// From the system's cryptographic source, not the launch's repeatable one.
Bytes SecureRandomBytes(std::size_t count);

}  // namespace velmora
