/*
 * Gathers a run's events as script lines in pending_ and hands them to the output file in batches.
 * Open has to come before Start, since Start already writes. Command only adds to the buffer, and
 * the next Frame or End sends its line out.
 */
#include "InputRecorder.h"

#include "core/Log.h"

namespace app {

bool InputRecorder::Open(const std::filesystem::path& file) {
    path_ = file;
    const std::string problem = out_.Open(file);
    if (!problem.empty()) cv::Log::Error("the recording " + file.string() + " " + problem + ": nothing is recorded");
    return problem.empty();
}

void InputRecorder::Start(const RecordedStart& start) {
    pending_ += "# A recorded run: play it again with --input FILE\n" + RecordingOrigin::Here().Text() + "\n" +
                start.Text();
    Flush();
}

void InputRecorder::Command(uint64_t frame, const InputCommand& c) {
    if (c.kind == InputCommand::Kind::Quit) return;
    pending_ += "on " + std::to_string(frame) + " " + c.Text() + "\n";
}

void InputRecorder::Frame(uint64_t frame, float seconds) {
    // An empty seconds_ differs from every float, so the first frame's length is written.
    if (seconds_ != seconds) pending_ += FrameTime{frame, seconds}.Text() + "\n";
    seconds_ = seconds;
    Flush();
}

void InputRecorder::End(uint64_t frames) {
    pending_ += "end " + std::to_string(frames) + "\n";
    Flush();
}

void InputRecorder::Flush() {
    if (!failed_ && !pending_.empty()) {
        const std::string problem = out_.Write(pending_);
        failed_ = !problem.empty();
        if (failed_) cv::Log::Error("the recording " + path_.string() + " " + problem + ": it stops here");
    }
    // Cleared after a failure too, so a stopped recording does not pile up text.
    pending_.clear();
}

}  // namespace app
