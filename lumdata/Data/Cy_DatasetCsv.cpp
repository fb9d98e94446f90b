// The CSV form of a dataset: its writer (Cy_Dataset::SaveCSV and parts),
// its whole-text reader (Cy_NormalDataset::LoadCSV and parts) and the
// splitting and column helpers the incremental iterator shares.
//
// Text of one dataset, lines ended by CR LF:
//
//   CSV:<charset>
//   Dataset:<id>
//   <id>:<TYPE>[(<size>)][:<summary>[:<sum text>]],...
//   <value>,<value>,...          one line per row
//   (empty line)                 ends the dataset
//
// String values are written in double quotes with a backslash before every
// double quote and backslash inside, so a value may hold commas and line
// feeds; readers end a row only at a line feed outside quotes. A row whose
// line would be empty (one column, no value) is written as "" so that it is
// not taken for the empty line that ends the dataset.
#include "Data/Cy_DataCsv_p.h"

#include "Data/Cy_DataCell_p.h"
#include "lumbase/core/Cy_CString.h"
#include "lumbase/text/Cy_CodePage.h"
#include "lumbase/text/Cy_XStrArray.h"
#include "lumdata/Cy_Dataset.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace lumdata {

namespace {

// The one table serves both directions: ParseCsvColumnItem looks up the property by name and
// AppendCsvColumnItem the name by property, so a summary added here is both read and written.
struct SummaryName {
    int16_t prop;
    const char* name;
};

// The summaries a CSV column carries; "key" is not among them.
constexpr SummaryName kSummaries[] = {
    {CY_COLPROP_COUNT, "count"}, {CY_COLPROP_SUM, "sum"}, {CY_COLPROP_MAX, "max"},
    {CY_COLPROP_MIN, "min"},     {CY_COLPROP_AVG, "avg"}, {CY_COLPROP_TEXT, "text"},
};

// Gives the byte that follows a backslash inside quotes. Bytes other than r, n and t stand for
// themselves, which is how the two escapes PutQuoted writes, for a double quote and for a
// backslash, come back unchanged.
char EscapedByte(char c)
{
    return c == 'r' ? '\r' : c == 'n' ? '\n' : c == 't' ? '\t' : c;
}

}  // namespace

// --- splitting ----------------------------------------------------------------------

namespace {

// Bytes the splitter stops at: 1 ",", 2 LF, 3 a quote, 4 backslash.
struct ByteClasses {
    // Indexed by the byte as uint8_t, since a plain char above 0x7F may be negative. A 0 marks
    // ordinary content that the scan runs over.
    uint8_t of[256] = {};
    constexpr ByteClasses()
    {
        of[uint8_t(',')] = 1;
        of[uint8_t('\n')] = 2;
        of[uint8_t('"')] = 3;
        of[uint8_t('\'')] = 3;
        of[uint8_t('\\')] = 4;
    }
};
constexpr ByteClasses kClasses;

}  // namespace

