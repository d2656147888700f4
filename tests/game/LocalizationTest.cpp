/*
 * Runs the localization service, its listeners, labels and switch buttons against language files
 * written to a temporary data folder. Creating a service takes the stored language, or derives one
 * from the device language, and loads that file into the table that lookups read. A later switch
 * reloads the table and then tells the subscribers in order. Whatever creation should see must
 * therefore be on disk and in the store beforehand, and the text under "Lang" shows which file was
 * really loaded. Labels need one frame after they are built before they follow the service.
 */
#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Localization/BtnSwitchLang.h"
#include "Localization/LanguageFile.h"
#include "Localization/LocalizationManager.h"
#include "Localization/LocalizedText.h"
#include "Localization/LocalizedTextOld.h"
#include "platform/DataFolder.h"
#include "platform/DeviceInfo.h"
#include "support/GameTest.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace {

using Localization::LocalizationManager;
using Items = std::vector<std::pair<std::string, std::string>>;

const char* const kLanguages[] = {"en_US", "ru_RU", "de_DE", "sw_SW", "tr_TR", "jp_JP", "kr_KR"};

/// A service over a temporary data folder in which every known language has a file whose "Lang" text
/// names the language, so a test can tell which file is loaded.
class LocalizationTest : public cv::test::GameTest {
protected:
    // The old root is saved in the initializer list, before the body replaces it, so the
    // destructor can put it back. A derived fixture's constructor runs after this one and may
    // overwrite single language files.
    LocalizationTest() : previousRoot_(cv::DataFolder::Root()) {
        cv::DataFolder::SetRoot(data_.Path());
        std::filesystem::create_directories(data_.Path() / "Languages");
        for (const char* language : kLanguages) WriteLanguage(language, {{"Lang", language}, {"Hello", "hi"}});
    }
    // The data root and the language override outlive a single test, so both are reset here. The
    // root is restored before data_ is destroyed, as members go only after the destructor body.
    ~LocalizationTest() override {
        cv::DataFolder::SetRoot(previousRoot_);
        cv::DeviceInfo::OverrideSystemLanguage(std::nullopt);
    }

    // Takes the text as it is, so tests can write files that are not valid JSON. The parent
    // folders are created too, which lets a name such as "sub/de" produce a file in a subfolder.
    void WriteRaw(const std::string& relativePath, const std::string& text) {
        const std::filesystem::path file = data_.Path() / relativePath;
        std::filesystem::create_directories(file.parent_path());
        cv::test::WriteBytes(file, text);
    }
    // Items are written as an array of key/value objects, not as one JSON object, so duplicate
    // keys and their order survive into the file. Text that is not valid UTF-8 has to go through
    // WriteRaw, because dump() throws on it.
    void WriteLanguage(const std::string& name, const Items& items) {
        nlohmann::json list = nlohmann::json::array();
        for (const auto& [key, value] : items) list.push_back({{"key", key}, {"value", value}});
        WriteRaw("Languages/" + name + ".json", nlohmann::json{{"items", list}}.dump(2));
    }

    // The service loads its language while it is being added, before the fonts below are assigned.
    // Tests can look up texts as soon as this returns, without running a frame.
    LocalizationManager& CreateService() {
        auto& service = engine.CreateObject("Localization").AddComponent<LocalizationManager>();
        service.jpFont = JpFont;
        service.krFont = KrFont;
        service.ruFont = RuFont;
        return service;
    }
    // The language has to be stored first, because the service reads it during creation; storing
    // it afterwards would not affect this service.
    LocalizationManager& CreateServiceIn(const std::string& language) {
        store.SetString(LocalizationManager::LanguageKey, language);
        return CreateService();
    }
    std::string StoredLanguage() const { return store.GetString(LocalizationManager::LanguageKey, "<none>"); }

    // The Japanese and Korean fonts share one file and differ only in the second value, 0 against
    // 1, so a comparison has to include it to tell them apart.
    static inline const cv::FontAsset JpFont{"NotoSansCJK-Regular.ttc", 0};
    static inline const cv::FontAsset KrFont{"NotoSansCJK-Regular.ttc", 1};
    static inline const cv::FontAsset RuFont = cv::FontAsset::DejaVuSans();

private:
    cv::test::TempFolder data_;
    std::filesystem::path previousRoot_;
};

