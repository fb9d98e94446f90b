// The dataset XML held as elements of an XML document instead of as text:
// SaveDOM fills a given element with Dataset, ColumnInfo and Rows, LoadDOM
// reads such an element back. The elements, attributes and save types are
// those of the text form (Cy_DatasetXml.cpp); escaping is the document's.
//
// Values cross into the tree as engine text and come back as standard UTF-8,
// which the readers take back into the engine's form. Control bytes other
// than tab, line feed and carriage return are dropped on the way in, as the
// text writer does: a serialised document could not carry them.
#include "lumdata/Cy_Dataset.h"

#include "Data/Cy_DataCell_p.h"
#include "lumbase/core/Cy_CString.h"
#include "lumbase/value/Cy_Decimal.h"
#include "lumbase/xml/Cy_XmlNode.h"

#include <cstdint>
#include <cstring>

namespace {

bool IsDroppedByte(unsigned char c)
{
    return c < 0x20 && c != '\t' && c != '\n' && c != '\r';
}

// The text without the bytes a document cannot carry.
Cy_XString Clean(const Cy_XString& text)
{
    const char* p = text.GetString();
    const int length = text.GetLength();
    int i = 0;
    while (i < length && !IsDroppedByte(static_cast<unsigned char>(p[i])))
        ++i;
    if (i == length)
        return text;
    Cy_XString out(p, i);
    for (; i < length; ++i) {
        const int start = i;
        while (i < length && !IsDroppedByte(static_cast<unsigned char>(p[i])))
            ++i;
        out.Append(p + start, i - start);
    }
    return out;
}

bool IsBlankOnly(const Cy_XString& text)
{
    for (const char* p = text.GetString(); *p; ++p)
        if (*p != ' ' && *p != '\t' && *p != '\r' && *p != '\n')
            return false;
    return true;
}

// Standard UTF-8 from the tree in the engine's form.
Cy_XString EngineText(const char* utf8)
{
    Cy_XString out;
    if (utf8 && utf8[0])
        out.ConvertCodePageFrom(utf8, int(std::strlen(utf8)), 65001);
    return out;
}

bool NameIs(const Cy_XmlNode& node, const char* name)
{
    const char* own = node.GetName();
    return own && cy_stricmp(own, name) == 0;
}

void SetAttr(Cy_XmlNode& node, const char* name, const Cy_XString& value)
{
    node.AddAttrStr(name, Clean(value).GetString());
}

// The cell text of a value by the rules of the text form; false when the
// value writes no text (undefined, null, infinite or NaN doubles, special
// decimals, the empty string).
bool CellText(const Cy_Variant& value, bool blobColumn, Cy_XString& out)
{
    const Cy_Variant& v = value.Deref();
    out = Cy_XString();
    switch (v.GetTag()) {
    case CY_VT_EMPTY:
    case CY_VT_NULL: return false;
    case CY_VT_DOUBLE:
        if (!lumdata::IsFiniteDouble(v.GetDoubleRaw()))
            return false;
        v.ToString(out);
        break;
    case CY_VT_DECIMAL: {
        const Cy_Decimal* decimal = v.GetDecimalRaw();
        if (!decimal || decimal->special != 0)
            return false;
        v.ToString(out);
        break;
    }
    case CY_VT_DATE: v.ToString(out); break;
    default: lumdata::ValueText(v, blobColumn, out); break;
    }
    out = Clean(out);
    return !out.IsEmpty();
}

// One Col element; none for undefined and null unless always is set.
void AppendCell(Cy_XmlNode& row, const Cy_XString& id, const Cy_Variant& value, bool blobColumn, bool always,
                Cy_XString& scratch)
{
    const bool hasText = CellText(value, blobColumn, scratch);
    if (!hasText && !always && value.IsEmptyOrNull())
        return;
    Cy_XmlNode cell(row.AppendChild("Col"));
    if (cell.IsNull())
        return;
    SetAttr(cell, "id", id);
    if (!hasText)
        return;
    // A document drops text that is only blanks; a section keeps it, but
    // a parser folds a carriage return there into a line feed. A carriage
    // return in text is written as a character reference, which is no blank
    // and is kept as it stands.
    const bool section = IsBlankOnly(scratch) && scratch.Find(u'\r') < 0;
    cell.SetValue(scratch.GetString(), section ? CY_XML_VALUE_CDATA : CY_XML_VALUE_TEXT);
}

const char* RowTypeName(int32_t type)
{
    switch (type) {
    case CY_ROWTYPE_INSERT: return "insert";
    case CY_ROWTYPE_UPDATE: return "update";
    case CY_ROWTYPE_DELETE: return "delete";
    default: return nullptr;
    }
}

// A Col's text by its column's type; an element without text is the empty
// string. Text that is only blanks (written so when it holds a carriage
// return) is taken as it stands.
void ReadCell(const Cy_XmlNode& cell, int colType, Cy_Variant& out)
{
    const char* value = cell.GetValue();
    Cy_XString blanks;
    if (!value && cell.GetText(blanks))
        value = blanks.GetString();
    const Cy_XString text = EngineText(value);
    if (text.IsEmpty())
        out = Cy_Variant(Cy_XString());
    else
        lumdata::ConvertCellText(colType, text.GetString(), text.GetLength(), out);
}

}  // namespace

