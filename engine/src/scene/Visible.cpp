// The visible size shared by full-screen nodes, read from the stage.
#include "engine/scene/Visible.h"

#include "engine/scene/Stage.h"

namespace engine {

Size visibleSize() {
    const Stage* stage = Stage::current();
    return stage ? stage->getVisibleSize() : Size();
}

}  // namespace engine
