// A whole game played to its end from the keyboard, and what acts after it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoardLayout.h"
#include "GameSession.h"
#include "board/Cells.h"

namespace quorvane::e2e {
namespace {

class WholeGameTest : public GameSession {
protected:
    void SetUp() override {
        GameSession::SetUp();
        ASSERT_TRUE(shows(picture));
    }

    // Each player in turn, RED first, takes the next of the 50 cells: the
    // cursor is walked there from (4, 4) and Space pressed.
    void playToTheEnd() {
        Rgb player = red;
        for (const Cell target : cells()) {
            Cell cursor = picture.cursor();
            while (cursor.row != target.row) {
                tap(cursor.row > target.row ? "Up" : "Down");
                cursor.row += cursor.row > target.row ? -1 : 1;
            }
            while (cursor.column != target.column) {
                tap(cursor.column > target.column ? "Left" : "Right");
                cursor.column += cursor.column > target.column ? -1 : 1;
            }
            tap("space");
            picture.move(target, player);
            ASSERT_TRUE(shows(picture)) << "after the move on " << toText(target);
            player = player == red ? blue : red;
        }
    }

    static std::vector<std::string> grayHexagons(const Picture& shown) {
        std::vector<std::string> positions;
        for (const Cell position : bigBoard()) {
            if (near(shown.at(hexagonSampleOf(position, {shown.width(), shown.height()})), gray)) {
                positions.push_back(toText(position));
            }
        }
        return positions;
    }

    ExpectedPicture picture;
};

TEST_F(WholeGameTest, FillsTheBoardAndThenArrowsAndSpaceDoNothingButQQuits) {
    ASSERT_NO_FATAL_FAILURE(playToTheEnd());
    Picture shown{0, 0, {}};
    ASSERT_TRUE(shows(picture, &shown));
    EXPECT_EQ(grayHexagons(shown), std::vector<std::string>{});

    for (const char* key : {"Left", "Up", "space", "Right", "Down", "Down", "space"}) {
        tap(key);
    }
    // The resize reaches the game after the keys above: the stretched picture
    // is drawn after they have been handled.
    window().resize({800, 400});
    ASSERT_TRUE(shows(picture));

    tap("q");
    EXPECT_TRUE(endsWithStatus0());
}

TEST_F(WholeGameTest, RStartsANewGameAfterTheEnd) {
    ASSERT_NO_FATAL_FAILURE(playToTheEnd());
    tap("r");
    picture = ExpectedPicture{};
    ASSERT_TRUE(shows(picture));
    tap("space");
    picture.move({4, 4}, red);
    EXPECT_TRUE(shows(picture));
}

}  // namespace
}  // namespace quorvane::e2e
