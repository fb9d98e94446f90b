// Fixtures of the SSV tests: the example dataset every SSV test starts
// from, bytes written as hex, and a dump of a dataset that tells two loads
// apart wherever they differ (layout, stored rows, types, originals).
#pragma once

#include "lumdata/Cy_Dataset.h"

#include <cstdio>
#include <string>

namespace ssvtest {

using DatasetPtr = Cy_ObjectPtrT<Cy_NormalDataset>;

// "53 53 56" -> "SSV".
inline std::string FromHex(const char* hex)
{
    std::string bytes;
    unsigned value = 0;
    int n = 0;
    while (std::sscanf(hex, " %2x%n", &value, &n) == 1) {
        bytes += char(value);
        hex += n;
    }
    return bytes;
}

inline std::string Str(const Cy_XString& text)
{
    return std::string(text.GetString(), size_t(text.GetLength()));
}

inline Cy_Variant Text(const char* text)
{
    return Cy_Variant(Cy_XString(text));
}

inline void AddColumn(Cy_NormalDataset& ds, const char* id, int16_t type, int16_t size, int16_t prop = 0,
                      const char* sumText = "")
{
    Cy_ColInfoPtr info(new Cy_ColInfo(Cy_XString(id), type, size, prop));
    info->SetSumText(Cy_XString(sumText));
    ds.AddRawColumn(id, info.Get());
}

// Appends a stored row of the given values; its raw number.
inline int AddRow(Cy_NormalDataset& ds, std::initializer_list<Cy_Variant> values, int type = CY_ROWTYPE_NORMAL)
{
    Cy_RecordsetObject* store = ds.GetRecordset().WritableRecordset();
    const int raw = store->AppendRow(ds.GetRawColCount(), type);
    int col = 0;
    for (const Cy_Variant& value : values)
        store->SetColumnValue(raw, col++, value);
    return raw;
}

// Id ds, constant c1 = "x", columns name STRING(10) and qty INT(4); rows
// a/1 normal, b/2 updated from b/1, c/3 inserted, d/null deleted.
inline DatasetPtr MakeExample()
{
    DatasetPtr ds(new Cy_NormalDataset());
    ds->SetName(Cy_XString("ds"));
    ds->AddRawConstColumn("c1", Text("x"));
    AddColumn(*ds, "name", CY_COLTYPE_STRING, 10);
    AddColumn(*ds, "qty", CY_COLTYPE_INT, 4);
    AddRow(*ds, {Text("a"), Cy_Variant(int32_t(1))});
    const int b = AddRow(*ds, {Text("b"), Cy_Variant(int32_t(1))});
    ds->GetRecordset().WritableRecordset()->UpdateColumnValue(b, 1, Cy_Variant(int32_t(2)));
    AddRow(*ds, {Text("c"), Cy_Variant(int32_t(3))}, CY_ROWTYPE_INSERT);
    const int d = AddRow(*ds, {Text("d"), Cy_Variant()});
    ds->GetRecordset().WritableRecordset()->DeleteRow(d, 1);
    return ds;
}

// The example's 108 bytes (save type 1, code page 65001, header).
inline std::string ExampleBytes()
{
    return FromHex("53 53 56 3a 75 74 66 2d 38 1e 44 61 74 61 73 65 74 3a 64 73 1e 5f 43 6f 6e 73 74 5f 1f 63 31 3a "
                   "53 54 52 49 4e 47 3d 78 1e 5f 52 6f 77 54 79 70 65 5f 1f 6e 61 6d 65 3a 53 54 52 49 4e 47 28 31 "
                   "30 29 1f 71 74 79 3a 49 4e 54 28 34 29 1e 4e 1f 61 1f 31 1e 55 1f 62 1f 32 1e 4f 1f 62 1f 31 1e "
                   "49 1f 63 1f 33 1e 44 1f 64 1f 1e 1e");
}

// A cell as text; an empty string or byte string, undefined and null read
// alike, as SSV keeps them.
inline std::string Cell(const Cy_Variant& value)
{
    const Cy_Variant& v = value.Deref();
    if (v.IsEmptyOrNull() || (v.GetTag() == CY_VT_STRING && v.GetStringRaw().IsEmpty()) ||
        (v.GetTag() == CY_VT_BLOB && v.GetBlobRaw().IsEmpty()))
        return "~";
    if (v.GetTag() == CY_VT_BLOB)
        return "b:" + Str(v.GetBlobRaw().EncodeBase64());
    return std::to_string(int(v.GetTag())) + ":" + Str(v.ToString());
}

inline std::string DumpRecord(const Cy_RecordObject* record, int columns)
{
    std::string text;
    for (int col = 0; col < columns; ++col)
        text += (col ? "," : "") + Cell(record ? record->GetAt(col) : Cy_Variant());
    return text;
}

// Name, constants, columns and every stored row with its type and
// originals.
inline std::string Dump(const Cy_NormalDataset& ds)
{
    std::string text = "id=" + std::string(ds.IsNameEmpty() ? "" : ds.GetName()) + "\n";
    const Cy_VariableArray& consts = ds.GetConsts();
    for (int i = 0; i < consts.GetCount(); ++i)
        text += "const " + Str(consts.GetAt(i)->name) + "=" + Cell(consts.GetAt(i)->value) + "\n";
    const int columns = ds.GetRawColCount();
    for (int col = 0; col < columns; ++col) {
        const Cy_ColInfo* info = ds.GetRawColInfo(col);
        text += "col " + Str(info->GetId()) + ":" + std::to_string(info->GetColType()) + "(" +
                std::to_string(info->GetColSize()) + "):" + std::to_string(info->GetColProp()) + ":" +
                Str(info->GetSumText()) + "\n";
    }
    for (int raw = 0; raw < ds.GetRawCount(); ++raw) {
        const Cy_RecordObject* record = ds.GetRawRecordObject(raw);
        const int type = ds.GetRawRowType(raw);
        text += std::to_string(type) + "[" + DumpRecord(record, columns) + "]";
        if (type == CY_ROWTYPE_UPDATE && record && record->GetOrgRecord())
            text += "{" + DumpRecord(record->GetOrgRecord(), columns) + "}";
        text += "\n";
    }
    return text;
}

}  // namespace ssvtest
