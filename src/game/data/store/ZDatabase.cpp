/*
 * Stores named fields as texts in Prefs, either plain or as the base64 of encrypted bytes. Typed
 * writes turn their value into text and pass it to the text overload, and typed reads undo those
 * steps in reverse. Single writes end in save(), which holds back while a batch is open, so that
 * runBatch can save once for all of them. A vector is read from one field per component.
 */
#include "game/data/store/ZDatabase.h"

#include "engine/core/Launch.h"
#include "game/data/store/ZCryptoExtensions.h"

namespace velmora::ZDatabase {
namespace {

using namespace ZConversionExtensions;
using namespace ZCryptoExtensions;

// Whether the launch is inside SaveTogether or AllOrNothing.
struct Batch {
    bool open = false;
};

bool save() {
    // Within a batch this is true without any saving, so a write's result there doesn't tell
    // whether the data was saved.
    return Launch::Current().Service<Batch>().open || Prefs::Current().Save();
}

bool runBatch(const Action& writes, bool undoWhenUnsaved) {
    Prefs& prefs = Prefs::Current();
    bool& open = Launch::Current().Service<Batch>().open;
    // A copy of all the fields, so that undoing is a plain assignment, whichever fields the writes
    // touched.
    const Prefs before = prefs;
    // Remembering the old state lets batches nest. An inner one puts back true, so its own save()
    // does nothing and only the outermost batch saves.
    const bool wasOpen = std::exchange(open, true);
    try {
        writes();
    } catch (...) {
        // Left open after an exception, the flag would stop every later save of the launch.
        open = wasOpen;
        prefs = before;
        throw;
    }
    // Has to come before save(), which would otherwise still see this batch as open and skip the
    // saving.
    open = wasOpen;

    const bool saved = save();
    // After a failed save, SaveTogether keeps the new values in memory and AllOrNothing takes them
    // back. Nested in another batch, AllOrNothing sees its save() succeed, so a later failure of
    // the outer save is left to the outer batch.
    if (!saved && undoWhenUnsaved) prefs = before;
    return saved;
}

void setEncrypted(Name fieldName, const Bytes& bytes) {
    // The cipher turns no bytes into no bytes, so the field would end up with an empty text.
    if (bytes.empty()) throw std::invalid_argument("there are no bytes to encrypt");
    Prefs::Current().SetText(fieldName, ToBase64(EncryptWithAES(bytes)));
}

// Written as 1 or 0; the words are understood too.
bool toTruth(std::string_view text, bool defaultValue) {
    // The digits are tested first because ToBool knows only words. "0" is false even when the
    // default is true, and the default is used only for text that is neither a digit form nor a
    // word.
    return text == "1" || (text != "0" && ToBool(text, defaultValue));
}

template <class Vector>
Vector readVector(Name fieldName, std::string (*readText)(Name)) {
    Vector vector(0);
    bool whole = true;
    for (int i = 0; i < Vector::length(); ++i) {
        const std::string text = readText(ComponentKey(i, fieldName));
        // One missing component makes the whole vector zero, while one that is no number counts as
        // 0 by itself. Texts "1", "", "3" give (0, 0, 0), but "1", "x", "3" give (1, 0, 3).
        whole = whole && !text.empty();
        vector[i] = ToFloat(text, 0);
    }
    return whole ? vector : Vector(0);
}

}  // namespace

bool SaveTogether(const Action& writes) {
    return runBatch(writes, false);
}

bool AllOrNothing(const Action& writes) {
    return runBatch(writes, true);
}

// ---- Encrypted ----

bool WriteEnc(Name fieldName, std::string_view text) {
    if (!text.empty()) return WriteEnc(fieldName, StringToBytes(text));
    // An empty text means removal, and this path returns without calling save().
    RemoveField(fieldName);
    return true;
}

bool WriteEnc(Name fieldName, int value) {
    return WriteEnc(fieldName, std::to_string(value));
}

bool WriteEnc(Name fieldName, std::int64_t value) {
    return WriteEnc(fieldName, std::to_string(value));
}

bool WriteEnc(Name fieldName, float value) {
    return WriteEnc(fieldName, ToStoredText(value));
}

bool WriteEnc(Name fieldName, const Guid& value) {
    return WriteEnc(fieldName, ToStringSerial(value));
}

bool WriteEnc(Name fieldName, const Bytes& bytes) {
    setEncrypted(fieldName, bytes);
    return save();
}

bool WriteEnc(const TextFields& fields) {
    ByteFields encoded;
    for (const auto& [name, text] : fields) {
        if (name.empty() || text.empty()) {
            // Removals happen during the loop and the writes after it, whatever their order in the
            // list.
            RemoveField(name);
        } else {
            encoded.emplace_back(name, StringToBytes(text));
        }
    }
    return WriteEnc(encoded);
}

bool WriteEnc(const ByteFields& fields) {
    // All fields are set before the single save. Empty bytes in one of them throw after the
    // earlier ones were set, and only a surrounding batch undoes those.
    for (const auto& [name, bytes] : fields) setEncrypted(name, bytes);
    return fields.empty() || save();
}

Bytes ReadEncBytes(Name fieldName) {
    // An empty text comes through as no bytes. Damaged base64 or ciphertext throws, so the
    // defaults of the typed reads cover only text that was decrypted but doesn't parse.
    return DecryptWithAES(ReadBytes(fieldName));
}

std::string ReadEncString(Name fieldName) {
    return BytesToString(ReadEncBytes(fieldName));
}

int ReadEncInt(Name fieldName, int defaultValue) {
    return ToInt(ReadEncString(fieldName), defaultValue);
}

std::int64_t ReadEncLong(Name fieldName, std::int64_t defaultValue) {
    return ToLong(ReadEncString(fieldName), defaultValue);
}

float ReadEncFloat(Name fieldName, float defaultValue) {
    return ToFloat(ReadEncString(fieldName), defaultValue);
}

bool ReadEncBool(Name fieldName, bool defaultValue) {
    return toTruth(ReadEncString(fieldName), defaultValue);
}

std::optional<Guid> ReadEncGuid(Name fieldName) {
    return GuidNullableFromSerialString(ReadEncString(fieldName));
}

Vec2 ReadEncVector2(Name fieldName) {
    return readVector<Vec2>(fieldName, ReadEncString);
}

Vec3 ReadEncVector3(Name fieldName) {
    return readVector<Vec3>(fieldName, ReadEncString);
}

Vec4 ReadEncVector4(Name fieldName) {
    return readVector<Vec4>(fieldName, ReadEncString);
}

// ---- Plain ----

bool Write(Name fieldName, std::string_view text) {
    if (text.empty()) {
        RemoveField(fieldName);
        return true;
    }
    Prefs::Current().SetText(fieldName, std::string(text));
    return save();
}

bool Write(Name fieldName, int value) {
    return Write(fieldName, std::to_string(value));
}

bool Write(Name fieldName, float value) {
    return Write(fieldName, ToStoredText(value));
}

bool Write(Name fieldName, const Guid& value) {
    return Write(fieldName, ToStringSerial(value));
}

bool Write(Name fieldName, const Bytes& bytes) {
    // No bytes give an empty text and so remove the field, where the encrypted overload throws.
    return Write(fieldName, ToBase64(bytes));
}

bool Write(const TextFields& fields) {
    for (const auto& [name, text] : fields) {
        if (name.empty()) {
            RemoveField(name);
        } else {
            Prefs::Current().SetText(name, text);
        }
    }
    return fields.empty() || save();
}

bool Write(const ByteFields& fields) {
    TextFields decoded;
    // These bytes are taken as an encoded text and stored decoded, so ReadString gives them back.
    // The overload for one field stores base64, which belongs with ReadBytes.
    for (const auto& [name, bytes] : fields) decoded.emplace_back(name, BytesToString(bytes));
    return Write(decoded);
}

std::string ReadString(Name fieldName) {
    return Prefs::Current().GetText(fieldName);
}

int ReadInt(Name fieldName, int defaultValue) {
    return ToInt(ReadString(fieldName), defaultValue);
}

float ReadFloat(Name fieldName, float defaultValue) {
    return ToFloat(ReadString(fieldName), defaultValue);
}

bool ReadBool(Name fieldName, bool defaultValue) {
    return toTruth(ReadString(fieldName), defaultValue);
}

Bytes ReadBytes(Name fieldName) {
    return FromBase64(ReadString(fieldName));
}

std::optional<Guid> ReadGuid(Name fieldName) {
    return GuidNullableFromSerialString(ReadString(fieldName));
}

Vec2 ReadVector2(Name fieldName) {
    return readVector<Vec2>(fieldName, ReadString);
}

Vec3 ReadVector3(Name fieldName) {
    return readVector<Vec3>(fieldName, ReadString);
}

Vec4 ReadVector4(Name fieldName) {
    return readVector<Vec4>(fieldName, ReadString);
}

// ---- Removing ----

void RemoveField(Name fieldName) {
    Prefs& prefs = Prefs::Current();
    // A field found under its plain name is removed alone. Otherwise the name may stand for a
    // vector or a picture, whose parts lie under prefixed names and are removed one by one.
    if (prefs.Has(fieldName)) return prefs.Remove(fieldName);
    for (const std::string_view prefix : kVectorPrefixes) prefs.Remove(PrefixedKey(prefix, fieldName));
    prefs.Remove(PrefixedKey(kPictureWidthPrefix, fieldName));
    prefs.Remove(PrefixedKey(kPictureHeightPrefix, fieldName));
}

void RemoveAllFields() {
    Prefs::Current().RemoveAll();
}

}  // namespace velmora::ZDatabase
