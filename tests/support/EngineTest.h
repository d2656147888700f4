#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/Log.h"
#include "core/Random.h"

namespace cv::test {

/// A headless engine with a fixed frame time and a seeded random source; captures error lines.
class EngineTest : public ::testing::Test {
protected:
    static constexpr float FrameSeconds = 1.0f / 60.0f;

    EngineTest() {
        Random::Seed(1234);
        previousSink_ = Log::SetSink([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error) errors.emplace_back(line);
        });
    }
    ~EngineTest() override { Log::SetSink(std::move(previousSink_)); }

    void Step(int frames = 1, float seconds = FrameSeconds) {
        for (int i = 0; i < frames; ++i) engine.Frame(seconds);
    }
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds / FrameSeconds + 0.5f)); }

    // Declared before the engine so that hooks of objects torn down with it can still write here.
    std::vector<std::string> journal;
    std::vector<std::string> errors;
    Engine engine;

private:
    Log::Sink previousSink_;
};

}  // namespace cv::test
