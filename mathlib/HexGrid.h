#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Vector2.h"
#include "mathlib/CollectionErrors.h"
#include "mathlib/HexCoordinate.h"

// A finite hexagonal board stored by offset column and row: even rows hold Width() + 1 cells, odd rows
// one fewer, set half a hexagon to the right. Cells belong to the caller; null is an empty cell.
template <class T>
class HexGrid {
 public:
  // The first cell sits below and to the left of the plane's origin.
  HexGrid(int width, int height)
      : HexGrid(width, height,
                HexCoordinate::FromCartesian(
                    {static_cast<float>(width + 1) * -0.5f, static_cast<float>(height) * 0.66f * -0.5f})) {}
  // Centred on `position`; the dimensions only size the offset, which is converted with the defaults.
  HexGrid(int width, int height, Vector2 position, Vector2 hexDimensions)
      : HexGrid(width, height,
                HexCoordinate::FromCartesian({position.x - static_cast<float>(width + 1) * hexDimensions.x * 0.5f,
                                              position.y - static_cast<float>(height) * hexDimensions.y * 0.5f})) {}

  int Width() const { return _width - 1; }
  int Height() const { return _height; }

  void ClearGrid() { _cells.assign(_cells.size(), nullptr); }
  bool IsOnGrid(const HexCoordinate& c) const { return CheckValidOffset(GetColumn(c), GetRow(c)); }
  T* GetCell(const HexCoordinate& c) const { return IsOnGrid(c) ? _cells[Slot(GetColumn(c), GetRow(c))] : nullptr; }
  // The next three address the array without the board check: the slot right of an odd row's last
  // cell is stored but never read back.
  bool IsCellEmpty(const HexCoordinate& c) const { return _cells[CheckedSlot(c)] == nullptr; }
  T* SetCell(const HexCoordinate& c, T* cell) { return _cells[CheckedSlot(c)] = cell; }
  void ClearCell(const HexCoordinate& c) { _cells[CheckedSlot(c)] = nullptr; }

  std::vector<T*> GetNeighbours(const HexCoordinate& c) const {
    std::vector<T*> result;
    result.reserve(6);
    for (const HexCoordinate& n : c.GetNeighbours())
      if (T* cell = GetCell(n)) result.push_back(cell);
    return result;
  }
  std::vector<T*> GetCellsInRadius(const HexCoordinate& centre, int radius) const {
    std::vector<HexCoordinate> coordinates = centre.GetCoordinatesInRadius(radius);
    std::vector<T*> result;
    result.reserve(coordinates.size());
    for (const HexCoordinate& n : coordinates)
      if (T* cell = GetCell(n)) result.push_back(cell);
    return result;
  }

  // Column by column, each column's rows in order; reads the board as it goes.
  class Enumerator {
   public:
    struct Sentinel {};
    explicit Enumerator(const HexGrid* grid) : _grid(grid) { Skip(); }
    T* operator*() const { return _grid->_cells[_grid->Slot(_column, _row)]; }
    Enumerator& operator++() {
      Advance();
      Skip();
      return *this;
    }
    bool operator==(Sentinel) const { return _column >= _grid->_width; }

   private:
    void Advance() {
      if (++_row >= _grid->_height) {
        _row = 0;
        ++_column;
      }
    }
    void Skip() {
      while (_column < _grid->_width && (!_grid->CheckValidOffset(_column, _row) || !**this)) Advance();
    }
    const HexGrid* _grid;
    int _column = 0;
    int _row = 0;
  };
  Enumerator begin() const { return Enumerator(this); }
  typename Enumerator::Sentinel end() const { return {}; }

 private:
  HexGrid(int width, int height, HexCoordinate offset) : _width(width + 1), _height(height), _gridOffset(offset) {
    if (_width < 0 || _height < 0) CollectionErrors::ArgumentOutOfRange("size");
    _cells.assign(static_cast<size_t>(_width) * static_cast<size_t>(_height), nullptr);
  }
  // In 64 bits, so that no coordinate far off the board overflows.
  int64_t GetRow(const HexCoordinate& c) const { return int64_t{c.Z()} - _gridOffset.Z(); }
  // Rounds the half row down for negative rows too.
  int64_t GetColumn(const HexCoordinate& c) const { return (int64_t{c.X()} - _gridOffset.X()) + (GetRow(c) >> 1); }
  bool CheckValidOffset(int64_t column, int64_t row) const {
    return row >= 0 && row < _height && column >= 0 && column < _width - (row & 1);
  }
  size_t Slot(int64_t column, int64_t row) const {
    return static_cast<size_t>(column) * static_cast<size_t>(_height) + static_cast<size_t>(row);
  }
  size_t CheckedSlot(const HexCoordinate& c) const {
    int64_t column = GetColumn(c), row = GetRow(c);
    if (column < 0 || column >= _width || row < 0 || row >= _height) CollectionErrors::ArrayIndex();
    return Slot(column, row);
  }

  int _width;
  int _height;
  HexCoordinate _gridOffset;
  std::vector<T*> _cells;
};
