// What the whole-text CSV reader and the incremental CSV iterator share:
// the row splitter, the column items of the column line and the storing of
// a cell's text.
//
// Splitting rules of a row line (the writer's quoting read back):
//
//   1. "," outside quotes ends an item.
//   2. Outside quotes a double or single quote opens a quoted run, closed
//      only by the same quote; the quotes are left out of the item.
//   3. Inside a quoted run a backslash takes the next byte literally, with
//      r, n and t standing for CR, LF and TAB; LF and CR are plain bytes.
//   4. Outside quotes a backslash is dropped and the next byte is read
//      normally.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumdata/Cy_ColInfo.h"

#include <string>
#include <vector>

namespace lumdata {

struct CsvItem {
    const char* text;
    int length;
};

class CsvRowSplitter {
public:
    // Finds the end of the line that starts at begin: the first LF outside
    // quotes, or end when there is none. Splits the line (a CR right before
    // its LF left out) into items. Returns the offset of the LF, or end.
    int SplitLine(const char* text, int begin, int end);
    // Splits text[begin, end) into items; every byte belongs to the items.
    void Split(const char* text, int begin, int end);

    int Count() const { return int(m_items.size()); }
    const CsvItem& Item(int i) const { return m_items[size_t(i)]; }

private:
    struct Span {
        int begin;
        int end;
        bool decode;  // holds quotes or backslashes
    };
    // Scans text[begin, limit) splitting at "," and, when stopAtLineEnd,
    // stopping at an LF outside quotes; the offset where it stopped.
    int Scan(const char* text, int begin, int limit, bool stopAtLineEnd);
    void Resolve(const char* text);

    std::vector<Span> m_spans;
    std::vector<CsvItem> m_items;
    std::string m_scratch;
};

// Where an incremental record of the rows or the head ends: the offset of
// the byte that ends it (LF or CR outside quotes, an LF only once at least
// minCommas commas have passed), or -1 when the data end first.
int FindCsvRecordEnd(const char* text, int begin, int end, int minCommas);

// One item of a column line (quotes still in it) at position p: the column
// it describes, with id "Column<p>", size 255, STRING, no summary unless it
// says otherwise. The summary "key" and unknown names give none.
void ParseCsvColumnItem(const char* item, int length, int position, Cy_ColInfo& info);

// The ",name:TYPE(size):summary[:text]" item the writer puts for a column.
void AppendCsvColumnItem(const Cy_ColInfo& info, Cy_XString& out);

// Stores a cell's text (not empty) converted by its column's type.
void StoreCsvCell(int colType, const char* text, int length, Cy_Variant& out);

}  // namespace lumdata
