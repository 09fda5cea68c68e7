// Playing from the keyboard: moves in turn, the cursor, border cells, refused
// moves, keys and mouse buttons that do nothing, and a new game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoardLayout.h"
#include "GameSession.h"

namespace quorvane::e2e {
namespace {

struct Step {
    const char* key;
    Cell cursor;  // where the cursor stands after the key
};

class PlayTest : public GameSession {
protected:
    void SetUp() override {
        GameSession::SetUp();
        ASSERT_TRUE(shows(picture));
        ASSERT_TRUE(window().waitForSize({600, 600}));
    }

    // Walks the cursor, checking the picture after each key.
    void walk(const std::vector<Step>& steps) {
        for (const auto& step : steps) {
            tap(step.key);
            picture.moveCursor(step.cursor);
            ASSERT_TRUE(shows(picture)) << "after " << step.key;
        }
    }

    void move(Cell position, Rgb playerColour, Picture* shown = nullptr) {
        tap("space");
        picture.move(position, playerColour);
        ASSERT_TRUE(shows(picture, shown)) << "after the move on " << toText(position);
    }

    Picture currentStatusLine() {
        Picture shown{0, 0, {}};
        EXPECT_TRUE(shows(picture, &shown));
        return statusLine(shown);
    }

    // Waits until the board shows `picture` and the status line differs from `before`.
    ::testing::AssertionResult showsWithNewStatusLine(const Picture& before) {
        return showsEventually(
            [&](const Picture& shown) {
                auto differences = picture.differencesFrom(shown);
                if (statusLine(shown) == before) {
                    differences.push_back("the status line has not changed");
                }
                return differences;
            },
            "the same board with a new status line");
    }

    ExpectedPicture picture;
};

TEST_F(PlayTest, SpaceTakesTheCellUnderTheCursorForEachPlayerInTurn) {
    move({4, 4}, red);
    walk({{"Right", {4, 5}}});
    move({4, 5}, blue);
    walk({{"Left", {4, 3}}});
    move({4, 3}, red);
}

TEST_F(PlayTest, KeysActWhenPressedAndNotWhenReleased) {
    window().press("Right");
    picture.moveCursor({4, 5});
    ASSERT_TRUE(shows(picture)) << "with Right held down";
    window().release("Right");
    window().press("space");
    picture.move({4, 5}, red);
    ASSERT_TRUE(shows(picture)) << "with Space held down";
    window().release("space");
    window().press("Left");
    picture.moveCursor({4, 3});
    ASSERT_TRUE(shows(picture)) << "after the releases of Right and Space, with Left held down";
    window().release("Left");
}

TEST_F(PlayTest, ArrowsMoveTheCursorOverTheBoardAndStopAtItsEdges) {
    walk({{"Up", {3, 4}}, {"Right", {3, 5}}, {"Down", {4, 5}}, {"Left", {4, 4}}});
    // To the top left corner, on to it again, and one step along the top row:
    // the partner marker goes with the cursor to the glued copies.
    walk({{"Up", {3, 4}}, {"Up", {2, 4}}, {"Up", {1, 4}}, {"Left", {1, 3}}, {"Left", {1, 2}}, {"Left", {1, 1}},
          {"Up", {1, 1}}, {"Left", {1, 1}}, {"Right", {1, 2}}, {"Left", {1, 1}}});
    // Down the first column and along the bottom row to the other corner.
    walk({{"Down", {2, 1}}, {"Down", {3, 1}}, {"Down", {4, 1}}, {"Down", {5, 1}}, {"Down", {6, 1}},
          {"Down", {7, 1}}, {"Down", {8, 1}}, {"Down", {8, 1}}, {"Left", {8, 1}}, {"Right", {8, 2}}});
    walk({{"Right", {8, 3}}, {"Right", {8, 4}}, {"Right", {8, 5}}, {"Right", {8, 6}}, {"Right", {8, 7}},
          {"Right", {8, 8}}, {"Right", {8, 8}}, {"Down", {8, 8}}, {"Up", {7, 8}}});
}

TEST_F(PlayTest, ABorderCellShowsItsPlayersColourAtBothOfItsPositions) {
    Picture shown{0, 0, {}};
    const auto shownAt = [&](Cell position) {
        return shown.at(hexagonSampleOf(position, {shown.width(), shown.height()}));
    };
    walk({{"Up", {3, 4}}, {"Up", {2, 4}}, {"Up", {1, 4}}});
    move({1, 4}, red, &shown);
    EXPECT_TRUE(near(shownAt({8, 5}), red)) << "the glued copy (8,5) shows " << toText(shownAt({8, 5}));
    walk({{"Right", {4, 5}}, {"Right", {4, 6}}, {"Right", {4, 7}}, {"Right", {4, 8}}});
    move({4, 8}, blue, &shown);
    EXPECT_TRUE(near(shownAt({5, 1}), blue)) << "the glued copy (5,1) shows " << toText(shownAt({5, 1}));
}

TEST_F(PlayTest, SpaceOnATakenCellChangesNoHexagon) {
    move({4, 4}, red);
    Picture line = currentStatusLine();
    tap("space");
    ASSERT_TRUE(showsWithNewStatusLine(line)) << "after Space on the taken (4,4)";

    // BLUE takes (1,4); RED then tries its glued copy (8,5).
    walk({{"Up", {3, 4}}, {"Up", {2, 4}}, {"Up", {1, 4}}});
    move({1, 4}, blue);
    walk({{"Down", {5, 4}}, {"Down", {6, 4}}, {"Down", {7, 4}}, {"Down", {8, 4}}, {"Right", {8, 5}}});
    line = currentStatusLine();
    tap("space");
    ASSERT_TRUE(showsWithNewStatusLine(line)) << "after Space on (8,5), the glued copy of the taken (1,4)";

    // Still RED's turn.
    walk({{"Up", {7, 5}}});
    move({7, 5}, red);
}

TEST_F(PlayTest, MouseButtonsAndOtherKeysChangeNothing) {
    move({4, 4}, red);
    const Picture line = currentStatusLine();

    for (const int button : {1, 2, 3, 4, 5}) {
        window().click(button, hexagonSampleOf({3, 3}, {600, 600}));
    }
    for (const char* key : {"x", "Return", "Escape", "Tab", "BackSpace", "F1", "Home", "Shift_L", "Control_R"}) {
        tap(key);
    }
    // Upper-case Q and R are not q and r.
    tap("q", "Shift_L");
    tap("r", "Shift_L");
    // A key that acts, handled after all of the above.
    tap("Right");
    picture.moveCursor({4, 5});
    Picture shown{0, 0, {}};
    ASSERT_TRUE(shows(picture, &shown));
    EXPECT_TRUE(statusLine(shown) == line) << "the status line changed";
}

TEST_F(PlayTest, RStartsANewGame) {
    Picture shown{0, 0, {}};
    ASSERT_TRUE(shows(picture, &shown));
    const Picture startLine = statusLine(shown);
    move({4, 4}, red);
    walk({{"Right", {4, 5}}});
    move({4, 5}, blue);
    walk({{"Up", {3, 4}}, {"Up", {2, 4}}, {"Up", {1, 4}}});
    move({1, 4}, red);
    walk({{"Left", {4, 3}}});

    tap("r");
    picture = ExpectedPicture{};
    ASSERT_TRUE(shows(picture, &shown));
    EXPECT_TRUE(statusLine(shown) == startLine) << "the status line is not that of a new game";
}

}  // namespace
}  // namespace quorvane::e2e
