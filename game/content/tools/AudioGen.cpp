// cv_audiogen <out-dir>: renders every sound of the game into <out-dir>/Audio/<name>.wav.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <future>
#include <vector>

#include "content/SoundBank.h"
#include "content/synth/WavWriter.h"

int main(int argc, char** argv) {
    using namespace cv::content;
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <out-dir>\n", argv[0]);
        return 2;
    }
    try {
        const std::filesystem::path folder = std::filesystem::path(argv[1]) / "Audio";
        std::filesystem::create_directories(folder);
        // Clips are independent, so they render side by side; each one's bytes do not depend on the order.
        std::vector<std::future<void>> jobs;
        for (const ClipInfo& clip : SoundBank::clips()) {
            jobs.push_back(std::async(std::launch::async, [&folder, clip] {
                WavWriter::write(folder / (std::string(clip.name) + ".wav"), SoundBank::renderPcm(clip.name),
                                 SampleRate);
            }));
        }
        for (auto& job : jobs) job.get();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "cv_audiogen: %s\n", error.what());
        return 1;
    }
    return 0;
}
