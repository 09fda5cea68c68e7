/*
 * Tests the Tile and BoardState helpers: non swaps the two players, toText writes tiles, boards
 * and lists of them in one fixed form, and allTiles joins the red list and then the blue list as
 * stored.
 */
#include <gtest/gtest.h>

#include "board/BoardState.h"
#include "board/Tile.h"

namespace quorvane {
namespace {

TEST(Tile, HasTwoPlayersEachTheOtherOfTheOther) {
    EXPECT_EQ(non(Tile::RED), Tile::BLUE);
    EXPECT_EQ(non(Tile::BLUE), Tile::RED);
    EXPECT_EQ(non(non(Tile::RED)), Tile::RED);
    EXPECT_NE(Tile::RED, Tile::BLUE);
}

TEST(Tile, TextFormNeverGainsBrackets) {
    EXPECT_EQ(toText(Tile::RED), "RED");
    EXPECT_EQ(toText(Tile::BLUE), "BLUE");
    // Lists are bracketed and comma-separated with no spaces; an empty list is "[]".
    EXPECT_EQ(toText(std::vector<Tile>{Tile::RED, Tile::BLUE}), "[RED,BLUE]");
    EXPECT_EQ(toText(std::vector<Tile>{}), "[]");
}

TEST(AllTiles, IsRedThenBlueAsStored) {
    EXPECT_TRUE(allTiles(startBoardState).empty());
    const BoardState board{{{4, 4}}, {{5, 5}, {2, 2}}};
    EXPECT_EQ(allTiles(board), (std::vector<Cell>{{4, 4}, {5, 5}, {2, 2}}));
    const BoardState repeated{{{4, 4}, {4, 4}}, {}};
    // Repeats are kept: allTiles neither sorts nor removes duplicates.
    EXPECT_EQ(allTiles(repeated), (std::vector<Cell>{{4, 4}, {4, 4}}));
}

TEST(BoardStateText, IsWrittenExactly) {
    const BoardState board{{{2, 3}, {8, 8}}, {{4, 4}}};
    const struct {
        BoardState board;
        int precedence;
        const char* text;
    } cases[] = {
        {startBoardState, 0, "BoardState {redTiles = [], blueTiles = []}"},
        {board, 0, "BoardState {redTiles = [(2,3),(8,8)], blueTiles = [(4,4)]}"},
        {startBoardState, 11, "(BoardState {redTiles = [], blueTiles = []})"},
        {startBoardState, 10, "BoardState {redTiles = [], blueTiles = []}"},
        {BoardState{{}, {{5, 5}}}, 0, "BoardState {redTiles = [], blueTiles = [(5,5)]}"},
    };
    for (const auto& [b, precedence, text] : cases) {
        // Precedence 11 wraps the record in parentheses while 10 and 0 do not, so the cut lies
        // between 10 and 11.
        EXPECT_EQ(toText(b, precedence), text);
    }
    // In a list each board is written without parentheses, joined by a bare comma.
    EXPECT_EQ(toText(std::vector<BoardState>{startBoardState, BoardState{{}, {{5, 5}}}}),
              "[BoardState {redTiles = [], blueTiles = []},"
              "BoardState {redTiles = [], blueTiles = [(5,5)]}]");
    EXPECT_EQ(toText(std::vector<BoardState>{}), "[]");
}

}  // namespace
}  // namespace quorvane
