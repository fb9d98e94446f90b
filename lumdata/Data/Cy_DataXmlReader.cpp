// The element events of the dataset XML reader: Cy_DataSAXCtxHandler turns
// what the tag scanner reports into parameters, datasets, columns and rows.
//
// Element names are matched by length and case-blind bytes, without a string
// per event; the attributes of an element are split once, in place, and only
// the values used are decoded. Cell text is converted as it arrives; chunks of
// a STRING cell that the scanner delivers apart (blanks, text, a text split
// by a comment) are joined.
//
// Which element is allowed where ("needs" a state, else the scan stops):
//
//   Root         begin: -> 0 from anywhere; empty: stop
//   Parameters   begin: 0 and a variable list -> 1; end: 1 -> 0
//   Parameter    begin: 1 -> 2; empty: 1; end: 2 -> 1
//   Dataset      begin: 0, or 10 without a variable list -> 10; end: 10 -> 0
//   ColumnInfo   begin: 10 -> 18; empty: stop; end: 18 -> 10
//   ConstColumn  begin: 18 -> 19; empty: 18; end: 19 -> 18
//   Column       begin: 18 -> 12; empty: 18; end: 12 -> 18
//   Rows         begin: 10 -> 20; empty and end: -> 10 from anywhere
//   Row          begin: 20 -> 21; empty: 20; end: 21 -> 20
//   OrgRow       begin: 21 -> 22; empty: 21; end: 22 -> 21
//   Col          begin: 21 -> 16, 16 or 22 -> 17; empty: 16, 21, 22
//   any end tag in 16 goes back to 21, in 17 back to 22
#include "lumdata/Data/Cy_DataSAXCtxHandler.h"

#include "Data/Cy_DataCell_p.h"
#include "lumbase/text/Cy_TextEscape.h"
#include "lumdata/Cy_ColInfo.h"

#include <cstdint>
#include <cstring>

namespace lumdata {

static bool IsXmlBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The attributes the format uses, split out of an element's attribute text
// in one pass. Values stay raw (pointing into the scanned text) until asked
// for; a repeated name keeps its first value; names are exact.
class XmlAttributes {
public:
    enum Name { ID, TYPE, VALUE, SIZE, PROP, SUMTEXT, COUNT };

    XmlAttributes(const char* text, int length)
    {
        m_given = text && length > 0;
        if (m_given)
            Split(text, length);
    }

    // The element had attribute text at all.
    bool Given() const { return m_given; }
    bool Has(Name name) const { return m_items[name].present; }
    bool IsEmpty(Name name) const { return m_items[name].length <= 0; }
    // The value with its entities decoded.
    Cy_XString Text(Name name) const
    {
        const Item& item = m_items[name];
        Cy_XString out;
        if (item.length <= 0)
            return out;
        if (std::memchr(item.text, '&', size_t(item.length)))
            CyDecodeXml(out, item.text, item.length);
        else
            out.Set(item.text, item.length);
        return out;
    }
    // The raw value, for comparisons that need no decoding.
    const char* Raw(Name name, int& length) const
    {
        length = m_items[name].length;
        return m_items[name].text;
    }

private:
    struct Item {
        const char* text = nullptr;
        int length = 0;
        bool present = false;
    };

    static int Lookup(const char* name, int length)
    {
        static const struct {
            const char* word;
            int length;
            Name name;
        } kNames[] = {{"id", 2, ID},     {"type", 4, TYPE}, {"value", 5, VALUE},
                      {"size", 4, SIZE}, {"prop", 4, PROP}, {"sumtext", 7, SUMTEXT}};
        for (const auto& entry : kNames)
            if (entry.length == length && std::memcmp(entry.word, name, size_t(length)) == 0)
                return entry.name;
        return -1;
    }

