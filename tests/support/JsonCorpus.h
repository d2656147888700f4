#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace cv::test {

/// The folder of an outside JSON conformance collection, or empty when this machine has none. The
/// environment variable CV_JSON_CORPUS_DIR wins over the folder set at configure time (the CMake cache
/// variable of the same name). The collection is an optional extra: tests that use it skip without it.
inline std::filesystem::path JsonCorpusDir() {
    const char* fromEnvironment = std::getenv("CV_JSON_CORPUS_DIR");
    std::filesystem::path dir = fromEnvironment && *fromEnvironment ? fromEnvironment : CV_JSON_CORPUS_DIR;
    if (dir.empty() || !std::filesystem::is_directory(dir)) return {};
    return dir;
}

}  // namespace cv::test

/// Declares `dir` as the conformance collection's folder, or skips the test with one line.
#define CV_JSON_CORPUS_OR_SKIP(dir)                                  \
    const std::filesystem::path dir = ::cv::test::JsonCorpusDir();    \
    if (dir.empty()) GTEST_SKIP() << "no JSON conformance collection: set CV_JSON_CORPUS_DIR to use one"
