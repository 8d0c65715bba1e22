// Character bodies: the sprite stack built from a slot, clothes covering each other, item and record
// changes, extra accessories, and what each change writes to the bound slot.
#include "character/CharacterBody.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/character/BodyFixture.h"
#include "catalogue/CharacterStatic.h"
#include "catalogue/ItemTypes.h"

namespace {

using engine::RefPtr;
using engine::Sprite;
using Items = std::vector<int32_t>;

// Builds a record through the same edit methods that the bodies' records use. Types not listed
// keep the item of a default record, and extras are appended in the order given, repeats included.
CharacterBodyInfo recordWith(std::initializer_list<std::pair<int, int>> parts, const Items& extras = {},
                             const Items& corsaly = {}) {
    CharacterBodyInfo info;
    for (const auto& [type, item] : parts) info.changeCateType(type, item);
    for (int item : extras) info.addAccessory(PART_ACCESSORY, item);
    for (int item : corsaly) info.addAccessory(PART_ACCESSORY_CORSALY, item);
    return info;
}

// Keys of one slot: "_ishave", "_namestr", 20 parts, hair colour, 3 custom colour bytes, 2 counts,
// and one per extra accessory.
uint64_t slotKeyCount(const CharacterBodyInfo& info) {
    // A save writes every key of the slot, so the number of writes depends only on how many extras
    // the record holds. With no extras it is 2 + 20 + 1 + 3 + 2 = 28.
    return 2 + 20 + 1 + 3 + 2 + info.additionalAccessoryVec.size() +
           info.additionalCorsalyAccessoryVec.size();
}

// A sprite without a frame gives an empty name instead of being skipped, so the result has one
// entry per sprite and a missing picture shows up in the comparison.
std::vector<std::string> frameNames(const std::vector<Sprite*>& sprites) {
    std::vector<std::string> names;
    for (const Sprite* s : sprites)
        names.push_back(s->getSpriteFrame() ? s->getSpriteFrame()->getName() : "");
    return names;
}

TEST_F(BodyTest, aBodyStacksOneSpritePerDrawnPartWithSkinLayersAndExtrasFromItsSlot) {
    addDefaultFrames();
    addPartFrames(PART_HAIR, {80});
    addSkinFrame(PART_HAIR, 80, 30, 20);
    addPartFrames(PART_COAT, {1});
    addSkinFrame(PART_COAT, 1, 16, 16);
    addPartFrames(PART_ACCESSORY, {7, 54});
    addSkinFrame(PART_ACCESSORY, 54, 21, 17);
    addPartFrames(PART_ACCESSORY_CORSALY, {5});
    addSkinFrame(PART_ACCESSORY_CORSALY, 5, 27, 23);
    // Item 7 is worn both as the main accessory and as an extra, which is allowed. The extras are
    // given as 54 before 7, so a body that sorted them would fail the order check below.
    const CharacterBodyInfo record =
        recordWith({{PART_HAIR, 80}, {PART_COAT, 1}, {PART_ACCESSORY, 7}}, {54, 7}, {5});
    storeRecord(3, record);

    RefPtr<CharacterBody> body = CharacterBody::create(3);
    EXPECT_EQ(body->getSaveNum(), 3);
    EXPECT_EQ(body->getBodyInfo(), record);
    // Skin colour is type 0 and has an entry but no sprite of its own, which is why the loop below
    // starts at 1. Type 20 is one past the last, and asking for it gives null.
    EXPECT_EQ(body->getPartData(PART_SKINCOLOR)->partSpr, nullptr);
    EXPECT_EQ(body->getPartData(20), nullptr);
    for (int type = 1; type < 20; ++type) {
        SCOPED_TRACE(type);
        const PartData& part = *body->getPartVec()[static_cast<size_t>(type)];
        ASSERT_NE(part.partSpr, nullptr);
        EXPECT_EQ(part.partType, type);
        EXPECT_EQ(part.num, record.itemNumVec[static_cast<size_t>(type)]);
        EXPECT_TRUE(shows(part.partSpr, ResourceChannelUtil::getItemChannel(type, part.num)));
        EXPECT_EQ(part.partSpr->getParent(), body.get());
        EXPECT_EQ(part.partSpr->getPosition(), CharacterStatic::getPartShowPos(type));
        EXPECT_EQ(part.partSpr->getAnchorPoint(), CharacterStatic::getPartShowAnchor(type));
        EXPECT_EQ(part.partSpr->getLocalZOrder(), CharacterStatic::getPartShowZ(type));
        EXPECT_EQ(part.partSpr->getScaleX(), 2.0f);
        EXPECT_EQ(part.partSpr->getScaleY(), 2.0f);
        // Of the main items worn here, only hair 80 and coat 1 were given skin pictures; the
        // others, the main accessory 7 among them, must have neither the flag nor a layer.
        const bool layered = type == PART_HAIR || type == PART_COAT;
        EXPECT_EQ(part.isHaveAttachedSkinSpr, layered);
        EXPECT_EQ(skinLayerCount(part.partSpr), layered ? 1 : 0);
    }

    // A skin layer sits behind its part image, in the middle of the part's frame.
    const Sprite* hair = sprite(*body, PART_HAIR);
    const Sprite* hairLayer = skinLayer(hair);
    EXPECT_TRUE(shows(hairLayer, "hair_80_skin.png"));
    EXPECT_EQ(hairLayer->getLocalZOrder(), -1);
    EXPECT_EQ(hairLayer->getPosition(),
              engine::Vec2(hair->getContentSize().width / 2, hair->getContentSize().height / 2));

    // Extras follow the list order, placed like the main item of their type and drawn over it.
    const std::vector<Sprite*> extras = body->getAdditionalAccessorySprVec();
    EXPECT_EQ(frameNames(extras), (std::vector<std::string>{"accessory_54.png", "accessory_7.png"}));
    const Sprite* mainAccessory = sprite(*body, PART_ACCESSORY);
    for (const Sprite* extra : extras) {
        EXPECT_EQ(extra->getParent(), body.get());
        EXPECT_EQ(extra->getLocalZOrder(), 28);
        EXPECT_EQ(extra->getPosition(), mainAccessory->getPosition());
        EXPECT_EQ(extra->getScaleX(), 2.0f);
        // Main item and extras share depth 28, so the arrival order decides between them: an extra
        // has to arrive later to be drawn on top.
        EXPECT_GT(extra->getArrivalOrder(), mainAccessory->getArrivalOrder());
    }
    EXPECT_TRUE(shows(skinLayer(extras[0]), "accessory_54_skin.png"));
    // The fixture makes an accessory picture 10 + 11 = 21 wide and 6 + 11 = 17 high, so its middle
    // is at (10.5, 8.5).
    EXPECT_EQ(skinLayer(extras[0])->getPosition(), engine::Vec2(10.5f, 8.5f));
    EXPECT_EQ(skinLayer(extras[1]), nullptr);
    const std::vector<Sprite*> corsaly = body->getAdditionalCORSALYAccessorySprVec();
    EXPECT_EQ(frameNames(corsaly), (std::vector<std::string>{"accessory_corsaly_5.png"}));
    EXPECT_EQ(corsaly[0]->getLocalZOrder(), 26);
    EXPECT_TRUE(shows(skinLayer(corsaly[0]), "accessory_corsaly_5_skin.png"));
    // There are 19 drawn types, 1 to 19, plus two extras of one kind and one of the other. Skin
    // layers hang under their part sprites and so do not count as children of the body.
    EXPECT_EQ(body->getChildrenCount(), 19u + 3u);
}

// Which sprites are expected to be visible. One flag serves all the separate clothes (top, bottom,
// coat and animal clothes), because they are shown or hidden together.
struct Covering {
    bool wholeBody, noble, christmas, separates;
};

void expectCovering(CharacterBody& body, Covering expected) {
    EXPECT_EQ(body.getPartData(PART_WHOLEBODYCLOTHES)->partSpr->isVisible(), expected.wholeBody);
    EXPECT_EQ(body.getPartData(PART_NOBLE)->partSpr->isVisible(), expected.noble);
    EXPECT_EQ(body.getPartData(PART_CHRISTMASCLOTHES)->partSpr->isVisible(), expected.christmas);
    for (int type : {PART_TOPCLOTHES, PART_BOTCLOTHES, PART_COAT, PART_ANIMALCLOTHES}) {
        EXPECT_EQ(body.getPartData(type)->partSpr->isVisible(), expected.separates) << type;
    }
    // These parts must stay visible whatever is worn over the clothes, so they are checked in
    // every case and not only in one.
    for (int type : {PART_HAIR, PART_SHOES, PART_WING, PART_BAG, PART_ACCESSORY, PART_BODY, PART_HEAD}) {
        EXPECT_TRUE(body.getPartData(type)->partSpr->isVisible()) << type;
    }
}

TEST_F(BodyTest, christmasCoversNobleCoversWholeBodyAndAnyOfThemHidesTheSeparateClothes) {
    struct Case {
        int wholeBody, noble, christmas;
        Covering expected;
    };
    const Case cases[] = {
        {0, 0, 0, {false, false, false, true}}, {3, 0, 0, {true, false, false, false}},
        {0, 2, 0, {false, true, false, false}}, {3, 2, 0, {false, true, false, false}},
        {0, 0, 1, {false, false, true, false}}, {3, 0, 1, {false, false, true, false}},
        {3, 2, 1, {false, false, true, false}},
    };
    // Only item 0 of each type gets a picture. Items such as 3 or 4 have none here, which does not
    // matter because this test looks at visibility alone.
    addDefaultFrames();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.wholeBody << " " << c.noble << " " << c.christmas);
        storeRecord(1, recordWith({{PART_TOPCLOTHES, 4},
                                   {PART_COAT, 3},
                                   {PART_WHOLEBODYCLOTHES, c.wholeBody},
                                   {PART_NOBLE, c.noble},
                                   {PART_CHRISTMASCLOTHES, c.christmas}}));
        RefPtr<CharacterBody> built = CharacterBody::create(1);
        expectCovering(*built, c.expected);

