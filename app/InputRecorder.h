#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "InputScript.h"
#include "OutputFile.h"

namespace app {

/// Writes what reached the game in a run as an input script that `--input` replays to the same run:
/// how it started, every input command with the frame it came before, each frame's length and the
/// end. Lines are written frame by frame, so a run that crashes leaves its recording up to the crash.
/// A write that fails says so in one log line and the recording stops there.
class InputRecorder {
public:
    /// Opens the file for writing; false (and a log line) when it cannot be, or is not a regular file.
    bool Open(const std::filesystem::path& file);
    void Start(const RecordedStart& start);
    /// A command that reached the game just before frame `frame`. A quit is left out (the end says
    /// where the run stopped); a screenshot stays, as its drawing lays out what it draws.
    void Command(uint64_t frame, const InputCommand& c);
    /// The frame's length in seconds; written only when it differs from the frame before.
    void Frame(uint64_t frame, float seconds);
    /// The run stopped after `frames` frames.
    void End(uint64_t frames);
    /// False once a write failed: the recording is incomplete.
    bool Whole() const { return !failed_; }

private:
    /// Writes the lines gathered so far.
    void Flush();

    std::filesystem::path path_;
    OutputFile out_;
    std::string pending_;
    std::optional<float> seconds_;
    bool failed_ = false;
};

}  // namespace app