// Cuts text into m_spans in one pass, then lets Resolve turn the spans into items. The result is
// the index of the line feed that ended the row, or limit. Without stopAtLineEnd a line feed
// outside quotes is plain content and the scan runs to limit.
int CsvRowSplitter::Scan(const char* text, int begin, int limit, bool stopAtLineEnd)
{
    m_spans.clear();
    int itemBegin = begin;
    // Quotes and backslashes seen in the current item: an item that is one
    // quoted run without backslashes is taken from the text as it stands.
    int quotes = 0, escapes = 0;
    char quote = 0;
    int i = begin;
    // Closes the item that ends before end. For "ab" in quotes at 0 to 4 there are two quotes, no
    // escapes and equal outer bytes, so the span is 1 to 3 and needs no decoding. With x before
    // the opening quote the outer bytes differ, and the whole item goes to Resolve for decoding.
    auto push = [&](int end) {
        const bool plainQuoted = escapes == 0 && quotes == 2 && end - itemBegin >= 2 &&
                                 text[itemBegin] == text[end - 1] && kClasses.of[uint8_t(text[itemBegin])] == 3;
        if (plainQuoted)
            m_spans.push_back({itemBegin + 1, end - 1, false});
        else
            m_spans.push_back({itemBegin, end, quotes + escapes > 0});
    };
    const uint8_t* classOf = kClasses.of;
    while (i < limit) {
        // Inside quotes commas, line feeds and the other kind of quote are content; the run ends
        // at the same quote byte that opened it.
        if (quote) {
            // Tight run to the closing quote or an escape.
            while (i < limit && text[i] != quote && text[i] != '\\')
                ++i;
            // A quote that is not closed takes everything up to limit into its item.
            if (i >= limit)
                break;
            if (text[i] == '\\') {
                ++escapes;
                // The escaped byte is stepped over so that an escaped quote does not close the
                // run. A backslash as the last byte moves by one, which keeps i from passing
                // limit.
                i += i + 1 < limit ? 2 : 1;
            } else {
                ++quotes;
                quote = 0;
                ++i;
            }
            continue;
        }
        while (i < limit && classOf[uint8_t(text[i])] == 0)
            ++i;
        if (i >= limit)
            break;
        const char c = text[i];
        const uint8_t kind = classOf[uint8_t(c)];
        if (kind == 1) {
            push(i);
            itemBegin = i + 1;
            quotes = escapes = 0;
        } else if (kind == 2) {
            if (stopAtLineEnd)
                break;
        } else if (kind == 3) {
            quote = c;
            ++quotes;
        } else {
            // Outside quotes a backslash is counted but protects nothing: a\,b still splits at the
            // comma, and Resolve drops the backslash, giving a and b.
            ++escapes;
        }
        ++i;
    }
    int contentEnd = i;
    // The CR of a CR LF line end belongs to the line end, not to the last item; left in, it would
    // also defeat the plain quoted test in push.
    if (contentEnd > itemBegin && text[contentEnd - 1] == '\r')
        --contentEnd;
    // A separator at the very end gives no item after it.
    if (contentEnd > itemBegin)
        push(contentEnd);
    Resolve(text);
    return i;
}

// Fills m_items from m_spans. Plain items point into the caller's text and decoded ones into
// m_scratch, so an item is good while that text lives and until the next split, which clears
// m_scratch.
void CsvRowSplitter::Resolve(const char* text)
{
    m_scratch.clear();
    m_items.resize(m_spans.size());
    // Decoded items go to the scratch text first and take their pointers
    // only once it has stopped growing.
    for (size_t k = 0; k < m_spans.size(); ++k) {
        const Span& span = m_spans[k];
        if (!span.decode) {
            m_items[k] = {text + span.begin, span.end - span.begin};
            continue;
        }
        const size_t start = m_scratch.size();
        char quote = 0;
        for (int j = span.begin; j < span.end; ++j) {
            const char c = text[j];
            if (quote) {
                if (c == '\\') {
                    // A backslash that ends the span has nothing to escape and is dropped.
                    if (j + 1 < span.end)
                        m_scratch.push_back(EscapedByte(text[++j]));
                } else if (c == quote) {
                    quote = 0;
                } else {
                    m_scratch.push_back(c);
                }
            } else if (c == '"' || c == '\'') {
                // Quotes may open in the middle of an item and are dropped there too: ab"c,d"e
                // decodes to abc,de.
                quote = c;
            } else if (c != '\\') {
                m_scratch.push_back(c);
            }
        }
        // The null text marks a decoded item for the loop below. Its span's begin is reused for
        // the offset in m_scratch, which is possible because the span's bytes have been read by
        // now.
        m_items[k] = {nullptr, int(m_scratch.size() - start)};
        m_spans[k].begin = int(start);
    }
    for (size_t k = 0; k < m_spans.size(); ++k) {
        if (!m_items[k].text)
            m_items[k].text = m_scratch.data() + m_spans[k].begin;
    }
}

// One row of text from begin: the result is the position of its line feed, or end when the text
// stops first. The caller steps over the line feed.
int CsvRowSplitter::SplitLine(const char* text, int begin, int end)
{
    return Scan(text, begin, end, true);
}

// Takes the whole range as one row, even where it holds line feeds outside quotes.
void CsvRowSplitter::Split(const char* text, int begin, int end)
{
    Scan(text, begin, end, false);
}

