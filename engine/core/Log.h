#pragma once
#include <functional>
#include <string_view>

namespace cv {

enum class LogLevel { Info, Error };

/// The debug log. Lines go to stderr unless a sink is installed (tests capture lines that way).
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    /// Replaces the output; an empty sink restores stderr. Returns the previous sink.
    static Sink SetSink(Sink sink);
    /// Info lines are dropped while quiet (errors always pass).
    static void SetQuiet(bool quiet);
};

}  // namespace cv
