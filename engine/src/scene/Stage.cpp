// The one stage of the process.
#include "engine/scene/Stage.h"

namespace engine {
namespace {

Stage* installed = nullptr;

}  // namespace

Stage* Stage::current() { return installed; }

void Stage::install(Stage* stage) { installed = stage; }

}  // namespace engine
