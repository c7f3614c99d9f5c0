/*
 * Checks the storage layer on real files in temporary folders, and the text and cipher helpers on
 * fixed values. The file tests bring about a fault, such as a full disk, a held lock or a cut
 * file, and then look at what is left in the folder. Inner blocks matter here: their end releases
 * the limit, the lock or the first Preferences object before the next check runs.
 */
#include "platform/async/Log.h"
#include "platform/storage/Aes.h"
#include "platform/storage/Base64.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/FileDescriptor.h"
#include "platform/storage/Files.h"
#include "platform/storage/JsonText.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Sha256.h"
#include "soak/FullDisk.h"
#include "support/TemporaryFolder.h"

#include <fcntl.h>
#include <gtest/gtest.h>

namespace {

using namespace Platform;
using Testing::TemporaryFolder;

TEST(Files, AFailedWriteLeavesTheOldFileWholeAndNoDraft) {
    const TemporaryFolder folder;
    Files::Write(folder / "save", "old");
    {
        // Eight bytes leave room for a part of the new text, which is 25 bytes long, so the write
        // fails midway and not at the start.
        const Soak::FullDisk disk(8);
        EXPECT_THROW(Files::Write(folder / "save", "far more than eight bytes"), std::system_error);
    }
    EXPECT_EQ(Files::Read(folder / "save"), "old");
    // One entry means that just the save itself is there, with no half-written draft beside it.
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(folder.Path())), 1);
}

TEST(Files, MovingAsideKeepsEveryDamagedCopy) {
    const TemporaryFolder folder;
    Files::Write(folder / "Data/save", "first");
    const auto first = Files::MoveAside(folder / "Data/save");
    Files::Write(folder / "Data/save", "second");
    // The name that the first copy took is already in use, so this move must choose another or it
    // would overwrite "first".
    const auto second = Files::MoveAside(folder / "Data/save");
    EXPECT_EQ(Files::Read(first), "first");
    EXPECT_EQ(Files::Read(second), "second");
    EXPECT_EQ(Files::ReadIfPresent(folder / "Data/save"), std::nullopt);
}

TEST(DataFolder, RefusesAFolderThatAnotherCopyHolds) {
    const TemporaryFolder folder;
    {
        FileDescriptor otherCopy(folder / "lock", O_RDWR | O_CREAT);
        // Both holders live in one process here, so the test relies on a lock that belongs to the
        // open file. Record locks owned by a process would not clash.
        otherCopy.Lock();
        EXPECT_THROW(DataFolder{folder.Path()}, std::runtime_error);
    }
    EXPECT_NO_THROW(DataFolder{folder.Path()});
}

TEST(Preferences, KeepValuesAndTheirKindsOverARestart) {
    const TemporaryFolder folder;
    {
        Preferences preferences(folder.Path());
        preferences.SetInt("volume", 1);
        // The same key is written with another kind, and the later one replaces the earlier. The
        // value is a whole number on purpose: a file that kept a bare 1 could not tell a float
        // from an int.
        preferences.SetFloat("volume", 1);
        preferences.SetString("language", "ru");
        preferences.SetInt("gone", 3);
        preferences.DeleteKey("gone");
    }
    const Preferences preferences(folder.Path());
    EXPECT_EQ(preferences.GetFloat("volume"), 1);
    // A value of another kind counts as absent, so the caller's default comes back.
    EXPECT_EQ(preferences.GetInt("volume", -1), -1);
    EXPECT_EQ(preferences.GetString("language"), "ru");
    EXPECT_FALSE(preferences.HasKey("gone"));
}

TEST(Preferences, MoveAnUnreadableFileAside) {
    const TemporaryFolder folder;
    Files::Write(folder / "Preferences.json", "{cut");
    int errors = 0;
    const Log::Capture capture([&](std::string_view) { ++errors; });
    // Opening finds the broken file, and setting a key then goes on as usual, without touching the
    // damaged copy.
    Preferences(folder.Path()).SetInt("key", 1);
    EXPECT_EQ(Files::Read(folder / "Preferences.json.damaged"), "{cut");
    EXPECT_EQ(errors, 1);
}

TEST(JsonText, RefusesNestingThatWouldOverrunTheStackButNotBracketsInTexts) {
    const std::string opening(200'000, '[');
    const std::string deep = R"({"a": )" + opening + std::string(opening.size(), ']') + R"(, "b": 1})";
    EXPECT_THROW(JsonText::Parse(deep), std::invalid_argument);
    EXPECT_FALSE(JsonText::TryParse(deep));
    // The text starts with an escaped quote. A depth count that took it for the end of the text
    // would see 200,000 open brackets and refuse valid JSON.
    EXPECT_EQ(JsonText::Parse(R"(["\")" + opening + R"("])").at(0), '"' + opening);
}

TEST(Ciphers, Base64RoundTripsAndRejectsMalformedText) {
    for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}}) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        // A line break at the end is accepted, as a text file may well end with one.
        EXPECT_EQ(Base64::Decode(std::string(text) + "\n"), bytes);
    }
    // In turn: a wrong length, padding in the middle, padding alone, a character outside the
    // alphabet, and dashes, which belong to the URL variant.
    for (const char* text : {"Zg=", "Z=g=", "====", "Zm9*", "Zm9v----"}) {
        EXPECT_EQ(Base64::Decode(text), std::nullopt) << text;
    }
}

TEST(Ciphers, MatchKnownAnswers) {
    EXPECT_EQ(Sha256::Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    const Aes aes(std::string(32, 'k'), std::string(16, 'i'));
    const std::string cipher = aes.Encrypt("gold");
    EXPECT_EQ(Base64::Encode(cipher), "7lDy5431/z40ZTWAxPucBw==");
    EXPECT_EQ(aes.Decrypt(cipher), "gold");
    // Four bytes are padded to one block of 16. Without its first byte the cipher text is no whole
    // number of blocks, which gives an empty result and no exception.
    EXPECT_EQ(aes.Decrypt(cipher.substr(1)), std::nullopt);
}

} // namespace
