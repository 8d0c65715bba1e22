// One harness step per frame.
#include "desktop/runner/HeadlessDriver.h"

#include "engine/app/Director.h"
#include "engine/render/RenderTexture.h"

HeadlessDriver::HeadlessDriver(engine::HarnessOptions options) : harness_(std::move(options)) {}

double HeadlessDriver::frame() {
    harness_.step();
    // Pictures saved during the frame are written before the next one, so a script's results do not
    // depend on the speed of the disk.
    engine::RenderTexture::waitForSaves();
    return harness_.getFrameSeconds();
}

bool HeadlessDriver::isEnding() const { return engine::Director::instance().isEnding(); }
