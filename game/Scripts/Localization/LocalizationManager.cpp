/*
 * Keeps three things in step: the stored preference, the current language name and the text table.
 * Awake and SetCurrentLanguage both settle the name first and then go through LoadLocalizedText,
 * which replaces the texts and ends by calling the subscribers. Only Awake falls back to another
 * language; elsewhere a failure reaches the caller.
 */
#include "LocalizationManager.h"

#include <exception>
#include <stdexcept>

#include "DefaultLanguage.h"
#include "LanguageFile.h"
#include "LocalizationData.h"
#include "core/Log.h"
#include "platform/DeviceInfo.h"
#include "platform/Prefs.h"

namespace Localization {

void LocalizationManager::Awake() {
    Instance = this;
    // Chosen once: a later change of the device language does not matter.
    if (!cv::Prefs::HasKey(LanguageKey))
        cv::Prefs::SetString(LanguageKey, DefaultLanguage::ForSystemLanguage(cv::DeviceInfo::SystemLanguage()));
    _currentLanguage = cv::Prefs::GetString(LanguageKey);
    try {
        LoadLocalizedText(_currentLanguage);
    } catch (const std::exception& e) {
        // With the fallback itself failing there is nothing left to load, so the error goes on.
        if (_currentLanguage == DefaultLanguage::Fallback) throw;
        cv::Log::Error("Localization: language \"" + _currentLanguage + "\" cannot be loaded (" + e.what() +
                       "); loading " + std::string(DefaultLanguage::Fallback));
        _currentLanguage = DefaultLanguage::Fallback;
        // The preference still holds the failed name, so this load also overwrites it.
        LoadLocalizedText(_currentLanguage);
    }
}

std::optional<cv::FontAsset> LocalizationManager::GetLocalizedFont() const {
    if (_currentLanguage == "jp_JP") return jpFont;
    if (_currentLanguage == "kr_KR") return krFont;
    if (_currentLanguage == "ru_RU") return ruFont;
    return std::nullopt;
}

void LocalizationManager::SetCurrentLanguage(std::string value) {
    cv::Prefs::SetString(LanguageKey, value);
    _currentLanguage = cv::Prefs::GetString(LanguageKey);
    // Comes after the name is set, because subscribers such as LanguageMark::Refresh compare
    // against it during this call.
    LoadLocalizedText(_currentLanguage);
}

void LocalizationManager::LoadLocalizedText(const std::string& langName) {
    const std::optional<std::string> text = LanguageFile::Read(langName);
    if (!text) throw std::runtime_error("language file of \"" + langName + "\" is missing");
    const LocalizationData data = LocalizationData::FromJson(*text);
    // Reached only once the whole file has parsed.
    _localizedText.Refill(data.items);
    // Every scene loads its language: only a change is worth a save.
    if (cv::Prefs::GetString(LanguageKey) != langName) cv::Prefs::SetString(LanguageKey, langName);
    IsReady = true;
    OnLanguageChanged.Invoke();
}

}  // namespace Localization