        // The same outfit is reached a second way, by changing a default body item by item.
        // Building and changing must apply the same covering rule, or a character would look
        // different after it is loaded again.
        RefPtr<CharacterBody> changed = CharacterBody::create(0);
        changed->changeBody(PART_WHOLEBODYCLOTHES, c.wholeBody, false);
        changed->changeBody(PART_NOBLE, c.noble, false);
        changed->changeBody(PART_CHRISTMASCLOTHES, c.christmas, false);
        expectCovering(*changed, c.expected);
    }
}

TEST_F(BodyTest, takingOffTheCoveringClothesShowsWhatTheyCovered) {
    // Each step works on the body left by the one before, so the order of the table matters. In
    // the fifth step the noble clothes come off while the Christmas clothes still cover them, and
    // nothing visible changes. The sixth step then uncovers whole-body item 3, which was kept in
    // the record all along, and not the noble clothes.
    struct Step {
        int type, item;
        Covering expected;
    };
    const Step steps[] = {
        {PART_CHRISTMASCLOTHES, 1, {false, false, true, false}},
        {PART_CHRISTMASCLOTHES, 0, {true, false, false, false}},
        {PART_NOBLE, 2, {false, true, false, false}},
        {PART_CHRISTMASCLOTHES, 4, {false, false, true, false}},
        {PART_NOBLE, 0, {false, false, true, false}},
        {PART_CHRISTMASCLOTHES, 0, {true, false, false, false}},
        {PART_WHOLEBODYCLOTHES, 0, {false, false, false, true}},
    };
    addDefaultFrames();
    storeRecord(1, recordWith({{PART_WHOLEBODYCLOTHES, 3}}));
    RefPtr<CharacterBody> body = CharacterBody::create(1);
    expectCovering(*body, {true, false, false, false});
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << step.type << " -> " << step.item);
        body->changeBody(step.type, step.item, false);
        expectCovering(*body, step.expected);
    }
}

