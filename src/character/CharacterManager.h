// The character member of the game scene's managers; none of its hooks has work to do.
#pragma once

#include "app/BaseManager.h"

class CharacterManager : public BaseManager {
public:
    void initManager() override {}
    void endManager() override {}
};
