// Fixtures of the dataset XML tests: the order dataset with one row of each
// type, texts joined by CR LF, and a full description of a dataset (name,
// constants, columns, stored rows with types, values and originals, and the
// store's counts) that round trips compare.
#pragma once

#include "lumdata/Cy_Dataset.h"
#include "tests/Cy_DatasetTestUtil.h"

#include <initializer_list>
#include <string>

namespace lumtest {

using DatasetPtr = Cy_ObjectPtrT<Cy_NormalDataset>;

// Lines joined by CR LF, the last one without a line end.
inline std::string Lines(std::initializer_list<const char*> lines)
{
    std::string text;
    for (const char* line : lines) {
        if (!text.empty())
            text += "\r\n";
        text += line;
    }
    return text;
}

inline Cy_Variant Str(const char* text)
{
    return Cy_Variant(Cy_XString(text));
}

inline Cy_Variant Null()
{
    Cy_Variant value;
    value.SetNULL();
    return value;
}

// Stores values into a stored row without change tracking.
inline void Fill(Cy_NormalDataset& ds, int raw, std::initializer_list<Cy_Variant> values)
{
    Cy_RecordsetObject* store = ds.GetRecordset().WritableRecordset();
    int col = 0;
    for (const Cy_Variant& value : values)
        store->SetColumnValue(raw, col++, value);
}

// dsOrder: the constant kind = "A B"; columns name (STRING 256), qty (INT 4)
// and day (DATE 8); rows (pen, 3, 2024-01-31) normal, (ink & nib, 5, null)
// updated from (ink, 4, null), ("", null, null) inserted, (cap, 1, null)
// deleted.
inline DatasetPtr MakeOrderDataset()
{
    DatasetPtr ds(new Cy_NormalDataset());
    ds->SetName(Cy_XString("dsOrder"));
    ds->AddRawConstColumn("kind", Str("A B"));
    ds->AddColumn(Cy_XString("name"), CY_COLTYPE_STRING, 256, 0);
    ds->AddColumn(Cy_XString("qty"), CY_COLTYPE_INT, 4, 0);
    ds->AddColumn(Cy_XString("day"), CY_COLTYPE_DATE, 8, 0);
    Cy_Variant day;
    day.SetDate(2024, 0, 31);  // months count from 0
    Fill(*ds, AddRawRow(*ds), {Str("pen"), Cy_Variant(int32_t(3)), day});
    const int updated = AddRawRow(*ds);
    Fill(*ds, updated, {Str("ink"), Cy_Variant(int32_t(4)), Null()});
    Cy_RecordsetObject* store = ds->GetRecordset().WritableRecordset();
    store->UpdateColumnValue(updated, 0, Str("ink & nib"));
    store->UpdateColumnValue(updated, 1, Cy_Variant(int32_t(5)));
    Fill(*ds, AddRawRow(*ds, CY_ROWTYPE_INSERT), {Str(""), Null(), Null()});
    const int deleted = AddRawRow(*ds);
    Fill(*ds, deleted, {Str("cap"), Cy_Variant(int32_t(1)), Null()});
    store->DeleteRow(deleted, 1);
    return ds;
}

// A value as "tag:text" (Base64 for bytes); undefined and null by name.
inline std::string Describe(const Cy_Variant& value)
{
    const Cy_Variant& v = value.Deref();
    switch (v.GetTag()) {
    case CY_VT_EMPTY: return "undefined";
    case CY_VT_NULL: return "null";
    case CY_VT_BLOB: return "blob:" + std::string(v.GetBlobRaw().EncodeBase64().GetString());
    default: return std::to_string(v.GetTag()) + ":" + v.ToString().GetString();
    }
}

// Everything a serialisation is meant to keep of a dataset. The formats
// carry null and undefined cells alike (read back undefined), and an
// original value of neither as an empty element (read back as the empty
// string), so cells are described that way.
inline std::string Describe(const Cy_NormalDataset& ds)
{
    std::string text = std::string("id=") + ds.GetName() + "\n";
    const Cy_VariableArray& consts = ds.GetConsts();
    for (int i = 0; i < consts.GetCount(); ++i)
        text += std::string("const ") + consts.GetAt(i)->name.GetString() + "=" + Describe(consts.GetAt(i)->value) +
                "\n";
    for (int col = 0; col < ds.GetRawColCount(); ++col) {
        const Cy_ColInfo* info = ds.GetRawColInfo(col);
        text += std::string("col ") + info->GetId().GetString() + " " + std::to_string(info->GetColType()) + " " +
                std::to_string(info->GetColSize()) + " " + std::to_string(info->GetColProp()) + " " +
                info->GetSumText().GetString() + "\n";
    }
    const Cy_Recordset& records = ds.GetRecordset();
    for (int raw = 0; raw < records.GetRowCount(); ++raw) {
        text += "row " + std::to_string(records.GetRowType(raw)) + ":";
        for (int col = 0; col < ds.GetRawColCount(); ++col) {
            const Cy_Variant& value = records.GetColumn(raw, col);
            text += " " + (value.IsNull() ? std::string("undefined") : Describe(value));
        }
        const Cy_RecordObject* record = records.GetRecord(raw);
        if (record && record->GetOrgRecord()) {
            text += " | org:";
            for (int col = 0; col < ds.GetRawColCount(); ++col) {
                const Cy_Variant& value = record->GetOrgRecord()->GetValue(col);
                text += " " + (value.IsEmptyOrNull() ? std::string("21:") : Describe(value));
            }
        }
        text += "\n";
    }
    if (const Cy_RecordsetObject* store = records.Get())
        text += "counts " + std::to_string(store->GetInsertCount()) + " " + std::to_string(store->GetUpdateCount()) +
                " " + std::to_string(store->GetDeleteCount()) + "\n";
    return text;
}

}  // namespace lumtest
