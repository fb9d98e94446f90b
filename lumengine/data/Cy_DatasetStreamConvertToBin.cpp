// The SSV-to-binary direction: the stream and dataset converters over one
// tokenizer of the SSV text and the writers of values, cells, heads and row
// records.
//
// A token is the text up to the next of RS, US, "(", ")", ":" and "=";
// values and cells run to the next RS or US only. Heads and row records are
// built in buffers of their own first, because their size fields come
// before them.
#include "lumengine/data/Cy_DatasetStreamConvert.h"

#include "data/Cy_DatasetBinForm_p.h"
#include "lumv8base/core/Cy_DateTime.h"
#include "lumv8base/text/Cy_Utf.h"

#include <cmath>
#include <cstring>
#include <new>
#include <vector>

namespace lumrt {

namespace {

constexpr char16_t kRS = 0x1E;
constexpr char16_t kUS = 0x1F;
constexpr char16_t kETX = 0x03;

using Bytes = std::vector<uint8_t>;

void PutWord(Bytes& out, uint32_t v)
{
    out.push_back(uint8_t(v >> 8));
    out.push_back(uint8_t(v));
}

void PutInt32(Bytes& out, uint32_t v)
{
    out.push_back(uint8_t(v >> 24));
    out.push_back(uint8_t(v >> 16));
    out.push_back(uint8_t(v >> 8));
    out.push_back(uint8_t(v));
}

void PutSize(Bytes& out, size_t v)
{
    if (v < 0x8000)
        PutWord(out, uint32_t(v));
    else
        PutInt32(out, uint32_t(v) | 0x80000000u);
}

void PutDouble(Bytes& out, double v)
{
    uint8_t bytes[8];
    cy_dtobyte(v, bytes);
    out.insert(out.end(), bytes, bytes + 8);
}

void PutUtf8(Bytes& out, const char16_t* text, int32_t length)
{
    if (length <= 0)
        return;
    const size_t at = out.size();
    out.resize(at + size_t(length) * 3 + 1);
    const int32_t n = CyUtf16ToUtf8(text, length, reinterpret_cast<char*>(out.data() + at), length * 3 + 1);
    out.resize(at + size_t(n));
}

// A size field and the block after it.
void PutSized(Bytes& out, const Bytes& block)
{
    PutSize(out, block.size());
    out.insert(out.end(), block.begin(), block.end());
}

// A slice of the text.
struct Token {
    const char16_t* p = nullptr;
    int32_t length = 0;
    char16_t delimiter = 0;  // 0 at the end of the text

    bool Is(const char* word) const
    {
        const int32_t n = int32_t(std::strlen(word));
        if (n != length)
            return false;
        for (int32_t i = 0; i < n; ++i) {
            char16_t c = p[i];
            if (c >= u'a' && c <= u'z')
                c = char16_t(c - 32);
            char16_t w = char16_t(word[i]);
            if (w >= u'a' && w <= u'z')
                w = char16_t(w - 32);
            if (c != w)
                return false;
        }
        return true;
    }
    char16_t Upper(int32_t i) const
    {
        const char16_t c = i < length ? p[i] : 0;
        return c >= u'a' && c <= u'z' ? char16_t(c - 32) : c;
    }
    Cy_XString Text() const { return Cy_XString(p, length); }
};

class Tokenizer {
public:
    Tokenizer(const char16_t* text, int32_t length) : m_end(text + length), m_p(text) {}

    bool AtEnd() const { return m_p >= m_end; }
    const char16_t* Position() const { return m_p; }
    void SetPosition(const char16_t* p) { m_p = p; }

    Token Next() { return Scan(false); }
    Token Value() { return Scan(true); }
    Token Peek() const { return const_cast<Tokenizer*>(this)->ScanFrom(m_p, false); }
    void SkipRecordEnds()
    {
        while (m_p < m_end && *m_p == kRS)
            ++m_p;
    }

private:
    Token Scan(bool value)
    {
        Token t = ScanFrom(m_p, value);
        m_p = t.p + t.length + (t.delimiter ? 1 : 0);
        return t;
    }
    Token ScanFrom(const char16_t* from, bool value) const
    {
        Token t;
        t.p = from;
        const char16_t* q = from;
        for (; q < m_end; ++q) {
            const char16_t c = *q;
            if (c == kRS || c == kUS || (!value && (c == u'(' || c == u')' || c == u':' || c == u'='))) {
                t.delimiter = c;
                break;
            }
        }
        t.length = int32_t(q - from);
        return t;
    }