    void Split(const char* text, int length)
    {
        int i = 0;
        while (i < length) {
            while (i < length && IsXmlBlank(text[i]))
                ++i;
            const int nameStart = i;
            while (i < length && !IsXmlBlank(text[i]) && text[i] != '=' && text[i] != '"' && text[i] != '\'' &&
                   text[i] != '/' && text[i] != '>')
                ++i;
            const int nameLength = i - nameStart;
            if (nameLength == 0) {
                // A stray byte: step over it.
                if (i < length)
                    ++i;
                continue;
            }
            int j = i;
            while (j < length && IsXmlBlank(text[j]))
                ++j;
            const char* value = nullptr;
            int valueLength = 0;
            if (j < length && text[j] == '=') {
                ++j;
                while (j < length && IsXmlBlank(text[j]))
                    ++j;
                if (j < length && (text[j] == '"' || text[j] == '\'')) {
                    const char quote = text[j++];
                    const int start = j;
                    while (j < length && text[j] != quote)
                        ++j;
                    value = text + start;
                    valueLength = j - start;
                    if (j < length)
                        ++j;
                } else {
                    const int start = j;
                    while (j < length && !IsXmlBlank(text[j]))
                        ++j;
                    value = text + start;
                    valueLength = j - start;
                }
                i = j;
            }
            const int slot = Lookup(text + nameStart, nameLength);
            if (slot >= 0 && !m_items[slot].present) {
                m_items[slot].text = value;
                m_items[slot].length = valueLength;
                m_items[slot].present = true;
            }
        }
    }

    Item m_items[COUNT];
    bool m_given = false;
};

}  // namespace lumdata