// Finds where a record ends without splitting it, or gives -1 when the range holds no complete
// record. A CR outside quotes ends it at once, a bare line feed only after minCommas commas. With
// minCommas 2, the text a LF b,c,d LF passes the line feed at 1 with no comma seen and returns 7.
int FindCsvRecordEnd(const char* text, int begin, int end, int minCommas)
{
    char quote = 0;
    int commas = 0;
    for (int i = begin; i < end; ++i) {
        const char c = text[i];
        if (c == ',')
            ++commas;
        if (quote) {
            // The byte after a backslash cannot close the quotes. This may carry i past end, and
            // then the loop stops and the record counts as incomplete.
            if (c == '\\')
                ++i;
            else if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '\r' || (c == '\n' && commas >= minCommas)) {
            return i;
        }
    }
    return -1;
}

// --- columns --------------------------------------------------------------------------

void ParseCsvColumnItem(const char* item, int length, int position, Cy_ColInfo& info)
{
    // Every property is set to its default first, because LoadCSVHead passes the same info for
    // each column; otherwise a column without a size or summary would inherit those of the column
    // before it. An item without an id at position 0 is named Column0.
    Cy_XString id;
    id.Format("Column%d", position);
    info.SetId(id);
    info.SetColSize(255);
    info.SetColType(CY_COLTYPE_STRING);
    info.SetColProp(CY_COLPROP_NONE);
    info.SetSumText(Cy_XString());
    Cy_XStrArray parts;
    const int count = parts.Parse(item, length, ":", '\\', 0, 1, 1, 1, 0);
    if (count > 0 && !parts.GetAt(0).IsEmpty())
        info.SetId(parts.GetAt(0));
    if (count > 1 && !parts.GetAt(1).IsEmpty()) {
        const Cy_XString& type = parts.GetAt(1);
        Cy_XString name = type;
        // For NAME(20) open is 4 and close is 7, so size is the two characters from 5 and name the
        // first four. With (20) alone name is empty and the type stays string.
        const int open = type.Find(char16_t('('));
        if (open >= 0) {
            const int close = type.Find(char16_t(')'), open + 1);
            const Cy_XString size = type.Mid(open + 1, close < 0 ? -1 : close - open - 1);
            info.SetColSize(int16_t(size.ToInt32(10, 1)));
            name = type.Left(open);
        }
        if (!name.IsEmpty())
            info.SetColType(int16_t(Cy_ColArrayObject::GetTypeNo(name.GetString())));
    }
    if (count > 2 && !parts.GetAt(2).IsEmpty()) {
        // Names match in any letter case; a name outside the table leaves the column without a
        // summary.
        for (const SummaryName& summary : kSummaries) {
            if (parts.GetAt(2).CompareNoCase(summary.name) == 0)
                info.SetColProp(summary.prop);
        }
    }
    if (count > 3 && !parts.GetAt(3).IsEmpty())
        info.SetSumText(parts.GetAt(3));
}

// Appends the item in the form ParseCsvColumnItem takes apart: id, type with its size in
// parentheses, summary name, sum text.
void AppendCsvColumnItem(const Cy_ColInfo& info, Cy_XString& out)
{
    out += info.GetId();
    out += ":";
    out += Cy_ColArrayObject::GetTypeStr(info.GetColType());
    // A size of 0 is written too: a reader takes 255 for a column without one.
    if (info.GetColSize() >= 0) {
        out += "(";
        out += int32_t(info.GetColSize());
        out += ")";
    }
    // Only these bits are compared with the table, so other bits in the property do not hide a
    // summary. A value that matches no entry writes nothing.
    const int16_t prop = int16_t(info.GetColProp() & 0x7000);
    for (const SummaryName& summary : kSummaries) {
        if (summary.prop != prop)
            continue;
        out += ":";
        out += summary.name;
        // The sum text goes out with the text summary alone, though the parser takes one after any
        // summary.
        if (prop == CY_COLPROP_TEXT && !info.GetSumText().IsEmpty()) {
            out += ":";
            out += info.GetSumText();
        }
    }
}

// --- cells ----------------------------------------------------------------------------

