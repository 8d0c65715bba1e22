// Test fixture for character bodies: a headless engine, a fresh settings store with loaded save
// slots, and small made-up sprite frames named like the item pictures.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/ResourceChannelUtil.h"
#include "character/CharacterBody.h"
#include "data/CharacterSaveDataManager.h"
#include "engine/app/Director.h"
#include "engine/platform/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/store/SettingsStore.h"
#include "engine/testing/Harness.h"

class BodyTest : public ::testing::Test {
protected:
    static constexpr engine::Color4B kClear{0, 0, 0, 0};
    static constexpr engine::Color4B kWhite{255, 255, 255, 255};

    void SetUp() override {
        ASSERT_TRUE(harness.isReady());
        // The harness made a fresh writable directory; the store opens there.
        engine::SettingsStore::closeShared();
        slots().init();
    }

    void TearDown() override { engine::SettingsStore::closeShared(); }

    static CharacterSaveDataManager& slots() { return *CharacterSaveDataManager::getInstance(); }
    static engine::SettingsStore& store() { return engine::SettingsStore::shared(); }
    static engine::SpriteFrameCache& frames() { return engine::SpriteFrameCache::instance(); }

    // A frame of `width` x `height` pixels filled with `fill`, cached under `name`.
    static void addFrame(const std::string& name, int width, int height, engine::Color4B fill = kClear) {
        addFrame(name, engine::Image(width, height, fill));
    }
    static void addFrame(const std::string& name, engine::Image image) {
        frames().addSpriteFrame(
            engine::SpriteFrame::createWithTexture(engine::Texture::createFromImage(image)), name);
    }
    // Clear frames for these items of a type, sized per type so that sizes tell them apart.
    static void addPartFrames(int type, const std::vector<int>& items) {
        for (int item : items) addFrame(ResourceChannelUtil::getItemChannel(type, item), 10 + type, 6 + type);
    }
    static void addSkinFrame(int type, int item, int width, int height, engine::Color4B fill = kClear) {
        addFrame(ResourceChannelUtil::getItemAttachedSkinChannel(type, item), width, height, fill);
    }
    // Item 0 of every drawn type, so a default body finds every frame.
    static void addDefaultFrames() {
        for (int type = 1; type < CharacterBodyInfo::kPartCnt; ++type) addPartFrames(type, {0});
    }

    // Puts a record into a slot as a saved character would be.
    static void storeRecord(int slot, const CharacterBodyInfo& info) {
        CharacterSaveData& data = *slots().getSaveData(slot);
        data.isHave = slot > 0;
        data.bodyInfo = info;
        data.save();
    }

    static engine::Sprite* sprite(CharacterBody& body, int type) { return body.getPartData(type)->partSpr; }
    static engine::Sprite* skinLayer(const engine::Node* owner) {
        return static_cast<engine::Sprite*>(owner->getChildByTag(CharacterBody::kSkinLayerTag));
    }
    static int skinLayerCount(const engine::Node* owner) {
        int count = 0;
        for (const auto& child : owner->getChildren())
            count += child->getTag() == CharacterBody::kSkinLayerTag;
        return count;
    }
    static bool shows(const engine::Sprite* sprite, const std::string& frameName) {
        return sprite != nullptr && sprite->getSpriteFrame() != nullptr &&
               sprite->getSpriteFrame() == frames().getSpriteFrameByName(frameName).get();
    }

    engine::Harness harness;
};