/// Writes its name into the journal when told.
class Listener : public cv::Behaviour {
public:
    // Keeps a reference to the journal, which must outlive every later call of Told.
    Listener(std::vector<std::string>& journal, bool throws = false) : journal_(journal), throws_(throws) {}
    void Told() {
        // The name is recorded before the throw, so a failing listener still shows up in the
        // journal.
        journal_.push_back(Name());
        if (throws_) throw std::runtime_error("listener broke");
    }
    // A registration is identified by the object and the method together. Unsubscribe builds an
    // equal pair again, so no handle has to be kept.
    void Subscribe(LocalizationManager& service) { service.OnLanguageChanged.Subscribe({*this, &Listener::Told}); }
    void Unsubscribe(LocalizationManager& service) { service.OnLanguageChanged.Unsubscribe({*this, &Listener::Told}); }

private:
    std::vector<std::string>& journal_;
    bool throws_;
};

// ---- first launch and stored language -------------------------------------------------------------

struct SystemLanguageCase {
    // The device's name for its language, and below it the language code that a first launch
    // should choose for it.
    const char* system;
    const char* language;
};

class FirstLaunchTest : public LocalizationTest, public ::testing::WithParamInterface<SystemLanguageCase> {};

// Nothing is stored beforehand, so creation has to derive the language. The stored name, the
// current name and the loaded text are checked separately, as the name could be right while
// another file was read.
TEST_P(FirstLaunchTest, DeviceLanguagePicksTheStoredAndLoadedLanguage) {
    cv::DeviceInfo::OverrideSystemLanguage(GetParam().system);
    LocalizationManager& service = CreateService();
    EXPECT_EQ(StoredLanguage(), GetParam().language);
    EXPECT_EQ(service.CurrentLanguage(), GetParam().language);
    EXPECT_EQ(service.GetLocalizedValue("Lang"), GetParam().language) << "the file of that language is loaded";
    EXPECT_TRUE(LocalizationManager::IsReady);
}

// Several device languages share a file: Belarusian and Ukrainian use the Russian one, Finnish the
// Swedish one. French and Unknown have no row of their own and show the default, en_US. The device
// name becomes the test name, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    EveryRowOfTheTable, FirstLaunchTest,
    ::testing::Values(SystemLanguageCase{"Belarusian", "ru_RU"}, SystemLanguageCase{"Finnish", "sw_SW"},
                      SystemLanguageCase{"German", "de_DE"}, SystemLanguageCase{"Japanese", "jp_JP"},
                      SystemLanguageCase{"Korean", "kr_KR"}, SystemLanguageCase{"Russian", "ru_RU"},
                      SystemLanguageCase{"Swedish", "sw_SW"}, SystemLanguageCase{"Turkish", "tr_TR"},
                      SystemLanguageCase{"Ukrainian", "ru_RU"}, SystemLanguageCase{"English", "en_US"},
                      SystemLanguageCase{"French", "en_US"}, SystemLanguageCase{"Unknown", "en_US"}),
    [](const auto& info) { return std::string(info.param.system); });

// The first launch stores de_DE. Without that stored value the second launch would derive jp_JP
// from the new device language.
TEST_F(LocalizationTest, StoredLanguageOutlivesAChangeOfTheDeviceLanguage) {
    cv::DeviceInfo::OverrideSystemLanguage("German");
    CreateService();
    Relaunch();
    cv::DeviceInfo::OverrideSystemLanguage("Japanese");
    LocalizationManager& next = CreateService();
    EXPECT_EQ(next.CurrentLanguage(), "de_DE");
    EXPECT_EQ(next.GetLocalizedValue("Lang"), "de_DE");
}

// The first service is not destroyed here, so Instance has to move to the second one by the mere
// creation.
TEST_F(LocalizationTest, NewestServiceTakesOverInstance) {
    CreateServiceIn("de_DE");
    LocalizationManager& second = CreateService();
    EXPECT_EQ(LocalizationManager::Instance.Get(), &second);
}

// ---- lookups and fonts --------------------------------------------------------------------------

