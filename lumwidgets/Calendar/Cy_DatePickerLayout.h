// The month calendar's geometry and texts as plain functions, shared by its
// painter and its pointer handlers so that both agree on every cell:
//
//   grid     the client rectangle less the padding;
//   cell     cw × ch = the larger of a seventh of the grid and the day size
//            dw × dh (a day size over a seventh makes the grid overflow to
//            the right and bottom);
//   row 0    the week-day names, column 0 Sunday to 6 Saturday;
//   rows 1-6 the days: the cell at row r, column c holds day r*7 + c - w - 6
//            with w the week day of the month's first day, so day 1 stands
//            in row 1 under its week day; numbers below 1 belong to the
//            previous month, above the month's length to the next;
//   day box  the day size centred in its cell; a point hits a day only
//            inside its box (left and top inclusive).
//
// Painting and hit testing take the same day box, so a day is hit exactly
// where it is drawn.
#pragma once

#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"

#include <cstdint>
#include <string>

namespace cy_datepicker_layout {

struct MonthGrid {
    Cy_Rect grid;
    int cellWidth = 0, cellHeight = 0;
    int dayWidth = 0, dayHeight = 0;
    int firstWeekday = 0;  // 0 Sunday .. 6 Saturday
    int monthLength = 0;
};

// The grid of a month whose first day falls on firstWeekday. dayWidth or
// dayHeight below 0 stands for "no day size": a seventh of the grid.
MonthGrid MakeMonthGrid(const Cy_Rect& grid, int dayWidth, int dayHeight, int firstWeekday, int monthLength);

// The day number of a day cell (row 1 to 6, column 0 to 6).
int DayAt(const MonthGrid& month, int row, int column);

// The cell of row and column (row 0 the week names).
Cy_Rect CellRect(const MonthGrid& month, int row, int column);

// The day box of a cell.
Cy_Rect DayBox(const MonthGrid& month, int row, int column);

// The day number under a point (client coordinates): true and day set when
// the point lies in a day box of rows 1 to 6.
bool HitDay(const MonthGrid& month, const Cy_Point& point, int& day);

// The header text of a format ("yyyy-MM" when format is null): every
// "yyyy" the year in four digits, every "MM" the month (1 to 12) in two,
// else every "M" the month without leading zeros. yPos and mPos are the
// byte positions of the first "y" and "M" of the format (-1 when absent).
struct HeaderText {
    std::string text;
    int yPos = -1, mPos = -1;
    int formatLength = 0;
};
HeaderText MakeHeaderText(const char* format, int year, int month);

}  // namespace cy_datepicker_layout
