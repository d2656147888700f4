#pragma once
#include <string>
#include <vector>

#include "core/Log.h"

namespace cv::test {

/// Collects error log lines while it lives, so tests can check what was reported.
class LogCapture {
public:
    LogCapture() {
        previous_ = Log::SetSink([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error) errors_.emplace_back(line);
        });
    }
    ~LogCapture() { Log::SetSink(std::move(previous_)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Errors() const { return errors_; }
    void Clear() { errors_.clear(); }

private:
    Log::Sink previous_;
    std::vector<std::string> errors_;
};

}  // namespace cv::test
