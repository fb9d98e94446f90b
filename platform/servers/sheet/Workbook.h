// The spreadsheet server's in-memory workbooks: sheets of cells with their
// values and formats, merged areas, column widths and row heights.
//
// Rows and columns are 0-based here (A1 is row 0, column 0); the automation
// objects translate the 1-based numbers and A1 texts of their callers.
// Colours are kept as the automation members take them: 0x00BBGGRR.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace plat::sheet {

inline constexpr int32_t kMaxRows = 1048576;
inline constexpr int32_t kMaxColumns = 16384;

// Alignment codes as the automation members take them.
enum Alignment : int32_t {
    kAlignGeneral = 1,
    kAlignLeft = -4131,
    kAlignCenter = -4108,
    kAlignRight = -4152,
    kAlignTop = -4160,
    kAlignBottom = -4107,
};
// Border line styles: none, or a continuous thin line.
enum LineStyle : int32_t {
    kLineNone = -4142,
    kLineContinuous = 1,
};

struct CellFont {
    std::u16string name;  // empty: the workbook's default face
    double size = 0;      // points; 0: the default size
    int32_t color = 0;
    bool bold = false;
    bool italic = false;
    bool strikethrough = false;
    bool underline = false;
    bool operator==(const CellFont&) const = default;
};

struct CellBorders {
    int32_t top = kLineNone;
    int32_t bottom = kLineNone;
    int32_t left = kLineNone;
    int32_t right = kLineNone;
    bool operator==(const CellBorders&) const = default;
};

struct CellFormat {
    std::u16string numberFormat;  // empty: General
    CellFont font;
    std::optional<int32_t> fill;  // solid background colour
    CellBorders borders;
    int32_t horizontal = kAlignGeneral;
    int32_t vertical = kAlignBottom;
    bool operator==(const CellFormat&) const = default;
};

struct Cell {
    enum class Kind { Empty, Number, Text };
    Kind kind = Kind::Empty;
    double number = 0;
    std::u16string text;
    CellFormat format;
    bool operator==(const Cell&) const = default;
};

// A rectangle of cells, corners included.
struct Area {
    int32_t firstRow = 0;
    int32_t firstColumn = 0;
    int32_t lastRow = 0;
    int32_t lastColumn = 0;
    int64_t CellCount() const { return int64_t(lastRow - firstRow + 1) * (lastColumn - firstColumn + 1); }
    bool Intersects(const Area& other) const
    {
        return firstRow <= other.lastRow && other.firstRow <= lastRow && firstColumn <= other.lastColumn &&
               other.firstColumn <= lastColumn;
    }
    bool operator==(const Area&) const = default;
};

class Worksheet {
public:
    explicit Worksheet(std::u16string name) : m_name(std::move(name)) {}

    const std::u16string& Name() const { return m_name; }
    void SetName(std::u16string name) { m_name = std::move(name); }

    // Null where nothing was ever written.
    const Cell* Find(int32_t row, int32_t column) const;
    Cell& At(int32_t row, int32_t column) { return m_cells[{row, column}]; }
    // Every cell in (row, column) order.
    const std::map<std::pair<int32_t, int32_t>, Cell>& Cells() const { return m_cells; }
    // Removes values and formats (and merges) inside the area.
    void Clear(const Area& area);

    // A merge replaces every merge it overlaps; one cell is no merge.
    void Merge(const Area& area);
    const std::vector<Area>& Merges() const { return m_merges; }

    // Sizes in the automation members' units: characters of the default
    // font for widths, points for heights; none set reads as unset.
    void SetColumnWidth(int32_t column, double width) { m_columnWidths[column] = width; }
    void SetRowHeight(int32_t row, double height) { m_rowHeights[row] = height; }
    const std::map<int32_t, double>& ColumnWidths() const { return m_columnWidths; }
    const std::map<int32_t, double>& RowHeights() const { return m_rowHeights; }

private:
    std::u16string m_name;
    std::map<std::pair<int32_t, int32_t>, Cell> m_cells;
    std::vector<Area> m_merges;
    std::map<int32_t, double> m_columnWidths;
    std::map<int32_t, double> m_rowHeights;
};

class Workbook {
public:
    std::vector<std::shared_ptr<Worksheet>>& Sheets() { return m_sheets; }
    const std::vector<std::shared_ptr<Worksheet>>& Sheets() const { return m_sheets; }
    // Case-insensitive, as sheet names compare; null when none.
    std::shared_ptr<Worksheet> FindSheet(const std::u16string& name) const;
    // "Sheet<n>" with the lowest n no sheet has.
    std::u16string FreeSheetName() const;
    // Empty when the name is usable for `sheet` (or a new sheet when null):
    // 1 to 31 characters, none of : \ / ? * [ ], no other sheet's name.
    std::u16string CheckSheetName(const std::u16string& name, const Worksheet* sheet) const;

    // The file it was opened from or last saved to; empty for a new one.
    std::u16string path;

private:
    std::vector<std::shared_ptr<Worksheet>> m_sheets;
};

// Compares as the server compares names: ASCII letters without case.
bool SameName(const std::u16string& a, const std::u16string& b);

}  // namespace plat::sheet