// --- writing ----------------------------------------------------------------------------

int Cy_Dataset::SaveDOM(Cy_XmlNode* element, int saveType) const
{
    const int head = SaveDOMHead(element);
    if (head < 0)
        return head;
    return SaveDOMData(element, saveType);
}

int Cy_Dataset::SaveDOMHead(Cy_XmlNode* element) const
{
    if (!element || element->IsNull())
        return -1;
    element->Clear(nullptr);
    element->SetName(Cy_XString("Dataset"));
    SetAttr(*element, "id", GetSavedId());
    Cy_XmlNode info(element->AppendChild("ColumnInfo"));
    if (info.IsNull())
        return element->GetChildCount();

    Cy_XString text;
    const Cy_VariableArray& consts = GetConsts();
    for (int i = 0; i < consts.GetCount(); ++i) {
        const Cy_Variable* constant = consts.GetAt(i);
        if (!constant)
            continue;
        Cy_XmlNode node(info.AppendChild("ConstColumn"));
        if (node.IsNull())
            continue;
        SetAttr(node, "id", constant->name);
        node.AddAttrStr("type", constant->value.Deref().GetDatasetTypeString());
        lumdata::ValueText(constant->value, false, text);
        SetAttr(node, "value", text);
    }

    for (int col = 0; col < GetRawColCount(); ++col) {
        const Cy_ColInfo* column = GetRawColInfo(col);
        Cy_XmlNode node(column ? info.AppendChild("Column") : nullptr);
        if (node.IsNull())
            continue;
        SetAttr(node, "id", column->GetId());
        text.Format("%d", int(column->GetColSize()));
        node.AddAttrStr("size", text.GetString());
        node.AddAttrStr("type", Cy_ColArrayObject::GetTypeStr(column->GetColType()).GetString());
        if (column->GetColType() == CY_COLTYPE_BLOB)
            node.AddAttrStr("encript", "base64");
        switch (column->GetColProp()) {
        case CY_COLPROP_COUNT: node.AddAttrStr("prop", "count"); break;
        case CY_COLPROP_SUM: node.AddAttrStr("prop", "sum"); break;
        case CY_COLPROP_MAX: node.AddAttrStr("prop", "max"); break;
        case CY_COLPROP_MIN: node.AddAttrStr("prop", "min"); break;
        case CY_COLPROP_AVG: node.AddAttrStr("prop", "avg"); break;
        case CY_COLPROP_TEXT:
            node.AddAttrStr("prop", "text");
            SetAttr(node, "sumtext", column->GetSumText());
            break;
        default: break;
        }
    }
    return element->GetChildCount();
}

// Views, and a normal dataset with save type 3: the data rows as shown, as
// rows without type or originals; nothing at all for save type 2. The shown
// row count.
int Cy_Dataset::SaveDOMData(Cy_XmlNode* element, int saveType) const
{
    if (!element || element->IsNull())
        return -1;
    if (saveType == 2)
        return 0;
    Cy_XmlNode rows(element->AppendChild("Rows"));
    if (rows.IsNull())
        return -1;
    const int count = GetRowCount();
    const int cols = GetRawColCount();
    Cy_Variant value;
    Cy_XString scratch;
    for (int row = 0; row < count; ++row) {
        if (!IsShownDataRow(row))
            continue;
        Cy_XmlNode node(rows.AppendChild("Row"));
        if (node.IsNull())
            return -1;
        for (int col = 0; col < cols; ++col) {
            const Cy_ColInfo* info = GetRawColInfo(col);
            if (!info)
                continue;
            value = Cy_Variant();
            GetColumn(row, col, value);
            AppendCell(node, info->GetId(), value, info->GetColType() == CY_COLTYPE_BLOB, false, scratch);
        }
    }
    return count;
}

