/*
 * Routes Info and Error through Write, which chooses between an installed sink and stderr. The
 * sink and the quiet flag are function-local statics, so code running during static initialization
 * can already log.
 */
#include "Log.h"

#include <cstdio>
#include <string>

namespace cv {
namespace {
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}
bool& Quiet() {
    static bool quiet = false;
    return quiet;
}
}  // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
    if (level == LogLevel::Info && Quiet()) return;
    if (auto& sink = CurrentSink()) {
        sink(level, message);
        return;
    }
    // The length is passed explicitly because a string_view need not end in a zero byte.
    std::fprintf(stderr, "[%s] %.*s\n", level == LogLevel::Info ? "info" : "error",
                 static_cast<int>(message.size()), message.data());
}

Log::Sink Log::SetSink(Sink sink) {
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

void Log::SetQuiet(bool quiet) { Quiet() = quiet; }

}  // namespace cv
