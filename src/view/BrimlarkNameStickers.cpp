// Creating the name plates of each size.
#include "view/BrimlarkNameStickers.h"

namespace {

// Each create() only names its plate class and passes type and num on unchanged; createPlate()
// does the shared construction and setup.
template <typename Plate>
engine::RefPtr<Plate> createPlate(int type, int num) {
    engine::RefPtr<Plate> plate = engine::makeRef<Plate>();
    // Kept out of the constructor: virtual calls reach the concrete plate's overrides, such as
    // getLook(), only once the object is fully built.
    plate->init(type, num);
    return plate;
}

}  // namespace

engine::RefPtr<BrimlarkNameSticker> BrimlarkNameSticker::create(int type, int num) {
    return createPlate<BrimlarkNameSticker>(type, num);
}

engine::RefPtr<BrimlarkNameMiddleSticker> BrimlarkNameMiddleSticker::create(int type, int num) {
    return createPlate<BrimlarkNameMiddleSticker>(type, num);
}

engine::RefPtr<BrimlarkNameBigSticker> BrimlarkNameBigSticker::create(int type, int num) {
    return createPlate<BrimlarkNameBigSticker>(type, num);
}

engine::RefPtr<BrimlarkNameBigBigSticker> BrimlarkNameBigBigSticker::create(int type, int num) {
    return createPlate<BrimlarkNameBigBigSticker>(type, num);
}
