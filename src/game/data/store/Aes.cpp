/*
 * Encrypts and decrypts whole buffers through OpenSSL, derives keys and draws random bytes.
 * Encrypt and Decrypt share runCipher, and the library's results go through require, so a failure
 * ends in a CipherError instead of partial output.
 */
#include "game/data/store/Aes.h"

#include <memory>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "game/data/store/StoreError.h"

namespace velmora {
namespace {

constexpr std::size_t kBlockSize = 16;

void require(bool succeeded, const char* problem) {
    if (succeeded) return;
    ERR_clear_error();  // or the next user of the library on this thread would find it
    throw CipherError(problem);
}

Bytes runCipher(const AesKey& key, const Bytes& input, bool encrypt) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    const std::uint8_t* const iv = key.bytes.data();
    // Padding adds 1 to 16 bytes, so 16 plain bytes become 32; the surplus is cut off below.
    Bytes output(input.size() + kBlockSize);
    int body = 0;
    int tail = 0;
    require(context && EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.bytes.data(), iv, encrypt) &&
                EVP_CipherUpdate(context.get(), output.data(), &body, input.data(), static_cast<int>(input.size())),
            "the cipher is not available");
    // Writes the last block behind what the update gave. When decrypting, a wrong key usually
    // shows here.
    require(EVP_CipherFinal_ex(context.get(), output.data() + body, &tail), "the padding is invalid");
    output.resize(body + tail);
    return output;
}

}  // namespace

AesKey AesKey::Derive(std::string_view passPhrase, const Bytes& salt) {
    constexpr int kIterations = 1000;
    AesKey key;
    require(PKCS5_PBKDF2_HMAC_SHA1(passPhrase.data(), static_cast<int>(passPhrase.size()), salt.data(),
                                   static_cast<int>(salt.size()), kIterations, kSize, key.bytes.data()),
            "the key derivation is not available");
    return key;
}

Bytes AesKey::Encrypt(const Bytes& plain) const {
    return runCipher(*this, plain, true);
}

Bytes AesKey::Decrypt(const Bytes& encrypted) const {
    // An empty input passes this check and fails at the padding instead, since even an empty plain
    // text encrypts to 16 bytes.
    require(encrypted.size() % kBlockSize == 0, "the ciphertext is not whole blocks");
    return runCipher(*this, encrypted, false);
}

Bytes SecureRandomBytes(std::size_t count) {
    Bytes bytes(count);
    // Compared with 1 because RAND_bytes can also fail with -1, which would count as true.
    require(RAND_bytes(bytes.data(), static_cast<int>(count)) == 1, "the random source is not available");
    return bytes;
}

}  // namespace velmora
