/*
 * Checks the encrypted config file from outside: its format against the openssl command, its
 * recovery from damage, the moments at which it is saved, and the move of old preferences into it.
 * Values set on the config live in memory until a save, so the tests look at the file itself or
 * reopen the store to learn what was really written.
 */
#include "BuildSettings.h"
#include "core/config/AesEncryptionHelper.h"
#include "core/config/ConfigMigration.h"
#include "core/config/ConfigSaver.h"
#include "platform/storage/Base64.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "support/StoreTest.h"

namespace Com::Pelvanto::Nyra::Util::Config {

namespace {

class ConfigTest : public Testing::StoreTest {
protected:
    // Decrypts what is on disk, so a value that is merely set in memory does not show.
    std::string Stored() const { return AesEncryptionHelper::Decrypt(Files::Read(file)); }

    std::filesystem::path file = folder.Path() / "Data" / "Config.data";
    Preferences preferences;
};

// The key and the initialisation vector are kept in Base64, but openssl takes them as hexadecimal
// digits.
std::string Hex(std::string_view base64) {
    std::string hex;
    const std::string bytes = Base64::Decode(base64).value();
    for (const unsigned char byte : bytes) {
        hex += fmt::format("{:02x}", byte);
    }
    return hex;
}

TEST_F(ConfigTest, IsReadAndWrittenByTheOpensslCommand) {
    const auto plain = folder.Path() / "plain";
    const auto openssl = [](std::string_view direction, const std::filesystem::path& in,
                            const std::filesystem::path& out) {
        // The options -a and -A together mean Base64 on a single line, without the line breaks
        // openssl would otherwise put in and expect. The command has to be installed where the
        // tests run.
        return std::system(fmt::format("openssl enc {} -aes-256-cbc -a -A -K {} -iv {} -in '{}' -out '{}'", direction,
                                       Hex(BuildSettings::SaveKey), Hex(BuildSettings::SaveIv), in.string(),
                                       out.string())
                               .c_str());
    };
    config->SetInt("hint", 3);
    config->SetFloat("gold", 60);
    config->Save();
    ASSERT_EQ(openssl("-d", file, plain), 0);
    EXPECT_EQ(Files::Read(plain), R"({"ConfigInt":{"hint":3},"ConfigFloat":{"gold":60.0},"ConfigString":{}})");

    // A section that is null or absent has to read as empty, not as damage.
    Files::Write(plain, R"({"ConfigInt":null,"ConfigString":{"name":"Нира"}})");
    ASSERT_EQ(openssl("-e", plain, file), 0);
    // Puts a UTF-8 byte order mark in front, which reading must skip before it decodes the Base64.
    Files::Write(file, "\xEF\xBB\xBF" + Files::Read(file));
    ReopenStore();
    EXPECT_EQ(config->GetString("name"), "Нира");
    // The sections are separate: a name stored as a string does not exist as an integer.
    EXPECT_EQ(config->GetInt("name", -1), -1);
}

TEST_F(ConfigTest, MovesAnUnreadableFileAside) {
    // Three stages of failure: text that does not decrypt, valid JSON that is not an object, and
    // JSON that breaks off.
    for (const std::string& damaged : {std::string("garbage"), AesEncryptionHelper::Encrypt("null"),
                                       AesEncryptionHelper::Encrypt("{\"ConfigInt\":{")}) {
        Files::Write(file, damaged);
        ReopenStore();
        // Saving writes a new file, so the damaged bytes survive only if they were moved aside
        // first.
        config->Save();
        const std::string aside = file.string() + ".damaged";
        EXPECT_EQ(Files::Read(aside), damaged);
        std::filesystem::remove(aside);
    }
}

TEST_F(ConfigTest, SavesEveryThreeMinutesAndOnLeavingTheForeground) {
    const ConfigSaver saver(*config);
    config->SetInt("first", 1);
    // One second short of the 180 at which the timer saves; the two seconds after it pass that
    // mark.
    RunFor(179);
    EXPECT_FALSE(Stored().contains("first"));
    RunFor(2);
    EXPECT_TRUE(Stored().contains("first"));

    config->SetInt("second", 1);
    loop.SetFocused(false);
    EXPECT_TRUE(Stored().contains("second"));
    config->SetInt("third", 1);
    // Longer than the interval, yet nothing is written: the timer does not save while the game is
    // out of focus. Quitting does.
    RunFor(200);
    EXPECT_FALSE(Stored().contains("third"));
    loop.Quit();
    EXPECT_TRUE(Stored().contains("third"));
}

TEST_F(ConfigTest, MovesLegacyPreferencesOnlyOnceTheyAreSaved) {
    preferences.SetFloat("gold", 12.5f);
    preferences.SetString("", "challenges");
    preferences.SetInt("energyGift", 1);
    preferences.SetInt("enableMusic", 0);

    std::filesystem::remove(file);
    // A folder with something in it stands where the file should go, so the save fails. The old
    // preferences must then stay, as they are the only copy.
    std::filesystem::create_directories(file / "in the way");
    ConfigMigration::CheckMigration();
    EXPECT_TRUE(preferences.HasKey("gold"));
    EXPECT_EQ(TakeErrors().size(), 1);

    std::filesystem::remove_all(file);
    ConfigMigration::CheckMigration();
    // Reopened so that the values below come from the file and not from memory.
    ReopenStore();
    EXPECT_EQ(config->GetFloat("gold"), 12.5f);
    EXPECT_EQ(config->GetString("dailyChallenge"), "challenges");
    // The migrated keys are gone, while enableMusic is not part of the move and stays a
    // preference.
    EXPECT_EQ(preferences.Values().dump(), R"({"enableMusic":0})");
}

} // namespace

} // namespace Com::Pelvanto::Nyra::Util::Config