namespace {

enum ElementKind {
    EL_UNKNOWN,
    EL_ROOT,
    EL_PARAMETERS,
    EL_PARAMETER,
    EL_DATASET,
    EL_COLUMNINFO,
    EL_CONSTCOLUMN,
    EL_COLUMN,
    EL_ROWS,
    EL_ROW,
    EL_ORGROW,
    EL_COL,
};

// name (already of the word's length) equals the lower-case ASCII word,
// case ignored. Folding with 0x20 maps only the letters onto the letters.
bool IsWord(const char* name, const char* word, int length)
{
    for (int i = 0; i < length; ++i)
        if ((static_cast<unsigned char>(name[i]) | 0x20) != static_cast<unsigned char>(word[i]))
            return false;
    return true;
}

ElementKind KindOf(const Cy_XString& name)
{
    const char* p = name.GetString();
    switch (name.GetLength()) {
    case 3:
        if (IsWord(p, "row", 3))
            return EL_ROW;
        if (IsWord(p, "col", 3))
            return EL_COL;
        break;
    case 4:
        if (IsWord(p, "root", 4))
            return EL_ROOT;
        if (IsWord(p, "rows", 4))
            return EL_ROWS;
        break;
    case 6:
        if (IsWord(p, "column", 6))
            return EL_COLUMN;
        if (IsWord(p, "orgrow", 6))
            return EL_ORGROW;
        break;
    case 7:
        if (IsWord(p, "dataset", 7))
            return EL_DATASET;
        break;
    case 9:
        if (IsWord(p, "parameter", 9))
            return EL_PARAMETER;
        break;
    case 10:
        if (IsWord(p, "parameters", 10))
            return EL_PARAMETERS;
        if (IsWord(p, "columninfo", 10))
            return EL_COLUMNINFO;
        break;
    case 11:
        if (IsWord(p, "constcolumn", 11))
            return EL_CONSTCOLUMN;
        break;
    default: break;
    }
    return EL_UNKNOWN;
}

// A Parameter's text by the value kind its type named: numbers, Base64,
// decimals and date-times by their kinds, anything else the text. unescape
// decodes entities first (element text and attributes; CDATA is taken as
// it stands). No text gives null.
void ParameterValue(int kind, const char* text, int length, bool unescape, Cy_Variant& out)
{
    if (!text || length <= 0) {
        out.SetNULL();
        return;
    }
    Cy_XString source;
    if (unescape && std::memchr(text, '&', size_t(length)))
        CyDecodeXml(source, text, length);
    else
        source.Set(text, length);
    switch (kind) {
    case CY_VT_INT32: out = Cy_Variant(source.ToInt32(10)); return;
    case CY_VT_DOUBLE: out = Cy_Variant(source.ToDouble()); return;
    case CY_VT_BLOB: {
        Cy_Buffer bytes;
        bytes.DecodeBase64(source.GetString(), source.GetLength());
        out = Cy_Variant(bytes);
        return;
    }
    case CY_VT_DECIMAL: out = Cy_Variant(); out.SetDecimalValue(source.GetString()); return;
    case CY_VT_DATE: out = Cy_Variant(); out.SetDateTime(source); return;
    default: out = Cy_Variant(source); return;
    }
}

// A constant's value attribute, typed by the column-type name of its type
// attribute; a missing or empty value stays undefined.
void ConstValue(int type, const lumdata::XmlAttributes& attrs, Cy_Variant& out)
{
    const Cy_XString text = attrs.Text(lumdata::XmlAttributes::VALUE);
    lumdata::ConvertTypedText(type, text.GetString(), text.GetLength(), out);
}

int TypeNumber(const lumdata::XmlAttributes& attrs)
{
    return Cy_ColArrayObject::GetTypeNo(attrs.Text(lumdata::XmlAttributes::TYPE).GetString());
}

// The column type a constant of the client's layout gives its incoming
// value.
int ClientConstType(const Cy_Variant& value)
{
    const Cy_Variant& v = value.Deref();
    if (v.GetTag() == CY_VT_BOOLEAN)
        return CY_COLTYPE_INT;
    return Cy_ColArrayObject::GetTypeNo(v.GetDatasetTypeString());
}

// The summary kind a prop attribute names: count, sum, max, min and avg by
// name, text by its first four letters; anything else none.
int16_t PropNumber(const Cy_XString& text)
{
    static const struct {
        const char* word;
        int16_t prop;
    } kProps[] = {{"count", CY_COLPROP_COUNT}, {"sum", CY_COLPROP_SUM}, {"max", CY_COLPROP_MAX},
                  {"min", CY_COLPROP_MIN},     {"avg", CY_COLPROP_AVG}};
    for (const auto& entry : kProps)
        if (text.CompareNoCase(entry.word) == 0)
            return entry.prop;
    if (text.GetLength() >= 4 && IsWord(text.GetString(), "text", 4))
        return CY_COLPROP_TEXT;
    return CY_COLPROP_NONE;
}

// Adds a constant and tells the dataset's listeners that the layout changed.
int AddConstColumn(Cy_NormalDataset& dataset, const Cy_XString& id, const Cy_Variant& value)
{
    const int pos = dataset.AddRawConstColumn(id, value);
    if (pos >= 0)
        dataset.FireRowsetChanged(CY_DSREASON_LAYOUT, -1, -1);
    return pos;
}

// Plain decimal digits that fit 32 bits, read without a temporary; the
// common INT cell.
bool ReadPlainInt(const char* text, int length, int32_t& out)
{
    int i = text[0] == '-' ? 1 : 0;
    const int digits = length - i;
    if (digits < 1 || digits > 9)
        return false;
    int32_t value = 0;
    for (; i < length; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    out = text[0] == '-' ? -value : value;
    return true;
}

bool IsConvertedType(int type)
{
    return type >= CY_COLTYPE_INT && type <= CY_COLTYPE_BLOB;
}

enum CellChunk { CHUNK_TEXT, CHUNK_SPACE, CHUNK_CDATA };

}  // namespace

// --- element events ---------------------------------------------------------------------

int Cy_DataSAXCtxHandler::OnBeginElement(const Cy_XString& name, const char* attrs, int attrLength)
{
    const ElementKind kind = KindOf(name);
    switch (kind) {
    case EL_ROOT:
        m_state = CY_DSREAD_OUTSIDE;
        return 0;

    case EL_PARAMETERS:
        if (m_state != CY_DSREAD_OUTSIDE || !m_variables)
            return -1;
        m_state = CY_DSREAD_PARAMETERS;
        return 0;

    case EL_PARAMETER: {
        if (m_state != CY_DSREAD_PARAMETERS || !m_variables)
            return -1;
        const lumdata::XmlAttributes list(attrs, attrLength);
        m_currentName = Cy_XString();
        if (list.Given()) {
            m_currentName = list.Text(lumdata::XmlAttributes::ID);
            m_valueKind = Cy_Variant::GetTypeNo(list.Text(lumdata::XmlAttributes::TYPE).GetString());
            int length = 0;
            const char* value = list.Raw(lumdata::XmlAttributes::VALUE, length);
            Cy_Variant parsed;
            ParameterValue(m_valueKind, value, length, true, parsed);
            if (!m_currentName.IsEmpty())
                (void)m_variables->Set(m_currentName.GetString(), parsed);
        }
        m_state = CY_DSREAD_PARAMETER;
        return 0;
    }

    case EL_DATASET: {
        if (!(m_state == CY_DSREAD_OUTSIDE || (m_state == CY_DSREAD_DATASET && !m_variables)))
            return -1;
        if (m_datasets) {
            const lumdata::XmlAttributes list(attrs, attrLength);
            Cy_XString id = list.Text(lumdata::XmlAttributes::ID);
            if (id.IsEmpty())
                id = "output";
            Cy_ObjectPtrT<Cy_NormalDataset> dataset(new Cy_NormalDataset());
            if (!dataset)
                return -1;
            dataset->SetName(id);
            // A name already in the list keeps the dataset it has; the new
            // one is filled all the same and then dropped.
            AddResultDataset(id, dataset.Get());
            m_target = dataset.Get();
            dataset->StartLoad();
        }
        m_record = nullptr;
        m_state = CY_DSREAD_DATASET;
        return 0;
    }

    case EL_COLUMNINFO:
        if (m_state != CY_DSREAD_DATASET)
            return -1;
        m_state = CY_DSREAD_COLUMNINFO;
        return 0;

    case EL_CONSTCOLUMN: {
        if (m_state != CY_DSREAD_COLUMNINFO)
            return -1;
        m_state = CY_DSREAD_CONSTCOLUMN;
        if (!m_target || m_target->GetUseClientLayout())
            return 0;
        const lumdata::XmlAttributes list(attrs, attrLength);
        if (!list.Given())
            return 0;
        m_currentName = list.Text(lumdata::XmlAttributes::ID);
        m_valueKind = TypeNumber(list);
        Cy_Variant value;
        ConstValue(m_valueKind, list, value);
        if (!m_currentName.IsEmpty())
            m_target->AddRawConstColumn(m_currentName, value);
        return 0;
    }

    case EL_COLUMN:
        if (m_state != CY_DSREAD_COLUMNINFO)
            return -1;
        if (ReadColumn(attrs, attrLength) < 0)
            return -1;
        m_state = CY_DSREAD_COLUMN;
        return 0;

    case EL_ROWS:
        if (m_state != CY_DSREAD_DATASET)
            return -1;
        m_state = CY_DSREAD_ROWS;
        return 0;

    case EL_ROW: {
        if (m_state != CY_DSREAD_ROWS || !m_target)
            return -1;
        if (m_target->AppendRow(CY_ROWTYPE_NORMAL) < 0)
            return -1;
        Cy_Recordset& records = m_target->GetRecordset();
        m_record = records.WritableRecord(records.GetRowCount() - 1);
        if (!m_record)
            return -1;
        m_rowIndex = m_target->GetRowCount() - 1;
        m_colIndex = -1;
        const lumdata::XmlAttributes list(attrs, attrLength);
        if (list.Has(lumdata::XmlAttributes::TYPE)) {
            const int32_t type = Cy_Dataset::GetXmlTypeValue(list.Text(lumdata::XmlAttributes::TYPE));
            if (type != CY_ROWTYPE_NORMAL && m_record->SetType(type))
                records.WritableRecordset()->UpdateRowCounts(CY_ROWTYPE_NORMAL, type);
            // Set while the record is empty: an updated row's originals come
            // from its OrgRow, if any.
            m_record->ClearOldData();
        }
        m_state = CY_DSREAD_ROW;
        return 0;
    }

    case EL_ORGROW:
        if (m_state != CY_DSREAD_ROW)
            return -1;
        if (!m_record)
            return 0;
        MarkUpdated();
        m_record = m_record->GetOrgRecord();
        m_colIndex = -1;
        m_state = CY_DSREAD_ORGROW;
        return 0;

    case EL_COL:
        if (m_state != CY_DSREAD_ROW && m_state != CY_DSREAD_ORGROW && m_state != CY_DSREAD_COL)
            return -1;
        if (!attrs || attrLength <= 0)
            return -1;
        m_colIndex = FindColumn(lumdata::XmlAttributes(attrs, attrLength));
        m_state = m_state == CY_DSREAD_ROW ? CY_DSREAD_COL : CY_DSREAD_ORGCOL;
        return 0;

    default:
        return -1;
    }
}

int Cy_DataSAXCtxHandler::OnSingleElement(const Cy_XString& name, const char* attrs, int attrLength)
{
    const ElementKind kind = KindOf(name);
    switch (kind) {
    case EL_PARAMETERS:
        // Only the exact name is accepted in this form.
        return m_state == CY_DSREAD_OUTSIDE && name == "Parameters" ? 0 : -1;

    case EL_PARAMETER: {
        if (m_state != CY_DSREAD_PARAMETERS)
            return -1;
        const lumdata::XmlAttributes list(attrs, attrLength);
        if (!m_variables || !list.Given())
            return 0;
        if (!list.Has(lumdata::XmlAttributes::ID))
            return -1;
        m_currentName = list.Text(lumdata::XmlAttributes::ID);
        m_valueKind = Cy_Variant::GetTypeNo(list.Text(lumdata::XmlAttributes::TYPE).GetString());
        if (!m_currentName.IsEmpty()) {
            Cy_Variant null;
            null.SetNULL();
            (void)m_variables->Set(m_currentName.GetString(), null);
        }
        ++m_parameterCount;
        return 0;
    }

    case EL_DATASET: {
        if (m_state != (m_variables ? CY_DSREAD_OUTSIDE : CY_DSREAD_DATASET))
            return -1;
        const lumdata::XmlAttributes list(attrs, attrLength);
        if (!m_datasets || !list.Given())
            return 0;
        if (!list.Has(lumdata::XmlAttributes::ID))
            return -1;
        const Cy_XString id = list.Text(lumdata::XmlAttributes::ID);
        if (!id.IsEmpty()) {
            Cy_ObjectPtrT<Cy_NormalDataset> dataset(new Cy_NormalDataset());
            if (dataset) {
                dataset->SetName(id);
                AddResultDataset(id, dataset.Get());
            }
            ++m_datasetCount;
        }
        return 0;
    }

    case EL_CONSTCOLUMN: {
        if (m_state != CY_DSREAD_COLUMNINFO)
            return -1;
        const lumdata::XmlAttributes list(attrs, attrLength);
        Cy_NormalDataset* reference = m_layoutReference.Get();
        if (reference && reference->GetUseClientLayout())
            return KeepClientConst(list);
        // A target that keeps its own layout takes no constants, as it
        // takes no columns and no begin-form constants.
        if (!list.Given() || !m_target || (!reference && m_target->GetUseClientLayout()))
            return 0;
        if (!list.Has(lumdata::XmlAttributes::ID))
            return -1;
        m_currentName = list.Text(lumdata::XmlAttributes::ID);
        m_valueKind = TypeNumber(list);
        if (!m_currentName.IsEmpty()) {
            Cy_Variant value;
            ConstValue(m_valueKind, list, value);
            AddConstColumn(*m_target, m_currentName, value);
        }
        return 0;
    }

    case EL_COLUMN:
        if (m_state != CY_DSREAD_COLUMNINFO)
            return -1;
        return ReadColumn(attrs, attrLength) < 0 ? -1 : 0;

    case EL_ROWS:
        m_state = CY_DSREAD_DATASET;
        return 0;

    case EL_ROW:
        if (m_state != CY_DSREAD_ROWS || !m_target)
            return -1;
        if (m_target->AppendRow(CY_ROWTYPE_NORMAL) < 0)
            return -1;
        if (m_target->GetRowCount() == 1)
            ++m_datasetCount;
        return 0;

    case EL_ORGROW:
        if (m_state != CY_DSREAD_ROW || !m_record)
            return -1;
        MarkUpdated();
        if (m_target && m_target->GetRowCount() == 1)
            ++m_datasetCount;
        return 0;

    case EL_COL: {
        if (m_state != CY_DSREAD_COL && m_state != CY_DSREAD_ROW && m_state != CY_DSREAD_ORGROW)
            return -1;
        if (!attrs || attrLength <= 0)
            return -1;
        const int col = FindColumn(lumdata::XmlAttributes(attrs, attrLength));
        m_colIndex = col;
        if (m_record && col >= 0 && m_target && col < m_target->GetRawColCount())
            (void)m_record->SetColumnValue(col, Cy_Variant(Cy_XString()));
        return 0;
    }

    default:
        // Root, ColumnInfo and unknown elements have no empty form.
        return -1;
    }
}

int Cy_DataSAXCtxHandler::OnEndElement(const Cy_XString& name, int& stop)
{
    stop = 0;
    if (m_state == CY_DSREAD_COL) {
        m_state = CY_DSREAD_ROW;
        return 0;
    }
    if (m_state == CY_DSREAD_ORGCOL) {
        m_state = CY_DSREAD_ORGROW;
        return 0;
    }
    switch (KindOf(name)) {
    case EL_PARAMETERS:
        if (m_state != CY_DSREAD_PARAMETERS)
            return -1;
        m_state = CY_DSREAD_OUTSIDE;
        ++m_parameterCount;
        return 0;

    case EL_PARAMETER:
        if (m_state != CY_DSREAD_PARAMETER)
            return -1;
        m_state = CY_DSREAD_PARAMETERS;
        return 0;

    case EL_DATASET: {
        if (m_state != CY_DSREAD_DATASET)
            return -1;
        m_state = CY_DSREAD_OUTSIDE;
        m_record = nullptr;
        Cy_NormalDataset* target = m_target.Get();
        if (!target)
            return 0;
        if (target->GetRawCount() <= 0) {
            ++m_datasetCount;
            target->EndLoad(0, m_errorCode, m_errorMsg);
        } else if (m_datasets) {
            // A dataset this handler made and started is finished here,
            // rows or not; one it was given is the caller's to finish.
            target->EndLoad(0, m_errorCode, m_errorMsg);
        }
        return 0;
    }

    case EL_COLUMNINFO:
        if (m_state != CY_DSREAD_COLUMNINFO)
            return -1;
        m_state = CY_DSREAD_DATASET;
        return 0;

    case EL_CONSTCOLUMN:
        if (m_state != CY_DSREAD_CONSTCOLUMN)
            return -1;
        m_state = CY_DSREAD_COLUMNINFO;
        return 0;

    case EL_COLUMN:
        if (m_state != CY_DSREAD_COLUMN)
            return -1;
        m_state = CY_DSREAD_COLUMNINFO;
        return 0;

    case EL_ROWS:
        m_state = CY_DSREAD_DATASET;
        return 0;

    case EL_ROW:
        if (m_state != CY_DSREAD_ROW)
            return -1;
        m_record = nullptr;
        m_state = CY_DSREAD_ROWS;
        return 0;

    case EL_ORGROW:
        if (!m_target) {
            m_state = CY_DSREAD_ROW;
            return 0;
        }
        if (m_state != CY_DSREAD_ORGROW)
            return -1;
        // Back to the row's own record: the row is the last one stored.
        m_record = m_target->GetRecordset().GetRecord(m_target->GetRecordset().GetRowCount() - 1);
        m_colIndex = -1;
        m_state = CY_DSREAD_ROW;
        return 0;

    default:
        // Root and unknown end tags are ignored.
        return 0;
    }
}

int Cy_DataSAXCtxHandler::OnSpace(const char* text, int length)
{
    if (m_state == CY_DSREAD_COL || m_state == CY_DSREAD_ORGCOL)
        StoreCellChunk(text, length, CHUNK_SPACE);
    return 0;
}

int Cy_DataSAXCtxHandler::OnText(const char* text, int length)
{
    if (m_state == CY_DSREAD_COL || m_state == CY_DSREAD_ORGCOL) {
        StoreCellChunk(text, length, CHUNK_TEXT);
    } else if (m_state == CY_DSREAD_PARAMETER && text && length > 0) {
        Cy_Variant value;
        ParameterValue(m_valueKind, text, length, true, value);
        if (m_currentName.Compare("ErrorCode") == 0)
            m_errorCode = value.ToInt32();
        else if (m_currentName.Compare("ErrorMsg") == 0)
            m_errorMsg = value.ToString();
        if (m_variables && !m_currentName.IsEmpty())
            (void)m_variables->Set(m_currentName.GetString(), value);
    }
    return 0;
}

int Cy_DataSAXCtxHandler::OnCData(const char* text, int length)
{
    // Originals too: the writers put a text of blanks only in a section.
    if (m_state == CY_DSREAD_COL || m_state == CY_DSREAD_ORGCOL) {
        StoreCellChunk(text, length, CHUNK_CDATA);
    } else if (m_state == CY_DSREAD_PARAMETER && text && length > 0) {
        Cy_XString trimmed(text, length);
        trimmed.Trim();
        Cy_Variant value;
        ParameterValue(m_valueKind, trimmed.GetString(), trimmed.GetLength(), false, value);
        if (m_variables && !m_currentName.IsEmpty())
            (void)m_variables->Set(m_currentName.GetString(), value);
    }
    return 0;
}

int Cy_DataSAXCtxHandler::OnComment(const char*, int)
{
    return 0;
}

int Cy_DataSAXCtxHandler::OnContents(const char*, int)
{
    return 0;
}

// --- chunks -----------------------------------------------------------------------------

// Column or ConstColumn definition of a Column element (both forms). The
// client's layout, when kept, skips it. -1 stops the scan (an id missing or
// empty: state 11).
int Cy_DataSAXCtxHandler::ReadColumn(const char* attrs, int attrLength)
{
    Cy_NormalDataset* reference = m_layoutReference.Get();
    if (reference && reference->GetUseClientLayout()) {
        if (m_target && m_target->GetRawColCount() == 0) {
            for (int col = 0; col < reference->GetRawColCount(); ++col)
                if (const Cy_ColInfo* info = reference->GetRawColInfo(col))
                    m_target->AddRawColumn(info->GetId(), info);
        }
        return 0;
    }
    if (!reference && m_target && m_target->GetUseClientLayout())
        return 0;
    const lumdata::XmlAttributes list(attrs, attrLength);
    if (!list.Given())
        return 0;
    const Cy_XString id = list.Text(lumdata::XmlAttributes::ID);
    if (id.IsEmpty()) {
        m_state = CY_DSREAD_BADCOLUMN;
        return -1;
    }
    if (!m_target)
        return 0;
    Cy_ColInfoPtr info(new Cy_ColInfo());
    if (!info)
        return -1;
    info->SetId(id);
    info->SetColType(int16_t(TypeNumber(list)));
    info->SetColSize(int16_t(list.Text(lumdata::XmlAttributes::SIZE).ToInt32(10)));
    const int16_t prop = PropNumber(list.Text(lumdata::XmlAttributes::PROP));
    info->SetColProp(prop);
    if (prop & (CY_COLPROP_SUM | CY_COLPROP_MIN))
        info->SetSumText(list.Text(lumdata::XmlAttributes::SUMTEXT));
    m_target->AddRawColumn(id, info.Get());
    return 0;
}

// An empty ConstColumn while the reference keeps the client's layout: the
// constants are matched by position, the incoming value typed by the
// client's constant.
int Cy_DataSAXCtxHandler::KeepClientConst(const lumdata::XmlAttributes& list)
{
    Cy_NormalDataset* reference = m_layoutReference.Get();
    if (!m_target || !reference)
        return 0;
    const int have = m_target->GetConstCount();
    if (have >= reference->GetConstCount())
        return 0;
    const Cy_Variable* client = reference->GetConsts().GetAt(have);
    if (!client || client->name.IsEmpty())
        return -1;
    const int type = ClientConstType(client->value);
    Cy_Variant value;
    ConstValue(type, list, value);
    AddConstColumn(*m_target, client->name, value);
    return 0;
}

// The index of the column (or constant, after the columns) a Col names; -1
// when none. Cells mostly come in column order, so the column after the
// last one is tried first, byte for byte, before the id is looked up.
int Cy_DataSAXCtxHandler::FindColumn(const lumdata::XmlAttributes& list) const
{
    if (!m_target)
        return -1;
    int length = 0;
    const char* raw = list.Raw(lumdata::XmlAttributes::ID, length);
    const int guess = m_colIndex + 1;
    if (raw && length > 0 && guess < m_target->GetRawColCount() && !std::memchr(raw, '&', size_t(length))) {
        if (const Cy_ColInfo* info = m_target->GetRawColInfo(guess)) {
            const Cy_XString& id = info->GetId();
            if (id.GetLength() == length && std::memcmp(id.GetString(), raw, size_t(length)) == 0)
                return guess;
        }
    }
    const Cy_XString id = list.Text(lumdata::XmlAttributes::ID);
    return id.IsEmpty() ? -1 : m_target->GetColIndex(id.GetString());
}

// Makes the current row an updated one (its values become the originals
// when it has none) and keeps the store's counts with it. A row that came
// updated and holds no originals gets an empty original record for its
// OrgRow to fill.
void Cy_DataSAXCtxHandler::MarkUpdated()
{
    const int32_t before = m_record->GetType();
    if (m_record->SetType(CY_ROWTYPE_UPDATE) && m_target)
        if (Cy_RecordsetObject* store = m_target->GetRecordset().WritableRecordset())
            store->UpdateRowCounts(before, CY_ROWTYPE_UPDATE);
    if (!m_record->GetOrgRecord())
        (void)m_record->AllocOldData(m_target ? m_target->GetRawColCount() : 0);
}

// One chunk of a Col's content stored into the current record by the
// column's type. STRING cells (and columns of no converted type) join text
// and blank chunks and take CDATA as it stands; the other types convert
// text and CDATA and ignore blanks. Zero-length text (an element with
// nothing inside) makes an empty cell the empty string, or in a BLOB column
// the bytes it decodes to: none.
void Cy_DataSAXCtxHandler::StoreCellChunk(const char* text, int length, int chunk)
{
    if (!m_record || m_colIndex < 0 || !m_target)
        return;
    const Cy_ColInfo* info = m_target->GetRawColInfo(m_colIndex);
    if (!info)
        return;
    if (length < 0 || (length > 0 && !text))
        return;
    const int type = info->GetColType();
    const Cy_Variant held = m_record->GetValue(m_colIndex);
    const Cy_Variant& current = held.Deref();
    const bool holdsValue = !current.IsEmptyOrNull();

    if (!IsConvertedType(type)) {
        Cy_XString value;
        if (chunk == CHUNK_TEXT && length > 0 && std::memchr(text, '&', size_t(length)))
            CyDecodeXml(value, text, length);
        else
            value.Set(text, length);
        if (chunk != CHUNK_CDATA && holdsValue) {
            Cy_XString joined = current.GetTag() == CY_VT_STRING ? current.GetStringRaw() : current.ToString();
            joined.Append(value);
            value = joined;
        }
        (void)m_record->SetColumnValue(m_colIndex, Cy_Variant(value));
        return;
    }

    if (chunk == CHUNK_SPACE)
        return;
    if (length == 0) {
        if (!holdsValue)
            (void)m_record->SetColumnValue(m_colIndex, type == CY_COLTYPE_BLOB ? Cy_Variant(Cy_Buffer())
                                                                               : Cy_Variant(Cy_XString()));
        return;
    }
    int32_t number = 0;
    if (type == CY_COLTYPE_INT && ReadPlainInt(text, length, number)) {
        (void)m_record->SetColumnValue(m_colIndex, Cy_Variant(number));
        return;
    }
    Cy_Variant value;
    if (chunk == CHUNK_TEXT && std::memchr(text, '&', size_t(length))) {
        Cy_XString decoded;
        CyDecodeXml(decoded, text, length);
        if (decoded.IsEmpty())
            value = Cy_Variant(Cy_XString());
        else
            lumdata::ConvertCellText(type, decoded.GetString(), decoded.GetLength(), value);
    } else {
        lumdata::ConvertCellText(type, text, length, value);
    }
    (void)m_record->SetColumnValue(m_colIndex, value);
}