    const char16_t* m_end;
    const char16_t* m_p;
};

// The type parsers: by a name's length and first letters, in any case.
uint32_t ValueTagOf(const Token& name)
{
    const char16_t a = name.Upper(0), b = name.Upper(1);
    switch (name.length) {
    case 3:
        if (a == u'I')
            return binform::kTagInt;
        break;
    case 4:
        if (a == u'B' && b == u'O')
            return binform::kTagInt;
        if (a == u'B' && b == u'L')
            return binform::kTagBlob;
        if (a == u'D')
            return binform::kTagDate;
        if (a == u'N')
            return binform::kTagNull;
        break;
    case 5:
        if (a == u'F')
            return binform::kTagDouble;
        if (a == u'E')
            return binform::kTagEmpty;
        break;
    case 10:
        if (a == u'B' && b == u'I')
            return binform::kTagDecimal;
        break;
    default:
        break;
    }
    return binform::kTagString;
}

uint32_t ColumnTypeOf(const Token& name)
{
    switch (ValueTagOf(name)) {
    case binform::kTagInt:
        return 2;
    case binform::kTagBlob:
        return 8;
    case binform::kTagDate:
        return 7;
    case binform::kTagDouble:
        return 3;
    case binform::kTagDecimal:
        return 4;
    default:
        return 1;
    }
}

uint32_t PropertyOf(const Token& name)
{
    const char16_t a = name.Upper(0), b = name.Upper(1);
    switch (name.length) {
    case 3:
        if (a == u'A')
            return 0x5000;
        if (a == u'K')
            return 0x7000;
        if (a == u'M' && b == u'A')
            return 0x3000;
        if (a == u'M' && b == u'I')
            return 0x4000;
        if (a == u'S')
            return 0x2000;
        break;
    case 4:
        if (a == u'T')
            return 0x6000;
        break;
    case 5:
        if (a == u'C')
            return 0x1000;
        break;
    default:
        break;
    }
    return 0;
}

// Row types: "D" 8, "I" 2, "U" 4, anything else 1; "O" marks prior values
// (0 here).
uint32_t RowTypeOf(const Token& token)
{
    switch (token.Upper(0)) {
    case u'D':
        return binform::kRowDeleted;
    case u'I':
        return binform::kRowInserted;
    case u'U':
        return binform::kRowUpdated;
    case u'O':
        return 0;
    default:
        return binform::kRowNormal;
    }
}

// A date from text: the forms the date reader takes, else a number of
// milliseconds, which is how the other direction writes date cells.
double DateOf(const Token& value)
{
    Cy_DateTime date;
    const Cy_XString text = value.Text();
    if (date.SetFromText(text) == 0)
        return double(date.GetTime());
    bool number = value.length > 0;
    for (int32_t i = 0; i < value.length && number; ++i) {
        const char16_t c = value.p[i];
        number = (c >= u'0' && c <= u'9') || c == u'.' || c == u'e' || c == u'E' || c == u'+' || c == u'-';
    }
    return number ? text.StrToDouble() : NAN;
}

void PutBlob(Bytes& out, const Token& value)
{
    Cy_Buffer decoded;
    if (value.length && decoded.DecodeBase64(value.p, value.length) < 0) {
        PutWord(out, binform::kTagEmpty);
        return;
    }
    PutWord(out, binform::kTagBlob);
    PutSize(out, size_t(decoded.GetLength()));
    out.insert(out.end(), decoded.GetData(), decoded.GetData() + decoded.GetLength());
}

void PutTextValue(Bytes& out, uint32_t tag, const Token& value)
{
    PutWord(out, tag);
    Bytes text;
    PutUtf8(text, value.p, value.length);
    PutSized(out, text);
}

void PutDoubleValue(Bytes& out, uint32_t tag, double number)
{
    if (!std::isfinite(number)) {
        PutWord(out, binform::kTagEmpty);
        return;
    }
    PutWord(out, tag);
    PutDouble(out, number);
}

// A variable's or constant's value by its tag.
void PutValue(Bytes& out, uint32_t tag, const Token& value)
{
    if ((value.length == 0 && tag != binform::kTagString) || tag == binform::kTagEmpty || tag == binform::kTagNull) {
        PutWord(out, binform::kTagEmpty);
        return;
    }
    switch (tag) {
    case binform::kTagBoolean:
        PutWord(out, tag);
        PutWord(out, uint32_t(value.Text().StrToLong(10)));
        return;
    case binform::kTagInt:
        PutWord(out, tag);
        PutInt32(out, uint32_t(value.Text().StrToLong(10)));
        return;
    case binform::kTagDouble:
        PutDoubleValue(out, tag, value.Text().StrToDouble());
        return;
    case binform::kTagString:
    case binform::kTagDecimal:
        PutTextValue(out, tag, value);
        return;
    case binform::kTagBlob:
        PutBlob(out, value);
        return;
    case binform::kTagDate:
        PutDoubleValue(out, tag, DateOf(value));
        return;
    default:
        PutWord(out, binform::kTagEmpty);
        return;
    }
}

// A cell by its column's type.
void PutCell(Bytes& out, uint32_t type, const Token& cell)
{
    if ((cell.length == 0 && type != 1) || (cell.length > 0 && cell.p[0] == kETX)) {
        PutWord(out, binform::kTagEmpty);
        return;
    }
    switch (type) {
    case 1:
        PutTextValue(out, binform::kTagString, cell);
        return;
    case 2:
        PutWord(out, binform::kTagInt);
        PutInt32(out, uint32_t(cell.Text().StrToLong(10)));
        return;
    case 3:
        PutDoubleValue(out, binform::kTagDouble, cell.Text().StrToDouble());
        return;
    case 4:
        PutTextValue(out, binform::kTagDecimal, cell);
        return;
    case 5:
    case 6:
    case 7:
        PutDoubleValue(out, binform::kTagDate, DateOf(cell));
        return;
    case 8:
        PutBlob(out, cell);
        return;
    default:
        PutWord(out, binform::kTagEmpty);
        return;
    }
}

// A named value ("name:TYPE(size)=value") after its name: the tag and the
// value. The delimiter of the last field read is returned.
char16_t PutDefinition(Tokenizer& in, char16_t delimiter, Bytes& entry)
{
    uint32_t tag = binform::kTagString;
    if (delimiter == u':') {
        const Token type = in.Next();
        tag = ValueTagOf(type);
        delimiter = type.delimiter;
    }
    if (delimiter == u'(') {
        delimiter = in.Next().delimiter;
        if (delimiter == u')')
            delimiter = in.Next().delimiter;
    }
    if (delimiter == u'=') {
        const Token value = in.Value();
        PutValue(entry, tag, value);
        return value.delimiter;
    }
    // The other direction leaves "=" out for an empty value: a string
    // stays an empty string rather than a tag it refuses to read back.
    PutValue(entry, tag, Token{});
    return delimiter;
}

void PutName(Bytes& out, const Token& name)
{
    Bytes bytes;
    PutUtf8(bytes, name.p, name.length);
    const size_t length = bytes.size() < 0xFFFF ? bytes.size() : 0xFFFF;
    PutWord(out, uint32_t(length));
    out.insert(out.end(), bytes.begin(), bytes.begin() + ptrdiff_t(length));
}

// A variable or constant block: marker, version, size (the count word and
// the entries), count, entries.
void PutVariableBlock(Bytes& out, uint32_t count, const Bytes& entries)
{
    PutWord(out, binform::kVariableMarker);
    PutWord(out, binform::kVersion);
    PutSize(out, entries.size() + 2);
    PutWord(out, count);
    out.insert(out.end(), entries.begin(), entries.end());
}

// The cells of a row record's part: a count of the cells written, then
// the cells, each in the type of the next column; cells past the columns
// are dropped.
char16_t PutRowCells(Tokenizer& in, char16_t delimiter, const std::vector<uint32_t>& types, Bytes& record)
{
    Bytes cells;
    uint32_t count = 0;
    while (delimiter == kUS) {
        const Token cell = in.Value();
        delimiter = cell.delimiter;
        if (count < types.size())
            PutCell(cells, types[count++], cell);
    }
    PutWord(record, count);
    record.insert(record.end(), cells.begin(), cells.end());
    return delimiter;
}

// The constant block of a head: the "_Const_" record's named values, or
// an empty block when the dataset has none.
void PutConstants(Tokenizer& in, Bytes& head)
{
    Bytes constants;
    uint32_t count = 0;
    const Token next = in.Peek();
    if (next.Is("_Const_")) {
        in.Next();
        char16_t delimiter = next.delimiter;
        while (delimiter == kUS && count < 0xFFFF) {
            const Token constant = in.Next();
            PutName(constants, constant);
            ++count;
            delimiter = PutDefinition(in, constant.delimiter, constants);
            while (delimiter != kRS && delimiter != kUS && delimiter != 0)
                delimiter = in.Value().delimiter;
        }
    }
    PutVariableBlock(head, count, constants);
}

// One column of the "_RowType_" record ("name:TYPE(size):PROP:text") as a
// column entry; its type, and the delimiter the column ended with.
char16_t PutColumn(Tokenizer& in, Bytes& columns, uint32_t& type)
{
    const Token column = in.Next();
    PutName(columns, column);
    char16_t delimiter = column.delimiter;
    uint32_t size = 0, prop = 0;
    type = 1;
    if (delimiter == u':') {
        const Token t = in.Next();
        type = ColumnTypeOf(t);
        delimiter = t.delimiter;
    }
    if (delimiter == u'(') {
        const Token s = in.Next();
        size = uint32_t(s.Text().StrToLong(10)) & 0xFFFF;
        delimiter = s.delimiter;
        if (delimiter == u')')
            delimiter = in.Next().delimiter;
    }
    Token text;
    if (delimiter == u':') {
        const Token p = in.Next();
        prop = PropertyOf(p);
        delimiter = p.delimiter;
        if (delimiter == u':') {
            text = in.Next();
            delimiter = text.delimiter;
        }
    }
    while (delimiter != kRS && delimiter != kUS && delimiter != 0)
        delimiter = in.Next().delimiter;
    PutWord(columns, type);
    PutWord(columns, size);
    PutWord(columns, prop);
    // The text belongs to the two properties whose readers expect it.
    if (prop == binform::kPropText || prop == binform::kPropKey)
        PutName(columns, text);
    return delimiter;
}

// The row records up to an empty record or the end of the text, each an
// updated row's "o" record included, then the terminator.
void PutRows(Tokenizer& in, const std::vector<uint32_t>& types, Bytes& out)
{
    Bytes record;
    bool pendingUpdate = false;
    auto flush = [&] {
        if (pendingUpdate)
            PutWord(record, 0);  // an updated row without prior values
        pendingUpdate = false;
        if (!record.empty())
            PutSized(out, record);
        record.clear();
    };
    for (;;) {
        const Token row = in.Next();
        if (row.length == 0)
            break;
        uint32_t type = RowTypeOf(row);
        if (type == 0 && pendingUpdate) {
            pendingUpdate = false;
            (void)PutRowCells(in, row.delimiter, types, record);
            flush();
            continue;
        }
        flush();
        if (type == 0)
            type = binform::kRowNormal;  // prior values of no updated row
        PutWord(record, type);
        (void)PutRowCells(in, row.delimiter, types, record);
        pendingUpdate = type == binform::kRowUpdated;
        if (!pendingUpdate)
            flush();
        if (in.AtEnd())
            break;
    }
    flush();
    PutInt32(out, 0);
}

// One "Dataset:" block; the bytes written, 0 (nothing written) for a
// malformed "Dataset" or "_RowType_" record.
int32_t SSVDatasetToBin(Tokenizer& in, Bytes& out)
{
    const char16_t* start = in.Position();
    auto refuse = [&] {
        in.SetPosition(start);
        return 0;
    };
    const Token keyword = in.Next();
    if (!keyword.Is("Dataset") || keyword.delimiter != u':')
        return refuse();
    const Token name = in.Next();
    if (name.length == 0 || name.delimiter != kRS)
        return refuse();
    Bytes head;
    PutName(head, name);
    PutConstants(in, head);

    const Token rowType = in.Next();
    if (!rowType.Is("_RowType_"))
        return refuse();
    std::vector<uint32_t> types;
    Bytes columns;
    for (char16_t delimiter = rowType.delimiter; delimiter == kUS && types.size() < 0xFFFF;) {
        uint32_t type = 1;
        delimiter = PutColumn(in, columns, type);
        types.push_back(type);
    }
    PutWord(head, uint32_t(types.size()));
    head.insert(head.end(), columns.begin(), columns.end());

    const size_t before = out.size();
    PutWord(out, binform::kDatasetMarker);
    PutWord(out, binform::kVersion);
    PutSized(out, head);
    PutRows(in, types, out);
    in.SkipRecordEnds();
    return int32_t(out.size() - before);
}

int Finish(const Bytes& out, Cy_Buffer& bin)
{
    if (out.size() > size_t(Cy_BuffHeap::kMaxLength) || bin.Set(out.data(), int32_t(out.size())) < 0)
        return 0;
    return bin.GetLength();
}

int StreamToBin(const Cy_XString& ssv, Cy_Buffer& bin)
{
    const char16_t* text = ssv.GetString();
    const int32_t length = ssv.GetLength();
    Tokenizer in(text, length);
    if (length < 3 || !Token{text, 3, 0}.Is("SSV"))
        return 0;
    in.SetPosition(text + 3);
    if (length > 3 && text[3] == u':') {
        const char16_t* rs = text + 4;
        while (rs < text + length && *rs != kRS)
            ++rs;
        if (rs == text + length)
            return 0;
        in.SetPosition(rs + 1);
    } else if (length > 3 && text[3] == kRS) {
        // "SSV" alone, as the other direction writes it.
        in.SetPosition(text + 4);
    }

    Bytes out;
    out.reserve(size_t(length) * 2 < (size_t(1) << 28) ? size_t(length) * 2 : (size_t(1) << 28));
    Bytes entries;
    uint32_t count = 0;
    for (;;) {
        const Token name = in.Peek();
        if (name.length == 0 || name.Is("Dataset") || count >= 0xFFFF)
            break;
        in.Next();
        PutName(entries, name);
        ++count;
        char16_t delimiter = PutDefinition(in, name.delimiter, entries);
        while (delimiter != kRS && delimiter != kUS && delimiter != 0)
            delimiter = in.Value().delimiter;
    }
    if (count)
        PutVariableBlock(out, count, entries);
    while (!in.AtEnd() && SSVDatasetToBin(in, out) > 0) {
    }
    return Finish(out, bin);
}

int DatasetToBin(const Cy_XString& ssv, Cy_Buffer& bin)
{
    if (ssv.IsEmpty())
        return 0;
    Tokenizer in(ssv.GetString(), ssv.GetLength());
    Bytes out;
    if (SSVDatasetToBin(in, out) <= 0)
        return 0;
    return Finish(out, bin);
}

}  // namespace

int ConvertStreamData_SSVtoBIN(const Cy_XString& ssv, Cy_Buffer& bin)
{
    try {
        return StreamToBin(ssv, bin);
    } catch (const std::bad_alloc&) {
        return 0;
    }
}

int ConvertDataset_SSVtoBIN(const Cy_XString& ssv, Cy_Buffer& bin)
{
    try {
        return DatasetToBin(ssv, bin);
    } catch (const std::bad_alloc&) {
        return 0;
    }
}

}  // namespace lumrt
