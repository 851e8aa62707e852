/*
 * Checks hex coordinates, which carry three integers x, y and z, and a bounded board of cells
 * addressed by them. The coordinate tests cover conversion to and from 2D positions, neighbours,
 * radius, distance, rotation and componentwise arithmetic. The board tests go through Board, which
 * turns a column and row into a coordinate, so expectations can be written in board terms. The
 * grid is handed pointers to cells that the test owns, so the cell vectors get their full size
 * first and are not resized while the grid points into them.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/base/LibraryError.h"
#include "mathlib/HexCoordinate.h"
#include "mathlib/HexGrid.h"
#include "mathlib/VectorExtensions.h"

namespace {
using Hex = HexCoordinate;

TEST(HexCoordinateTest, CartesianRoundTrips) {
  EXPECT_EQ(Hex::FromCartesian({0, 0}), Hex::Zero());
  EXPECT_EQ(VectorExtensions::ToHexCoordinate({0.1f, -0.05f}), Hex::Zero());
  Vector2 east = Hex::East().GetCartesian(), northEast = Hex::NorthEast().GetCartesian();
  EXPECT_NEAR(east.x, 1.0f, 1e-6f);
  EXPECT_NEAR(east.y, 0.0f, 1e-6f);
  EXPECT_NEAR(northEast.x, 0.5f, 1e-6f);
  EXPECT_NEAR(northEast.y, 0.5715768f, 1e-6f);
  // The same dimensions must be used both ways to get the coordinate back. The second, stretched
  // pair would expose a conversion that ignored its argument.
  for (Vector2 dims : {Hex::DefaultDimensions(), Vector2(2.5f, 0.4f)}) {
    for (int x = -60; x <= 60; x += 3) {
      for (int z = -60; z <= 60; z += 4) {
        Hex c(x, -x - z, z);
        ASSERT_EQ(Hex::FromCartesian(c.GetCartesian(dims), dims), c) << c.ToString();
      }
    }
  }
  Vector2 snapped = Hex::SnapToHex({0.93f, 0.08f});
  EXPECT_EQ(snapped, Hex::East().GetCartesian());
}

TEST(HexCoordinateTest, NeighboursRadiusDistanceAndRotation) {
  auto n = Hex::Zero().GetNeighbours();
  std::vector<Hex> expected{Hex::East(), Hex::SouthEast(), Hex::SouthWest(),
                            Hex::West(), Hex::NorthWest(), Hex::NorthEast()};
  EXPECT_EQ(std::vector<Hex>(n.begin(), n.end()), expected);
  for (int d = 0; d < 6; ++d)
    EXPECT_EQ(Hex::Zero().GetCoordinateInDirection(static_cast<Hex::Direction>(d)), expected[static_cast<size_t>(d)]);
  try {
    // Directions run from 0 to 5, so 6 is the first value with no neighbour behind it.
    Hex::Zero().GetCoordinateInDirection(static_cast<Hex::Direction>(6));
    ADD_FAILURE();
  } catch (const LibraryError& e) {
    EXPECT_STREQ(e.what(), "Direction does not exist? What is life?");
  }

  auto ring = Hex::Zero().GetCoordinatesInRadius(1);
  ASSERT_EQ(ring.size(), 7u);
  EXPECT_EQ(ring.front(), Hex(-1, 0, 1));
  EXPECT_EQ(ring[3], Hex::Zero());
  EXPECT_EQ(ring.back(), Hex(1, 0, -1));
  // A radius r covers 3r(r+1)+1 coordinates: 1 for r = 0, 7 for r = 1 and 37 for r = 3.
  EXPECT_EQ(Hex(4, -2, -2).GetCoordinatesInRadius(3).size(), 37u);
  EXPECT_EQ(Hex(4, -2, -2).GetCoordinatesInRadius(0), std::vector<Hex>{Hex(4, -2, -2)});
  EXPECT_THROW(Hex::Zero().GetCoordinatesInRadius(-1), LibraryError);

  EXPECT_EQ(Hex::Zero().DistanceTo(Hex(2, -1, -1)), 2);
  EXPECT_EQ(Hex::East().RotatedAround(Hex::Zero(), 1), Hex::SouthEast());
  EXPECT_EQ(Hex::East().RotatedAround(Hex::Zero(), -1), Hex::NorthEast());
  // One step is a sixth of a turn, so multiples of 6 in either direction lead back to the start.
  for (int r : {6, -6, 0, 12}) EXPECT_EQ(Hex(3, -1, -2).RotatedAround(Hex(1, 0, -1), r), Hex(3, -1, -2));
  EXPECT_EQ(Hex(2, -2, 0).RotatedAround(Hex(1, -1, 0), 3), Hex(0, 0, 0));
}

TEST(HexCoordinateTest, ArithmeticEqualityAndText) {
  Hex a(4, -6, 2), b(2, 3, -5);
  EXPECT_EQ(a + b, Hex(6, -3, -3));
  EXPECT_EQ(a - b, Hex(2, -9, 7));
  // Products are taken per component, and 8 - 18 - 10 is -20, so a result need not keep the zero
  // sum that positions on the plane have.
  EXPECT_EQ(a * b, Hex(8, -18, -10));
  // Integer division truncates towards zero in each component: 4 / 2 = 2, -6 / 3 = -2 and 2 / -5 =
  // 0.
  EXPECT_EQ(a / b, Hex(2, -2, 0));
  EXPECT_EQ(a * 3, Hex(12, -18, 6));
  EXPECT_EQ(a / -4, Hex(-1, 1, 0));
  EXPECT_THROW(a / 0, LibraryError);
  // One zero component in the divisor, here y, is enough to fail.
  EXPECT_THROW(a / Hex(1, 0, 1), LibraryError);
  EXPECT_TRUE(a != b);
  EXPECT_TRUE(a.Equals(Hex(4, -6, 2)));
  EXPECT_TRUE(a.Equals(std::any(Hex(4, -6, 2))));
  EXPECT_FALSE(a.Equals(std::any(std::string("(4, -6, 2)"))));
  EXPECT_FALSE(a.Equals(std::any()));
  // Two unequal coordinates share the hash 0, so a hash match says nothing about equality.
  EXPECT_EQ(a.GetHashCode(), 0);
  EXPECT_EQ(b.GetHashCode(), 0);
  EXPECT_EQ(a.ToString(), "(4, -6, 2)");
}

struct Cell {
  std::string name;
};

// The coordinate of a column and row of a board whose first cell is at `offset`.
struct Board {
  Hex offset;
  Hex operator()(int column, int row) const {
    // Each row is shifted by half a cell, so x drops by one every second row to keep a column
    // upright: rows 0 and 1 subtract 0, rows 2 and 3 subtract 1.
    int x = offset.X() + column - (row >> 1), z = offset.Z() + row;
    return Hex(x, -x - z, z);
  }
};

TEST(HexGridTest, OddRowsAreOneShortAndEnumerationGoesByColumn) {
  HexGrid<Cell> grid(3, 2);
  // The first cell lies half the board's extent from its centre: a width of 3 gives 4 columns in
  // even rows, hence 4 * -0.5.
  Board At{Hex::FromCartesian({4 * -0.5f, 2 * 0.66f * -0.5f})};
  EXPECT_EQ(grid.Width(), 3);
  EXPECT_EQ(grid.Height(), 2);
  std::vector<Cell> cells(8);
  std::vector<std::string> names;
  int onBoard = 0;
  for (int column = 0; column < 4; ++column) {
    for (int row = 0; row < 2; ++row) {
      Cell& c = cells[static_cast<size_t>(column * 2 + row)];
      c.name = std::to_string(column) + "," + std::to_string(row);
      Hex h = At(column, row);
      EXPECT_EQ(grid.SetCell(h, &c), &c);
      EXPECT_FALSE(grid.IsCellEmpty(h));
      if (grid.IsOnGrid(h)) {
        ++onBoard;
        EXPECT_EQ(grid.GetCell(h), &c);
      } else {
        // Row 1 has one cell fewer, yet its last slot can still be set and reads as not empty.
        // Only IsOnGrid and GetCell treat it as outside the board.
        EXPECT_EQ(c.name, "3,1");
        EXPECT_EQ(grid.GetCell(h), nullptr);
      }
    }
  }
  EXPECT_EQ(onBoard, 7);
  grid.ClearCell(At(1, 0));
  // Iteration skips both the cleared cell 1,0 and the filled slot 3,1 that is off the board.
  for (Cell* c : grid) names.push_back(c->name);
  EXPECT_EQ(names, (std::vector<std::string>{"0,0", "0,1", "1,1", "2,0", "2,1", "3,0"}));
  EXPECT_TRUE(grid.IsCellEmpty(At(1, 0)));

  grid.ClearGrid();
  EXPECT_TRUE(grid.begin() == grid.end());
}

TEST(HexGridTest, NeighboursRadiusAndOffBoardCoordinates) {
  HexGrid<Cell> grid(4, 4, Vector2(10, 5), Vector2(1, 0.66f));
  Board At{Hex::FromCartesian({10 - 5 * 0.5f, 5 - 4 * 0.66f * 0.5f})};
  std::vector<Cell> cells(25);
  size_t next = 0;
  for (int column = 0; column < 5; ++column)
    for (int row = 0; row < 4; ++row)
      if (grid.IsOnGrid(At(column, row))) grid.SetCell(At(column, row), &cells[next++]);
  Hex inner = At(2, 1), corner = At(0, 0);
  EXPECT_EQ(grid.GetNeighbours(inner).size(), 6u);
  // The corner keeps only its neighbours at column 1 of row 0 and column 0 of row 1; the other
  // four fall outside.
  EXPECT_EQ(grid.GetNeighbours(corner).size(), 2u);
  EXPECT_EQ(grid.GetCellsInRadius(inner, 1).front(), grid.GetCell(inner + Hex(-1, 0, 1)));
  // Radius 9 reaches past every edge, so the result is the whole board: 5 + 4 + 5 + 4 = 18 cells.
  EXPECT_EQ(grid.GetCellsInRadius(inner, 9).size(), next);
  EXPECT_THROW(grid.GetCellsInRadius(inner, -1), LibraryError);

  // Components this close to the int limit must still be recognised as outside, not wrapped back
  // onto the board.
  Hex far(2000000000, 0, -2000000000);
  EXPECT_FALSE(grid.IsOnGrid(far));
  EXPECT_EQ(grid.GetCell(far), nullptr);
  // GetCell answers null off the board, while these three calls throw. The last three coordinates
  // lie just past the left, row and right limits.
  for (Hex off : {far, At(-1, 0), At(0, 4), At(5, 0)}) {
    EXPECT_THROW(grid.SetCell(off, &cells[0]), LibraryError);
    EXPECT_THROW(grid.IsCellEmpty(off), LibraryError);
    EXPECT_THROW(grid.ClearCell(off), LibraryError);
  }
}

}  // namespace
