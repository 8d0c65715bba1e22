// Collects what the engine logs while it is alive, so a test can see that a failure was reported.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace testing_support {

class LogCapture {
public:
    LogCapture() {
        previous_ = engine::setLogSink(
            [this](engine::LogLevel, const std::string& subsystem, const std::string& message) {
                std::lock_guard<std::mutex> lock(mutex_);
                lines_.push_back(subsystem + ": " + message);
            });
    }
    ~LogCapture() { engine::setLogSink(previous_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return lines_;
    }
    // Number of lines that contain `text`.
    size_t count(const std::string& text) const {
        size_t n = 0;
        for (const std::string& line : lines()) n += line.find(text) != std::string::npos;
        return n;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    engine::LogSink previous_;
};

}  // namespace testing_support
