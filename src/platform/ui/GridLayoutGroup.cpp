/*
 * Measures a grid of equal cells and places the children in it. The Calculate methods turn the
 * number of children and the constraint into the sizes the group asks for, and SetCells later
 * works out the columns and rows again from the rectangle the group really got. Both SetLayout
 * passes run the whole of SetCells, so each writes both axes of every child. The base horizontal
 * calculation goes first, before the children are counted.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/FieldVisitor.h"

namespace platform {
namespace {

// Rounds up, so a partly filled row still counts: 7 children in rows of 3 give (7 + 2) / 3 = 3
// rows. A divisor of 0 or less gives 0 instead of dividing.
int CeilDiv(int a, int b) { return b <= 0 ? 0 : (a + b - 1) / b; }

// n cells have only n - 1 gaps, so one spacing is added to the room and each cell then costs cell
// + spacing. Room 320 with cells of 100 and spacing 10 gives 330 / 110 = 3. The 0.001 keeps float
// rounding from losing a cell that fits exactly. The result is at least 1, however small the room.
int CellsThatFit(float room, float cell, float spacing) {
    if (cell + spacing <= 0.0f) return 1;
    return std::max(1, static_cast<int>(std::floor((room + spacing + 0.001f) / (cell + spacing))));
}

}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int n = static_cast<int>(RectChildren().size());
    int minColumns = 1;
    int preferredColumns = 1;
    if (_constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = _constraintCount;
    } else if (_constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(n, _constraintCount);
    } else {
        // Flexible prefers a roughly square grid, 4 columns for 10 children, but can shrink to a
        // single column.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    }
    float pad = static_cast<float>(Padding().Horizontal());
    // The last column has no gap after it: 3 columns of 100 with spacing 10 take 330 - 10 = 320
    // plus padding. No columns leave the padding alone, without a negative gap.
    auto width = [&](int columns) {
        return columns <= 0 ? pad
                            : pad + (_cellSize.x + _spacing.x) * static_cast<float>(columns) -
                                  _spacing.x;
    };
    SetLayoutInputForAxis(width(minColumns), width(preferredColumns), -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int n = static_cast<int>(RectChildren().size());
    int rows = 0;
    if (_constraint == Constraint::FixedColumnCount) {
        rows = CeilDiv(n, _constraintCount);
    } else if (_constraint == Constraint::FixedRowCount) {
        rows = _constraintCount;
    } else {
        // The rows depend on the group's own width, so that width must be set before this runs.
        float room = OwnRect().GetRect().width - static_cast<float>(Padding().Horizontal());
        rows = CeilDiv(n, CellsThatFit(room, _cellSize.x, _spacing.x));
    }
    float pad = static_cast<float>(Padding().Vertical());
    float height =
        rows <= 0 ? pad : pad + (_cellSize.y + _spacing.y) * static_cast<float>(rows) - _spacing.y;
    SetLayoutInputForAxis(height, height, -1.0f, 1);
}

void GridLayoutGroup::SetCells() {
    const auto& children = RectChildren();
    int n = static_cast<int>(children.size());
    // Without children the clamps to n below would have an upper bound under their lower one,
    // which std::clamp does not allow.
    if (n == 0) return;
    Rect own = OwnRect().GetRect();
    int countX = 1;
    int countY = 1;
    if (_constraint == Constraint::FixedColumnCount) {
        countX = _constraintCount;
        countY = CeilDiv(n, countX);
    } else if (_constraint == Constraint::FixedRowCount) {
        countY = _constraintCount;
        countX = CeilDiv(n, countY);
    } else {
        countX = CellsThatFit(own.width - static_cast<float>(Padding().Horizontal()), _cellSize.x,
                              _spacing.x);
        countY = CellsThatFit(own.height - static_cast<float>(Padding().Vertical()), _cellSize.y,
                              _spacing.y);
    }
    // perMainAxis is how many children go in before the line wraps; actualX and actualY are the
    // cells really used, so alignment ignores empty ones. Two children with room for 4 columns
    // give actualX 2, and the pair is aligned as a block.
    int perMainAxis = 1;
    int actualX = 1;
    int actualY = 1;
    if (_startAxis == StartAxis::Horizontal) {
        perMainAxis = std::max(1, countX);
        actualX = std::clamp(countX, 1, n);
        actualY = std::clamp(countY, 1, std::max(1, CeilDiv(n, perMainAxis)));
    } else {
        perMainAxis = std::max(1, countY);
        actualY = std::clamp(countY, 1, n);
        actualX = std::clamp(countX, 1, std::max(1, CeilDiv(n, perMainAxis)));
    }
    float requiredX = static_cast<float>(actualX) * _cellSize.x +
                      static_cast<float>(actualX - 1) * _spacing.x;
    float requiredY = static_cast<float>(actualY) * _cellSize.y +
                      static_cast<float>(actualY - 1) * _spacing.y;
    float startX = GetStartOffset(0, requiredX);
    float startY = GetStartOffset(1, requiredY);
    // Relies on the order of Corner: odd values are the right corners, values from 2 up the lower
    // ones.
    int cornerX = static_cast<int>(_startCorner) % 2;
    int cornerY = static_cast<int>(_startCorner) / 2;
    for (int i = 0; i < n; ++i) {
        // With 3 per row, child 3 gets x 0, y 1; starting from a right corner x is mirrored to 2.
        int x = _startAxis == StartAxis::Horizontal ? i % perMainAxis : i / perMainAxis;
        int y = _startAxis == StartAxis::Horizontal ? i / perMainAxis : i % perMainAxis;
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        RectTransform& child = *children[static_cast<size_t>(i)];
        SetChildAlongAxis(child, 0, startX + (_cellSize.x + _spacing.x) * static_cast<float>(x),
                          _cellSize.x);
        SetChildAlongAxis(child, 1, startY + (_cellSize.y + _spacing.y) * static_cast<float>(y),
                          _cellSize.y);
    }
}

void GridLayoutGroup::VisitFields(FieldVisitor& v) {
    LayoutGroup::VisitFields(v);
    v.Field("cellSize", _cellSize);
    v.Field("spacing", _spacing);
    v.Enum("startCorner", _startCorner, kCornerNames);
    v.Enum("startAxis", _startAxis, kStartAxisNames);
    v.Enum("constraint", _constraint, kConstraintNames);
    v.Field("constraintCount", _constraintCount);
    // The visitor works on the field itself, past SetConstraintCount, so the setter's lower bound
    // of 1 is repeated here.
    if (_constraintCount < 1) _constraintCount = 1;
}

}  // namespace platform
