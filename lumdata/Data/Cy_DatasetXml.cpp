// The dataset XML text writer (SaveXml and its chunks) and LoadXml, which
// reads such text back through the element handler of Cy_DataXmlReader.cpp.
//
// The writer appends straight into the caller's string through a sink that
// keeps the write position itself and grows the block only now and then, so
// a response of a million rows is built without a temporary per row, and
// without one per cell for integers, booleans and strings.
//
// Layout with indent n (t = n + 1 tabs, none when n < 0; the Dataset lines
// carry n tabs, none when n <= 0); every line but the last ends with CR LF:
//
//   <Dataset id="...">
//   t<ColumnInfo>
//   t\t<ConstColumn id="..." type="..." value="..."/>
//   t\t<Column id="..." type="..." size="..." [encript] [prop [sumtext]]/>
//   t</ColumnInfo>
//   t<Rows>
//   t\t<Row [type]>
//   t\t\t<Col id="...">value</Col>          or <Col id="..."/>
//   t\t\t<OrgRow>  t\t\t\t<Col .../>  t\t\t</OrgRow>
//   t\t</Row>
//   t</Rows>
//   </Dataset>
#include "lumdata/Cy_Dataset.h"

#include "Data/Cy_DataCell_p.h"
#include "lumbase/value/Cy_Decimal.h"
#include "lumbase/xml/Cy_SaxParser.h"
#include "lumdata/Data/Cy_DataSAXCtxHandler.h"
#include "lumdata/Data/Cy_DataStream.h"

#include <cstdint>
#include <cstring>

namespace {

// Byte classes of the escaping: 0 copied, 1 dropped, 2 and up an entity.
struct EscapeTable {
    uint8_t cls[256] = {};
    constexpr EscapeTable()
    {
        for (int c = 0; c < 0x20; ++c)
            cls[c] = 1;
        cls[int('\t')] = 2;
        cls[int('\n')] = 3;
        cls[int('\r')] = 4;
        cls[int(' ')] = 5;
        cls[int('"')] = 6;
        cls[int('&')] = 7;
        cls[int('\'')] = 8;
        cls[int('<')] = 9;
        cls[int('>')] = 10;
    }
};

constexpr EscapeTable kEscape;

struct Entity {
    const char* text;
    int length;
};

constexpr Entity kEntities[] = {
    {"", 0},      {"", 0},     {"&#9;", 4},   {"&#10;", 5}, {"&#13;", 5}, {"&#32;", 5},
    {"&quot;", 6}, {"&amp;", 5}, {"&apos;", 6}, {"&lt;", 4},  {"&gt;", 4},
};

// Appends to a string in place. The block is grown ahead of the writes and
// given its true length when the sink finishes.
class TextSink {
public:
    explicit TextSink(Cy_XString& out) : m_out(out), m_length(out.GetLength()) {}
    ~TextSink() { Finish(); }
    TextSink(const TextSink&) = delete;
    TextSink& operator=(const TextSink&) = delete;

    int Length() const { return m_length; }
    // Drops what was written after length.
    void Truncate(int length)
    {
        if (length >= 0 && length < m_length)
            m_length = length;
    }

    void Put(const char* text, int length)
    {
        if (length <= 0)
            return;
        if (char* at = Room(length)) {
            std::memcpy(at, text, size_t(length));
            m_length += length;
        }
    }
    void Put(const Cy_XString& text) { Put(text.GetString(), text.GetLength()); }
    template <size_t N>
    void Lit(const char (&text)[N])
    {
        Put(text, int(N - 1));
    }

    void Tabs(int count)
    {
        if (count <= 0)
            return;
        if (char* at = Room(count)) {
            std::memset(at, '\t', size_t(count));
            m_length += count;
        }
    }

