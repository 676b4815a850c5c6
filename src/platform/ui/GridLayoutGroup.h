// A layout group that puts its children in a grid of equal cells (cellSize, spacing apart),
// filled row by row (startAxis Horizontal) or column by column from startCorner. The number of
// columns is fixed by constraint FixedColumnCount, the number of rows by FixedRowCount; with
// Flexible as many columns as fit in the width. The grid is aligned in the room by
// childAlignment; every child gets the cell's size.
#pragma once

#include <array>
#include <string_view>

#include "platform/base/Vector2.h"
#include "platform/ui/LayoutGroup.h"

namespace platform {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class StartAxis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    static constexpr std::array<std::string_view, 4> kCornerNames = {"UpperLeft", "UpperRight",
                                                                     "LowerLeft", "LowerRight"};
    static constexpr std::array<std::string_view, 2> kStartAxisNames = {"Horizontal", "Vertical"};
    static constexpr std::array<std::string_view, 3> kConstraintNames = {
        "Flexible", "FixedColumnCount", "FixedRowCount"};

    Vector2 CellSize() const { return _cellSize; }
    void SetCellSize(Vector2 v) { NodeChanges::Write(*this, _cellSize, v); }
    Vector2 Spacing() const { return _spacing; }
    void SetSpacing(Vector2 v) { NodeChanges::Write(*this, _spacing, v); }
    void SetStartCorner(Corner c) { NodeChanges::Write(*this, _startCorner, c); }
    void SetStartAxis(StartAxis a) { NodeChanges::Write(*this, _startAxis, a); }
    void SetConstraint(Constraint c) { NodeChanges::Write(*this, _constraint, c); }
    void SetConstraintCount(int n) { NodeChanges::Write(*this, _constraintCount, n < 1 ? 1 : n); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCells(); }
    void SetLayoutVertical() override { SetCells(); }

    void VisitFields(FieldVisitor& visitor) override;

private:
    void SetCells();

    Vector2 _cellSize{100.0f, 100.0f};
    Vector2 _spacing{0.0f, 0.0f};
    Corner _startCorner = Corner::UpperLeft;
    StartAxis _startAxis = StartAxis::Horizontal;
    Constraint _constraint = Constraint::Flexible;
    int32_t _constraintCount = 2;
};

}  // namespace platform
