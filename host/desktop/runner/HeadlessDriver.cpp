// One harness step per frame.
#include "desktop/runner/HeadlessDriver.h"

#include "engine/app/Director.h"

// Each frame steps the harness once and reports its frame time; whether to end is asked of the
// engine's Director.
HeadlessDriver::HeadlessDriver(engine::HarnessOptions options) : harness_(std::move(options)) {}

double HeadlessDriver::frame() {
    harness_.step();
    return harness_.getFrameSeconds();
}

bool HeadlessDriver::isEnding() const { return engine::Director::instance().isEnding(); }