TEST_F(BodyTest, choosingTheItemAlreadyWornChangesAndWritesNothing) {
    addDefaultFrames();
    addPartFrames(PART_HAIR, {80});
    addSkinFrame(PART_HAIR, 80, 10, 10);
    storeRecord(1, recordWith({{PART_HAIR, 80}, {PART_SKINCOLOR, 4}, {PART_WHOLEBODYCLOTHES, 2}}));
    RefPtr<CharacterBody> body = CharacterBody::create(1);
    // The layer and frame pointers are kept to compare identity later: a layer removed and built
    // again would look the same but be another object.
    const Sprite* hairLayer = skinLayer(sprite(*body, PART_HAIR));
    const engine::SpriteFrame* hairFrame = sprite(*body, PART_HAIR)->getSpriteFrame();
    // Taken after the body is built, so the comparison covers the changes alone.
    const uint64_t writes = store().writeCount();
    // The list mixes a part with a skin layer, the skin colour without a sprite, a covering piece
    // and two parts still at their default item 0. The save flag is set for all of them, so an
    // unchanged item must be noticed before the save.
    for (const auto& [type, item] : std::vector<std::pair<int, int>>{{PART_HAIR, 80},
                                                                     {PART_SKINCOLOR, 4},
                                                                     {PART_WHOLEBODYCLOTHES, 2},
                                                                     {PART_EYE, 0},
                                                                     {PART_HEAD, 0}}) {
        body->changeBody(type, item, true);
    }
    EXPECT_EQ(store().writeCount(), writes);
    EXPECT_EQ(skinLayer(sprite(*body, PART_HAIR)), hairLayer);
    EXPECT_EQ(sprite(*body, PART_HAIR)->getSpriteFrame(), hairFrame);
}

