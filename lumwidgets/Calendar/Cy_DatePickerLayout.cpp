// The month calendar's geometry and header text (see the header).
#include "lumwidgets/Calendar/Cy_DatePickerLayout.h"

#include <algorithm>
#include <cstdio>

namespace cy_datepicker_layout {

namespace {

// Turns a grid rectangle and day size into cell and box rectangles, maps points back to day
// numbers, and fills in the header format. MakeMonthGrid settles the sizes once; the other grid
// functions only read its result, and HitDay builds on DayBox and DayAt. Nothing is kept between
// calls.
void ReplaceAll(std::string& text, const std::string& what, const std::string& with)
{
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

std::string Format(const char* pattern, int number)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, pattern, number);
    return buffer;
}

}  // namespace

MonthGrid MakeMonthGrid(const Cy_Rect& grid, int dayWidth, int dayHeight, int firstWeekday, int monthLength)
{
    MonthGrid month;
    month.grid = grid;
    // Integer division leaves a remainder: a grid 200 wide gives cells of 28 and 4 unused pixels
    // at the right.
    const int seventhWidth = (grid.right - grid.left) / 7;
    const int seventhHeight = (grid.bottom - grid.top) / 7;
    month.dayWidth = dayWidth < 0 ? seventhWidth : dayWidth;
    month.dayHeight = dayHeight < 0 ? seventhHeight : dayHeight;
    month.cellWidth = std::max(seventhWidth, month.dayWidth);
    month.cellHeight = std::max(seventhHeight, month.dayHeight);
    month.firstWeekday = firstWeekday;
    month.monthLength = monthLength;
    return month;
}

int DayAt(const MonthGrid& month, int row, int column)
{
    // With a first week day of 4, row 1, column 4 gives 7 + 4 - 4 - 6 = 1.
    return row * 7 + column - month.firstWeekday - 6;
}

Cy_Rect CellRect(const MonthGrid& month, int row, int column)
{
    const int left = month.grid.left + column * month.cellWidth;
    const int top = month.grid.top + row * month.cellHeight;
    return Cy_Rect(left, top, left + month.cellWidth, top + month.cellHeight);
}

Cy_Rect DayBox(const MonthGrid& month, int row, int column)
{
    // A cell 29 wide with a day 20 wide runs from 4 to 24: halving both sums keeps the exact day
    // width.
    const int cw = month.cellWidth, ch = month.cellHeight, dw = month.dayWidth, dh = month.dayHeight;
    return Cy_Rect(column * cw + (cw - dw) / 2 + month.grid.left, row * ch + (ch - dh) / 2 + month.grid.top,
                   column * cw + (cw + dw) / 2 + month.grid.left, row * ch + (ch + dh) / 2 + month.grid.top);
}

bool HitDay(const MonthGrid& month, const Cy_Point& point, int& day)
{
    const Cy_Rect& grid = month.grid;
    if (point.x < grid.left || point.x >= grid.right || point.y < grid.top || point.y >= grid.bottom)
        return false;
    // Guards the divisions below; a grid under 7 pixels wide with no day size has cells of width
    // 0.
    if (month.cellWidth <= 0 || month.cellHeight <= 0)
        return false;
    const int column = (point.x - grid.left) / month.cellWidth;
    const int row = (point.y - grid.top) / month.cellHeight;
    // The remainder strip falls here: in a 200 wide grid, offset 197 over 28 is column 7.
    if (row < 1 || row > 6 || column < 0 || column > 6)
        return false;
    const Cy_Rect box = DayBox(month, row, column);
    if (point.x < box.left || point.x >= box.right || point.y < box.top || point.y >= box.bottom)
        return false;
    day = DayAt(month, row, column);
    return true;
}

HeaderText MakeHeaderText(const char* format, int year, int month)
{
    HeaderText header;
    header.text = format ? format : "yyyy-MM";
    // Positions and length are taken before any replacement, so they describe the format: "yyyy.M"
    // keeps length 6 though "2024.12" has 7 characters.
    const size_t y = header.text.find('y'), m = header.text.find('M');
    header.yPos = y == std::string::npos ? -1 : int(y);
    header.mPos = m == std::string::npos ? -1 : int(m);
    header.formatLength = int(header.text.size());
    ReplaceAll(header.text, "yyyy", Format("%04d", year));
    if (header.text.find("MM") != std::string::npos)
        ReplaceAll(header.text, "MM", Format("%02d", month));
    else
        ReplaceAll(header.text, "M", Format("%d", month));
    return header;
}

}  // namespace cy_datepicker_layout
