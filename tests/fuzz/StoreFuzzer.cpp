// The player settings as they lie on the device: prefs.json itself, and the texts of the store's values, plain and
// encrypted, through every typed read of the store and the game's own readers of saved texts. What reads must be
// written back and read again, the same.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include <fuzzer/FuzzedDataProvider.h>

#include "engine/core/Files.h"
#include "engine/core/Prefs.h"
#include "game/data/TextTools.h"
#include "game/data/store/ZCryptoExtensions.h"
#include "game/data/store/ZDatabase.h"
#include "game/replay/InfoMyVideo.h"
#include "support/Sandbox.h"
#include "support/TempFolder.h"

namespace {

using namespace velmora;
namespace Z = velmora::ZDatabase;

void check(bool holds) {
    if (!holds) __builtin_trap();
}

// A file of player settings: everything that it holds survives a save and a load.
void readPrefsFile(const std::string& bytes) {
    static const TempFolder read, written;
    for (const TempFolder* folder : {&read, &written}) {
        for (const auto& file : std::filesystem::directory_iterator(folder->Get())) std::filesystem::remove(file);
    }
    ReplaceFile(read / "prefs.json", bytes);

    const Prefs loaded(read.Get());
    Prefs copy(written.Get());
    for (const std::string& key : loaded.Keys()) {
        if (loaded.HasText(key)) copy.SetText(key, loaded.GetText(key));
        if (loaded.HasInt(key)) copy.SetInt(key, loaded.GetInt(key));
        if (loaded.HasFloat(key)) copy.SetFloat(key, loaded.GetFloat(key));
    }
    check(copy.Save());
    const Prefs again(written.Get());
    check(again.Keys() == loaded.Keys());
    for (const std::string& key : loaded.Keys()) {
        check(again.GetText(key) == loaded.GetText(key) && again.GetInt(key) == loaded.GetInt(key));
        check(again.GetFloat(key) == loaded.GetFloat(key) || std::isnan(loaded.GetFloat(key)));
    }
}

// Every typed read, of a damaged text as well: a default, or StoreError, and never anything else. A GUID of other than
// 16 bytes is std::invalid_argument, as a GUID made of them would be.
template <class Read>
void readEveryType(Read read) {
    try {
        read();
    } catch (const StoreError&) {
    }
}

template <class Read>
void readGuid(Read read) {
    try {
        read();
    } catch (const StoreError&) {
    } catch (const std::invalid_argument&) {
    }
}

void readTexts(const std::string& text) {
    Prefs& prefs = Prefs::Current();
    prefs.SetText("plain", text);
    prefs.SetText("V1_plain", text);
    prefs.SetText("sealed", ZConversionExtensions::ToBase64(ZCryptoExtensions::EncryptWithAES(AsBytes(text))));
    prefs.SetText("V1_sealed", prefs.GetText("sealed"));
    prefs.SetText("base64", text);

    readEveryType([] { Z::ReadString("plain"), Z::ReadInt("plain", 0), Z::ReadFloat("plain", 0); });
    readEveryType([] { Z::ReadBool("plain", false), Z::ReadVector3("plain"); });
    readGuid([] { Z::ReadGuid("plain"); });
    readEveryType([] { Z::ReadBytes("base64"), Z::ReadEncString("base64"); });
    readEveryType([] { Z::ReadEncInt("sealed", 0), Z::ReadEncLong("sealed", 0), Z::ReadEncFloat("sealed", 0); });
    readEveryType([] { Z::ReadEncBool("sealed", false), Z::ReadEncVector2("sealed"); });
    readGuid([] { Z::ReadEncGuid("sealed"); });
    readEveryType([] { Z::ReadEncBytes("sealed"); });

    // Decrypted texts are written back as they read; numbers settle after one write.
    const std::string decrypted = Z::ReadEncString("sealed");
    Z::WriteEnc("again", decrypted);
    check(Z::ReadEncString("again") == (decrypted.empty() ? "" : decrypted));
    constexpr float kUnread = -1234.5f;  // a default that no reading should give
    const float number = Z::ReadEncFloat("sealed", 0);
    Z::WriteEnc("again", number);
    const float settled = Z::ReadEncFloat("again", kUnread);
    check(settled != kUnread);
    Z::WriteEnc("again", settled);
    check(Z::ReadEncFloat("again", kUnread) == settled || std::isnan(settled));
    const std::int64_t whole = Z::ReadEncLong("sealed", 0);
    Z::WriteEnc("again", whole);
    check(Z::ReadEncLong("again", whole ^ 1) == whole);

    // The game's readers of saved texts.
    if (const auto record = InfoMyVideo::Parse(text)) check(InfoMyVideo::Parse(record->Text()) == record);
    if (const auto list = ParseIntList(text)) check(ParseIntList(IntListText(*list)) == list);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Sandbox sandbox;
    FuzzedDataProvider input(data, size);
    const bool isFile = input.ConsumeBool();
    const std::string bytes = input.ConsumeRemainingBytesAsString();
    isFile ? readPrefsFile(bytes) : readTexts(bytes);
    return 0;
}
