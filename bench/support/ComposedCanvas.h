// Canvases the view benchmarks measure, with their stickers spread as a person places them.
#pragma once

#include "app/GameDirector.h"
#include "app/ViewSpaceManager.h"
#include "catalogue/ItemTypes.h"
#include "data/ViewDataManager.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "view/StickerBase.h"
#include "view/ViewSpace.h"

namespace bench_support {

// A canvas alone in a running scene with `count` stickers of (type, num); `isSave` also stores their
// records. Not stepped: each benchmark steps as far as it needs.
inline engine::RefPtr<ViewSpace> canvasWith(engine::Harness& harness, int count, int type, int num,
                                            bool isSave) {
    ViewDataManager::getInstance()->allReset();
    engine::RefPtr<engine::Scene> scene = engine::Scene::create();
    engine::RefPtr<ViewSpace> canvas = ViewSpace::create();
    scene->addChild(canvas);
    for (int i = 0; i < count; ++i) {
        StickerBase* sticker = canvas->addSticker(type, num, isSave);
        sticker->setPosition(static_cast<float>(100 + (i * 37) % 1000),
                             static_cast<float>(800 + (i * 53) % 1200));
    }
    harness.director().runWithScene(scene);
    return canvas;
}

// The running view screen's canvas emptied and filled through its manager (each sticker stored as it is
// added): `characterStickers` of the first `characters` slots in turn, then `objectStickers` of objects
// and pets alternately, all spread over the canvas.
inline void fillViewScreen(int characterStickers, int characters, int objectStickers) {
    ViewSpaceManager& space = *GameDirector::getInstance()->getViewSpaceManager();
    space.allReset();
    for (int i = 0; i < characterStickers; ++i) space.addCharSticker(1 + i % characters);
    for (int i = 0; i < objectStickers; ++i)
        space.addObjectSticker(i % 2 == 0 ? VIEW_OBJSTICKER : VIEW_PETSTICKER, 1 + (i / 2) % 10);
    int index = 0;
    for (StickerBase* sticker : space.getViewSpace()->getStickerVec()) {
        sticker->setPosition(static_cast<float>(100 + (index * 37) % 1040),
                             static_cast<float>(700 + (index * 53) % 1400));
        ++index;
    }
}

}  // namespace bench_support
