// The visible size shared by full-screen nodes, read from the director.
#include "engine/scene/Visible.h"

#include "engine/app/Director.h"

namespace engine {

Size visibleSize() { return Director::instance().getVisibleSize(); }

}  // namespace engine
