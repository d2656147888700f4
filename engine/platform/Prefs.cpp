/*
 * Forwards static preference calls to the one installed store. Store looks the pointer up anew on
 * each call, so installing or uninstalling takes effect from the next one.
 */
#include "platform/Prefs.h"

#include <string>

#include "core/Log.h"
#include "platform/PreferenceStore.h"

namespace cv {
namespace {

PreferenceStore*& Installed() {
    static PreferenceStore* store = nullptr;
    return store;
}

}  // namespace

void Prefs::Install(PreferenceStore* store) { Installed() = store; }

// The fallback is a single store that is never opened: values set while nothing is installed can
// be read back from it, but do not move to a store installed later.
PreferenceStore& Prefs::Store(std::string_view key) {
    if (PreferenceStore* store = Installed()) return *store;
    Log::Error("Prefs: no preference store installed; \"" + std::string(key) + "\" is not kept");
    static PreferenceStore inMemory;
    return inMemory;
}

int Prefs::GetInt(std::string_view key, int def) { return Store(key).GetInt(key, def); }
void Prefs::SetInt(std::string_view key, int value) { Store(key).SetInt(key, value); }
std::string Prefs::GetString(std::string_view key, std::string_view def) { return Store(key).GetString(key, def); }
void Prefs::SetString(std::string_view key, std::string_view value) { Store(key).SetString(key, value); }
bool Prefs::HasKey(std::string_view key) { return Store(key).HasKey(key); }
void Prefs::KeepLargest(std::string_view key) { Store(key).KeepLargest(key); }

// Asks the pointer directly instead of Store, so nothing is logged when no store is installed.
std::filesystem::path Prefs::Folder() {
    const PreferenceStore* store = Installed();
    return store ? store->FilePath().parent_path() : std::filesystem::path{};
}

}  // namespace cv