void StoreCsvCell(int colType, const char* text, int length, Cy_Variant& out)
{
    // text must hold at least one byte, since text[0] is looked at before the length is checked
    // further; LoadCSVData keeps this by skipping empty items.
    if (colType == CY_COLTYPE_INT && length <= 10) {
        // The common plain integer needs no text value on the way.
        int i = text[0] == '-' ? 1 : 0;
        // Nine digits reach at most 999999999, which an int32_t holds, so the loop below cannot
        // overflow. Longer numbers, and a minus sign alone, take the general conversion.
        if (i < length && length - i <= 9) {
            int32_t number = 0;
            for (; i < length && text[i] >= '0' && text[i] <= '9'; ++i)
                number = number * 10 + (text[i] - '0');
            // Only a text of digits to its end is taken: -42 gives 42 and is then negated, while
            // 4x stops at 1 of 2 and falls through to ConvertCellText.
            if (i == length) {
                out = Cy_Variant(text[0] == '-' ? -number : number);
                return;
            }
        }
    }
    // Types outside the range from INT to BLOB keep their text as it is. PutCell uses the same
    // test to decide which columns are quoted, so the two must change together.
    if (colType < CY_COLTYPE_INT || colType > CY_COLTYPE_BLOB) {
        out.SetStrValue(text, length);
        return;
    }
    ConvertCellText(colType, text, length, out);
}

}  // namespace lumdata

using namespace lumdata;

namespace {

// Appends to a text in place: the text's block grows by half again when it
// is full, and its length is settled once at the end.
class TextAppender {
public:
    // Starts with no room of its own, so the first bytes put call Grow, which fetches the block.
    // From then until Finish the length of out is not settled, and out must not be used directly.
    explicit TextAppender(Cy_XString& out) : m_out(out), m_length(out.GetLength()) {}
    // Settles the length on early returns as well, so that out holds exactly the bytes put so far.
    ~TextAppender() { Finish(); }
    TextAppender(const TextAppender&) = delete;
    TextAppender& operator=(const TextAppender&) = delete;

    bool Put(const char* bytes, int length)
    {
        // Empty pieces succeed before m_data is touched, as it is null until the first Grow.
        if (length <= 0)
            return true;
        // Compared by subtraction, because m_length + length could pass the range of int.
        if (length > m_capacity - m_length && !Grow(length))
            return false;
        std::memcpy(m_data + m_length, bytes, size_t(length));
        m_length += length;
        return true;
    }
    bool Put(char c) { return Put(&c, 1); }
    bool Put(const Cy_XString& text) { return Put(text.GetString(), text.GetLength()); }
    bool Failed() const { return m_failed; }
    int Length() const { return m_length; }

    void Finish()
    {
        // The null m_data makes a second call, such as the destructor's, do nothing. With the
        // capacity at 0 a later Put would fetch the block again.
        if (m_data) {
            m_out.SetDataLength(m_length);
            m_data = nullptr;
            m_capacity = 0;
        }
    }

private:
    bool Grow(int more)
    {
        // Counted in 64 bits so that the sum and the half-again step cannot wrap. With 4000 of
        // 4096 bytes used and 200 more wanted, need is 4200, the step gives 6144, and 6144 is
        // asked for.
        const int64_t need = int64_t(m_length) + more;
        int64_t room = std::max<int64_t>({need, int64_t(m_capacity) + m_capacity / 2, 4096});
        const int64_t limit = INT32_MAX - 64;
        if (need > limit) {
            m_failed = true;
            return false;
        }
        room = std::min(room, limit);
        char* data = m_out.GetSafeDataBuffer(std::max(m_length, 1), int(room));
        if (!data) {
            m_failed = true;
            return false;
        }
        m_data = data;
        // The room is read back from the text, not assumed to be what was asked for.
        m_capacity = m_out.GetCapacity();
        return true;
    }

