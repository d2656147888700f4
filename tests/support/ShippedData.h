#pragma once
#include <filesystem>

namespace cv::test {

/// The repository's own data folder (texts and pictures, no generated fonts or sounds).
inline std::filesystem::path SourceData() {
    return std::filesystem::path(CV_SOURCE_TESTDATA_DIR).parent_path().parent_path() / "data";
}

/// The build's copy of the data folder, which also holds the fonts and sounds, once it has been
/// made; else the repository's.
inline std::filesystem::path ShippedData() {
    const std::filesystem::path built = CV_TEST_DATA_DIR;
    return std::filesystem::is_directory(built / "Languages") && std::filesystem::is_directory(built / "sprites")
               ? built
               : SourceData();
}

}  // namespace cv::test