TEST_F(BodyTest, eachChangeWritesTheWholeBoundSlotWithTheSaveFlagAndNothingWithout) {
    // Each change takes the save flag as an argument, so the same edit can be run once without
    // saving and once with it.
    struct Case {
        const char* what;
        std::function<void(CharacterBody&, bool)> change;
        // The record the slot holds after the change with the save flag.
        CharacterBodyInfo saved;
    };
    // The start record wears one extra so that the remove and clean cases have something to take
    // away.
    const CharacterBodyInfo start = recordWith({{PART_HAIR, 2}}, {3});
    // Applies an edit to a copy of the start record, without any body involved. The expected
    // result therefore does not depend on the code under test for bodies.
    auto modified = [&start](const std::function<void(CharacterBodyInfo&)>& edit) {
        CharacterBodyInfo info = start;
        edit(info);
        return info;
    };
    // This record has three extras instead of one, so replacing the whole record also changes the
    // number of keys to be written.
    const CharacterBodyInfo other = recordWith({{PART_EYE, 9}, {PART_SKINCOLOR, 2}}, {4, 5}, {6});
    const Case cases[] = {
        {"part", [](CharacterBody& b, bool s) { b.changeBody(PART_SHOES, 5, s); },
         modified([](CharacterBodyInfo& i) { i.changeCateType(PART_SHOES, 5); })},
        {"skin colour", [](CharacterBody& b, bool s) { b.changeBody(PART_SKINCOLOR, 7, s); },
         modified([](CharacterBodyInfo& i) { i.changeCateType(PART_SKINCOLOR, 7); })},
        {"record", [&other](CharacterBody& b, bool s) { b.changeBodyInfo(other, s); }, other},
        {"add extra",
         [](CharacterBody& b, bool s) { b.addAdditionalAccessory(PART_ACCESSORY_CORSALY, 8, s); },
         modified([](CharacterBodyInfo& i) { i.addAccessory(PART_ACCESSORY_CORSALY, 8); })},
        {"remove extra", [](CharacterBody& b, bool s) { b.removeAdditionalAccessory(PART_ACCESSORY, 3, s); },
         modified([](CharacterBodyInfo& i) { i.deleteAccessry(PART_ACCESSORY, 3); })},
        {"clean extras", [](CharacterBody& b, bool s) { b.cleanAdditionalAccessory(PART_ACCESSORY, s); },
         modified([](CharacterBodyInfo& i) { i.cleanAccessory(PART_ACCESSORY); })},
        {"hair colour", [](CharacterBody& b, bool s) { b.changeHairColor(9, s); },
         modified([](CharacterBodyInfo& i) { i.hairColor = 9; })},
        {"custom colour",
         [](CharacterBody& b, bool s) {
             b.changeCustomHairColor({1, 2, 3}, s);
         },
         modified([](CharacterBodyInfo& i) {
             i.customColor = {1, 2, 3};
         })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        slots().init();
        // The case before has saved into slot 2, so it is put back to the start record each time.
        // Slot 3 holds the same record and serves as the control for writes that go to the wrong
        // slot.
        storeRecord(2, start);
        storeRecord(3, start);

        RefPtr<CharacterBody> unsaved = CharacterBody::create(2);
        uint64_t writes = store().writeCount();
        c.change(*unsaved, false);
        EXPECT_EQ(store().writeCount(), writes);
        EXPECT_EQ(unsaved->getBodyInfo(), c.saved);
        // Without the flag the body and its slot drift apart: the body holds the new record while
        // the slot keeps the old one, in memory as well as in the store.
        EXPECT_EQ(slots().getSaveData(2)->bodyInfo, start);

        // Slot 2 still holds the start record because the first body wrote nothing, so the second
        // body begins from the same state.
        RefPtr<CharacterBody> saved = CharacterBody::create(2);
        writes = store().writeCount();
        c.change(*saved, true);
        // The expected number follows the record after the change. The start record has one extra
        // and costs 29 writes, so a hair colour change makes 29, adding an extra 30, removing it
        // 28, and the record with three extras 31.
        EXPECT_EQ(store().writeCount() - writes, slotKeyCount(c.saved));
        EXPECT_EQ(saved->getBodyInfo(), c.saved);
        // What was written is what a restart reads; the other slots are untouched.
        engine::SettingsStore::closeShared();
        // With the store closed and the slots loaded anew, the values come from what was really
        // stored and not from objects still in memory.
        slots().init();
        EXPECT_EQ(slots().getSaveData(2)->bodyInfo, c.saved);
        EXPECT_TRUE(slots().getSaveData(2)->isHave);
        EXPECT_EQ(slots().getSaveData(3)->bodyInfo, start);
    }
}

TEST_F(BodyTest, hairColourChangesWriteOnlyTheColourIntoTheSlot) {
    RefPtr<CharacterBody> body = CharacterBody::create(0);
    body->changeBody(PART_HAIR, 5, false);
    body->changeHairColor(3, true);
    body->changeCustomHairColor({9, 8, 7}, true);
    // Slot 0 was never stored in this test, so the expected record is a default one with just the
    // two colours set. Hair 5 was chosen without the save flag and must not slip into the slot
    // along with a later colour save, even though the body itself still wears it.
    CharacterBodyInfo expected;
    expected.hairColor = 3;
    expected.customColor = {9, 8, 7};
    EXPECT_EQ(slots().getSaveData(0)->bodyInfo, expected);
    EXPECT_EQ(body->getBodyInfo().itemNumVec[PART_HAIR], 5);
}

TEST_F(BodyTest, switchingAnItemKeepsTheSpriteAndReplacesItsSkinLayer) {
    addDefaultFrames();
    addPartFrames(PART_HAIR, {2, 80});
    // Hair 81 gets 30 by 20 pixels, unlike hair 80 with its size per type. Its layer belongs at
    // (15, 10), so a layer left at the old middle would be noticed.
    addFrame(ResourceChannelUtil::getItemChannel(PART_HAIR, 81), 30, 20);
    addSkinFrame(PART_HAIR, 80, 10, 10);
    addSkinFrame(PART_HAIR, 81, 10, 10);
    RefPtr<CharacterBody> body = CharacterBody::create(0);
    Sprite* const hair = sprite(*body, PART_HAIR);
    // Removing the sprite and adding it again would give it a new arrival order and could change
    // how it is drawn against others at the same depth. An unchanged value shows that it stayed in
    // place.
    const uint64_t arrival = hair->getArrivalOrder();

    struct Step {
        int item;
        const char* layer;  // null: no layer
    };
    // The steps cover each kind of transition: none to layer, layer to another layer, layer to
    // none, and none to layer again.
    const Step steps[] = {
        {80, "hair_80_skin.png"}, {81, "hair_81_skin.png"}, {2, nullptr}, {81, "hair_81_skin.png"}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.item);
        body->changeBody(PART_HAIR, step.item, false);
        EXPECT_EQ(sprite(*body, PART_HAIR), hair);
        EXPECT_EQ(hair->getParent(), body.get());
        EXPECT_EQ(hair->getArrivalOrder(), arrival);
        EXPECT_EQ(hair->getLocalZOrder(), 23);
        EXPECT_TRUE(shows(hair, ResourceChannelUtil::getItemChannel(PART_HAIR, step.item)));
        EXPECT_EQ(body->getPartData(PART_HAIR)->isHaveAttachedSkinSpr, step.layer != nullptr);
        // Counting the children with the layer tag catches an old layer left beside the new one,
        // which looking up a single child by tag could miss.
        EXPECT_EQ(skinLayerCount(hair), step.layer ? 1 : 0);
        if (step.layer) {
            EXPECT_TRUE(shows(skinLayer(hair), step.layer));
            // At the middle of the picture now shown, whose size changed from 80 to 81.
            const engine::Size size = hair->getContentSize();
            EXPECT_EQ(skinLayer(hair)->getPosition(), engine::Vec2(size.width * 0.5f, size.height * 0.5f));
        }
    }
}