    Cy_XString& m_out;
    char* m_data = nullptr;
    int m_length = 0;
    int m_capacity = 0;
    // Once set it stays set, so one look at the end tells whether any growth failed.
    bool m_failed = false;
};

// Read once before the row loops, so that a cell needs no column lookup. A column without info
// counts as a string column.
std::vector<int> ColumnTypes(const Cy_Dataset& dataset)
{
    const int columns = dataset.GetRawColCount();
    std::vector<int> types(size_t(std::max(columns, 0)), int(CY_COLTYPE_STRING));
    for (int col = 0; col < columns; ++col) {
        if (const Cy_ColInfo* info = dataset.GetRawColInfo(col))
            types[size_t(col)] = info->GetColType();
    }
    return types;
}

// Copies whole runs between the bytes that need a backslash. Line feeds go out as they are, since
// the splitter keeps them inside quotes.
bool PutQuoted(TextAppender& out, const char* text, int length)
{
    if (!out.Put('"'))
        return false;
    int from = 0;
    for (int i = 0; i < length; ++i) {
        if (text[i] == '"' || text[i] == '\\') {
            if (!out.Put(text + from, i - from) || !out.Put('\\'))
                return false;
            // The escaped byte itself begins the next run. For a"b the quote at 1 puts out a and a
            // backslash, then from is 1 and the rest, "b, follows.
            from = i;
        }
    }
    return out.Put(text + from, length - from) && out.Put('"');
}

// Writes one cell; false when memory runs out.
bool PutCell(TextAppender& out, int colType, const Cy_Variant& cell, Cy_XString& scratch)
{
    const Cy_Variant& v = cell.Deref();
    // An empty or null cell leaves nothing between its commas, and LoadCSVData leaves such a
    // column unset.
    if (v.IsEmptyOrNull())
        return true;
    if (colType < CY_COLTYPE_INT || colType > CY_COLTYPE_BLOB) {
        if (v.GetTag() == CY_VT_STRING) {
            const Cy_XString text = v.GetStringRaw();
            return PutQuoted(out, text.GetString(), text.GetLength());
        }
        v.ToString(scratch);
        return PutQuoted(out, scratch.GetString(), scratch.GetLength());
    }
    // The longest int32_t, -2147483648, takes 11 characters, so digits has room for every value.
    // Blob columns go through ValueText, which is told about them by its flag.
    if (v.GetTag() == CY_VT_INT32 && colType != CY_COLTYPE_BLOB) {
        char digits[16];
        const auto result = std::to_chars(digits, digits + sizeof digits, v.GetInt32Raw());
        return out.Put(digits, int(result.ptr - digits));
    }
    ValueText(v, colType == CY_COLTYPE_BLOB, scratch);
    return out.Put(scratch);
}

}  // namespace

// --- writer ---------------------------------------------------------------------------

int Cy_Dataset::SaveCSV(Cy_XString& out, int saveType, uint32_t codePage) const
{
    return SaveCSVAs(GetSavedId(), out, saveType, codePage);
}

// Builds the text in a local string and moves it into out at the end, so a failure leaves out as
// it was. The result is the number of rows, not a length. codePage only picks the charset name in
// the first line; the text is not converted here.
int Cy_Dataset::SaveCSVAs(const Cy_XString& id, Cy_XString& out, int saveType, uint32_t codePage) const
{
    Cy_XString head;
    if (SaveCSVHead(id, head) < 0)
        return -1;
    Cy_XString text("CSV:");
    text += cy_findcharset(codePage);
    text += "\r\n";
    text += head;
    const int rows = SaveCSVData(text, saveType);
    if (rows < 0)
        return -1;
    out = std::move(text);
    return rows;
}

// Replaces what out held, unlike SaveCSVData, which appends. A column without info still takes its
// comma, so the columns after it keep their positions.
int Cy_Dataset::SaveCSVHead(const Cy_XString& id, Cy_XString& out) const
{
    out = "Dataset:";
    out += id;
    out += "\r\n";
    const int columns = GetRawColCount();
    for (int col = 0; col < columns; ++col) {
        if (col > 0)
            out += ",";
        if (const Cy_ColInfo* info = GetRawColInfo(col))
            AppendCsvColumnItem(*info, out);
    }
    out += "\r\n";
    return columns;
}

