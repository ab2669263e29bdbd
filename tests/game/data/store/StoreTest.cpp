/*
 * Checks the key-value store by writing through one side and reading through another: the store's
 * own functions, the raw texts in Prefs, a second Prefs opened on the same folder, and the openssl
 * command line. The fixture gives each test its own Sandbox and scratch folder. The converter test
 * writes with the first-version store and reads back with the current one after handing over the
 * old key. The last tests need no store: they cover the cipher class, the conversions and the
 * check of the settings.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "game/GameSettings.h"
#include "game/data/store/Convertible.h"
#include "game/data/store/ZCryptoExtensions.h"
#include "game/data/store/ZDConvertToV2.h"
#include "game/data/store/ZDatabase_v14.h"
#include "support/Sandbox.h"

namespace velmora {
namespace {

using namespace std::string_literals;
using namespace ZConversionExtensions;
using namespace ZCryptoExtensions;
using namespace ZDatabase;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

class Store : public testing::Test {
protected:
    // The openssl command line is the judge of the stored forms. It shares nothing with the game but the settings.
    std::string openssl(const std::string& arguments, const std::string& input = "") {
        ReplaceFile(scratch / "in", input);
        const std::string command = fmt::format("cd '{}' && openssl {} <in >out", scratch.Get().string(), arguments);
        EXPECT_EQ(std::system(command.c_str()), 0) << arguments.substr(0, 20);
        return ReadFile(scratch / "out").value();
    }

    static std::string hex(const std::string& bytes) { return fmt::format("{:02x}", fmt::join(AsBytes(bytes), "")); }
    // The initialisation vector is the first 16 bytes of the key itself. The options -a -A make
    // openssl use base64 on a single line; callers append " -d" to decrypt.
    static std::string cipher(const std::string& key) {
        return fmt::format("enc -aes-256-cbc -a -A -K {} -iv {}", hex(key), hex(key.substr(0, 16)));
    }

    Sandbox sandbox;
    TempFolder scratch;
    // Members are initialised in declaration order, so Prefs::Current() is called after the
    // sandbox has been built.
    Prefs& prefs = Prefs::Current();
    const Guid guid = Guid::Parse("{00112233-4455-6677-8899-AABBCCDDEEFF}").value();
};

TEST_F(Store, AgreesWithOpenssl) {
    const std::string salt = openssl("base64 -d", Settings::Current().Text("store.salt"));
    // PBKDF2 with SHA-1 and 1000 rounds gives the 32 bytes that AES-256 needs. Pass phrase and
    // salt are handed over as hex, so no byte of them can upset the shell.
    const std::string key =
        openssl(fmt::format("kdf -binary -keylen 32 -kdfopt digest:SHA1 -kdfopt iter:1000 -kdfopt hexpass:{} "
                            "-kdfopt hexsalt:{} PBKDF2",
                            hex(Settings::Current().Text("store.pass_phrase")), hex(salt)));

    // With the three-byte mark in front, the thirteen letters fill exactly one 16-byte block, so
    // the padding adds a whole second block. The last text covers multi-byte characters and many
    // blocks.
    for (const std::string& text : {"-5"s, "thirteen long"s, "スケート🛹" + std::string(600, 'x')}) {
        WriteEnc("ours", text);
        // The new Prefs reads the folder again, so this also shows that the value has reached the
        // disk.
        EXPECT_EQ(openssl(cipher(key) + " -d", Prefs(sandbox.Folder()).GetText("ours")), "\xEF\xBB\xBF" + text);
        prefs.SetText("theirs", openssl(cipher(key), "\xEF\xBB\xBF" + text));
        EXPECT_EQ(ReadEncString("theirs"), text);
    }
}

TEST_F(Store, FirstVersionAgreesWithOpenssl) {
    std::string key;
    // A zero byte after each of the 16 characters makes a 32-byte key, which is their UTF-16 form,
    // low byte first, as long as they are ASCII.
    for (const char c : Settings::Current().Text("store.first_version_key").substr(0, 16)) key += {c, '\0'};
    // 板 is U+677F, stored low byte first as 7F 67. Unlike the current form, this one has no byte
    // order mark.
    const std::string utf16 = "a\0\x7F\x67"s;
    const auto store = ZDatabase_v14::WithDatabaseKey();

    store.WriteEnc("ours", "a板");
    EXPECT_EQ(openssl(cipher(key) + " -d", prefs.GetText("ours")), utf16);
    prefs.SetText("theirs", openssl(cipher(key), utf16));
    EXPECT_EQ(store.ReadEncString("theirs"), "a板");
}

TEST_F(Store, KeepsEachKindInItsTextForm) {
    // The plain value and the decrypted one must have the same text, so each kind has one text
    // form for both ways of storing.
    const auto expectForm = [&](const auto& value, const char* text) {
        Write("plain", value);
        WriteEnc("secret", value);
        EXPECT_EQ(prefs.GetText("plain"), text);
        EXPECT_EQ(ReadEncString("secret"), text);
    };
    expectForm("words", "words");
    expectForm(-5, "-5");
    expectForm(1234567.f, "1234567");
    // Seven significant digits are kept: 1234567 fits as it is, while 12345678 is rounded and
    // takes an exponent.
    expectForm(12345678.f, "1.234568E+07");
    expectForm(0.0001f, "0.0001");
    expectForm(0.00001f, "1E-05");
    expectForm(true, "1");
    EXPECT_TRUE(ReadBool("plain", false) && ReadEncBool("secret", false));
    expectForm(false, "0");
    EXPECT_FALSE(ReadBool("plain", true) || ReadEncBool("secret", true));
    // The first three groups of the Guid are stored low byte first, so the base64 begins with the
    // bytes 33 22 11 00 and not 00 11 22 33.
    expectForm(guid, "MyIRAFVEd2aImaq7zN3u/w==");
    EXPECT_EQ(ReadGuid("plain"), guid);
    EXPECT_EQ(ReadEncGuid("secret"), guid);

    const Bytes bytes{0, 255, 7, 0};
    Write("plain", bytes);
    WriteEnc("secret", bytes);
    EXPECT_EQ(prefs.GetText("plain"), "AP8HAA==");
    EXPECT_EQ(ReadBytes("plain"), bytes);
    EXPECT_EQ(ReadEncBytes("secret"), bytes);
    WriteEnc("secret", std::int64_t{20190201130405007});
    EXPECT_EQ(ReadEncLong("secret", 0), 20190201130405007);
    // The stored number is too large for an int, and the reader then answers with the default,
    // just as it does for an absent key.
    EXPECT_EQ(ReadEncInt("secret", 7), 7);
    EXPECT_EQ(ReadEncInt("absent", 7), 7);
}

TEST_F(Store, VectorsAreWholeOrZeroAndGoWithTheirName) {
    Write("p", Vec2(1.5f, -2));
    EXPECT_EQ(prefs.GetText("V1_p") + " " + prefs.GetText("V2_p"), "1.5 -2");
    EXPECT_EQ(ReadVector2("p"), Vec2(1.5f, -2));
    WriteEnc("q", Vec3(1, 2, 3));
    EXPECT_EQ(ReadEncVector3("q"), Vec3(1, 2, 3));
    // Three components are stored and four are asked for: the result is zero throughout, not (1,
    // 2, 3, 0).
    EXPECT_EQ(ReadEncVector4("q"), Vec4(0));

    // The name p now has a plain value beside the vector's parts. The first RemoveField takes the
    // plain value alone, and the second, finding none, takes the parts.
    Write("p", 1);
    RemoveField("p");
    EXPECT_TRUE(!prefs.Has("p") && prefs.Has("V1_p"));
    RemoveField("p");
    // Writing an empty text leaves no key behind, not even those of the vector stored under q
    // before.
    WriteEnc("q", "");
    EXPECT_THAT(prefs.Keys(), IsEmpty());
}

TEST_F(Store, RaisesForWhatDoesNotDecrypt) {
    for (const char* notBase64 : {"!!!!", "abc", "a=bc", "===="}) {
        prefs.SetText("k", notBase64);
        EXPECT_THROW(ReadEncString("k"), FormatError) << notBase64;
    }
    // AAAA is proper base64, but for three bytes: too few for a cipher block and too few for a
    // Guid. The error therefore changes from FormatError to one for each kind of reader.
    prefs.SetText("k", "AAAA");
    EXPECT_THROW(ReadEncInt("k", 0), CipherError);
    EXPECT_THROW(ReadGuid("k"), std::invalid_argument);
    EXPECT_THROW(WriteEnc("k", Bytes()), std::invalid_argument);

    WriteEnc("k", "text");
    SetPublicKey2Str("another");
    EXPECT_THROW(ReadEncString("k"), CipherError);
    SetPublicKey2Str("");
    SetPublicKey(Bytes(1024, 1));
    EXPECT_THROW(ReadEncString("k"), CipherError);
    SetPublicKey({});
    // A refused key must leave the current one in force, since the read after it still has to
    // decrypt.
    EXPECT_THAT([] { SetPublicKey(Bytes(1023)); }, ThrowsMessage<std::out_of_range>("PublicKey must be 1024 bytes"));
    EXPECT_EQ(ReadEncString("k"), "text");
}

TEST_F(Store, ABatchReachesTheDiskAtItsEndOrIsTakenBack) {
    EXPECT_TRUE(SaveTogether([&] {
        Write("a", 1);
        // The inner batch ends here, but nothing may reach the disk before the outer one ends.
        AllOrNothing([] { WriteEnc("b", 2); });
        EXPECT_THAT(Prefs(sandbox.Folder()).Keys(), IsEmpty());
    }));
    EXPECT_EQ(Prefs(sandbox.Folder()).Keys().size(), 2u);

    // The first write succeeds and the second throws, because empty bytes are refused, so there is
    // a change to take back.
    const auto failHalfway = [] {
        Write("a", 9);
        WriteEnc("b", Bytes());
    };
    EXPECT_THROW(SaveTogether(failHalfway), std::invalid_argument);
    EXPECT_EQ(ReadInt("a", 0), 1);
    // A later write reaches the disk at once, which shows that the exception also ended the batch.
    Write("c", 3);
    EXPECT_TRUE(Prefs(sandbox.Folder()).Has("c"));
}

TEST_F(Store, ConverterMovesFieldsOverAndSparesWhatItCannotRead) {
    using namespace ZDConvertToV2;
    const auto old = ZDatabase_v14::WithDatabaseKey();
    old.WriteEnc("text", "板");
    old.WriteEnc("int", -3);
    old.WriteEnc("float", 2.5f);
    old.WriteEnc("bool", true);
    old.WriteEnc("bytes", Bytes{1, 2});
    old.WriteEnc("guid", guid);
    old.WriteEnc("vector", Vec3(1, 2, 3));
    old.WriteEnc("partial", Vec2(1, 2));
    old.Write("plainGuid", guid);
    old.Write("plainVector", Vec2(1.5f, 2));
    // The first version keeps a plain Guid as hyphenated text where the current one keeps base64,
    // so plain values need converting too.
    EXPECT_EQ(prefs.GetText("plainGuid"), "00112233-4455-6677-8899-aabbccddeeff");

    // The old key must be set before an encrypted field is converted.
    EXPECT_THROW(ConvertEncString("text"), std::logic_error);
    SetV14Key(StringToUtf16Bytes(ZDatabase_v14::DBKeyStr()));
    EXPECT_THROW(SetV14Key(Bytes(31)), std::invalid_argument);
    // The text is no number, so this throws and must leave the old value as it was: the next line
    // still converts it.
    EXPECT_THROW(ConvertEncInt("text"), FormatError);
    ConvertEncString("text");
    ConvertEncInt("int");
    ConvertEncInt("absent");
    ConvertEncFloat("float");
    ConvertEncBool("bool");
    ConvertEncBytes("bytes");
    ConvertEncGuid("guid");
    ConvertEncVector3("vector");
    // Only two components were stored, so there is no Vec3 to convert. The call does not throw,
    // and no V1_partial remains afterwards.
    ConvertEncVector3("partial");
    ConvertGuid("plainGuid");
    ConvertVector2("plainVector");
    // The field is already in the new form and is not read as an old one; its value survives the
    // error, as the read below shows.
    EXPECT_THROW(ConvertVector2("plainVector"), FormatError);

    EXPECT_EQ(ReadEncString("text"), "板");
    EXPECT_EQ(ReadEncInt("int", 0), -3);
    EXPECT_EQ(ReadEncFloat("float", 0), 2.5f);
    EXPECT_EQ(ReadEncString("bool"), "1");
    EXPECT_EQ(ReadEncBytes("bytes"), (Bytes{1, 2}));
    EXPECT_EQ(ReadEncGuid("guid"), guid);
    EXPECT_EQ(ReadEncVector3("vector"), Vec3(1, 2, 3));
    EXPECT_EQ(ReadGuid("plainGuid"), guid);
    EXPECT_EQ(ReadVector2("plainVector"), Vec2(1.5f, 2));
    EXPECT_FALSE(prefs.Has("absent") || prefs.Has("V1_partial"));
}

TEST_F(Store, FirstVersionKeepsAPictureUnderThreeKeys) {
    // Width and height differ, so swapping them would show.
    const Image picture(3, 2, {10, 20, 30});
    ZDatabase_v14::Write("face", picture);
    EXPECT_EQ(prefs.GetInt("T2DW_face"), 3);
    EXPECT_EQ(prefs.GetInt("T2DH_face"), 2);
    EXPECT_EQ(ZDatabase_v14::ReadPicture("face"), picture);
}

TEST(RijndaelCrypt, RefusesBadPasswordsAndMissingInput) {
    const RijndaelCrypt crypt("sixteen letters!");
    // Only the first 16 letters of a longer password count.
    EXPECT_EQ(crypt.EncryptToString("x"), RijndaelCrypt("sixteen letters! and more").EncryptToString("x"));

    // Twenty bytes pass the lower limit of 16 and fail the next check, hence the different
    // message. A RijndaelCrypt without a password can be built and fails when it is used.
    // ThrowsMessage also accepts types derived from logic_error.
    const std::pair<Action, const char*> cases[] = {
        {[] { RijndaelCrypt("fifteen letters"); }, "Password must be at least 16 char long"},
        {[] { RijndaelCrypt{Bytes(15)}; }, "Password must be at least 16 bytes long"},
        {[] { RijndaelCrypt{Bytes(20)}; }, "Password must be at least 32 byte in length"},
        {[] { RijndaelCrypt().EncryptToString("x"); }, "Password is null or is less than 16 bytes"},
        {[&] { crypt.EncryptToString(""); }, "Plaintext is null"},
        {[&] { crypt.DecryptToString(""); }, "Encrypted data is null"},
    };
    for (const auto& [call, message] : cases) EXPECT_THAT(call, ThrowsMessage<std::logic_error>(message));
}

TEST(Conversions, ReadTheInvariantForms) {
    EXPECT_EQ(ToFloat(" 1,234.5 ", 0), 1234.5f);
    EXPECT_EQ(ToFloat("1.2,3", 9), 9);
    EXPECT_EQ(ToFloat(ToStoredText(-kInfinity), 0), -kInfinity);
    EXPECT_EQ(ToDecimal("1,000.5-", 0), -1000.5L);
    EXPECT_EQ(ToDecimalNullable("1e3"), std::nullopt);
    EXPECT_EQ(ToBoolNull(" tRUE "), true);
    // The store writes true as 1, but this conversion takes words only.
    EXPECT_EQ(ToBoolNull("1"), std::nullopt);
    EXPECT_EQ(ToGuid("00112233-4455-6677-8899-aabbccddeefg"), std::nullopt);
    EXPECT_THROW(ToChar(65536), std::overflow_error);

    // The same letter as bare UTF-8, then with the marks of UTF-8, UTF-16 in both byte orders, and
    // UTF-32. The UTF-32 mark FF FE 00 00 begins with the UTF-16 mark FF FE, so the longer one has
    // to be recognised first.
    for (const std::string& encoded :
         {"é"s, "\xEF\xBB\xBFé"s, "\xFF\xFE\xE9\0"s, "\xFE\xFF\0\xE9"s, "\xFF\xFE\0\0\xE9\0\0\0"s}) {
        EXPECT_EQ(BytesToString(AsBytes(encoded)), "é");
    }
    EXPECT_EQ(RandomRangeInclusive(1, 6, 0), 1);
    EXPECT_EQ(RandomRangeInclusive(1, 6, 128), 4);
    EXPECT_EQ(RandomRangeInclusive(1, 6, 255), 6);
}

TEST(Conversions, GenericOnesForgiveOnlyAnInvalidCast) {
    EXPECT_EQ(To<int>(2.5), 2);
    EXPECT_EQ(To<std::string>(true), "True");
    EXPECT_EQ(To<float>("1.5"s), 1.5f);
    EXPECT_TRUE(To<bool>(3));
    EXPECT_THROW(To<UtcTime>(3), InvalidCast);
    EXPECT_EQ(ToOrDefault<int>({}), 0);
    // A time cannot become an int, and this form answers with the fallback. Badly formed or too
    // large text still throws, as the next two checks show.
    EXPECT_EQ(ToOrOther<int>(UtcTime(), 7), 7);
    EXPECT_THROW(ToOrDefault<int>("abc"s), FormatError);
    EXPECT_THROW(ToOrDefault<int>("2147483648"s), std::overflow_error);
}

TEST(CheckSettings, NamesAnUnusableSecretWithoutRepeatingIt) {
    EXPECT_NO_THROW(CheckSettings(Settings::Defaults()));
    // SECRETAA is proper base64 but decodes to just six bytes. The word SECRET in a bad value lets
    // the matcher below notice a message that repeats it.
    const std::pair<const char*, const char*> cases[] = {
        {"store.pass_phrase", ""},
        {"store.salt", "SECRET!!"},
        {"store.salt", "SECRETAA"},
        {"store.first_version_key", "SECRET"},
    };
    for (const auto& [key, value] : cases) {
        Settings settings = Settings::Defaults();
        settings.Override(fmt::format("{} = '{}'", key, value), "the test");
        EXPECT_THAT([&] { CheckSettings(settings); },
                    ThrowsMessage<SettingsError>(AllOf(HasSubstr(key), Not(HasSubstr("SECRET")))));
    }
}

}  // namespace
}  // namespace velmora