    void Int(int32_t value)
    {
        char digits[12];
        char* end = digits + sizeof digits;
        char* p = end;
        uint32_t magnitude = value < 0 ? 0u - uint32_t(value) : uint32_t(value);
        do {
            *--p = char('0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude);
        if (value < 0)
            *--p = '-';
        Put(p, int(end - p));
    }

    // The text with the entities of the format; control bytes other than
    // tab, line feed and carriage return are dropped.
    void Escaped(const char* text, int length)
    {
        const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
        const unsigned char* end = p + (length > 0 ? length : 0);
        while (p < end) {
            const unsigned char* run = p;
            while (p < end && kEscape.cls[*p] == 0)
                ++p;
            Put(reinterpret_cast<const char*>(run), int(p - run));
            if (p == end)
                break;
            const Entity& entity = kEntities[kEscape.cls[*p]];
            Put(entity.text, entity.length);
            ++p;
        }
    }
    void Escaped(const Cy_XString& text) { Escaped(text.GetString(), text.GetLength()); }

    int Finish()
    {
        if (m_data && !m_failed) {
            m_out.SetDataLength(m_length);
            m_data = nullptr;
            m_capacity = 0;
        }
        return m_out.GetLength();
    }

private:
    char* Room(int count)
    {
        if (count <= m_capacity - m_length)
            return m_data + m_length;
        return Grow(count);
    }

    char* Grow(int count)
    {
        if (m_failed)
            return nullptr;
        const int64_t need = int64_t(m_length) + count;
        if (need > INT32_MAX - 64) {
            m_failed = true;
            return nullptr;
        }
        // The block must hold exactly what was written before it moves: the
        // copy takes the block's length, not the sink's.
        if (m_data)
            m_out.SetDataLength(m_length);
        char* data = m_out.GrowDataLength(int(need));
        if (!data) {
            // What was written stays; the rest of the text is lost.
            m_failed = true;
            if (m_data)
                m_data = nullptr;
            return nullptr;
        }
        m_data = data;
        m_capacity = m_out.GetCapacity();
        return m_data + m_length;
    }

    Cy_XString& m_out;
    char* m_data = nullptr;
    int m_length = 0;
    int m_capacity = 0;
    bool m_failed = false;
};

void LineStart(TextSink& sink, int prefix, int fixed)
{
    sink.Tabs(prefix);
    sink.Tabs(fixed);
}

// attribute=" escaped value "
template <size_t N>
void Attribute(TextSink& sink, const char (&name)[N], const char* value, int length)
{
    sink.Put(name, int(N - 1));
    sink.Escaped(value, length);
    sink.Lit("\"");
}

// The opening of one column's cell lines ("<tabs><Col id=\"...\""), built
// once per save for the row level and the original-values level.
struct CellOpenings {
    Cy_ArrayT<Cy_XString> row;
    Cy_ArrayT<Cy_XString> org;
    Cy_ArrayT<uint8_t> blob;

    bool Build(const Cy_Dataset& dataset, int prefix)
    {
        const int count = dataset.GetRawColCount();
        if (row.SetSize(count) < 0 || org.SetSize(count) < 0 || blob.SetSize(count) < 0)
            return false;
        for (int col = 0; col < count; ++col) {
            const Cy_ColInfo* info = dataset.GetRawColInfo(col);
            Cy_XString& text = row.ElementAt(col);
            {
                TextSink sink(text);
                LineStart(sink, prefix, 2);
                sink.Lit("<Col id=\"");
                if (info)
                    sink.Escaped(info->GetId());
                sink.Lit("\"");
            }
            org.ElementAt(col) = Cy_XString("\t") + text;
            blob.ElementAt(col) = info && info->GetColType() == CY_COLTYPE_BLOB ? 1 : 0;
        }
        return true;
    }
};

bool IsSpecialDecimal(const Cy_Variant& v)
{
    const Cy_Decimal* decimal = v.GetDecimalRaw();
    return !decimal || decimal->special != 0;
}

// One cell line. Undefined and null write nothing unless always is set
// (original values), then an empty element, as do the empty string, an
// infinite or NaN double and a special decimal. Doubles, decimals and dates
// are written as their text; a value in a BLOB column as Base64 (a binary
// value of no bytes as an element with nothing inside); anything else as its
// escaped text.
void PutCell(TextSink& sink, const Cy_XString& opening, const Cy_Variant& value, bool blobColumn, bool always,
             Cy_XString& scratch)
{
    const Cy_Variant& v = value.Deref();
    const uint8_t tag = v.GetTag();
    if (tag == CY_VT_EMPTY || tag == CY_VT_NULL) {
        if (always) {
            sink.Put(opening);
            sink.Lit("/>\r\n");
        }
        return;
    }
    sink.Put(opening);
    const int mark = sink.Length();
    sink.Lit(">");
    // A BLOB cell with no bytes keeps its closing tag: the empty element
    // reads back as the empty string.
    const bool keepsClosingTag = blobColumn && tag == CY_VT_BLOB;
    switch (tag) {
    case CY_VT_DOUBLE:
        if (lumdata::IsFiniteDouble(v.GetDoubleRaw())) {
            v.ToString(scratch);
            sink.Put(scratch);
        }
        break;
    case CY_VT_DECIMAL:
        if (!IsSpecialDecimal(v)) {
            scratch = Cy_XString();
            v.ToString(scratch);
            sink.Put(scratch);
        }
        break;
    case CY_VT_DATE:
        scratch = Cy_XString();
        v.ToString(scratch);
        sink.Put(scratch);
        break;
    default:
        if (blobColumn || tag == CY_VT_BLOB) {
            lumdata::ValueText(v, true, scratch);
            sink.Put(scratch);
        } else if (tag == CY_VT_INT32) {
            sink.Int(v.GetInt32Raw());
        } else if (tag == CY_VT_BOOLEAN) {
            if (v.GetInt32Raw())
                sink.Lit("true");
            else
                sink.Lit("false");
        } else if (tag == CY_VT_STRING) {
            sink.Escaped(v.GetStringRaw());
        } else {
            v.ToString(scratch);
            sink.Escaped(scratch);
        }
        break;
    }
    if (sink.Length() == mark + 1 && !keepsClosingTag) {
        sink.Truncate(mark);
        sink.Lit("/>\r\n");
    } else {
        sink.Lit("</Col>\r\n");
    }
}

int LinePrefix(int indent)
{
    return indent < 0 ? 0 : indent + 1;
}

void RowOpen(TextSink& sink, int prefix, int32_t type)
{
    LineStart(sink, prefix, 1);
    switch (type) {
    case CY_ROWTYPE_INSERT: sink.Lit("<Row type=\"insert\">\r\n"); break;
    case CY_ROWTYPE_UPDATE: sink.Lit("<Row type=\"update\">\r\n"); break;
    case CY_ROWTYPE_DELETE: sink.Lit("<Row type=\"delete\">\r\n"); break;
    default: sink.Lit("<Row>\r\n"); break;
    }
}

void RowClose(TextSink& sink, int prefix)
{
    LineStart(sink, prefix, 1);
    sink.Lit("</Row>\r\n");
}

}  // namespace

// --- the row type of a type attribute ----------------------------------------------------

int Cy_Dataset::GetXmlTypeValue(const Cy_XString& typeName)
{
    return CyRowTypeFromText(typeName.GetString());
}

// --- the whole element ------------------------------------------------------------------

int Cy_Dataset::SaveXml(Cy_XString& out, int saveType, int indent) const
{
    return SaveXmlAs(GetSavedId(), out, saveType, indent);
}

int Cy_Dataset::SaveXmlAs(const Cy_XString& id, Cy_XString& out, int saveType, int indent) const
{
    {
        TextSink sink(out);
        sink.Tabs(indent);
        sink.Lit("<Dataset");
        Attribute(sink, " id=\"", id.GetString(), id.GetLength());
        sink.Lit(">\r\n");
    }
    SaveXMLHead(out, indent);
    SaveXMLData(out, saveType, indent);
    TextSink sink(out);
    sink.Tabs(indent);
    sink.Lit("</Dataset>");
    return sink.Finish();
}

int Cy_Dataset::SaveXMLHead(Cy_XString& out, int indent) const
{
    const int prefix = LinePrefix(indent);
    TextSink sink(out);
    Cy_XString scratch;
    LineStart(sink, prefix, 0);
    sink.Lit("<ColumnInfo>\r\n");

    const Cy_VariableArray& consts = GetConsts();
    for (int i = 0; i < consts.GetCount(); ++i) {
        const Cy_Variable* constant = consts.GetAt(i);
        if (!constant)
            continue;
        const Cy_Variant& value = constant->value.Deref();
        LineStart(sink, prefix, 1);
        sink.Lit("<ConstColumn");
        Attribute(sink, " id=\"", constant->name.GetString(), constant->name.GetLength());
        const char* typeName = value.GetDatasetTypeString();
        Attribute(sink, " type=\"", typeName, int(std::strlen(typeName)));
        lumdata::ValueText(value, false, scratch);
        Attribute(sink, " value=\"", scratch.GetString(), scratch.GetLength());
        sink.Lit("/>\r\n");
    }

    const int count = GetRawColCount();
    for (int col = 0; col < count; ++col) {
        const Cy_ColInfo* info = GetRawColInfo(col);
        if (!info)
            continue;
        LineStart(sink, prefix, 1);
        sink.Lit("<Column");
        Attribute(sink, " id=\"", info->GetId().GetString(), info->GetId().GetLength());
        const Cy_XString& typeName = Cy_ColArrayObject::GetTypeStr(info->GetColType());
        Attribute(sink, " type=\"", typeName.GetString(), typeName.GetLength());
        sink.Lit(" size=\"");
        sink.Int(info->GetColSize());
        sink.Lit("\"");
        if (info->GetColType() == CY_COLTYPE_BLOB)
            sink.Lit(" encript=\"base64\"");
        switch (info->GetColProp()) {
        case CY_COLPROP_COUNT: sink.Lit(" prop=\"count\""); break;
        case CY_COLPROP_SUM: sink.Lit(" prop=\"sum\""); break;
        case CY_COLPROP_MAX: sink.Lit(" prop=\"max\""); break;
        case CY_COLPROP_MIN: sink.Lit(" prop=\"min\""); break;
        case CY_COLPROP_AVG: sink.Lit(" prop=\"avg\""); break;
        case CY_COLPROP_TEXT:
            sink.Lit(" prop=\"text\"");
            Attribute(sink, " sumtext=\"", info->GetSumText().GetString(), info->GetSumText().GetLength());
            break;
        default: break;
        }
        sink.Lit("/>\r\n");
    }

    LineStart(sink, prefix, 0);
    sink.Lit("</ColumnInfo>\r\n");
    return sink.Finish();
}

// --- rows -------------------------------------------------------------------------------

// Views (filtered and pivot datasets), and a normal dataset with save type 3:
// the data rows as shown, in display order, each a row without type or
// originals. Save type 2 asks for changes, which a view does not keep: no
// Rows element at all.
int Cy_Dataset::SaveXMLData(Cy_XString& out, int saveType, int indent) const
{
    if (saveType == 2)
        return out.GetLength();
    const int prefix = LinePrefix(indent);
    CellOpenings openings;
    const bool built = openings.Build(*this, prefix);
    TextSink sink(out);
    LineStart(sink, prefix, 0);
    sink.Lit("<Rows>\r\n");
    const int rows = built ? GetRowCount() : 0;
    const int cols = openings.row.GetCount();
    Cy_Variant value;
    Cy_XString scratch;
    for (int row = 0; row < rows; ++row) {
        if (!IsShownDataRow(row))
            continue;
        RowOpen(sink, prefix, CY_ROWTYPE_NORMAL);
        for (int col = 0; col < cols; ++col) {
            value = Cy_Variant();
            GetColumn(row, col, value);
            PutCell(sink, openings.row[col], value, openings.blob[col] != 0, false, scratch);
        }
        RowClose(sink, prefix);
    }
    LineStart(sink, prefix, 0);
    sink.Lit("</Rows>\r\n");
    return sink.Finish();
}

// The stored rows in storage order. Save type 0: the live rows as normal
// rows; 2: only inserted, updated and deleted rows; any other but 3: every
// row. Types 1 and 2 carry the row type, and an updated row that holds
// originals an OrgRow with them (one that holds none has no OrgRow: its
// current values are not what it was changed from). Discarded rows never go
// out.
int Cy_NormalDataset::SaveXMLData(Cy_XString& out, int saveType, int indent) const
{
    if (saveType == 3)
        return Cy_Dataset::SaveXMLData(out, saveType, indent);
    const bool typed = saveType != 0;
    const int prefix = LinePrefix(indent);
    CellOpenings openings;
    const bool built = openings.Build(*this, prefix);
    TextSink sink(out);
    LineStart(sink, prefix, 0);
    sink.Lit("<Rows>\r\n");
    const int rows = built ? m_records.GetRowCount() : 0;
    const int cols = openings.row.GetCount();
    Cy_XString scratch;
    for (int raw = 0; raw < rows; ++raw) {
        const Cy_RecordObject* record = m_records.GetRecord(raw);
        const int32_t type = record ? record->GetType() : CY_ROWTYPE_NORMAL;
        if (!IsSavedRow(saveType, type))
            continue;
        RowOpen(sink, prefix, typed ? type : CY_ROWTYPE_NORMAL);
        const int held = record ? (record->GetCount() < cols ? record->GetCount() : cols) : 0;
        for (int col = 0; col < held; ++col)
            PutCell(sink, openings.row[col], record->GetValue(col), openings.blob[col] != 0, false, scratch);
        const Cy_RecordObject* org = record ? record->GetOrgRecord() : nullptr;
        if (typed && type == CY_ROWTYPE_UPDATE && org) {
            LineStart(sink, prefix, 2);
            sink.Lit("<OrgRow>\r\n");
            for (int col = 0; col < cols; ++col)
                PutCell(sink, openings.org[col], org->GetAt(col), openings.blob[col] != 0, true, scratch);
            LineStart(sink, prefix, 2);
            sink.Lit("</OrgRow>\r\n");
        }
        RowClose(sink, prefix);
    }
    LineStart(sink, prefix, 0);
    sink.Lit("</Rows>\r\n");
    return sink.Finish();
}

// --- reading ----------------------------------------------------------------------------

int Cy_NormalDataset::LoadXml(const char* text, int length, int clear)
{
    if (clear)
        ClearLayout(0);
    if (text && length > 0) {
        Cy_DataSAXCtxHandler handler(this, nullptr, nullptr);
        Cy_SAXIterator scanner(&handler);
        // Text that is not UTF-8 is read up to its first fault, as a strict
        // XML parser reads it: no malformed bytes reach a cell.
        scanner.Parse(text, Cy_DataStream::XmlUtf8End(text, length));
    }
    // Deleted rows are kept for sending, never shown.
    if (GetDelRowCount() > 0) {
        CreateIndex();
        ClearDeletedIndex();
    }
    return GetRowCount();
}
