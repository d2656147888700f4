#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "LanguageSubscribers.h"
#include "LocalizationTable.h"
#include "core/Behaviour.h"
#include "core/Ref.h"
#include "ui/FontAsset.h"

namespace Localization {

/// The language service of a scene: picks the language, loads its file from the data folder into a
/// key -> text table, tells subscribers after every load, and names the font a language needs.
/// Each scene that shows texts carries its own; the newest takes over Instance.
class LocalizationManager : public cv::Behaviour {
public:
    /// A subscriber of OnLanguageChanged: an (object, method) pair without arguments or result.
    using ChangeLangText = LanguageSubscriber;

    /// The preference that holds the chosen language name.
    static constexpr std::string_view LanguageKey = "Language";

    /// The service; empty once it is destroyed.
    static inline cv::Ref<LocalizationManager> Instance;
    /// True from the first load that reached its end; never reset.
    static inline bool IsReady = false;

    /// At creation: takes over Instance and loads the stored language. On first launch the language
    /// comes from the device's language. When the stored language cannot be loaded, "en_US" is loaded
    /// (and stored) instead, so a damaged preference never leaves the game without texts.
    void Awake() override;

    /// The text of the key in the current language. A missing key throws std::out_of_range with the
    /// message `Localization text with key "KEY" not found`.
    const std::string& GetLocalizedValue(const std::string& key) const { return _localizedText.Get(key); }
    /// The text of the key in the current language, or nullptr: for texts that have their own fixed
    /// wording when the language lacks them.
    const std::string* FindLocalizedValue(const std::string& key) const { return _localizedText.Find(key); }
    /// jpFont, krFont or ruFont while the language is "jp_JP", "kr_KR" or "ru_RU"; otherwise none, and
    /// the caller keeps its own font.
    std::optional<cv::FontAsset> GetLocalizedFont() const;

    const std::string& CurrentLanguage() const { return _currentLanguage; }
    /// Stores the name under "Language", reads it back and loads it. A failed load throws, and the new
    /// name stays stored and current.
    void SetCurrentLanguage(std::string value);

    /// Loads Languages/<langName>.json: the table is rebuilt from the file's items, langName is stored,
    /// IsReady set and every subscriber told. Throws when the name is refused (see LanguageFile), the
    /// file is missing or not a language file (the previous table stays), or a key repeats (the table
    /// keeps the items before it; nothing is stored or told).
    void LoadLocalizedText(const std::string& langName);

    /// Told after every load, in order of subscription; an exception of one subscriber stops the rest.
    LanguageSubscribers OnLanguageChanged;

    /// Designer values set on the service in the scene; none leaves labels on their own font.
    std::optional<cv::FontAsset> jpFont;
    std::optional<cv::FontAsset> krFont;
    std::optional<cv::FontAsset> ruFont;

private:
    LocalizationTable _localizedText;
    std::string _currentLanguage;
};

}  // namespace Localization
