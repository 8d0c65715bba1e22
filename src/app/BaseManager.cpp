// The managers' common state: the target node and the visible size read at construction.
#include "app/BaseManager.h"

#include "engine/app/Director.h"

BaseManager::BaseManager() {
    const engine::Size visible = engine::Director::instance().getVisibleSize();
    visibleWidth = visible.width;
    visibleHeight = visible.height;
}
