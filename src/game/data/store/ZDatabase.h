// The game's key-value store: typed values kept as texts in the player settings, plain or encrypted.
// docs/save-data.md gives the stored forms.
//
// A write saves at once, and answers whether that reached the disk; if not, it stays pending for the next save.
// Writing an empty text removes the field instead. A read gives the default for an absent key or a text that does not
// parse, and throws StoreError for one that does not decode or decrypt.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "game/data/store/FieldKeys.h"
#include "game/data/store/Guid.h"
#include "game/data/store/ZConversionExtensions.h"

namespace velmora::ZDatabase {

using Name = std::string_view;
// Several fields, in order, saved once.
using TextFields = std::vector<std::pair<std::string, std::string>>;
using ByteFields = std::vector<std::pair<std::string, Bytes>>;

// ---- Several writes as one ----

// Runs `writes` and saves once, so that no crash can leave some without the others. Inside, every write answers true;
// so does a nested call, whose writes join the outer one. If `writes` throws, its writes are taken back.
bool SaveTogether(const Action& writes);
// The same, but the changes are also taken back when the save fails, rather than left pending.
bool AllOrNothing(const Action& writes);

// ---- Writing. A truth value is a template so that a string literal is not taken for one. ----

bool WriteEnc(Name fieldName, std::string_view text);
bool WriteEnc(Name fieldName, int value);
bool WriteEnc(Name fieldName, std::int64_t value);
bool WriteEnc(Name fieldName, float value);
bool WriteEnc(Name fieldName, const Guid& value);
// Throws std::invalid_argument for no bytes, also as a field of several.
bool WriteEnc(Name fieldName, const Bytes& bytes);
bool WriteEnc(const TextFields& fields);
bool WriteEnc(const ByteFields& fields);

bool Write(Name fieldName, std::string_view text);
bool Write(Name fieldName, int value);
bool Write(Name fieldName, float value);
bool Write(Name fieldName, const Guid& value);
bool Write(Name fieldName, const Bytes& bytes);
// Here an empty text is stored as it is.
bool Write(const TextFields& fields);
// These bytes are stored as the text that they spell, not as base64.
bool Write(const ByteFields& fields);

bool WriteEnc(Name fieldName, std::same_as<bool> auto value) {
    return WriteEnc(fieldName, int{value});
}

bool Write(Name fieldName, std::same_as<bool> auto value) {
    return Write(fieldName, int{value});
}

template <int Size>
TextFields ComponentFields(Name fieldName, const glm::vec<Size, float>& vector) {
    TextFields fields;
    for (int i = 0; i < Size; ++i) {
        fields.emplace_back(ComponentKey(i, fieldName), ZConversionExtensions::ToStoredText(vector[i]));
    }
    return fields;
}

template <int Size>
bool WriteEnc(Name fieldName, const glm::vec<Size, float>& vector) {
    return WriteEnc(ComponentFields(fieldName, vector));
}

template <int Size>
bool Write(Name fieldName, const glm::vec<Size, float>& vector) {
    return Write(ComponentFields(fieldName, vector));
}

// ---- Reading. A vector that lacks a component reads as zero. ----

std::string ReadEncString(Name fieldName);
int ReadEncInt(Name fieldName, int defaultValue);
std::int64_t ReadEncLong(Name fieldName, std::int64_t defaultValue);
float ReadEncFloat(Name fieldName, float defaultValue);
bool ReadEncBool(Name fieldName, bool defaultValue);
Bytes ReadEncBytes(Name fieldName);
std::optional<Guid> ReadEncGuid(Name fieldName);
Vec2 ReadEncVector2(Name fieldName);
Vec3 ReadEncVector3(Name fieldName);
Vec4 ReadEncVector4(Name fieldName);

std::string ReadString(Name fieldName);
int ReadInt(Name fieldName, int defaultValue);
float ReadFloat(Name fieldName, float defaultValue);
bool ReadBool(Name fieldName, bool defaultValue);
Bytes ReadBytes(Name fieldName);
std::optional<Guid> ReadGuid(Name fieldName);
Vec2 ReadVector2(Name fieldName);
Vec3 ReadVector3(Name fieldName);
Vec4 ReadVector4(Name fieldName);

// ---- Removing. These do not save. ----

// The key of that name; when there is none, the keys of the vector or picture of that name.
void RemoveField(Name fieldName);
// Every player setting, also those that were not written through here.
void RemoveAllFields();

}  // namespace velmora::ZDatabase
