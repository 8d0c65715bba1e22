// The table of item frames by part type and number, refilled whenever the frame cache changes.
#include "catalogue/ItemFrames.h"

#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/ItemStatics.h"
#include "catalogue/ItemTypes.h"
#include "catalogue/ResourceChannelUtil.h"
#include "engine/base/Log.h"
#include "engine/scene/SpriteFrameCache.h"

namespace {

enum class Kind { Part, SkinLayer };

struct Slot {
    bool found = false;  // looked up since the cache last changed
    // Held by the cache for as long as its generation stays the one the table was filled in.
    engine::SpriteFrame* frame = nullptr;
};

class FrameTable {
public:
    engine::SpriteFrame* find(Kind kind, int type, int num) {
        // Numbers no catalogue has (a damaged store) are looked up by name and not kept.
        if (type < 0 || type >= PART_TYPE_CNT || num < 0 || num > ItemStatics::getItemMaxCnt(type))
            return lookUp(kind, type, num);
        const uint64_t generation = engine::SpriteFrameCache::instance().generation();
        if (generation != generation_) {
            slots_[0].clear();
            slots_[1].clear();
            generation_ = generation;
        }
        std::vector<std::vector<Slot>>& byType = slots_[kind == Kind::Part ? 0 : 1];
        if (byType.empty()) byType.resize(PART_TYPE_CNT);
        std::vector<Slot>& byNum = byType[static_cast<size_t>(type)];
        if (byNum.empty()) byNum.resize(static_cast<size_t>(ItemStatics::getItemMaxCnt(type)) + 1);
        Slot& slot = byNum[static_cast<size_t>(num)];
        if (!slot.found) slot = {true, lookUp(kind, type, num)};
        return slot.frame;
    }

private:
    static engine::SpriteFrame* lookUp(Kind kind, int type, int num) {
        const std::string name = kind == Kind::Part
                                     ? ResourceChannelUtil::getItemChannel(type, num)
                                     : ResourceChannelUtil::getItemAttachedSkinChannel(type, num);
        engine::SpriteFrame* frame = engine::SpriteFrameCache::instance().getSpriteFrameByName(name).get();
        if (frame == nullptr)
            engine::logf(engine::LogLevel::Error, "SPRITE", "no sprite frame named '%s'", name.c_str());
        return frame;
    }

    uint64_t generation_ = ~uint64_t{0};
    std::vector<std::vector<Slot>> slots_[2];
};

FrameTable& table() {
    static FrameTable frames;
    return frames;
}

}  // namespace

engine::RefPtr<engine::SpriteFrame> ItemFrames::part(int type, int num) {
    return engine::RefPtr<engine::SpriteFrame>(table().find(Kind::Part, type, num));
}

engine::RefPtr<engine::SpriteFrame> ItemFrames::skinLayer(int type, int num) {
    return engine::RefPtr<engine::SpriteFrame>(table().find(Kind::SkinLayer, type, num));
}
