// The first version of the store, kept so that its values can be read and moved over (ZDConvertToV2.h). Its plain
// numbers are the player settings' own integers and floats, and its reads parse strictly: they throw FormatError.
//
// A write answers whether it reached the disk. Without a key, the encrypted operations throw std::logic_error.
#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Prefs.h"
#include "engine/render/Image.h"
#include "game/data/store/RijndaelCrypt.h"
#include "game/data/store/ZDatabase.h"

namespace velmora {

class ZDatabase_v14 {
public:
    using Name = std::string_view;

    // The setting `store.first_version_key`.
    static std::string DBKeyStr();
    // A store under that key. One that is merely constructed has no key.
    static ZDatabase_v14 WithDatabaseKey();
    // Throws std::invalid_argument for fewer than 32 bytes.
    void ChangeDBKey(const Bytes& newKey);

    // ---- Encrypted ----

    bool WriteEnc(Name fieldName, std::string_view text) const;
    bool WriteEnc(Name fieldName, int value) const;
    bool WriteEnc(Name fieldName, float value) const;
    bool WriteEnc(Name fieldName, std::same_as<bool> auto value) const { return WriteEnc(fieldName, int{value}); }
    bool WriteEnc(Name fieldName, const Bytes& bytes) const;
    bool WriteEnc(Name fieldName, const Guid& value) const;
    template <int Size>
    bool WriteEnc(Name fieldName, const glm::vec<Size, float>& vector) const {
        ZDatabase::TextFields fields = ZDatabase::ComponentFields(fieldName, vector);
        for (auto& [key, text] : fields) text = crypt_.EncryptToString(text);
        return ZDatabase::Write(fields);
    }

    std::string ReadEncString(Name fieldName) const;
    int ReadEncInt(Name fieldName, int defaultValue) const;
    float ReadEncFloat(Name fieldName, float defaultValue) const;
    std::optional<bool> ReadEncBool(Name fieldName) const;
    Bytes ReadEncBytes(Name fieldName) const;
    std::optional<Guid> ReadEncGuid(Name fieldName) const;
    std::optional<Vec2> ReadEncVector2(Name fieldName) const;
    std::optional<Vec3> ReadEncVector3(Name fieldName) const;
    std::optional<Vec4> ReadEncVector4(Name fieldName) const;

    // ---- Plain ----

    static bool Write(Name fieldName, std::string_view text);
    static bool Write(Name fieldName, int value);
    static bool Write(Name fieldName, float value);
    static bool Write(Name fieldName, std::same_as<bool> auto value) { return Write(fieldName, int{value}); }
    static bool Write(Name fieldName, const Bytes& bytes);
    static bool Write(Name fieldName, const Guid& value);
    static bool Write(Name fieldName, const Image& picture);
    template <int Size>
    static bool Write(Name fieldName, const glm::vec<Size, float>& vector) {
        return ZDatabase::SaveTogether([&] {
            for (int i = 0; i < Size; ++i) Prefs::Current().SetFloat(ComponentKey(i, fieldName), vector[i]);
        });
    }

    static std::string ReadString(Name fieldName);
    static int ReadInt(Name fieldName, int defaultValue);
    static float ReadFloat(Name fieldName, float defaultValue);
    static bool ReadBool(Name fieldName, bool defaultValue);
    static Bytes ReadBytes(Name fieldName);
    static std::optional<Guid> ReadGuid(Name fieldName);
    static std::optional<Image> ReadPicture(Name fieldName);
    static std::optional<Vec2> ReadVector2(Name fieldName);
    static std::optional<Vec3> ReadVector3(Name fieldName);
    static std::optional<Vec4> ReadVector4(Name fieldName);

    static void RemoveField(Name fieldName) { ZDatabase::RemoveField(fieldName); }
    static void RemoveAllFields() { ZDatabase::RemoveAllFields(); }

private:
    RijndaelCrypt crypt_;
};

}  // namespace velmora
