// The visible size shared by full-screen nodes.
#include "engine/scene/Visible.h"

namespace engine {
namespace {

Size& currentVisibleSize() {
    static Size size{1242, 2208};
    return size;
}

}  // namespace

Size visibleSize() { return currentVisibleSize(); }

void setVisibleSize(Size size) { currentVisibleSize() = size; }

}  // namespace engine
