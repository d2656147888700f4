#pragma once
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

#include "ui/FontAsset.h"
#include "ui/FontFile.h"

typedef struct _TTF_Font TTF_Font;

namespace cv {

/// Opens fonts of the data folder once per file, face and pixel size and keeps them open. Each file is
/// opened once and every size and face of it reads through that one file. One library serves the whole
/// process (text of every canvas shares it).
class FontLibrary {
public:
    /// Opens a font file by its data path; nullptr with the reason in `problem` when it cannot.
    using FileOpener = std::function<std::unique_ptr<FontFile>(std::string_view dataPath, std::string& problem)>;

    static FontLibrary& Shared();

    explicit FontLibrary(FileOpener opener = FontFile::Open);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    /// The font at this pixel size (em height), or nullptr (logged once per file) when it cannot be read.
    /// A file that cannot be read is not tried again until Clear().
    TTF_Font* Get(const FontAsset& font, int pixelSize);
    /// Closes every font, then lets go of their files (the data folder changed, or the process ends).
    void Clear();

private:
    /// The kept file, opened on first use; nullptr when it cannot be (problem then says why, the first time).
    const FontFile* File(const std::string& name, std::string& problem);

    using Key = std::tuple<std::string, int, int>;
    FileOpener opener_;
    std::map<std::string, std::unique_ptr<FontFile>> files_;  // nullptr remembers a file that failed
    std::map<Key, TTF_Font*> fonts_;                          // nullptr remembers a font that failed to open
    std::set<std::string> reported_;                          // files whose failure was logged
    bool ready_ = false;
};

}  // namespace cv