TEST_F(LocalizationTest, MissingKeyThrowsTheExactMessageAndKeysAreCaseSensitive) {
    // Caught by hand because the message matters as well as the type. The scene check in
    // LocalizationKeysTest searches the logged errors for the beginning of this message, so a
    // change of wording must be made there too.
    LocalizationManager& service = CreateServiceIn("en_US");
    try {
        service.GetLocalizedValue("hello");
        FAIL() << "a key differing in case must not be found";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Localization text with key \"hello\" not found");
    }
    EXPECT_EQ(service.GetLocalizedValue("Hello"), "hi");
}

TEST_F(LocalizationTest, OnlyJapaneseKoreanAndRussianHaveAFontOfTheirOwn) {
    LocalizationManager& service = CreateServiceIn("en_US");
    // The order mixes languages with and without a font: de_DE directly follows kr_KR, so a font
    // left over from the previous language would be noticed. An empty optional means that the
    // language has no font of its own.
    const std::vector<std::pair<std::string, std::optional<cv::FontAsset>>> cases{
        {"kr_KR", KrFont}, {"de_DE", std::nullopt}, {"jp_JP", JpFont}, {"ru_RU", RuFont},
        {"en_US", std::nullopt}, {"sw_SW", std::nullopt}, {"tr_TR", std::nullopt}};
    for (const auto& [language, font] : cases) {
        service.SetCurrentLanguage(language);
        EXPECT_EQ(service.GetLocalizedFont(), font) << language;
    }
}

// ---- loading ---------------------------------------------------------------------------------------

TEST_F(LocalizationTest, DuplicateKeyEndsTheLoadAtThatItem) {
    // The table is filled item by item: "Lang" and "Hello" go in, the second "Lang" throws and
    // "Later" is never reached. The old table is already gone by then, unlike with a file that
    // cannot be parsed.
    LocalizationManager& service = CreateServiceIn("en_US");
    std::vector<std::string> journal;
    engine.CreateObject("listener").AddComponent<Listener>(journal).Subscribe(service);
    WriteLanguage("de_DE", {{"Lang", "Deutsch"}, {"Hello", "hallo"}, {"Lang", "again"}, {"Later", "später"}});

    EXPECT_THROW(service.LoadLocalizedText("de_DE"), std::runtime_error);
    EXPECT_EQ(service.GetLocalizedValue("Lang"), "Deutsch") << "the first of the two stays";
    EXPECT_EQ(service.GetLocalizedValue("Hello"), "hallo");
    EXPECT_THROW(service.GetLocalizedValue("Later"), std::out_of_range) << "items after the duplicate are not read";
    EXPECT_EQ(StoredLanguage(), "en_US") << "the language is not stored";
    EXPECT_TRUE(journal.empty()) << "nobody is told";
}

TEST_F(LocalizationTest, UnreadableFileKeepsThePreviousTable) {
    // A file is parsed completely before the table is touched. In the "item without key" case the
    // first item is valid and would set "Lang" to "x", yet the lookup still returns en_US.
    LocalizationManager& service = CreateServiceIn("en_US");
    const std::vector<std::pair<std::string, std::string>> cases{
        {"empty", ""},
        {"not JSON", "{\"items\": ["},
        {"array at the top", "[]"},
        {"no items", "{\"texts\": []}"},
        {"items not an array", "{\"items\": {\"key\": \"Lang\"}}"},
        {"item without key", "{\"items\": [{\"key\": \"Lang\", \"value\": \"x\"}, {\"value\": \"y\"}]}"},
        {"key not a string", "{\"items\": [{\"key\": 7, \"value\": \"x\"}]}"},
        {"invalid UTF-8", "{\"items\": [{\"key\": \"Lang\", \"value\": \"\xff\"}]}"},
    };
    for (const auto& [what, text] : cases) {
        WriteRaw("Languages/de_DE.json", text);
        EXPECT_THROW(service.LoadLocalizedText("de_DE"), std::runtime_error) << what;
        EXPECT_EQ(service.GetLocalizedValue("Lang"), "en_US") << what;
        EXPECT_EQ(StoredLanguage(), "en_US") << what;
    }
    // fr_FR is a valid language name, so this load fails for lack of a file and not because of the
    // name.
    EXPECT_THROW(service.LoadLocalizedText("fr_FR"), std::runtime_error) << "missing file";
    EXPECT_EQ(service.GetLocalizedValue("Lang"), "en_US");
}

