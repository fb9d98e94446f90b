// Cy_GridFormatXml: one Format element of a grid's format document, read
// into and written from the format objects it is made of (the column and
// row size lists and the head, body and summary bands). The grid's format
// store calls it for the current format; everything else in the document
// it keeps as it was read.
//
// The written text is exact, since the tools and other grids compare
// formats by their text:
//
//   \t<Format id="ID">\n
//   the columns, the rows, the head, body and summary bands, each as the
//   object writes itself (nothing for an empty one)
//   \t</Format>                  (no line feed)
#pragma once

#include "lumbase/text/Cy_XString.h"

#include <cstdint>

class Cy_CellBand;
class Cy_CellSizeList;
class Cy_XmlNode;

// The objects of one format; any may be null, which reads and writes as
// an empty one.
struct Cy_GridFormatParts {
    Cy_CellSizeList* cols = nullptr;
    Cy_CellSizeList* rows = nullptr;
    Cy_CellBand* head = nullptr;
    Cy_CellBand* body = nullptr;
    Cy_CellBand* summ = nullptr;
};

// The most a format read from a document may declare: column entries,
// row entries, and cells over its bands (sub-cells counted). Every part of
// a format costs memory and layout work, and a document comes from
// outside; no real format comes near these.
struct Cy_GridFormatLimits {
    int32_t columns = 16384;
    int32_t rows = 16384;
    int32_t cells = 65536;
};

// What a format past the limits answers: refused whole.
constexpr int32_t CY_GRID_E_FORMAT_TOO_LARGE = 0x05000004;

class Cy_GridFormatXml {
public:
    // The largest format text read; a longer one is refused whole.
    static constexpr size_t kMaxText = size_t(64) << 20;
    // The process's limits for every format read from now on; a value of 0
    // or less keeps the default of that limit, a columns or rows limit
    // above kMaxLineLimit is taken as kMaxLineLimit.
    static void SetLimits(const Cy_GridFormatLimits& limits);
    static Cy_GridFormatLimits GetLimits();
    // Twice this still fits a 32-bit index, which the sums of band editing
    // rely on.
    static constexpr int32_t kMaxLineLimit = 1 << 24;
    // Whether a cell's place, as a document or a script sets it, lies in
    // the columns and rows limits: each span from 1 to its limit, each
    // start from minus the limit, and start plus span at most the limit.
    // A sub-cell's place, relative to its cell, is held to the same.
    static bool PlaceFits(int64_t row, int64_t rowSpan, int64_t col, int64_t colSpan);
    // Whether a band of rows x cols (its extents after an edit) stays in
    // the columns and rows limits; band edits that would pass them are
    // refused.
    static bool ExtentFits(int64_t rows, int64_t cols);
    // 0 when the Format element stays within the limits, else
    // CY_GRID_E_FORMAT_TOO_LARGE with what it declares past them in why
    // ("more than 16384 columns in a format"), when given.
    static int32_t CheckLimits(const Cy_XmlNode& format, Cy_XString* why = nullptr);
    // Whether the text Save writes of parts is sure to pass CheckLimits,
    // told from the parts themselves: their list entries and their cells
    // with every sub-cell, each at least what the text holds (a cell left
    // at its defaults, or nested past what is written, is counted too).
    static bool SureWithinLimits(const Cy_GridFormatParts& parts);
    // The height of each row a format without a row list gets.
    static constexpr int32_t kDefaultRowSize = 24;

    // Writes the format; an empty id is written as "default". 0.
    static int32_t Save(Cy_XString& out, const Cy_XString& formatId, const Cy_GridFormatParts& parts);

    // Reads one Format element into parts, each of which loads its own
    // element (or an empty one when the format has none): the first three
    // Band children choose the bands by id (head, body, summ or summary,
    // case ignored; a later one of the same id wins), the Columns (else
    // Cols) and Rows children the lists. A format without rows gets one
    // row per band row. 0; a format past the limits is not read (the parts
    // are left empty) and answers CY_GRID_E_FORMAT_TOO_LARGE.
    static int32_t Load(Cy_XmlNode& format, const Cy_GridFormatParts& parts);
    // The same from a text holding one Format element: -1 for a text that
    // is no document or is longer than kMaxText (parts untouched).
    static int32_t Load(const Cy_XString& text, const Cy_GridFormatParts& parts);
};
