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

class Cy_GridFormatXml {
public:
    // The largest format text read; a longer one is refused whole.
    static constexpr size_t kMaxText = size_t(64) << 20;
    // The height of each row a format without a row list gets.
    static constexpr int32_t kDefaultRowSize = 24;

    // Writes the format; an empty id is written as "default". 0.
    static int32_t Save(Cy_XString& out, const Cy_XString& formatId, const Cy_GridFormatParts& parts);

    // Reads one Format element into parts, each of which loads its own
    // element (or an empty one when the format has none): the first three
    // Band children choose the bands by id (head, body, summ or summary,
    // case ignored; a later one of the same id wins), the Columns (else
    // Cols) and Rows children the lists. A format without rows gets one
    // row per band row. 0.
    static int32_t Load(Cy_XmlNode& format, const Cy_GridFormatParts& parts);
    // The same from a text holding one Format element: -1 for a text that
    // is no document or is longer than kMaxText (parts untouched).
    static int32_t Load(const Cy_XString& text, const Cy_GridFormatParts& parts);
};
