/*
 * Rewrites single fields from the old form, read through ZDatabase_v14, into the form that
 * ZDatabase writes. Each conversion reads the old value completely before it calls a replace
 * function, so a read that throws has changed nothing. The replace functions then remove the old
 * field and write the new one as one batch. Encrypted reads go through the launch's ZDatabase_v14
 * object, which keeps the key given to SetV14Key.
 */
#include "game/data/store/ZDConvertToV2.h"

#include "engine/core/Launch.h"
#include "game/data/store/ZDatabase_v14.h"

namespace velmora::ZDConvertToV2 {
namespace {

ZDatabase_v14& zd14() {
    return Launch::Current().Service<ZDatabase_v14>();
}

bool exists(std::string_view fieldName) {
    return Prefs::Current().Has(fieldName);
}

template <class Value>
void replaceEncrypted(std::string_view fieldName, const std::optional<Value>& value) {
    // If the write throws, the batch brings the removed field back. Removal comes first because
    // the new value goes in under the same name.
    ZDatabase::SaveTogether([&] {
        ZDatabase_v14::RemoveField(fieldName);
        if (value) ZDatabase::WriteEnc(fieldName, *value);
    });
}

template <class Value>
void replacePlain(std::string_view fieldName, const std::optional<Value>& value) {
    ZDatabase::SaveTogether([&] {
        ZDatabase_v14::RemoveField(fieldName);
        if (value) ZDatabase::Write(fieldName, *value);
    });
}

}  // namespace

void SetV14Key(const Bytes& key) {
    zd14().ChangeDBKey(key);
}

void ConvertEncString(std::string_view fieldName) {
    // The optional always holds a value here, so this check alone keeps an absent field from being
    // written. The same goes for int, float and bytes.
    if (exists(fieldName)) replaceEncrypted(fieldName, std::optional(zd14().ReadEncString(fieldName)));
}

void ConvertEncInt(std::string_view fieldName) {
    if (exists(fieldName)) replaceEncrypted(fieldName, std::optional(zd14().ReadEncInt(fieldName, 0)));
}

void ConvertEncFloat(std::string_view fieldName) {
    if (exists(fieldName)) replaceEncrypted(fieldName, std::optional(zd14().ReadEncFloat(fieldName, 0)));
}

void ConvertEncBytes(std::string_view fieldName) {
    // WriteEnc refuses empty bytes by throwing, and the field then stays in its old form.
    if (exists(fieldName)) replaceEncrypted(fieldName, std::optional(zd14().ReadEncBytes(fieldName)));
}

void ConvertEncBool(std::string_view fieldName) {
    if (exists(fieldName)) replaceEncrypted(fieldName, zd14().ReadEncBool(fieldName));
}

void ConvertEncGuid(std::string_view fieldName) {
    if (exists(fieldName)) replaceEncrypted(fieldName, zd14().ReadEncGuid(fieldName));
}

void ConvertEncVector2(std::string_view fieldName) {
    // Needs no check for existence: when no whole vector could be read, the optional is empty and
    // nothing is written.
    replaceEncrypted(fieldName, zd14().ReadEncVector2(fieldName));
}

void ConvertEncVector3(std::string_view fieldName) {
    replaceEncrypted(fieldName, zd14().ReadEncVector3(fieldName));
}

void ConvertEncVector4(std::string_view fieldName) {
    replaceEncrypted(fieldName, zd14().ReadEncVector4(fieldName));
}

void ConvertGuid(std::string_view fieldName) {
    if (exists(fieldName)) replacePlain(fieldName, ZDatabase_v14::ReadGuid(fieldName));
}

void ConvertVector2(std::string_view fieldName) {
    replacePlain(fieldName, ZDatabase_v14::ReadVector2(fieldName));
}

void ConvertVector3(std::string_view fieldName) {
    replacePlain(fieldName, ZDatabase_v14::ReadVector3(fieldName));
}

void ConvertVector4(std::string_view fieldName) {
    replacePlain(fieldName, ZDatabase_v14::ReadVector4(fieldName));
}

}  // namespace velmora::ZDConvertToV2