// Written raw because WriteLanguage gives every item a value. A key without a value is found and
// yields an empty text, whereas a key that is absent throws.
TEST_F(LocalizationTest, OtherMembersAreIgnoredAndAMissingValueIsEmpty) {
    WriteRaw("Languages/de_DE.json",
             R"({"version": 3, "items": [{"key": "Lang", "value": "de", "note": 1}, {"key": "Empty"}]})");
    LocalizationManager& service = CreateServiceIn("de_DE");
    EXPECT_EQ(service.GetLocalizedValue("Lang"), "de");
    EXPECT_EQ(service.GetLocalizedValue("Empty"), "");
}

TEST_F(LocalizationTest, NothingOfThePreviousLanguageSurvivesALoad) {
    // Replaces the fixture's German file with one that lacks "Hello". If the tables were merged,
    // the lookup after the switch would still find the English "hi".
    WriteLanguage("de_DE", {{"Lang", "de_DE"}});
    LocalizationManager& service = CreateServiceIn("en_US");
    service.SetCurrentLanguage("de_DE");
    EXPECT_THROW(service.GetLocalizedValue("Hello"), std::out_of_range);
}

// ---- notification ------------------------------------------------------------------------------------

TEST_F(LocalizationTest, SubscribersAreToldInOrderAndADestroyedOneIsSkipped) {
    // The listeners subscribe as c, a, b but are created as a, b, c, so the expected journal
    // proves that the order of subscription counts.
    LocalizationManager& service = CreateServiceIn("en_US");
    auto& a = engine.CreateObject("a").AddComponent<Listener>(journal);
    auto& b = engine.CreateObject("b").AddComponent<Listener>(journal);
    auto& c = engine.CreateObject("c").AddComponent<Listener>(journal);
    c.Subscribe(service);
    a.Subscribe(service);
    b.Subscribe(service);
    // Listener does not unsubscribe itself and no frame runs before the switch, so the
    // notification itself has to pass over b.
    engine.Destroy(b.Owner());
    service.SetCurrentLanguage("en_US");  // the language in use: reloaded and told again
    EXPECT_EQ(journal, (std::vector<std::string>{"c", "a"}));
}

// Two equal registrations and one removal leave exactly one, so the journal holds "a" once,
// neither twice nor not at all.
TEST_F(LocalizationTest, UnsubscribingRemovesOneRegistrationOfThePair) {
    LocalizationManager& service = CreateServiceIn("en_US");
    auto& a = engine.CreateObject("a").AddComponent<Listener>(journal);
    a.Subscribe(service);
    a.Subscribe(service);
    a.Unsubscribe(service);
    service.SetCurrentLanguage("de_DE");
    EXPECT_EQ(journal, (std::vector<std::string>{"a"}));
}

// The exception leaves SetCurrentLanguage and c is never told. The table is replaced before the
// notification starts, so the new texts are already in use.
TEST_F(LocalizationTest, AFailingSubscriberStopsTheRestOfTheRound) {
    LocalizationManager& service = CreateServiceIn("en_US");
    engine.CreateObject("a").AddComponent<Listener>(journal).Subscribe(service);
    engine.CreateObject("broken").AddComponent<Listener>(journal, true).Subscribe(service);
    engine.CreateObject("c").AddComponent<Listener>(journal).Subscribe(service);
    EXPECT_THROW(service.SetCurrentLanguage("de_DE"), std::runtime_error);
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "broken"}));
    EXPECT_EQ(service.GetLocalizedValue("Lang"), "de_DE") << "the load itself went through";
}

// ---- language names form paths: only letters, digits and '_' ------------------------------------

TEST_F(LocalizationTest, LanguageNamesOtherThanLettersDigitsAndUnderscoreAreRefused) {
    // Only the characters are judged, not whether a file exists: "x" passes although it has none.
    // Letters means ASCII letters, so the two UTF-8 bytes at the end of the last bad name are
    // refused.
    for (const char* good : {"en_US", "fr_FR", "x", "ABC_123"}) EXPECT_TRUE(Localization::LanguageFile::IsValidName(good)) << good;
    for (const char* bad : {"", "../en_US", "sub/de", "sub\\de", "de DE", "de-DE", "de_DE.json", "/tmp/x", "d\xc3\xa9"})
        EXPECT_FALSE(Localization::LanguageFile::IsValidName(bad)) << bad;
}