TEST_F(BodyTest, anItemWithoutAPictureShowsNothingRatherThanThePreviousItem) {
    addDefaultFrames();
    RefPtr<CharacterBody> body = CharacterBody::create(0);
    body->changeBody(PART_EYE, 150, false);
    // The sprite stays but its frame is cleared, while the record keeps item 150. Keeping the old
    // frame would show an eye that the record no longer names.
    EXPECT_EQ(sprite(*body, PART_EYE)->getSpriteFrame(), nullptr);
    EXPECT_EQ(body->getBodyInfo().itemNumVec[PART_EYE], 150);
    body->changeBody(PART_EYE, 0, false);
    EXPECT_TRUE(shows(sprite(*body, PART_EYE), "eye_0.png"));
}

TEST_F(BodyTest, showingARecordShowsExactlyItsPartsAndExtraAccessories) {
    addDefaultFrames();
    addPartFrames(PART_HAIR, {80});
    addSkinFrame(PART_HAIR, 80, 10, 10);
    addPartFrames(PART_ACCESSORY, {3, 7, 54});
    addSkinFrame(PART_ACCESSORY, 54, 10, 10);
    addPartFrames(PART_ACCESSORY_CORSALY, {5});
    addPartFrames(PART_NOBLE, {4});
    storeRecord(1, recordWith({{PART_HAIR, 80}}, {3, 54}, {5}));
    RefPtr<CharacterBody> body = CharacterBody::create(1);
    // These references keep the old sprites alive after the body lets go of them, so their parent
    // can still be asked for below.
    std::vector<RefPtr<Sprite>> oldExtras;
    for (Sprite* s : body->getAdditionalAccessorySprVec()) oldExtras.emplace_back(s);
    for (Sprite* s : body->getAdditionalCORSALYAccessorySprVec()) oldExtras.emplace_back(s);

    // Item 54 is in both the old and the new list, and item 7 comes twice in the new one. The old
    // sprite of 54 must go all the same, and each entry of the new list gets its own sprite.
    const CharacterBodyInfo next = recordWith({{PART_NOBLE, 4}, {PART_SKINCOLOR, 5}}, {7, 54, 7});
    body->changeBodyInfo(next, false);
    EXPECT_EQ(body->getBodyInfo(), next);
    for (const RefPtr<Sprite>& old : oldExtras) EXPECT_EQ(old->getParent(), nullptr);
    EXPECT_EQ(frameNames(body->getAdditionalAccessorySprVec()),
              (std::vector<std::string>{"accessory_7.png", "accessory_54.png", "accessory_7.png"}));
    EXPECT_TRUE(body->getAdditionalCORSALYAccessorySprVec().empty());
    // Counting by depth finds sprites still attached to the body but missing from its list. One
    // main accessory and three extras make 4.
    int onAccessoryDepth = 0;
    for (const auto& child : body->getChildren()) onAccessoryDepth += child->getLocalZOrder() == 28;
    EXPECT_EQ(onAccessoryDepth, 1 + 3);
    EXPECT_EQ(body->getChildrenCount(), 19u + 3u);
    // Parts follow the record too: the hair lost its layer, the noble clothes cover the rest.
    EXPECT_TRUE(shows(sprite(*body, PART_HAIR), "hair_0.png"));
    EXPECT_EQ(skinLayerCount(sprite(*body, PART_HAIR)), 0);
    expectCovering(*body, {false, true, false, false});
    // Entry 1 is item 54, the extra that has a skin layer. Its tint has to come from skin colour 5
    // of the new record, so the colour must also reach the extras made by this change.
    EXPECT_EQ(skinLayer(body->getAdditionalAccessorySprVec()[1])->getColor(),
              CharacterStatic::getSkinColor(5));

    // A body showing the record looks like one built from it.
    storeRecord(2, next);
    RefPtr<CharacterBody> built = CharacterBody::create(2);
    // Comparing the whole node trees catches differences that the single checks above do not name.
    // Changing a body to a record and building one from it have to end in the same tree.
    EXPECT_EQ(engine::dumpNodeTree(*built), engine::dumpNodeTree(*body));
}

