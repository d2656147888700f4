/*
 * Writes a run to a text file as lines that InputScript::Parse can read back; Open has to succeed
 * before the other methods have a file to write to.
 */
#include "InputRecorder.h"

#include "core/Log.h"

namespace app {

bool InputRecorder::Open(const std::filesystem::path& file) {
    out_.open(file, std::ios::binary | std::ios::trunc);
    if (!out_) cv::Log::Error("could not write the recording " + file.string());
    return static_cast<bool>(out_);
}

void InputRecorder::Start(const RecordedStart& start) {
    out_ << "# A recorded run: play it again with --input FILE\n" << start.Text();
    out_.flush();
}

void InputRecorder::Command(uint64_t frame, const InputCommand& c) {
    if (c.kind == InputCommand::Kind::Quit) return;
    out_ << "on " << frame << " " << c.Text() << "\n";
}

void InputRecorder::Frame(uint64_t frame, float seconds) {
    // An empty seconds_ differs from any length, so the first frame gets a line: lengths 0.016,
    // 0.016 and 0.02 write two lines, not three.
    if (seconds_ != seconds) out_ << FrameTime{frame, seconds}.Text() << "\n";
    seconds_ = seconds;
    out_.flush();
}

void InputRecorder::End(uint64_t frames) {
    out_ << "end " << frames << "\n";
    out_.flush();
}

}  // namespace app