// The stored rows in storage order, with the save types of the text form
// (deleted rows included where the save type asks for them). The stored row
// count.
int Cy_NormalDataset::SaveDOMData(Cy_XmlNode* element, int saveType) const
{
    if (!element || element->IsNull())
        return -1;
    if (saveType == 3)
        return Cy_Dataset::SaveDOMData(element, saveType);
    Cy_XmlNode rows(element->AppendChild("Rows"));
    if (rows.IsNull())
        return -1;
    const bool typed = saveType != 0;
    const int count = m_records.GetRowCount();
    const int cols = GetRawColCount();
    Cy_XString scratch;
    for (int raw = 0; raw < count; ++raw) {
        const Cy_RecordObject* record = m_records.GetRecord(raw);
        const int32_t type = record ? record->GetType() : CY_ROWTYPE_NORMAL;
        if (!IsSavedRow(saveType, type))
            continue;
        Cy_XmlNode node(rows.AppendChild("Row"));
        if (node.IsNull())
            return -1;
        if (typed)
            if (const char* name = RowTypeName(type))
                node.AddAttrStr("type", name);
        const int held = record ? (record->GetCount() < cols ? record->GetCount() : cols) : 0;
        for (int col = 0; col < held; ++col) {
            const Cy_ColInfo* info = GetRawColInfo(col);
            if (info)
                AppendCell(node, info->GetId(), record->GetValue(col), info->GetColType() == CY_COLTYPE_BLOB,
                           false, scratch);
        }
        // Only originals held go out; current values never stand in for them.
        const Cy_RecordObject* original = record ? record->GetOrgRecord() : nullptr;
        if (typed && type == CY_ROWTYPE_UPDATE && original) {
            Cy_XmlNode org(node.AppendChild("OrgRow"));
            for (int col = 0; !org.IsNull() && col < cols; ++col) {
                const Cy_ColInfo* info = GetRawColInfo(col);
                if (info)
                    AppendCell(org, info->GetId(), original->GetAt(col), info->GetColType() == CY_COLTYPE_BLOB,
                               true, scratch);
            }
        }
    }
    return count;
}

// --- reading ----------------------------------------------------------------------------

int Cy_NormalDataset::LoadDOM(const Cy_XmlNode* element, int clear)
{
    if (clear)
        ClearLayout(0);
    else if (m_indexed)
        DropIndex();
    if (!element || element->IsNull())
        return GetRowCount();
    if (NameIs(*element, "Dataset") && IsNameEmpty()) {
        const Cy_XString id = EngineText(element->GetAttrStr("id"));
        if (!id.IsEmpty())
            SetName(id);
    }
    for (Cy_XmlNode child(element->GetFirstChild()); !child.IsNull(); child.MoveToNext()) {
        if (NameIs(child, "ColumnInfo")) {
            if (!m_useClientLayout && LoadDOMHead(&child) <= 0)
                return GetRowCount();
        } else if (NameIs(child, "Rows")) {
            if (LoadDOMData(&child) < 0)
                return GetRowCount();
        }
    }
    // The view again: filter, else keys; deleted rows are kept but not shown.
    DropIndex();
    ParseKeyCols();
    if (!GetCurrentFilterStr().IsEmpty() && ReFilter(0) >= 0) {
        // The filter sorted and grouped what it kept.
    } else if (m_keyColumns.GetCount() > 0) {
        CreateIndex();
        SortIndex(&m_index, &m_keyColumns);
        CalcGroupIndex(-1, -1);
    }
    if (GetDelRowCount() > 0) {
        CreateIndex();
        ClearDeletedIndex();
    }
    return GetRowCount();
}