TEST_F(BodyTest, extraAccessoriesKeepOneSpritePerListEntry) {
    addDefaultFrames();
    addPartFrames(PART_ACCESSORY, {5, 7, 9, 54});
    addSkinFrame(PART_ACCESSORY, 54, 10, 10);
    addPartFrames(PART_ACCESSORY_CORSALY, {2});
    // The number 11 in the cases is the type of PART_ACCESSORY. Only that type and
    // PART_ACCESSORY_CORSALY can hold extras; calls with another type leave the list as it is.
    struct Case {
        const char* what;
        Items start;
        std::function<void(CharacterBody&)> change;
        Items list;
    };
    const Case cases[] = {
        {"add appends, duplicates too",
         {5},
         [](CharacterBody& b) { b.addAdditionalAccessory(11, 5, false); },
         {5, 5}},
        {"remove takes the item out",
         {5, 7, 9},
         [](CharacterBody& b) { b.removeAdditionalAccessory(11, 7, false); },
         {5, 9}},
        {"remove takes every copy",
         {5, 7, 5},
         [](CharacterBody& b) { b.removeAdditionalAccessory(11, 5, false); },
         {7}},
        {"remove of an item not worn",
         {5, 7},
         [](CharacterBody& b) { b.removeAdditionalAccessory(11, 9, false); },
         {5, 7}},
        {"clean empties the list",
         {5, 7},
         [](CharacterBody& b) { b.cleanAdditionalAccessory(11, false); },
         {}},
        {"other types are ignored",
         {5},
         [](CharacterBody& b) {
             b.addAdditionalAccessory(PART_EYE, 3, false);
             b.removeAdditionalAccessory(PART_BAG, 5, false);
             b.cleanAdditionalAccessory(PART_WING, false);
         },
         {5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The main accessory 9 and one extra of the other type are worn in every case as
        // bystanders. In the case that removes item 9 from the extras 5 and 7, the main item has
        // the same number and must not be taken off.
        storeRecord(1, recordWith({{PART_ACCESSORY, 9}}, c.start, {2}));
        RefPtr<CharacterBody> body = CharacterBody::create(1);
        c.change(*body);
        EXPECT_EQ(body->getBodyInfo().additionalAccessoryVec, c.list);
        // The count is a field of its own beside the list and is one of the values saved with the
        // slot, so it must follow every change of the list.
        EXPECT_EQ(body->getBodyInfo().additionalAccessoryCnt, static_cast<int>(c.list.size()));
        std::vector<std::string> expected;
        for (int item : c.list) expected.push_back(ResourceChannelUtil::getItemChannel(11, item));
        EXPECT_EQ(frameNames(body->getAdditionalAccessorySprVec()), expected);
        // The last 1 is the extra of the other type. Adding a second 5 to the list {5} gives 19 +
        // 2 + 1 = 22 children.
        EXPECT_EQ(body->getChildrenCount(), 19u + c.list.size() + 1u);
        // The main item and the other type's extras stay.
        EXPECT_TRUE(shows(sprite(*body, PART_ACCESSORY), "accessory_9.png"));
        EXPECT_EQ(body->getBodyInfo().itemNumVec[PART_ACCESSORY], 9);
        EXPECT_EQ(frameNames(body->getAdditionalCORSALYAccessorySprVec()),
                  (std::vector<std::string>{"accessory_corsaly_2.png"}));
    }
}

TEST_F(BodyTest, removingAnExtraNotWornWritesNothingEvenWithTheSaveFlag) {
    storeRecord(1, recordWith({}, {5}));
    RefPtr<CharacterBody> body = CharacterBody::create(1);
    const uint64_t writes = store().writeCount();
    // Item 6 is not worn at all, while item 5 is worn, but as an extra of the other type. Type and
    // number must both match before anything is removed or saved.
    body->removeAdditionalAccessory(PART_ACCESSORY, 6, true);
    body->removeAdditionalAccessory(PART_ACCESSORY_CORSALY, 5, true);
    EXPECT_EQ(store().writeCount(), writes);
    // No picture was cached for item 5, yet it still has a sprite: the sprites follow the list,
    // not the pictures available.
    EXPECT_EQ(body->getAdditionalAccessorySprVec().size(), 1u);
}

TEST_F(BodyTest, aRecordSetWithoutRedrawingCanStillLoseItsExtras) {
    RefPtr<CharacterBody> body = CharacterBody::create(0);
    // Setting the record this way updates the data only, so the list has two extras while there
    // are no sprites for them. Removal has to cope with a sprite list shorter than the item list.
    body->setBodyInfo(recordWith({}, {4, 6}));
    EXPECT_TRUE(body->getAdditionalAccessorySprVec().empty());
    body->removeAdditionalAccessory(PART_ACCESSORY, 6, false);
    EXPECT_EQ(body->getBodyInfo().additionalAccessoryVec, Items{4});
    body->renewAllPartData();
    // The record passed in is the one the body already holds, and the missing sprite must be made
    // all the same. Only item 4 is left in the list, so exactly one sprite is expected.
    body->changeBodyInfo(body->getBodyInfo(), false);
    EXPECT_EQ(body->getAdditionalAccessorySprVec().size(), 1u);
}

TEST_F(BodyTest, aBodyOnASlotThatDoesNotExistShowsADefaultCharacterAndWritesNothing) {
    // Slot 1 gets a different hair so that a body wrongly falling back to an existing slot would
    // not compare equal to a default record.
    storeRecord(1, recordWith({{PART_HAIR, 3}}));
    RefPtr<CharacterBody> body = CharacterBody::create(101);
    EXPECT_EQ(body->getBodyInfo(), CharacterBodyInfo());
    const uint64_t writes = store().writeCount();
    // With no slot to write to, the save flag has no effect, but the change still applies to the
    // body itself.
    body->changeBody(PART_HAIR, 4, true);
    body->changeHairColor(2, true);
    EXPECT_EQ(store().writeCount(), writes);
    EXPECT_EQ(body->getBodyInfo().itemNumVec[PART_HAIR], 4);
}

TEST_F(BodyTest, partsAndExtraSpritesCanBeSetBackButOnlyInTheShapeTheBodyDraws) {
    addDefaultFrames();
    addPartFrames(PART_ACCESSORY, {4, 6});
    storeRecord(1, recordWith({}, {4, 6}));
    RefPtr<CharacterBody> body = CharacterBody::create(1);

    // A part list read, changed and set back takes effect; the body keeps its own copies.
    std::vector<PartData*> parts = body->getPartVec();
    // This is a copy on the stack, and the pointer to it replaces only an entry of the returned
    // list. The body sees the new number once the list is set back, and it must copy the values
    // then, because the local object does not outlive the test.
    PartData changed = *parts[PART_HAIR];
    changed.num = 7;
    parts[PART_HAIR] = &changed;
    body->setPartVec(parts);
    EXPECT_EQ(body->getPartData(PART_HAIR)->num, 7);
    EXPECT_NE(body->getPartData(PART_HAIR), &changed);

    const std::vector<Sprite*> extras = body->getAdditionalAccessorySprVec();
    body->setAdditionalAccessorySprVec({extras[1], extras[0]});
    EXPECT_EQ(frameNames(body->getAdditionalAccessorySprVec()),
              (std::vector<std::string>{"accessory_6.png", "accessory_4.png"}));
    // This sprite was made for the other kind of extra, yet it is accepted. Unlike the stranger
    // below, it already hangs under the body.
    body->setAdditionalCORSALYAccessorySprVec({extras[0]});
    EXPECT_EQ(body->getAdditionalCORSALYAccessorySprVec().size(), 1u);

    // Lists the body could not draw are refused and change nothing.
    RefPtr<Sprite> stranger = Sprite::create();
    // Apart from the sprite this copy equals the accepted hair part, so the foreign sprite is the
    // only reason to refuse it.
    PartData foreign = *parts[PART_HAIR];
    foreign.partSpr = stranger.get();
    std::vector<PartData*> withForeignSprite = body->getPartVec();
    withForeignSprite[PART_HAIR] = &foreign;
    std::vector<PartData*> outOfOrder = body->getPartVec();
    // After the swap the types at positions 1 and 2 no longer match their places. Parts are looked
    // up by type as position, so such a list would hand out the wrong part.
    std::swap(outOfOrder[1], outOfOrder[2]);
    // The refused shapes are an empty list, one entry too few, a sprite from outside, two parts in
    // each other's place, and a list of the right length holding only nulls.
    const std::vector<std::vector<PartData*>> refusedParts = {
        {},
        std::vector<PartData*>(parts.begin(), parts.end() - 1),
        withForeignSprite,
        outOfOrder,
        std::vector<PartData*>(parts.size(), nullptr)};
    for (const std::vector<PartData*>& refused : refusedParts) {
        body->setPartVec(refused);
        // The number 7 comes from the list accepted earlier, so a refusal must keep the current
        // state and not fall back to the record's item. The type check at position 1 would catch
        // the swapped list.
        EXPECT_EQ(body->getPartData(PART_HAIR)->num, 7);
        EXPECT_EQ(body->getPartData(PART_HAIR)->partSpr, parts[PART_HAIR]->partSpr);
        EXPECT_EQ(body->getPartData(1)->partType, 1);
    }
    // One entry is fine and the other is foreign, and the list is refused as a whole. Keeping just
    // the good entry would leave one sprite instead of two.
    body->setAdditionalAccessorySprVec({extras[0], stranger.get()});
    body->setAdditionalCORSALYAccessorySprVec({nullptr});
    EXPECT_EQ(body->getAdditionalAccessorySprVec().size(), 2u);
    EXPECT_EQ(body->getAdditionalCORSALYAccessorySprVec().size(), 1u);
}

}  // namespace
