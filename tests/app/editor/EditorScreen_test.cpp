// The editor screen through real touches: its pieces, the grid, the tap rules, badges and the save question.
#include <algorithm>
#include <vector>

#include "EditorFixture.h"
#include "gtest/gtest.h"

namespace {

TEST_F(EditorTest, openingOnANewCharacterShowsTheScreenWithItsPiecesWhereTheyBelong) {
    openNew();
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(slots().getHaveDataCnt(), 1);
    EXPECT_EQ(body()->getSaveNum(), 1);
    EXPECT_EQ(editor()->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(editor()->getEditCharacter()->getPosition(), engine::Vec2(621, 1004));
    EXPECT_EQ(board()->getPosition(), engine::Vec2(621, 264.5f));
    EXPECT_EQ(editor()->getSaveBtn()->getPosition(), engine::Vec2(1154, 1876));
    EXPECT_TRUE(harness->saveScreenshot("/tmp/editor-open.png"));
}

}  // namespace