int Cy_NormalDataset::LoadDOMHead(const Cy_XmlNode* columnInfo)
{
    if (!columnInfo || columnInfo->IsNull())
        return -1;
    for (Cy_XmlNode child(columnInfo->GetFirstChild()); !child.IsNull(); child.MoveToNext()) {
        if (NameIs(child, "ConstColumn")) {
            const Cy_XString id = EngineText(child.GetAttrStr("id"));
            if (id.IsEmpty())
                continue;
            const int type = Cy_ColArrayObject::GetTypeNo(child.GetAttrStr("type"));
            const Cy_XString text = EngineText(child.GetAttrStr("value"));
            Cy_Variant value;
            lumdata::ConvertTypedText(type, text.GetString(), text.GetLength(), value);
            AddRawConstColumn(id, value);
        } else if (NameIs(child, "Column")) {
            const Cy_XString id = EngineText(child.GetAttrStr("id"));
            if (id.IsEmpty())
                continue;
            Cy_ColInfoPtr info(new Cy_ColInfo());
            if (!info)
                continue;
            info->SetId(id);
            info->SetColType(int16_t(Cy_ColArrayObject::GetTypeNo(child.GetAttrStr("type"))));
            info->SetColSize(int16_t(Cy_XString(child.GetAttrStr("size")).ToInt32(10)));
            const Cy_XString propText(child.GetAttrStr("prop"));
            int16_t prop = CY_COLPROP_NONE;
            if (propText.CompareNoCase("key") == 0) {
                prop = CY_COLPROP_KEY;
            } else if (propText.GetLength() >= 4 && cy_strnicmp(propText.GetString(), "text", 4) == 0) {
                prop = CY_COLPROP_TEXT;
            } else {
                for (int16_t candidate : {CY_COLPROP_COUNT, CY_COLPROP_SUM, CY_COLPROP_MAX, CY_COLPROP_MIN,
                                          CY_COLPROP_AVG})
                    if (propText.CompareNoCase(Cy_ColArrayObject::GetPropStr(candidate).GetString()) == 0)
                        prop = candidate;
            }
            info->SetColProp(prop);
            if (prop != CY_COLPROP_KEY && (prop & (CY_COLPROP_SUM | CY_COLPROP_MIN)))
                info->SetSumText(EngineText(child.GetAttrStr("sumtext")));
            AddRawColumn(id, info.Get());
        }
    }
    return GetRawColCount();
}

int Cy_NormalDataset::LoadDOMData(const Cy_XmlNode* rows)
{
    if (!rows || rows->IsNull())
        return -1;
    Cy_Variant value;
    for (Cy_XmlNode row(rows->GetFirstChild()); !row.IsNull(); row.MoveToNext()) {
        if (!NameIs(row, "Row"))
            continue;
        if (AppendRow(CY_ROWTYPE_NORMAL) < 0)
            return -1;
        Cy_RecordObject* record = m_records.WritableRecord(m_records.GetRowCount() - 1);
        if (!record)
            return -1;
        const int32_t type = GetXmlTypeValue(Cy_XString(row.GetAttrStr("type")));
        if (type != CY_ROWTYPE_NORMAL && record->SetType(type))
            m_records.WritableRecordset()->UpdateRowCounts(CY_ROWTYPE_NORMAL, type);
        // Set while the record is empty: originals come from an OrgRow only.
        record->ClearOldData();

        for (Cy_XmlNode cell(row.GetFirstChild()); !cell.IsNull(); cell.MoveToNext()) {
            if (NameIs(cell, "Col")) {
                const char* id = cell.GetAttrStr("id");
                const Cy_XString engineId = EngineText(id);
                const int col = GetRawColFind(engineId.GetString());
                if (col < 0) {
                    OnSystemError(0, int32_t(0x8100000D), "Data\\Cy_DatasetStrm", __LINE__, engineId.GetString(),
                                  GetName());
                    continue;
                }
                ReadCell(cell, GetColType(col), value);
                (void)record->SetColumnValue(col, value);
            } else if (NameIs(cell, "OrgRow") && type == CY_ROWTYPE_UPDATE) {
                if (record->AllocOldData(GetRawColCount()) < 0)
                    return -1;
                Cy_RecordObject* org = record->GetOrgRecord();
                for (Cy_XmlNode old(cell.GetFirstChild()); org && !old.IsNull(); old.MoveToNext()) {
                    if (!NameIs(old, "Col"))
                        continue;
                    const int col = GetRawColFind(EngineText(old.GetAttrStr("id")).GetString());
                    if (col < 0)
                        continue;
                    ReadCell(old, GetColType(col), value);
                    (void)org->SetColumnValue(col, value);
                }
            }
        }
    }
    return GetRowCount();
}