TEST_F(LocalizationTest, AStoredNameThatIsAPathFallsBackToEnglish) {
    // A readable language file sits where the path would lead, yet the name is not a language name.
    WriteLanguage("sub/de", {{"Lang", "reached through a path"}});
    // If the name were accepted, "Lang" would return the text written above. The fallback also
    // overwrites the stored name.
    LocalizationManager& service = CreateServiceIn("sub/de");
    EXPECT_EQ(service.GetLocalizedValue("Lang"), "en_US");
    EXPECT_EQ(StoredLanguage(), "en_US");
}

TEST_F(LocalizationTest, AButtonNamedLikeAPathLoadsNothing) {
    WriteLanguage("sub/de", {{"Lang", "reached through a path"}});
    LocalizationManager& service = CreateServiceIn("en_US");
    // The switch takes the language from the name of the object it sits on, so the object's name
    // is the test input. The exception does not leave Press(); it ends up in the error list.
    auto& button = engine.CreateObject("sub/de").AddComponent<cv::Button>();
    auto& switcher = button.Owner().AddComponent<Localization::BtnSwitchLang>();
    button.OnClick().Add(&switcher, &Localization::BtnSwitchLang::OnButtonClick);
    button.Press();
    EXPECT_EQ(service.GetLocalizedValue("Lang"), "en_US");
    EXPECT_FALSE(errors.empty()) << "the failed switch is logged";
}

// ---- a stored language that cannot be loaded ------------------------------------------------------

TEST_F(LocalizationTest, AtCreationAnUnloadableStoredLanguageFallsBackToEnglish) {
    // An empty text means that no file is written. The tr_TR file fails only at its second item,
    // after "a" has been read, so the fallback also has to cope with a load that broke off midway.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"xx_XX", ""},  // no file at all
        {"de_DE", "{\"items\": "},
        {"tr_TR", "{\"items\": [{\"key\": \"a\"}, {\"key\": \"a\"}]}"},
    };
    for (const auto& [language, text] : cases) {
        if (!text.empty()) WriteRaw("Languages/" + language + ".json", text);
        LocalizationManager& service = CreateServiceIn(language);
        EXPECT_EQ(service.CurrentLanguage(), "en_US") << language;
        EXPECT_EQ(service.GetLocalizedValue("Lang"), "en_US") << language;
        EXPECT_EQ(StoredLanguage(), "en_US") << language;
    }
}

// The name is stored before the load is tried, so after a failure the current language and the
// loaded table disagree. The next launch then falls back to en_US and not to de_DE, as the last
// good name has been overwritten.
TEST_F(LocalizationTest, AFailedButtonSwitchStoresTheNameAndKeepsTheTexts) {
    LocalizationManager& service = CreateServiceIn("de_DE");
    auto& button = engine.CreateObject("fr_FR").AddComponent<cv::Button>();
    auto& switcher = button.Owner().AddComponent<Localization::BtnSwitchLang>();
    button.OnClick().Add(&switcher, &Localization::BtnSwitchLang::OnButtonClick);
    button.Press();
    EXPECT_EQ(StoredLanguage(), "fr_FR");
    EXPECT_EQ(service.CurrentLanguage(), "fr_FR");
    EXPECT_EQ(service.GetLocalizedValue("Lang"), "de_DE") << "the table of the last good load stays";
    EXPECT_FALSE(errors.empty());

    Relaunch();
    EXPECT_EQ(CreateService().CurrentLanguage(), "en_US") << "the next launch falls back";
}

TEST_F(LocalizationTest, LanguageButtonSelectsItsOwnName) {
    LocalizationManager& service = CreateServiceIn("en_US");
    auto& button = engine.CreateObject("kr_KR").AddComponent<cv::Button>();
    auto& switcher = button.Owner().AddComponent<Localization::BtnSwitchLang>();
    button.OnClick().Add(&switcher, &Localization::BtnSwitchLang::OnButtonClick);
    button.Press();
    EXPECT_EQ(service.GetLocalizedValue("Lang"), "kr_KR");
    EXPECT_EQ(StoredLanguage(), "kr_KR");
}

// ---- localized labels -------------------------------------------------------------------------------

