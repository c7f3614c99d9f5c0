/*
 * Runs the language system on small tables: which language it starts in, how it switches, and how
 * texts and numbers are formatted. Start loads the assets and waits for the first table; what a
 * test stores or sets in the environment must come before it. Later switches load over several
 * frames, and only a successful one changes the current language, its table and the stored choice.
 */
#include "content/language/NumberExtension.h"
#include "content/language/SystemLanguageExtension.h"
#include "platform/assets/TextAsset.h"
#include "support/ContentTest.h"
#include "support/SampleContent.h"

namespace {

using namespace Platform;
using namespace Revizidur::LanguageSystem;
using namespace Com::Pelvanto::Nyra::LanguageSystem::NumberExtension;
using namespace Testing;
using enum SystemLanguage;

class LanguageTest : public ContentTest {
protected:
    // The French table is broken on purpose: it is a listed language whose loading fails. German,
    // used below, is not listed at all.
    LanguageTest() {
        content.Add("LanguageConfig", AssetType::Data, {Json::parse(R"({"type": "LanguageConfig",
            "value": {"languages": ["English", "Korean", "Russian", "French"], "defaultLanguage": "English"}})")});
        content.AddText("Language_en", R"({"win": "Win [0] of [1]", "thousandShort": "K", "trillionShort": "T"})");
        content.AddText("Language_jo", R"({"win": "jo [0]"})");
        content.AddText("Language_ru", R"({"win": "ru [0]"})");
        content.AddText("Language_fr", "{broken");
        OpenContent(content.Places());
    }
    // The variable belongs to the whole process and would otherwise reach the tests that follow.
    ~LanguageTest() override { unsetenv("LANGUAGE"); }

    void Start() {
        Await(services.Get<Revizidur::AssetSystem::IAssetManager>().Initialize());
        Await(WaitUntil([this] { return Language().IsLanguageReady().Value(); }));
    }

    // The preferences are cleared because a stored language would win over the device's.
    void StartFreshOn(const char* locale) {
        preferences.DeleteAll();
        setenv("LANGUAGE", locale, 1);
        Start();
    }

    // Ten frames let the load finish. SetLanguage alone leaves the request pending, which the test
    // of the latest request relies on.
    void Choose(SystemLanguage language) {
        Language().SetLanguage(language);
        RunFrames(10);
    }

    // Gives -1 when nothing is stored, so that a missing choice is not taken for the language
    // numbered 0.
    SystemLanguage Stored() const { return static_cast<SystemLanguage>(preferences.GetInt("selectedLanguage", -1)); }

    SampleContent content;
};

TEST_F(LanguageTest, TheFirstStartTakesTheDevicesLanguage) {
    // Before a table is loaded, a tag stands for its own text.
    EXPECT_EQ(Language().GetText("win"), "win");
    StartFreshOn("ko_KR.UTF-8");
    // Written as a number because that is what is stored: renumbering the enum would change the
    // meaning of choices already saved.
    EXPECT_EQ(preferences.GetInt("selectedLanguage"), 23);
    EXPECT_EQ(Language().GetText("win"), "jo [0]");
}

TEST_F(LanguageTest, ALanguageThatIsNotSpokenGivesTheDefault) {
    StartFreshOn("de_DE");
    EXPECT_EQ(Stored(), English);
}

TEST_F(LanguageTest, AStoredLanguageThatCannotLoadFallsBack) {
    preferences.SetInt("selectedLanguage", static_cast<int>(French));
    Start();
    EXPECT_EQ(Language().Language().Value(), English);
    EXPECT_EQ(TakeErrors().size(), 1);
}

TEST_F(LanguageTest, PlaceholdersAreFilledInOrder) {
    Start();
    EXPECT_EQ(Language().GetText("win", {"3", "5"}), "Win 3 of 5");
    // A placeholder without an argument stays in the text.
    EXPECT_EQ(Language().GetText("win", {"3"}), "Win 3 of [1]");
    // Arguments go in one after another, over the text so far: [0] gives "Win [0][1] of [1]", then
    // [1] becomes 5 in both places. The inserted [0] stays, since its turn is over.
    EXPECT_EQ(Language().GetText("win", {"[0][1]", "5"}), "Win [0]5 of 5");
    EXPECT_EQ(Language().GetText(""), "");
}

TEST_F(LanguageTest, ASwitchReplacesTheTableAndIsStoredOnlyOnceItHasLoaded) {
    Start();
    Language().AppendLanguage(TextAsset{R"({"extra": "More"})"});
    // Appending is all or nothing: the number under "bad" is rejected, and "half", though valid,
    // is not kept either.
    EXPECT_ANY_THROW(Language().AppendLanguage(TextAsset{R"({"half": "x", "bad": 1})"}));
    EXPECT_FALSE(Language().HasTag("half"));

    // The failed load leaves even the appended text in place, whereas the switch to Russian below
    // drops it with the old table.
    Choose(French);
    EXPECT_EQ(TakeErrors().size(), 1);
    EXPECT_EQ(Stored(), English);
    EXPECT_EQ(Language().GetText("extra"), "More");

    Choose(Russian);
    EXPECT_EQ(Stored(), Russian);
    EXPECT_FALSE(Language().HasTag("extra"));
}

TEST_F(LanguageTest, TheLatestRequestWins) {
    Start();
    std::vector<SystemLanguage> notices;
    Language().Language().Changed().Subscribe(*this, [&](SystemLanguage language) { notices.push_back(language); });
    // Korean is overtaken by English, the current language, so nothing changes; German is not
    // listed; the second Korean is overtaken by Russian. One notice remains.
    Language().SetLanguage(Korean);
    Choose(English);
    Choose(German);
    Language().SetLanguage(Korean);
    Choose(Russian);
    EXPECT_THAT(notices, testing::ElementsAre(Russian));
}

TEST_F(LanguageTest, NumbersTakeTheSuffixesOfTheLanguage) {
    Start();
    // Below the limit of 10000 passed here, the number is written in full.
    EXPECT_EQ(FormatIntShortened(9999, Language(), 10000, 1), "9,999");
    EXPECT_EQ(FormatIntShortened(12000, Language()), "12K");
    EXPECT_EQ(FormatFloatShortened(1.5e12F, Language()), "1.5T");
    // The number passes through a float, which cannot hold 2^24 + 1 and rounds it to 16,777,216.
    EXPECT_EQ(FormatInt(16'777'217), "16,777,216");
    // Values above 1 are clamped before they become a percentage.
    EXPECT_EQ(FormatFloat01(1.7F), "100.0%");
}

TEST(LanguageCodes, AreTheGamesOwn) {
    // These differ from the ISO codes: Korean goes by "jo", as in the name of its table above, so
    // "ko" is unknown. A language without a code of its own, such as Hindi, gives "en".
    EXPECT_EQ(SystemLanguageExtension::FromIsoString("sw"), Swedish);
    EXPECT_EQ(SystemLanguageExtension::FromIsoString("ko"), Unknown);
    EXPECT_EQ(SystemLanguageExtension::ToIsoString(Hindi), "en");
}

} // namespace