// Appends the rows and the closing empty line to out and returns the number of rows; the save type
// is not used. On failure out may keep part of the rows, which is why SaveCSVAs works on a text of
// its own.
int Cy_Dataset::SaveCSVData(Cy_XString& out, int) const
{
    const int columns = GetRawColCount();
    const std::vector<int> types = ColumnTypes(*this);
    // A normal dataset hands its cells out by reference.
    const Cy_NormalDataset* normal = dynamic_cast<const Cy_NormalDataset*>(this);
    TextAppender text(out);
    Cy_XString scratch;
    Cy_Variant cell;
    int written = 0;
    const int rows = GetRowCount();
    for (int row = 0; row < rows; ++row) {
        // Only the data rows as shown: no group or summary rows, nothing
        // deleted or discarded.
        if (!IsShownDataRow(row))
            continue;
        // The displayed row number is turned into the stored one that RawCell takes; GetColumn
        // below works with the displayed number.
        const int raw = GetRawIndex(row, -1);
        const int lineStart = text.Length();
        for (int col = 0; col < columns; ++col) {
            if (col > 0 && !text.Put(','))
                return -1;
            if (normal) {
                cell = normal->RawCell(raw, col);
            } else {
                // The same cell serves every pass, so the previous value is removed before the
                // next is fetched.
                cell.Clear();
                GetColumn(row, col, cell, -1);
            }
            if (!PutCell(text, types[size_t(col)], cell, scratch))
                return -1;
        }
        // With two or more columns the line holds at least a comma, so this concerns rows of fewer
        // columns. The pair of quotes splits into one item of length 0, and the reader appends a
        // row with no value set.
        if (text.Length() == lineStart && !text.Put("\"\"", 2))
            return -1;
        if (!text.Put("\r\n", 2))
            return -1;
        ++written;
    }
    if (!text.Put("\r\n", 2))
        return -1;
    text.Finish();
    return text.Failed() ? -1 : written;
}

// --- whole-text reader -------------------------------------------------------------------

int Cy_NormalDataset::LoadCSV(const char* text, int length, int clear)
{
    // Without clear the present columns and rows stay and new rows are added after them. The index
    // is dropped in either case before the records change.
    if (clear)
        ClearLayout(0);
    else
        DropIndex();
    // Every failure returns 0, which a caller cannot tell from a dataset without rows.
    if (!text || length < 3 || cy_strnicmp(text, "CSV", 3) != 0)
        return 0;
    // The first line is read from the raw bytes, since it names the code page needed to convert
    // the rest.
    const char* lineFeed = static_cast<const char*>(std::memchr(text, '\n', size_t(length)));
    if (!lineFeed)
        return 0;
    uint32_t codePage = 65001;
    if (length > 3 && text[3] == ':') {
        Cy_XString name(text + 4, int(lineFeed - text) - 4);
        name.Trim();
        if (!name.IsEmpty())
            codePage = cy_findcodepage(name.GetString());
        // A charset name that is not known is read as UTF-8.
        if (codePage == 0)
            codePage = 65001;
    }
    const char* body = lineFeed + 1;
    int bodyLength = length - int(body - text);
    // UTF-8 without characters beyond 16 bits is already the engine's form.
    Cy_XString converted;
    if (codePage != 65001 || CyHasFourByteChars(body, bodyLength)) {
        converted.ConvertCodePageFrom(body, bodyLength, codePage);
        // From here body may point into converted, which has to live until the rows are loaded.
        body = converted.GetString();
        bodyLength = converted.GetLength();
    }
    // clear also decides about columns: after clearing, each column in the text is added,
    // otherwise only those whose id is not there yet.
    const int offset = LoadCSVHead(body, bodyLength, 0, clear);
    if (offset < 0)
        return 0;
    if (LoadCSVData(body, bodyLength, offset) < 0)
        return 0;
    // Counts the rows the dataset now shows, so a load without clear includes the earlier ones.
    return GetRowCount();
}

