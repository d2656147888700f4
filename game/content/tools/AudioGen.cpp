// cv_audiogen <out-dir>: renders every sound of the game into <out-dir>/Audio: effects as <name>.wav,
// which the game holds in memory, music as <name>.ogg, which it streams.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <future>
#include <vector>

#include "content/SoundBank.h"
#include "content/synth/OggWriter.h"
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
                const std::filesystem::path wav = folder / (std::string(clip.name) + ".wav");
                if (clip.kind == ClipKind::Effect) {
                    WavWriter::write(wav, SoundBank::renderPcm(clip.name), SampleRate);
                    return;
                }
                OggWriter::write(folder / (std::string(clip.name) + ".ogg"), SoundBank::render(clip.name), SampleRate);
                std::filesystem::remove(wav);  // an older build's copy would only be shipped unread
            }));
        }
        for (auto& job : jobs) job.get();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "cv_audiogen: %s\n", error.what());
        return 1;
    }
    return 0;
}
