// The capture member of the game scene's managers; its target is the world layer, which captures show.
#pragma once

#include "app/BaseManager.h"

class CaptureAndShareManager : public BaseManager {
public:
    void initManager() override {}
    void endManager() override {}
};
