// The window: its title and size, the first frame, stretching with the window,
// and quitting.
#include <gtest/gtest.h>

#include <cstdlib>

#include "BoardLayout.h"
#include "GameSession.h"

namespace quorvane::e2e {
namespace {

// The status line draws a few hundred white pixels.
constexpr int someText = 150;
constexpr int boxTolerance = 2;

std::vector<std::string> boxDifferences(const Picture& picture) {
    const PixelBox want = boardBox({picture.width(), picture.height()});
    const PixelBox got = drawnBoardBox(picture);
    std::vector<std::string> differences;
    const auto compare = [&](const char* side, int wanted, int drawn) {
        if (std::abs(wanted - drawn) > boxTolerance) {
            differences.push_back(std::string("the board's ") + side + " edge is at pixel " + std::to_string(drawn) +
                                  ", expected " + std::to_string(wanted));
        }
    };
    compare("left", want.left, got.left);
    compare("right", want.right, got.right);
    compare("top", want.top, got.top);
    compare("bottom", want.bottom, got.bottom);
    return differences;
}

// The board with its extent, and white text under it.
PictureCheck wholeFrame(const ExpectedPicture& expected) {
    return [expected](const Picture& picture) {
        auto differences = expected.differencesFrom(picture);
        const auto box = boxDifferences(picture);
        differences.insert(differences.end(), box.begin(), box.end());
        const int text = whitePixelsIn(statusLine(picture));
        if (text < someText) {
            differences.push_back("the status line has " + std::to_string(text) + " white pixels");
        }
        return differences;
    };
}

using WindowTest = GameSession;

TEST_F(WindowTest, OpensA600By600WindowWithTheEmptyBoardTheCursorAndTheStatusLine) {
    EXPECT_EQ(window().title(), "Quorvane 8*8");
    EXPECT_TRUE(window().waitForSize({600, 600})) << "the window is " << window().size().width << " by "
                                                  << window().size().height;
    EXPECT_TRUE(showsEventually(wholeFrame(ExpectedPicture{}), "64 gray hexagons, the cursor on (4,4) and text"));
}

TEST_F(WindowTest, ThePictureStretchesWithTheWindow) {
    ASSERT_TRUE(window().waitForSize({600, 600}));
    ExpectedPicture picture;
    Picture square{0, 0, {}};
    ASSERT_TRUE(showsEventually(wholeFrame(picture), "the first frame", &square));

    window().resize({800, 400});
    Picture wide{0, 0, {}};
    ASSERT_TRUE(showsEventually(wholeFrame(picture), "the board drawn into 800 by 400 pixels", &wide));

    // The board spans the same share of the window on both axes: in pixels
    // 4/3 as wide and 2/3 as high as in the square window.
    const PixelBox before = drawnBoardBox(square);
    const PixelBox after = drawnBoardBox(wide);
    EXPECT_NEAR((after.right - after.left) * 3.0 / 4.0, before.right - before.left, boxTolerance);
    EXPECT_NEAR((after.bottom - after.top) * 3.0 / 2.0, before.bottom - before.top, boxTolerance);

    // The game goes on in the stretched window.
    tap("Left");
    picture.moveCursor({4, 3});
    EXPECT_TRUE(shows(picture));
}

TEST_F(WindowTest, QEndsTheProgramWithExitStatus0) {
    ASSERT_TRUE(shows(ExpectedPicture{}));
    tap("q");
    EXPECT_TRUE(endsWithStatus0());
}

class WindowWithArgumentsTest : public GameSession {
protected:
    void SetUp() override { launch({"--not-an-option", "extra", "-"}); }
};

TEST_F(WindowWithArgumentsTest, ArgumentsThatGlutDoesNotKnowChangeNothing) {
    EXPECT_TRUE(window().waitForSize({600, 600}));
    EXPECT_TRUE(showsEventually(wholeFrame(ExpectedPicture{}), "the first frame"));
    tap("space");
    ExpectedPicture picture;
    picture.move({4, 4}, red);
    EXPECT_TRUE(shows(picture));
}

}  // namespace
}  // namespace quorvane::e2e