class LocalizedLabelTest : public LocalizationTest {
protected:
    // Runs after the base constructor and replaces two of its files. The German one lacks "Hello"
    // so that a switch to it makes a label's lookup fail.
    LocalizedLabelTest() {
        WriteLanguage("ru_RU", {{"Lang", "ru_RU"}, {"Hello", "привет"}});
        WriteLanguage("de_DE", {{"Lang", "de_DE"}});  // no "Hello"
    }
    // The active flag is set before any component is added, so an inactive label never gets a
    // first frame. The key may be set after AddComponent because the label reads it only on that
    // frame; tests therefore call Step() before they check a text.
    template <class Label = Localization::LocalizedText>
    cv::Text& CreateLabel(const std::string& key, cv::FontAsset font = cv::FontAsset::DejaVuSans(),
                          bool active = true) {
        cv::SceneObject& object = engine.CreateObject("label " + key);
        object.SetActive(active);
        auto& text = object.AddComponent<cv::Text>();
        text.SetFont(std::move(font));
        object.AddComponent<Label>().key = key;
        return text;
    }
};

// RuFont is the same DejaVuSans that the plain label starts with, so the bold label is the one
// that shows the font changing and coming back. No Step() follows a switch, as labels are
// rewritten within the call.
TEST_F(LocalizedLabelTest, LabelsFollowTheLanguageAndReturnToTheirOwnFont) {
    LocalizationManager& service = CreateServiceIn("en_US");
    cv::Text& plain = CreateLabel("Hello");
    cv::Text& special = CreateLabel("Lang", cv::FontAsset::DejaVuSansBold());
    Step();
    EXPECT_EQ(plain.GetText(), "hi");

    service.SetCurrentLanguage("ru_RU");
    EXPECT_EQ(plain.GetText(), "привет");
    EXPECT_EQ(plain.Font(), RuFont);
    EXPECT_EQ(special.Font(), RuFont);

    for (const char* language : {"en_US", "sw_SW", "tr_TR"}) {
        service.SetCurrentLanguage(language);
        EXPECT_EQ(plain.Font(), cv::FontAsset::DejaVuSans()) << language;
        EXPECT_EQ(special.Font(), cv::FontAsset::DejaVuSansBold()) << language;
        EXPECT_EQ(special.GetText(), language);
    }
}

// The label's failed lookup throws out of the notification and through SetCurrentLanguage, before
// the label has changed anything.
TEST_F(LocalizedLabelTest, AMissingKeyLeavesTheLabelAsItWas) {
    LocalizationManager& service = CreateServiceIn("ru_RU");
    cv::Text& label = CreateLabel("Hello");
    Step();
    EXPECT_THROW(service.SetCurrentLanguage("de_DE"), std::out_of_range);
    EXPECT_EQ(label.GetText(), "привет");
    EXPECT_EQ(label.Font(), RuFont) << "the font does not change either";
}

TEST_F(LocalizedLabelTest, PlainLabelSetsTheTextOnly) {
    LocalizationManager& service = CreateServiceIn("en_US");
    cv::Text& label = CreateLabel<Localization::LocalizedTextOld>("Hello", cv::FontAsset::DejaVuSansBold());
    Step();
    service.SetCurrentLanguage("ru_RU");
    EXPECT_EQ(label.GetText(), "привет");
    EXPECT_EQ(label.Font(), cv::FontAsset::DejaVuSansBold());
}

// The count of 2 is the kept and the removed label; the inactive one never started. Deactivating a
// label that has started does not unsubscribe it, so it still receives the Russian text.
TEST_F(LocalizedLabelTest, DestroyedLabelUnsubscribesAndANeverShownOneNeverSubscribed) {
    LocalizationManager& service = CreateServiceIn("en_US");
    cv::Text& kept = CreateLabel("Hello");
    cv::Text& gone = CreateLabel("Lang");
    cv::Text& hidden = CreateLabel("Hello", cv::FontAsset::DejaVuSans(), false);
    Step();
    EXPECT_EQ(service.OnLanguageChanged.Count(), 2u);
    EXPECT_EQ(hidden.GetText(), "") << "never shown, never written";

    engine.Destroy(gone.Owner());
    Step();
    EXPECT_EQ(service.OnLanguageChanged.Count(), 1u);
    kept.Owner().SetActive(false);
    service.SetCurrentLanguage("ru_RU");
    EXPECT_EQ(kept.GetText(), "привет") << "an inactive label that started is still rewritten";
}

}  // namespace
