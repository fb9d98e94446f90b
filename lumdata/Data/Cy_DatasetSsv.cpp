// The SSV form of one dataset: its writer (SaveSSV, SaveSSVAs, the head and
// the two row writers) and its whole-text reader (LoadSSV and its head and
// row steps), with the splitting, quoting and record readers that the
// variable stream and the incremental reader share (Cy_DataSsv_p.h).
//
// A block, record by record:
//
//   [SSV:charset]  Dataset:id  [_Const_ c:TYPE=v ...]  [_RowType_ id:TYPE(size)[:sum[:text]] ...]
//   rows: letter, value ...    (a "U" row is followed by its "O" row)
//   an empty record
#include "Data/Cy_DataSsv_p.h"

#include "Data/Cy_DataCell_p.h"
#include "lumbase/text/Cy_CodePage.h"
#include "lumdata/Cy_ColInfo.h"

#include <cstring>

namespace lumdata {

// --- splitting ----------------------------------------------------------------------

bool SsvStartsWith(const char* p, size_t n, const char* keyword)
{
    // Both sides are folded to upper case for ASCII letters only. The text needs no terminating
    // zero, for a text shorter than the keyword is a mismatch at the first position past n.
    for (size_t i = 0; keyword[i]; ++i) {
        if (i >= n)
            return false;
        char c = p[i];
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
        char k = keyword[i];
        if (k >= 'a' && k <= 'z')
            k = char(k - 'a' + 'A');
        if (c != k)
            return false;
    }
    return true;
}

namespace {

// The first sep at or after start outside quoted runs, or length when there
// is none; escaped tells whether the bytes before it held a quote or a
// backslash.
int NextRaw(const char* text, int length, int start, char sep, bool& escaped)
{
    // Quote state starts afresh at start, so a scan has to begin at a unit's first byte and not
    // inside a quoted run.
    escaped = false;
    char quote = 0;
    for (int i = start; i < length; ++i) {
        const char c = text[i];
        if (quote) {
            // Inside quotes the byte behind a backslash is skipped, so that an escaped quote does
            // not close the run. Outside quotes a backslash protects nothing: a separator right
            // behind it still splits.
            if (c == '\\')
                ++i;
            else if (c == quote)
                quote = 0;
        } else if (c == sep) {
            return i;
        } else if (c == '"' || c == '\'') {
            // Only the same quote character closes the run, so an apostrophe inside double quotes
            // is plain text. A run left open hides every later separator, and the slice then
            // reaches to length.
            quote = c;
            escaped = true;
        } else if (c == '\\') {
            escaped = true;
        }
    }
    return length;
}

// Scans text for sep outside quoted runs, handing each raw slice to add.
template <class ADD>
void ScanSlices(const char* text, int length, char sep, ADD add)
{
    // A separator at the very end gives no unit after it.
    for (int start = 0; start < length;) {
        bool escaped = false;
        // With ";" as separator, "a;;b;" gives the slices "a", "" and "b": empty units in the
        // middle are handed on because their position counts, while empty text gives no slice.
        const int end = NextRaw(text, length, start, sep, escaped);
        add(SsvSlice{text + start, end - start, escaped});
        start = end + 1;
    }
}

// The position of the first sep outside quoted runs, or -1.
int FindRaw(const char* text, int length, char sep)
{
    bool escaped = false;
    const int at = NextRaw(text, length, 0, sep, escaped);
    return at < length ? at : -1;
}

// Decodes into dst (room for length bytes); the decoded length.
int DecodeInto(const char* src, int length, char* dst)
{
    // Each byte read gives at most one byte written, which is why a buffer of the source's length
    // is enough. The six bytes "a\"b" decode to the three bytes a"b.
    int n = 0;
    char quote = 0;
    for (int i = 0; i < length; ++i) {
        const char c = src[i];
        if (quote) {
            if (c == '\\') {
                if (i + 1 < length) {
                    // Only r, n and t have a meaning of their own behind a backslash; any other
                    // byte stands for itself, which covers quotes and the backslash. A backslash
                    // as the last byte gives nothing.
                    const char next = src[++i];
                    dst[n++] = next == 'r' ? '\r' : next == 'n' ? '\n' : next == 't' ? '\t' : next;
                }
            } else if (c == quote) {
                quote = 0;
            } else {
                dst[n++] = c;
            }
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c != '\\') {
            // Outside quotes a backslash is dropped and the next byte is read as usual, so an
            // unquoted a\nb becomes anb and holds no line feed.
            dst[n++] = c;
        }
    }
    return n;
}

Cy_XString DecodeText(const SsvSlice& slice)
{
    // A slice without quotes or backslashes decodes to itself, so the temporary string is needed
    // for escaped slices alone.
    if (!slice.escaped)
        return Cy_XString(slice.p, slice.length);
    std::string text;
    SsvDecode(slice, text);
    return Cy_XString(text.data(), int(text.size()));
}

struct SummaryName {
    const char* name;
    int16_t prop;
};

// Read in both directions, by SummaryFromText for loading and SummaryToText for saving, so a
// summary added here is known to both. The comparison on loading ignores case.
constexpr SummaryName kSummaries[] = {
    {"count", CY_COLPROP_COUNT}, {"sum", CY_COLPROP_SUM}, {"max", CY_COLPROP_MAX}, {"min", CY_COLPROP_MIN},
    {"avg", CY_COLPROP_AVG},     {"text", CY_COLPROP_TEXT}, {"key", CY_COLPROP_KEY},
};

int16_t SummaryFromText(const Cy_XString& text)
{
    for (const SummaryName& s : kSummaries)
        if (text.CompareNoCase(s.name) == 0)
            return s.prop;
    // An unknown word is no error: the column is loaded without a summary.
    return CY_COLPROP_NONE;
}

const char* SummaryToText(int16_t prop)
{
    for (const SummaryName& s : kSummaries)
        if (s.prop == prop)
            return s.name;
    // Null tells SaveSSVHead to leave out the summary part, and with it the sum text that could
    // only follow it.
    return nullptr;
}

// The type a "TYPE(size)" text names: the type number (STRING when empty)
// and the size when a parenthesised number is there.
int16_t ReadTypeText(const Cy_XString& text, int16_t* size)
{
    // For "STRING(32)" open is 6 and close is 9, so Mid takes two characters from 7 and the size
    // becomes 32. Without a parenthesis size is not touched and keeps the caller's default.
    const int open = text.Find(u'(');
    Cy_XString name = open >= 0 ? text.Left(open) : text;
    if (open >= 0 && size) {
        const int close = text.Find(u')', open + 1);
        const Cy_XString number = text.Mid(open + 1, close >= 0 ? close - open - 1 : -1);
        const int32_t value = number.ToInt32(10, 1);
        *size = int16_t(value < 0 ? 0 : value > INT16_MAX ? INT16_MAX : value);
    }
    // Trimmed after the cut, so that blanks between the name and the parenthesis do not spoil the
    // type lookup.
    name.Trim();
    return name.IsEmpty() ? int16_t(CY_COLTYPE_STRING) : int16_t(Cy_ColArrayObject::GetTypeNo(name.GetString()));
}

}  // namespace

void SsvSplitRaw(const char* text, int length, char sep, std::vector<SsvSlice>& out)
{
    // Slices are added behind what out already holds; a caller that uses one vector again has to
    // clear it, as SsvAddColumns does with parts. They point into text, which has to outlive them.
    ScanSlices(text, length, sep, [&out](const SsvSlice& slice) { out.push_back(slice); });
}

void SsvDecode(const SsvSlice& slice, std::string& out)
{
    out.resize(size_t(slice.length));
    // The second resize cuts the string from the raw length down to the decoded one.
    out.resize(size_t(DecodeInto(slice.p, slice.length, out.data())));
}

void SsvUnits::Split(const char* record, int length)
{
    // After a split the units point into record or, where decoded, into m_scratch. They are good
    // only while the record's text stands and until the next Split on the same object.
    m_units.clear();
    bool anyEscaped = false;
    ScanSlices(record, length, kSsvUS, [this, &anyEscaped](const SsvSlice& slice) {
        m_units.push_back(slice);
        anyEscaped |= slice.escaped;
    });
    // The usual record holds no quotes, and its units are then used where they lie, without a
    // copy.
    if (!anyEscaped)
        return;
    // Decoding never lengthens a unit, so one block of the record's length
    // holds them all and the pointers into it stay put.
    m_scratch.resize(size_t(length));
    char* dst = m_scratch.data();
    for (SsvSlice& unit : m_units) {
        if (!unit.escaped)
            continue;
        const int n = DecodeInto(unit.p, unit.length, dst);
        // The unit now holds decoded text although its escaped flag stays set. Decoding it a
        // second time would take away quotes and backslashes that belong to the value.
        unit.p = dst;
        unit.length = n;
        dst += n;
    }
}

// --- record readers -----------------------------------------------------------------

bool SsvReadDefinition(const SsvSlice& unit, Cy_XString& name, Cy_Variant& value)
{
    // The first "=" outside quotes ends the name and type, and later ones belong to the value:
    // "c:T=a=b" is split at 3 and leaves "a=b" as value text.
    const int eq = FindRaw(unit.p, unit.length, '=');
    const int defLength = eq >= 0 ? eq : unit.length;
    std::vector<SsvSlice> parts;
    SsvSplitRaw(unit.p, defLength, ':', parts);
    // An empty unit has no parts, and one such as ":T" has an empty name; both return false, which
    // SsvAddConstants takes as nothing to add.
    if (parts.empty())
        return false;
    name = DecodeText(parts[0]);
    if (name.IsEmpty())
        return false;
    const int16_t type = parts.size() > 1 ? ReadTypeText(DecodeText(parts[1]), nullptr) : int16_t(CY_COLTYPE_STRING);
    // A definition without "=" has an undefined value. One that ends in "=" differs: its empty
    // text goes through ConvertTypedText with the type.
    if (eq < 0) {
        value.SetValue(Cy_Variant());
        return true;
    }
    // The escaped flag is set by hand because FindRaw does not report it. Decoding plain text this
    // way changes nothing, it merely costs a copy.
    const Cy_XString text = DecodeText(SsvSlice{unit.p + eq + 1, unit.length - eq - 1, true});
    ConvertTypedText(type, text.GetString(), text.GetLength(), value);
    return true;
}

int SsvAddConstants(Cy_NormalDataset& dataset, const char* record, int length, int addAlways)
{
    std::vector<SsvSlice> units;
    SsvSplitRaw(record, length, kSsvUS, units);
    // Unit 0 is the keyword that opens the record, so definitions start at 1.
    for (size_t i = 1; i < units.size(); ++i) {
        Cy_XString name;
        Cy_Variant value;
        // An empty unit carries nothing.
        if (!SsvReadDefinition(units[i], name, value))
            continue;
        // With addAlways the name is not looked up at all. Without it a name the dataset already
        // knows is left as it is, and the incoming value is dropped. On failure the constants
        // added so far stay.
        if ((addAlways || dataset.GetColIndex(name.GetString()) < 0) && dataset.AddRawConstColumn(name, value) < 0)
            return -1;
    }
    return 0;
}

int SsvAddColumns(Cy_NormalDataset& dataset, const char* record, int length, int addAlways)
{
    std::vector<SsvSlice> units, parts;
    SsvSplitRaw(record, length, kSsvUS, units);
    // One column object serves all units, so the loop has to set every field back to its default
    // first. A field missed there would carry over from the column before.
    Cy_ColInfoPtr column(new Cy_ColInfo());
    if (!column)
        return -1;
    Cy_ColInfo& info = *column;
    for (size_t i = 1; i < units.size(); ++i) {
        // Position i counts every unit, empty ones too.
        Cy_XString id;
        // The fallback name for a unit without an id. In "_RowType_", "a", "", "c" the empty unit
        // becomes Column2, which keeps the values for "c" in third place in the rows.
        id.Format("Column%d", int(i));
        info.SetId(id);
        info.SetColType(CY_COLTYPE_STRING);
        info.SetColSize(255);
        info.SetColProp(CY_COLPROP_NONE);
        info.SetSumText(Cy_XString());
        parts.clear();
        SsvSplitRaw(units[i].p, units[i].length, ':', parts);
        Cy_XString part;
        if (parts.size() > 0 && !(part = DecodeText(parts[0])).IsEmpty())
            info.SetId(part);
        if (parts.size() > 1 && !(part = DecodeText(parts[1])).IsEmpty()) {
            // Passed in holding the default of 255, which stays unless the type text has a
            // parenthesised number.
            int16_t size = info.GetColSize();
            info.SetColType(ReadTypeText(part, &size));
            info.SetColSize(size);
        }
        if (parts.size() > 2 && !(part = DecodeText(parts[2])).IsEmpty())
            info.SetColProp(SummaryFromText(part));
        if (parts.size() > 3 && !(part = DecodeText(parts[3])).IsEmpty())
            info.SetSumText(part);
        if ((addAlways || dataset.GetColIndex(info.GetId().GetString()) < 0) &&
            dataset.AddRawColumn(info.GetId(), column.Get()) < 0)
            return -1;
    }
    return 0;
}

SsvRowBuilder::SsvRowBuilder(const Cy_NormalDataset& dataset)
{
    // The column types are copied once here, so that rows need no column lookup per cell. Columns
    // added to the dataset later are unknown to this builder; make it after the head has been
    // loaded.
    const int columns = dataset.GetRawColCount();
    m_types.resize(size_t(columns > 0 ? columns : 0));
    for (int col = 0; col < columns; ++col) {
        const Cy_ColInfo* info = dataset.GetRawColInfo(col);
        m_types[size_t(col)] = info ? info->GetColType() : int16_t(CY_COLTYPE_STRING);
    }
}

int SsvRowBuilder::RowType(const SsvUnits& units)
{
    // Only the first letter counts, and an empty unit is a normal row.
    const SsvSlice first = units.At(0);
    return first.length > 0 ? CyRowTypeFromText(first.p) : CY_ROWTYPE_NORMAL;
}

bool SsvRowBuilder::IsOriginals(const SsvUnits& units)
{
    // Unlike the row type, which goes by the first letter, this asks for a unit of exactly one
    // byte, so a longer word starting with "O" does not count as originals.
    const SsvSlice first = units.At(0);
    return first.length == 1 && (first.p[0] == 'O' || first.p[0] == 'o');
}

bool SsvRowBuilder::Fill(Cy_RecordObject& row, int count, const SsvUnits& units) const
{
    for (int col = 0; col < count; ++col) {
        // Cells belong to columns by position, unit 1 to column 0. A record may have fewer units
        // than columns: the writer's "N", "a" and an empty last cell split into two units only, so
        // At is asked for positions past the last one.
        const SsvSlice unit = units.At(col + 1);
        // The cell stays unset. The writer gives no text for undefined, null and the empty string
        // alike, so the three cannot be told apart after a round trip.
        if (unit.length == 0)
            continue;
        Cy_Variant cell;
        const int type = m_types[size_t(col)];
        if (type == CY_COLTYPE_STRING) {
            cell.SetStrValue(unit.p, unit.length);
            if (!row.SetColumnValue(col, cell))
                return false;
            continue;
        }
        // Ten bytes allow a minus sign and nine digits. Nine digits stay below the int32 limit, so
        // the sum cannot overflow; ten digits, a lone "-", a "+" or a blank go on to
        // ConvertCellText.
        if (type == CY_COLTYPE_INT && unit.length <= 10) {
            // Plain digits, the usual form, need no temporary string.
            const char* p = unit.p;
            int i = p[0] == '-' ? 1 : 0;
            const int digits = unit.length - i;
            int32_t number = 0;
            bool plain = digits >= 1 && digits <= 9;
            for (; plain && i < unit.length; ++i) {
                if (p[i] < '0' || p[i] > '9')
                    plain = false;
                else
                    number = number * 10 + (p[i] - '0');
            }
            if (plain) {
                // For "-12" the loop starts at 1, builds 12 and the sign is put back here.
                if (!row.SetColumnValue(col, Cy_Variant(p[0] == '-' ? -number : number)))
                    return false;
                continue;
            }
        }
        ConvertCellText(type, unit.p, unit.length, cell);
        if (!row.SetColumnValue(col, cell))
            return false;
    }
    return true;
}

Cy_RecordPtr SsvRowBuilder::MakeRow(const SsvUnits& units) const
{
    const int count = int(m_types.size());
    Cy_RecordPtr row = Cy_RecordObject::NewPacked(count);
    if (!row)
        return row;
    // The type and the clearing of old data come before Fill, because cells set on a record
    // already marked as updated could be taken for changes.
    const int type = RowType(units);
    if (type != CY_ROWTYPE_NORMAL) {
        // Set while the record is empty: an updated row's originals come
        // from its "O" record, if any.
        row->SetType(type);
        row->ClearOldData();
    }
    // NewPacked may give a record that does not yet hold count cells, and Fill writes to every
    // position below count, so the size is settled first.
    if (count > 0 && row->GetCount() != count && !row->SetSizeExact(count))
        return Cy_RecordPtr();
    if (!Fill(*row, count, units))
        return Cy_RecordPtr();
    return row;
}

bool SsvRowBuilder::FillOriginals(Cy_RecordObject& row, const SsvUnits& units) const
{
    const int count = int(m_types.size());
    row.ClearOldData();
    // The writer gives an updated row that holds no originals an "O" record
    // of empty units (a reader stops at an updated row without one); the
    // row keeps holding none.
    bool anyValue = false;
    // Looks for a single unit with text before anything is allocated, since an allocated original
    // record would mean that the row holds originals.
    for (int col = 0; col < count && !anyValue; ++col)
        anyValue = units.At(col + 1).length > 0;
    if (!anyValue)
        return true;
    // Room is made for all columns, not just those with text, because Fill goes by column
    // position. Cells that are empty in the "O" record stay unset among the originals.
    if (row.AllocOldData(count) < 0 || !row.GetOrgRecord())
        return false;
    return Fill(*row.GetOrgRecord(), count, units);
}

// --- writing ------------------------------------------------------------------------

namespace {

// Byte classes of the quoting rule.
enum : uint8_t {
    kQuoteAlways = 1,  // US, quotes, backslash
    kQuoteEquals = 2,  // "=" splits definitions
    kQuoteColon = 4,   // ":" splits names from types
    kRefuse = 8,       // RS and NUL have no escape
};

// Built at compile time, one class per byte value. Bytes left at 0 are written as they are, which
// includes all bytes of multi-byte UTF-8 characters.
struct ByteClasses {
    uint8_t table[256] = {};
    constexpr ByteClasses()
    {
        table[uint8_t(kSsvUS)] = kQuoteAlways;
        table[uint8_t('"')] = kQuoteAlways;
        table[uint8_t('\'')] = kQuoteAlways;
        table[uint8_t('\\')] = kQuoteAlways;
        table[uint8_t('=')] = kQuoteEquals;
        table[uint8_t(':')] = kQuoteColon;
        table[uint8_t(kSsvRS)] = kRefuse;
        table[0] = kRefuse;
    }
};

constexpr ByteClasses kClasses;

uint8_t QuoteMask(SsvUnitKind kind)
{
    // The fewer separators a reader looks for in a unit, the less is quoted: a=b goes out bare as
    // a cell value but quoted as a constant's name or value. Names of both kinds take the default
    // branch.
    switch (kind) {
    case kSsvValue:
        return kQuoteAlways;
    case kSsvDefValue:
        return kQuoteAlways | kQuoteEquals;
    default:
        return kQuoteAlways | kQuoteEquals | kQuoteColon;
    }
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

}  // namespace

// Starts at the present length, so writing goes on behind the text that out already holds.
SsvWriter::SsvWriter(Cy_XString& out) : m_out(out), m_length(out.GetLength()) {}

bool SsvWriter::Grow(int more)
{
    // The sum is taken in 64 bits so that it cannot wrap. A failure is kept in m_failed, and later
    // calls to Grow fail too, so callers can write on and ask Failed once at the end.
    if (m_failed || int64_t(m_length) + more > INT32_MAX - 64) {
        m_failed = true;
        return false;
    }
    // The block's length follows what was written before it grows, so that
    // a copy or move keeps every byte.
    if (m_data)
        m_out.SetDataLength(m_length);
    char* data = m_out.GrowDataLength(m_length + more);
    if (!data) {
        m_failed = true;
        return false;
    }
    // The block may have moved, so pointer and capacity are taken anew after each growth.
    m_data = data;
    m_capacity = m_out.GetCapacity();
    return true;
}

void SsvWriter::Finish()
{
    if (m_data) {
        // Put moves only m_length, so the string's own length is wrong until this sets it. Read
        // the string after Finish, not before. With the capacity back at 0 a later Put goes
        // through Grow and gets a new pointer.
        m_out.SetDataLength(m_length);
        m_data = nullptr;
        m_capacity = 0;
    }
}

void SsvWriter::Put(const char* text, int length)
{
    if (length <= 0)
        return;
    if (m_length + int64_t(length) > m_capacity && !Grow(length))
        return;
    std::memcpy(m_data + m_length, text, size_t(length));
    m_length += length;
}

void SsvWriter::PutInt(int32_t value)
{
    // The longest number, -2147483648, takes 11 bytes. Digits are filled in from the end: for -42
    // the 2 goes to index 11, the 4 to 10 and the sign to 9, and three bytes are put out.
    char digits[12];
    int n = sizeof digits;
    // Negated as unsigned, because the smallest int32 has no positive counterpart and negating it
    // as signed would overflow.
    uint32_t magnitude = value < 0 ? 0u - uint32_t(value) : uint32_t(value);
    // The body runs at least once, so that 0 is written as one digit.
    do {
        digits[--n] = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude);
    if (value < 0)
        digits[--n] = '-';
    Put(digits + n, int(sizeof digits) - n);
}

void SsvWriter::PutPlain(const Cy_XString& text)
{
    // Used for the dataset id, which LoadSSVHead takes byte for byte without decoding; quotes
    // added here would become part of the name.
    const char* p = text.GetString();
    const int length = text.GetLength();
    for (int i = 0; i < length; ++i)
        if (kClasses.table[uint8_t(p[i])] & kRefuse) {
            m_refused = true;
            return;
        }
    Put(p, length);
}

void SsvWriter::PutUnit(const char* text, int length, SsvUnitKind kind)
{
    const uint8_t mask = QuoteMask(kind);
    uint8_t found = 0;
    for (int i = 0; i < length; ++i)
        found |= kClasses.table[uint8_t(text[i])];
    // Quoting cannot help with RS: readers find the end of a record with memchr and pay no heed to
    // quotes, so an RS inside a value would cut the record in two. Nothing of the unit is written.
    if (found & kRefuse) {
        m_refused = true;
        return;
    }
    bool quote = (found & mask) != 0;
    // A record starting with these would read as a header or dataset
    // record, and blanks before a record are skipped.
    if (kind == kSsvLeadName && length > 0)
        quote = quote || IsBlank(text[0]) || SsvStartsWith(text, size_t(length), "SSV") ||
                SsvStartsWith(text, size_t(length), "DATASET");
    // Empty text ends here as well and writes nothing, not even a pair of quotes.
    if (!quote) {
        Put(text, length);
        return;
    }
    Put('"');
    for (int i = 0; i < length; ++i) {
        // Only the enclosing quote and the backslash need an escape; US, "=", ":" and apostrophes
        // are covered by the quotes. Doubling the backslash also keeps a literal \n in the value
        // from being read back as a line feed.
        if (text[i] == '"' || text[i] == '\\')
            Put('\\');
        Put(text[i]);
    }
    Put('"');
}

void SsvWriter::PutValue(const Cy_Variant& value, bool blobColumn, SsvUnitKind kind)
{
    const Cy_Variant& v = value.Deref();
    switch (v.GetTag()) {
    case CY_VT_EMPTY:
    case CY_VT_NULL:
        return;
    case CY_VT_INT32:
        // Integers outside blob columns are written straight from their digits, which hold no byte
        // that needs quoting. In a blob column they go through ValueText like the rest.
        if (!blobColumn) {
            PutInt(v.GetInt32Raw());
            return;
        }
        break;
    case CY_VT_STRING:
        if (!blobColumn) {
            PutUnit(v.GetStringRaw(), kind);
            return;
        }
        break;
    default:
        break;
    }
    Cy_XString text;
    ValueText(v, blobColumn, text);
    PutUnit(text, kind);
}

void SsvPutDefinition(SsvWriter& writer, const Cy_XString& name, const Cy_Variant& value, SsvUnitKind nameKind)
{
    writer.PutUnit(name, nameKind);
    writer.Put(':');
    writer.Put(value.Deref().GetDatasetTypeString());
    writer.Put('=');
    // The "=" is written even if the value gives no text, so an undefined constant comes back
    // through the empty-text branch of SsvReadDefinition. The type is that of the value, not one
    // stored beside it.
    writer.PutValue(value, false, kSsvDefValue);
}

}  // namespace lumdata

using namespace lumdata;

// --- writer ---------------------------------------------------------------------------

int Cy_Dataset::SaveSSV(Cy_XString& out, int saveType, uint32_t codePage, int header) const
{
    // A dataset without an id writes an empty one, never "undefined".
    return SaveSSVBlock(GetSavedId(), out, saveType, codePage, header);
}

int Cy_Dataset::SaveSSVAs(const Cy_XString& id, Cy_XString& out, int saveType, uint32_t codePage, int header) const
{
    if (saveType != 3)
        return SaveSSVBlock(id, out, saveType, codePage, header);
    // The visible rows alone, appended; a refused value appends nothing.
    const int before = out.GetLength();
    // Named with its class so that the view's writer runs even for a Cy_NormalDataset. No header,
    // id or column record is written in this case, and earlier text in out is kept, unlike in
    // SaveSSVBlock.
    const int result = Cy_Dataset::SaveSSVData(out, 3);
    if (result < 0)
        out = out.Left(before);
    return result;
}

int Cy_Dataset::SaveSSVBlock(const Cy_XString& id, Cy_XString& out, int saveType, uint32_t codePage, int header) const
{
    out = Cy_XString();
    if (header) {
        // The code page only chooses the name in the header; nothing in this method converts the
        // text.
        const char* charset = cy_findcharset(codePage ? codePage : 65001);
        SsvWriter writer(out);
        writer.Put("SSV:");
        writer.Put(charset && charset[0] ? charset : "utf-8");
        writer.Put(kSsvRS);
    }
    // SaveSSVHead empties the string it is given, so the head is built apart and then appended
    // behind the header.
    Cy_XString head;
    if (SaveSSVHead(id, head) < 0) {
        out = Cy_XString();
        return -1;
    }
    out += head;
    const int result = SaveSSVData(out, saveType);
    SsvWriter writer(out);
    writer.Put(kSsvRS);
    writer.Finish();
    // A block is handed out whole or not at all: rows written before a refused value are dropped
    // with the rest.
    if (result < 0 || writer.Failed()) {
        out = Cy_XString();
        return -1;
    }
    return result;
}

int Cy_Dataset::SaveSSVHead(const Cy_XString& id, Cy_XString& out) const
{
    out = Cy_XString();
    SsvWriter writer(out);
    writer.Put("Dataset:");
    writer.PutPlain(id);
    writer.Put(kSsvRS);

    const Cy_VariableArray& constants = GetConsts();
    const int constCount = constants.GetCount();
    if (constCount > 0) {
        writer.Put("_Const_");
        for (int i = 0; i < constCount; ++i) {
            const Cy_Variable* constant = constants.GetAt(i);
            // The separator is written even for a missing constant; the reader skips the empty
            // unit.
            writer.Put(kSsvUS);
            if (constant)
                SsvPutDefinition(writer, constant->name, constant->value, kSsvName);
        }
        writer.Put(kSsvRS);
    }

    const int columns = GetRawColCount();
    if (columns > 0) {
        writer.Put("_RowType_");
        for (int col = 0; col < columns; ++col) {
            // A missing column still gets its separator, so that the columns behind it keep their
            // position, which is what ties row values to them.
            writer.Put(kSsvUS);
            const Cy_ColInfo* info = GetRawColInfo(col);
            if (!info)
                continue;
            writer.PutUnit(info->GetId(), kSsvName);
            writer.Put(':');
            const Cy_XString& type = Cy_ColArrayObject::GetTypeStr(info->GetColType());
            writer.Put(type.GetString(), type.GetLength());
            // A size of 0 is written too: a reader takes 255 for a column
            // without one.
            if (info->GetColSize() >= 0) {
                writer.Put('(');
                writer.PutInt(info->GetColSize());
                writer.Put(')');
            }
            if (const char* summary = SummaryToText(info->GetColProp())) {
                writer.Put(':');
                writer.Put(summary);
                // The sum text is the fourth part of the unit and can stand only behind a summary
                // name, hence the nesting.
                if (info->GetColProp() == CY_COLPROP_TEXT && !info->GetSumText().IsEmpty()) {
                    writer.Put(':');
                    writer.PutUnit(info->GetSumText(), kSsvName);
                }
            }
        }
        writer.Put(kSsvRS);
    }
    writer.Finish();
    // Refusals are gathered in a flag while writing and asked for once here, when all names,
    // values and sum texts have been through the writer.
    if (writer.Refused() || writer.Failed()) {
        out = Cy_XString();
        return -1;
    }
    return columns;
}

int Cy_Dataset::SaveSSVData(Cy_XString& out, int saveType) const
{
    // The result here is the length of the text, not a row count. It is not negative, so
    // SaveSSVBlock takes it as success and keeps the head.
    if (saveType == 2)
        return out.GetLength();
    const int rows = GetRowCount();
    const int columns = GetRawColCount();
    std::vector<char> blob(size_t(columns > 0 ? columns : 0));
    for (int col = 0; col < columns; ++col)
        blob[size_t(col)] = GetColType(col) == CY_COLTYPE_BLOB;

    SsvWriter writer(out);
    Cy_Variant value;
    for (int row = 0; row < rows; ++row) {
        // Data rows only: group and summary rows are the view's own.
        if (!IsShownDataRow(row))
            continue;
        writer.Put('N');
        for (int col = 0; col < columns; ++col) {
            writer.Put(kSsvUS);
            // One variant is used for all cells and is emptied first, so that a cell for which
            // GetColumn sets nothing does not repeat the one before.
            value.SetValue(Cy_Variant());
            GetColumn(row, col, value, -1);
            writer.PutValue(value, blob[size_t(col)], kSsvValue);
        }
        writer.Put(kSsvRS);
        // The rows written so far are left in out; the callers in this class undo them, SaveSSVAs
        // by cutting back to the old length and SaveSSVBlock by emptying the string.
        if (writer.Refused())
            return -1;
    }
    writer.Put(kSsvRS);
    writer.Finish();
    return writer.Failed() ? -1 : rows;
}

int Cy_NormalDataset::SaveSSVData(Cy_XString& out, int saveType) const
{
    if (saveType == 3)
        return Cy_Dataset::SaveSSVData(out, saveType);
    const int rows = m_records.GetRowCount();
    if (rows == 0)
        return 0;
    const int columns = GetRawColCount();
    std::vector<char> blob(size_t(columns > 0 ? columns : 0));
    for (int col = 0; col < columns; ++col) {
        const Cy_ColInfo* info = GetRawColInfo(col);
        blob[size_t(col)] = info && info->GetColType() == CY_COLTYPE_BLOB;
    }

    SsvWriter writer(out);
    // Writes the cells of one record and its RS. A null record gives the separators alone, so the
    // unit positions are the same as in a filled one.
    auto putCells = [&](const Cy_RecordObject* record) {
        for (int col = 0; col < columns; ++col) {
            writer.Put(kSsvUS);
            if (record)
                writer.PutValue(record->GetAt(col), blob[size_t(col)], kSsvValue);
        }
        writer.Put(kSsvRS);
    };
    for (int raw = 0; raw < rows; ++raw) {
        const Cy_RecordObject* record = m_records.GetRecord(raw);
        const int type = record ? record->GetType() : CY_ROWTYPE_NORMAL;
        if (!IsSavedRow(saveType, type))
            continue;
        // Save type 0 writes all its rows as "N", so it has no "O" records either. An updated row
        // whose second cell went from a to b is otherwise saved as "U", 1, b and then "O", 1, a.
        char letter = 'N';
        if (saveType != 0)
            letter = type == CY_ROWTYPE_INSERT ? 'I' : type == CY_ROWTYPE_UPDATE ? 'U' : type == CY_ROWTYPE_DELETE ? 'D' : 'N';
        writer.Put(letter);
        putCells(record);
        if (letter == 'U') {
            // Always with an "O" record, for a reader stops at an updated
            // row without one; a row that holds no originals gets empty
            // units, never its current values.
            writer.Put('O');
            putCells(record ? record->GetOrgRecord() : nullptr);
        }
        if (writer.Refused())
            return -1;
    }
    writer.Finish();
    // Counts all stored rows, including those that the save type left out.
    return writer.Failed() ? -1 : rows;
}

// --- whole-text reader ------------------------------------------------------------------

int Cy_NormalDataset::LoadSSV(const char* text, int length, int clear)
{
    if (!text)
        return -1;
    // The text is read up to length, never past it; a negative length
    // means up to the terminating zero.
    const size_t n = length < 0 ? std::strlen(text) : size_t(length);
    if (clear)
        ClearLayout(0);
    else
        DropIndex();

    uint32_t codePage = 65001;
    size_t bodyStart = 0;
    if (SsvStartsWith(text, n, "SSV")) {
        // A header without a closing RS is not skipped, and the load then fails in LoadSSVHead,
        // which expects "Dataset:" at the start.
        const char* rs = static_cast<const char*>(std::memchr(text, kSsvRS, n));
        if (rs) {
            bodyStart = size_t(rs - text) + 1;
            if (n > 3 && text[3] == ':') {
                // For "SSV:utf-8" the RS is at 9, so five bytes are taken from 4. The length
                // cannot be negative: the first four bytes are known to be "SSV:" and the RS lies
                // behind them.
                Cy_XString name(text + 4, int(rs - text) - 4);
                name.Trim();
                const uint32_t named = cy_findcodepage(name.GetString());
                codePage = named ? named : 65001;
            }
        }
    }
    const char* body = text + bodyStart;
    const size_t bodyLength = n - bodyStart;
    // Offsets are int from here on, so longer text is turned away before the cast.
    if (bodyLength > size_t(INT32_MAX - 64))
        return -1;
    // Text in 65001 is the engine's own and is read where it lies, so that
    // the offset returned counts the caller's bytes; text in another code
    // page is converted first and the offset counts the converted text.
    Cy_XString converted;
    int bodyLen = int(bodyLength);
    if (codePage != 65001) {
        converted.ConvertCodePageFrom(body, bodyLen, codePage);
        body = converted.GetString();
        bodyLen = converted.GetLength();
    }
    // After a clear there is nothing to clash with, so clear also serves as addAlways; otherwise
    // constants and columns already there are kept and only new names are added.
    const int head = LoadSSVHead(body, bodyLen, 0, clear);
    if (head < 0)
        return -1;
    return LoadSSVData(body, bodyLen, head);
}

int Cy_NormalDataset::LoadSSVHead(const char* text, int length, int start, int addAlways)
{
    if (!text || length <= 0 || start < 0 || start >= length)
        return -1;
    // The position of the RS that ends the record at from, or -1. Every record of the head needs
    // its RS; unlike the last row, a head record cut off by the end of the text is an error.
    auto recordEnd = [text, length](int from) -> int {
        if (from >= length)
            return -1;
        const void* rs = std::memchr(text + from, kSsvRS, size_t(length - from));
        return rs ? int(static_cast<const char*>(rs) - text) : -1;
    };

    const int idEnd = recordEnd(start);
    // The keyword is eight bytes long, so "Dataset:" with nothing behind it passes and gives an
    // empty id.
    if (idEnd < 0 || idEnd - start <= 7 || !SsvStartsWith(text + start, size_t(idEnd - start), "Dataset:"))
        return -1;
    Cy_XString id(text + start + 8, idEnd - start - 8);
    id.Trim();
    // A name the dataset already has wins over the one in the text.
    if (IsNameEmpty())
        SetName(id);

    int from = idEnd + 1;
    int end = recordEnd(from);
    if (end < 0)
        return -1;
    if (end - from > 6 && SsvStartsWith(text + from, size_t(end - from), "_Const_")) {
        if (SsvAddConstants(*this, text + from, end - from, addAlways) < 0)
            return -1;
        from = end + 1;
        end = recordEnd(from);
        if (end < 0)
            return -1;
    }
    if (end - from > 6 && SsvStartsWith(text + from, size_t(end - from), "_RowType_") &&
        SsvAddColumns(*this, text + from, end - from, addAlways) < 0)
        return -1;
    return end + 1;
}

int Cy_NormalDataset::LoadSSVData(const char* text, int length, int start)
{
    // Without columns the values have no place to go, so LoadSSVHead has to run first unless the
    // dataset has its columns already.
    if (GetRawColCount() <= 0)
        return -1;
    if (length <= 0)
        return 0;
    if (!text || start < 0)
        return -1;
    Cy_RecordsetObject* store = m_records.WritableRecordset();
    if (!store)
        return -1;

    const SsvRowBuilder builder(*this);
    SsvUnits units;
    // An updated row waits here for an "O" record right behind it.
    Cy_RecordObject* updated = nullptr;
    int offset = start;
    while (offset < length) {
        // One RS in front of a record is stepped over, so a single empty record does not end the
        // loop by itself. With two in a row the first is skipped and the second gives a record of
        // length 0, which returns the offset behind it.
        if (text[offset] == kSsvRS && ++offset >= length)
            break;
        if (text[offset] == 0)
            return offset;
        const void* rs = std::memchr(text + offset, kSsvRS, size_t(length - offset));
        // The last row may come without an RS and then reaches to the end of the text.
        const int end = rs ? int(static_cast<const char*>(rs) - text) : length;
        const int recordLength = end - offset;
        // The next dataset begins here. Its offset is returned unread, so that a caller can go on
        // from there.
        if (recordLength > 7 && SsvStartsWith(text + offset, size_t(recordLength), "Dataset:"))
            return offset;
        if (recordLength == 0)
            return end + 1;

        units.Split(text + offset, recordLength);
        const int next = end < length ? end + 1 : length;
        if (updated && SsvRowBuilder::IsOriginals(units)) {
            if (!builder.FillOriginals(*updated, units))
                return -1;
            updated = nullptr;
            offset = next;
            continue;
        }
        // The wait lasts for one record: whatever follows an updated row, if it is not its "O"
        // record, leaves that row without originals.
        updated = nullptr;
        Cy_RecordPtr row = builder.MakeRow(units);
        // A failure here returns at once, and the rows added before it stay in the dataset.
        if (!row || store->AddRecord(row.Get()) < 0)
            return -1;
        if (row->GetType() == CY_ROWTYPE_UPDATE)
            updated = row.Get();
        offset = next;
    }
    return offset;
}
