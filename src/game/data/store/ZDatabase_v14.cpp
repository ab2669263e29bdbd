/*
 * Reads and writes the first stored form directly over the player settings. An encrypted write
 * turns its value into text, encrypts that and passes the result on as a plain text; an encrypted
 * read goes back the same way, through ReadString, decryption and a strict parse. Plain writes run
 * inside ZDatabase::SaveTogether, so a caller can group them into one save. The only state is the
 * key in crypt_, which WithDatabaseKey or ChangeDBKey has to set before anything is encrypted or
 * decrypted.
 */
#include "game/data/store/ZDatabase_v14.h"

#include <fmt/core.h>

#include "engine/core/Settings.h"
#include "game/data/store/StoreSecrets.h"

namespace velmora {
namespace {

using namespace ZConversionExtensions;

bool has(std::string_view key) {
    return Prefs::Current().Has(key);
}

[[noreturn]] void throwWrongForm(std::string_view key) {
    throw FormatError(fmt::format("\"{}\" is not in the first version's form", key));
}

// Turns a failed parse into a FormatError. Callers test for the key first, so an absent field
// never ends up here as a damaged one.
template <class Value>
Value strictly(std::string_view key, std::optional<Value> parsed) {
    if (!parsed) throwWrongForm(key);
    return std::move(*parsed);
}

// Nothing unless every component is there.
template <class Vector, class ReadComponent>
std::optional<Vector> readVector(std::string_view fieldName, ReadComponent read) {
    // All keys are checked before any is read, because encryptedComponent would turn a missing one
    // into 0 and give a vector that was never stored.
    for (int i = 0; i < Vector::length(); ++i) {
        if (!has(ComponentKey(i, fieldName))) return std::nullopt;
    }
    Vector vector;
    for (int i = 0; i < Vector::length(); ++i) vector[i] = read(ComponentKey(i, fieldName));
    return vector;
}

// A component that was converted already is a text. Read as 0, it would be converted again and lost.
float plainComponent(std::string_view key) {
    if (!Prefs::Current().HasFloat(key)) throwWrongForm(key);
    return Prefs::Current().GetFloat(key);
}

// The lambda refers to the store, so it must not outlive it. Its default of 0 is never used, as
// readVector has already found every key.
auto encryptedComponent(const ZDatabase_v14& store) {
    return [&store](std::string_view key) { return store.ReadEncFloat(key, 0); };
}

}  // namespace

std::string ZDatabase_v14::DBKeyStr() {
    return StoreSecrets::From(Settings::Current()).firstVersionKey;
}

ZDatabase_v14 ZDatabase_v14::WithDatabaseKey() {
    ZDatabase_v14 store;
    store.crypt_ = RijndaelCrypt(DBKeyStr());
    return store;
}

void ZDatabase_v14::ChangeDBKey(const Bytes& newKey) {
    // The check comes before the assignment, so a refused key leaves the current one in place.
    // Only the key in memory changes: fields already stored stay encrypted under the old one.
    if (newKey.size() < AesKey::kSize) throw std::invalid_argument("Database key must be at least 32 bytes");
    crypt_ = RijndaelCrypt(newKey);
}

// ---- Encrypted ----

bool ZDatabase_v14::WriteEnc(Name fieldName, std::string_view text) const {
    return Write(fieldName, crypt_.EncryptToString(text));
}

bool ZDatabase_v14::WriteEnc(Name fieldName, int value) const {
    // The number 7 becomes the text "7" and is then encrypted, whereas the plain Write stores a
    // native integer. ReadEncInt therefore parses a text, and ReadInt does not.
    return WriteEnc(fieldName, std::to_string(value));
}

bool ZDatabase_v14::WriteEnc(Name fieldName, float value) const {
    return WriteEnc(fieldName, ToStoredText(value));
}

bool ZDatabase_v14::WriteEnc(Name fieldName, const Bytes& bytes) const {
    return WriteEnc(fieldName, ToBase64(bytes));
}

bool ZDatabase_v14::WriteEnc(Name fieldName, const Guid& value) const {
    return WriteEnc(fieldName, value.Text());
}

std::string ZDatabase_v14::ReadEncString(Name fieldName) const {
    // An absent field never reaches the decryption, so it gives an empty text even in a store
    // without a key.
    return has(fieldName) ? crypt_.DecryptToString(ReadString(fieldName)) : "";
}

int ZDatabase_v14::ReadEncInt(Name fieldName, int defaultValue) const {
    return has(fieldName) ? strictly(fieldName, ToIntNull(ReadEncString(fieldName))) : defaultValue;
}

float ZDatabase_v14::ReadEncFloat(Name fieldName, float defaultValue) const {
    return has(fieldName) ? strictly(fieldName, ToFloatNull(ReadEncString(fieldName))) : defaultValue;
}

std::optional<bool> ZDatabase_v14::ReadEncBool(Name fieldName) const {
    if (!has(fieldName)) return std::nullopt;
    // Only 1 is true: a stored 2 reads as false, and a text that is no number throws. The default
    // of 0 is never used, since the key is there.
    return ReadEncInt(fieldName, 0) == 1;
}

Bytes ZDatabase_v14::ReadEncBytes(Name fieldName) const {
    return FromBase64(ReadEncString(fieldName));
}

std::optional<Guid> ZDatabase_v14::ReadEncGuid(Name fieldName) const {
    if (!has(fieldName)) return std::nullopt;
    return strictly(fieldName, ToGuid(ReadEncString(fieldName)));
}

std::optional<Vec2> ZDatabase_v14::ReadEncVector2(Name fieldName) const {
    return readVector<Vec2>(fieldName, encryptedComponent(*this));
}

std::optional<Vec3> ZDatabase_v14::ReadEncVector3(Name fieldName) const {
    return readVector<Vec3>(fieldName, encryptedComponent(*this));
}

std::optional<Vec4> ZDatabase_v14::ReadEncVector4(Name fieldName) const {
    return readVector<Vec4>(fieldName, encryptedComponent(*this));
}

// ---- Plain ----

bool ZDatabase_v14::Write(Name fieldName, std::string_view text) {
    // SaveTogether saves at once, or joins an outer call and leaves the saving to that one.
    return ZDatabase::SaveTogether([&] { Prefs::Current().SetText(fieldName, std::string(text)); });
}

bool ZDatabase_v14::Write(Name fieldName, int value) {
    return ZDatabase::SaveTogether([&] { Prefs::Current().SetInt(fieldName, value); });
}

bool ZDatabase_v14::Write(Name fieldName, float value) {
    return ZDatabase::SaveTogether([&] { Prefs::Current().SetFloat(fieldName, value); });
}

bool ZDatabase_v14::Write(Name fieldName, const Bytes& bytes) {
    return Write(fieldName, ToBase64(bytes));
}

bool ZDatabase_v14::Write(Name fieldName, const Guid& value) {
    return Write(fieldName, value.Text());
}

bool ZDatabase_v14::Write(Name fieldName, const Image& picture) {
    // The three entries are saved once, so a size cannot be stored without its picture. The
    // results of the inner writes carry no news, since each answers true inside the group; the
    // outer result tells whether the disk was reached.
    return ZDatabase::SaveTogether([&] {
        Write(PrefixedKey(kPictureHeightPrefix, fieldName), picture.Height());
        Write(PrefixedKey(kPictureWidthPrefix, fieldName), picture.Width());
        Write(fieldName, AsBytes(picture.EncodePng()));
    });
}

std::string ZDatabase_v14::ReadString(Name fieldName) {
    return Prefs::Current().GetText(fieldName);
}

int ZDatabase_v14::ReadInt(Name fieldName, int defaultValue) {
    return Prefs::Current().GetInt(fieldName, defaultValue);
}

float ZDatabase_v14::ReadFloat(Name fieldName, float defaultValue) {
    return Prefs::Current().GetFloat(fieldName, defaultValue);
}

bool ZDatabase_v14::ReadBool(Name fieldName, bool defaultValue) {
    // The default turns into 1 or 0 and is compared like a stored number, so an absent field gives
    // it back unchanged.
    return ReadInt(fieldName, defaultValue) == 1;
}

Bytes ZDatabase_v14::ReadBytes(Name fieldName) {
    return FromBase64(ReadString(fieldName));
}

std::optional<Guid> ZDatabase_v14::ReadGuid(Name fieldName) {
    if (!has(fieldName)) return std::nullopt;
    return strictly(fieldName, ToGuid(ReadString(fieldName)));
}

// The PNG says its own size, so the width and height entries are not needed.
std::optional<Image> ZDatabase_v14::ReadPicture(Name fieldName) {
    if (!has(fieldName)) return std::nullopt;
    // Undoes the write in reverse: base64 text to bytes, then bytes to picture. Bytes that do not
    // decode as one throw FormatError.
    return strictly(fieldName, Image::Decode(AsText(ReadBytes(fieldName))));
}

std::optional<Vec2> ZDatabase_v14::ReadVector2(Name fieldName) {
    return readVector<Vec2>(fieldName, plainComponent);
}

std::optional<Vec3> ZDatabase_v14::ReadVector3(Name fieldName) {
    return readVector<Vec3>(fieldName, plainComponent);
}

std::optional<Vec4> ZDatabase_v14::ReadVector4(Name fieldName) {
    return readVector<Vec4>(fieldName, plainComponent);
}

}  // namespace velmora
