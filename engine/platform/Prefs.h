#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace cv {

class PreferenceStore;

/// Static access to the game's one preference store. The application owns the store and installs it;
/// while none is installed every call logs an error and works on a built-in in-memory store that never
/// touches a file.
class Prefs {
public:
    /// The store stays owned by the caller and must outlive its installation; nullptr uninstalls.
    static void Install(PreferenceStore* store);

    static int GetInt(std::string_view key, int def = 0);
    static void SetInt(std::string_view key, int value);
    static std::string GetString(std::string_view key, std::string_view def = "");
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    /// See PreferenceStore::KeepLargest: the int key only grows across launches sharing the folder.
    static void KeepLargest(std::string_view key);
    /// The installed store's folder (other per-user files go beside it); empty while none is installed.
    static std::filesystem::path Folder();

private:
    static PreferenceStore& Store(std::string_view key);
};

}  // namespace cv
