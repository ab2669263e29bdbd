/*
 * Builds the store's secrets from three settings and hands each unfit one to Settings::Reject,
 * with a message that leaves out its value.
 */
#include "game/data/store/StoreSecrets.h"

#include "engine/core/Settings.h"
#include "game/data/store/RijndaelCrypt.h"
#include "game/data/store/ZConversionExtensions.h"

namespace velmora {

StoreSecrets StoreSecrets::From(const Settings& settings) {
    constexpr std::string_view kPassPhrase = "store.pass_phrase";
    constexpr std::string_view kSalt = "store.salt";
    constexpr std::string_view kFirstVersionKey = "store.first_version_key";

    StoreSecrets secrets{.passPhrase = settings.Text(kPassPhrase), .firstVersionKey = settings.Text(kFirstVersionKey)};
    if (secrets.passPhrase.empty()) Settings::Reject(kPassPhrase, "must not be empty");
    try {
        secrets.salt = ZConversionExtensions::FromBase64(settings.Text(kSalt));
    } catch (const FormatError&) {
        Settings::Reject(kSalt, "must be base64");
    }
    // A salt of 1024 bytes takes 1368 base64 characters. An empty setting decodes to no bytes and
    // is rejected here too.
    if (secrets.salt.size() != kSaltSize) Settings::Reject(kSalt, "must be the base64 of 1024 bytes");
    // The temporary cipher object serves only to apply its own length rule, and its key is dropped
    // at once.
    if (!RijndaelCrypt().ConvertPasswordToBytes(secrets.firstVersionKey)) {
        Settings::Reject(kFirstVersionKey, "must be at least 16 characters long");
    }
    return secrets;
}

}  // namespace velmora
