// The four sizes of name plate (sticker kinds 3 to 6), each a set of constants on the plate family.
#pragma once

#include "engine/base/Ref.h"
#include "view/BrimlarkNamePlate.h"

// Item 0 of the brimlark list.
class BrimlarkNameSticker : public BrimlarkNamePlate {
public:
    static engine::RefPtr<BrimlarkNameSticker> create(int type, int num);
    Look getLook() const override { return {24, {0, 3}, true}; }
};

// Items 1 and 27 to 30, which differ only in their picture.
class BrimlarkNameMiddleSticker : public BrimlarkNamePlate {
public:
    static engine::RefPtr<BrimlarkNameMiddleSticker> create(int type, int num);
    Look getLook() const override { return {29, {0, 3}, true}; }
};

// Item 2.
class BrimlarkNameBigSticker : public BrimlarkNamePlate {
public:
    static engine::RefPtr<BrimlarkNameBigSticker> create(int type, int num);
    Look getLook() const override { return {65, {0, 3}, false}; }
};

// Item 3.
class BrimlarkNameBigBigSticker : public BrimlarkNamePlate {
public:
    static engine::RefPtr<BrimlarkNameBigBigSticker> create(int type, int num);
    Look getLook() const override { return {145, {0, 4.5f}, false}; }
};