// Reads the id line and the column line at start and returns the offset of the first row, or -1.
int Cy_NormalDataset::LoadCSVHead(const char* text, int length, int start, int addAlways)
{
    if (!text || start < 0 || start >= length)
        return -1;
    const char* lineFeed = static_cast<const char*>(std::memchr(text + start, '\n', size_t(length - start)));
    if (!lineFeed)
        return -1;
    const int lineEnd = int(lineFeed - text);
    int lineLength = lineEnd - start;
    if (lineLength > 0 && text[lineEnd - 1] == '\r')
        --lineLength;
    // The length test keeps the comparison of 8 bytes inside the line. A line of exactly 8 is
    // accepted and gives an empty id.
    if (lineLength <= 7 || cy_strnicmp(text + start, "Dataset:", 8) != 0)
        return -1;
    Cy_XString id(text + start + 8, lineLength - 8);
    id.Trim();
    // A name the dataset already has wins over the one in the text.
    if (IsNameEmpty())
        SetName(id);

    const int columnStart = lineEnd + 1;
    if (columnStart >= length)
        return -1;
    const char* columnFeed =
        static_cast<const char*>(std::memchr(text + columnStart, '\n', size_t(length - columnStart)));
    // The column line may be the last one, without a line feed; the head then ends at length and
    // there are no rows.
    const int columnEnd = columnFeed ? int(columnFeed - text) : length;
    int columnLength = columnEnd - columnStart;
    if (columnLength > 0 && text[columnStart + columnLength - 1] == '\r')
        --columnLength;

    Cy_XStrArray items;
    const int count = items.Parse(text + columnStart, columnLength, ",", '\\', 0, 1, 0, 1, 0);
    Cy_ObjectPtrT<Cy_ColInfo> info(new Cy_ColInfo());
    if (count < 0 || !info)
        return -1;
    // p counts the items of the line, so a default name follows the column's place in the text,
    // not its index in a dataset that already had columns.
    for (int p = 0; p < count; ++p) {
        const Cy_XString& item = items.GetAt(p);
        ParseCsvColumnItem(item.GetString(), item.GetLength(), p, *info);
        const Cy_XString& columnId = info->GetId();
        if ((addAlways || GetRawColFind(columnId.GetString()) < 0) && AddRawColumn(columnId, info.Get()) < 0)
            return -1;
    }
    return columnFeed ? columnEnd + 1 : length;
}

// Appends rows from start and returns the offset where the dataset ended, so that a caller can go
// on from there. After a -1 the rows appended so far remain.
int Cy_NormalDataset::LoadCSVData(const char* text, int length, int start)
{
    const int columns = GetRawColCount();
    // A dataset with constants and no columns is still accepted; with neither there is nothing the
    // rows could belong to.
    if (columns == 0 && GetConstCount() == 0)
        return -1;
    if (length <= 0)
        return 0;
    if (!text || start < 0)
        return -1;
    const std::vector<int> types = ColumnTypes(*this);
    Cy_RecordsetObject* store = nullptr;
    CsvRowSplitter splitter;
    int pos = start;
    while (pos < length) {
        // Steps over a CR at the start of a line, so that CR LF is seen as an empty line just like
        // LF alone.
        if (text[pos] == '\r' && ++pos >= length)
            break;
        if (text[pos] == 0)
            break;
        if (text[pos] == '\n')
            return pos + 1;  // the empty line that ends the dataset
        // The head of the next dataset ends this one even without an empty line, and pos stays at
        // its first byte. A quoted value with this text does not match, as its line begins with
        // the quote.
        if (length - pos >= 8 && cy_strnicmp(text + pos, "Dataset:", 8) == 0)
            break;
        const int lineEnd = splitter.SplitLine(text, pos, length);
        // The writable records are fetched at the first row, so a dataset without rows does not
        // ask for them.
        if (!store && !(store = m_records.WritableRecordset()))
            return -1;
        const int row = store->AppendRow(columns, CY_ROWTYPE_NORMAL);
        if (row < 0)
            return -1;
        Cy_RecordObject* record = store->GetRecord(row);
        // Items beyond the last column are ignored, and columns without an item stay unset.
        const int filled = std::min(splitter.Count(), columns);
        for (int col = 0; col < filled; ++col) {
            const CsvItem& item = splitter.Item(col);
            if (item.length == 0)
                continue;
            Cy_Variant cell;
            StoreCsvCell(types[size_t(col)], item.text, item.length, cell);
            if (!record->SetColumnValue(col, cell))
                return -1;
        }
        // lineEnd is the line feed itself or length; stepping past it makes each pass move
        // forward.
        pos = lineEnd < length ? lineEnd + 1 : length;
    }
    return pos;
}
