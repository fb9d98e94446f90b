// Script members of a dataset that belong to its row index, its key and
// filter strings and its constant columns, and the member tables that
// publish them together with the row operations of the concrete dataset.
#include "lumdata/Cy_Dataset.h"

namespace {

constexpr _MAP_OBJPROP_INFO kDatasetProps[] = {
    CyPropRow<&Cy_Dataset::get_keystring, &Cy_Dataset::set_keystring>("keystring", 0),
    CyPropRow<&Cy_Dataset::get_loadkeymode, &Cy_Dataset::set_loadkeymode>("loadkeymode", 0, 0, "load mode"),
    CyPropRow<&Cy_Dataset::get_filterstr, &Cy_Dataset::set_filterstr>("filterstr", 0),
    CyPropRow<&Cy_Dataset::get_loadfiltermode, &Cy_Dataset::set_loadfiltermode>("loadfiltermode", 0, 0,
                                                                                   "load mode"),
};

constexpr _MAP_OBJMETHOD_INFO kDatasetMethods[] = {
    CyMethodRow<&Cy_Dataset::method_getRowType>("getRowType", "getRowType(nRow)"),
    CyMethodRow<&Cy_Dataset::method_getRowLevel>("getRowLevel", "getRowLevel(nRow)"),
    CyMethodRow<&Cy_Dataset::method_getGroupRangeStart>("getGroupRangeStart", "getGroupRangeStart(nRow)"),
    CyMethodRow<&Cy_Dataset::method_getGroupRangeCount>("getGroupRangeCount", "getGroupRangeCount(nRow)"),
    CyMethodRow<&Cy_Dataset::method_getSelect>("getSelect", "getSelect(nRow)"),
    CyMethodRow<&Cy_Dataset::method_setRowType>("setRowType", "setRowType(nRow, strRowType)"),
    CyMethodRow<&Cy_Dataset::method_clearSelect>("clearSelect", "clearSelect()"),
    CyMethodRow<&Cy_Dataset::method_getDeletedRowCount>("getDeletedRowCount", "getDeletedRowCount()"),
    CyMethodRow<&Cy_Dataset::method_getDeletedRowset>("getDeletedRowset", "getDeletedRowset()"),
    CyMethodRow<&Cy_Dataset::method_updateConstColID>("updateConstColID", "updateConstColID(nColIdx, strNewColID)"),
    CyMethodRow<&Cy_Dataset::method_getConstColumn>("getConstColumn", "getConstColumn(nCol)"),
};

constexpr _MAP_OBJMETHOD_INFO kNormalDatasetMethods[] = {
    CyMethodRow<&Cy_NormalDataset::method_addRow>("addRow", "addRow()"),
    CyMethodRow<&Cy_NormalDataset::method_insertRow>("insertRow", "insertRow(nRow)"),
    CyMethodRow<&Cy_NormalDataset::method_deleteRow>("deleteRow", "deleteRow(nRow)"),
    CyMethodRow<&Cy_NormalDataset::method_deleteAll>("deleteAll", "deleteAll()"),
    CyMethodRow<&Cy_NormalDataset::method_deleteMultiRows>("deleteMultiRows", "deleteMultiRows()"),
    CyMethodRow<&Cy_NormalDataset::method_applyChange>("applyChange", "applyChange()"),
    CyMethodRow<&Cy_NormalDataset::method_reset>("reset", "reset()"),
    CyMethodRow<&Cy_NormalDataset::method_mergeData>("mergeData", "mergeData(objDataset)"),
    CyMethodRow<&Cy_NormalDataset::method_copyData>("copyData", "copyData(objDataset[, bFilteredRowOnly])"),
    CyMethodRow<&Cy_NormalDataset::method_appendData>("appendData",
                                                      "appendData(objDataset[, bCheckColumn[, bUpdateConstant]])"),
    CyMethodRow<&Cy_NormalDataset::method_assign>("assign", "assign(objDataset)"),
};

// Fully created: past OnCreate and not yet destroyed.
bool IsFullyCreated(int state)
{
    return state == 1 || state == 2;
}

// The text a property writer takes: empty for EMPTY and NULL.
Cy_XString TextOf(const Cy_Variant& value)
{
    return value.IsEmptyOrNull() ? Cy_XString() : value.ToString();
}

// A load mode given by name or by number.
int16_t LoadModeOf(const Cy_Variant& value)
{
    if (value.Deref().GetTag() == CY_VT_STRING)
        return int16_t(Cy_DatasetOptionStringInfo::GetLoadModeNo(value.ToString().GetString()));
    return int16_t(value.ToInt32());
}

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_Dataset, Cy_Object, kDatasetProps, kDatasetMethods)
CY_IMPLEMENT_MEMBER_MAPS(Cy_NormalDataset, Cy_Dataset, {}, kNormalDatasetMethods)

// --- key and filter strings -----------------------------------------------------------------

int32_t Cy_Dataset::get_keystring(Cy_Variant& out) const
{
    out.SetObject(m_keyString.Get(), 0);
    return 0;
}

int32_t Cy_Dataset::set_keystring(const Cy_Variant& value)
{
    const Cy_XString text = TextOf(value);
    const bool changed = GetCurrentKeyStr() != text;
    SetCurrentKeyStr(text);
    if (changed && IsFullyCreated(m_creationState))
        SortOrGroup();
    return 0;
}

int32_t Cy_Dataset::get_loadkeymode(Cy_Variant& out) const
{
    out = Cy_DatasetOptionStringInfo::GetLoadModeStr(m_keyString ? m_keyString->GetApplyMode() : 0);
    return 0;
}

int32_t Cy_Dataset::set_loadkeymode(const Cy_Variant& value)
{
    if (Cy_DatasetKeyStringInfo* info = GetKeyStringInfo())
        info->SetApplyMode(LoadModeOf(value));
    return 0;
}

int32_t Cy_Dataset::get_filterstr(Cy_Variant& out) const
{
    out.SetObject(m_filterString.Get(), 0);
    return 0;
}

int32_t Cy_Dataset::set_filterstr(const Cy_Variant& value)
{
    // Filtering itself belongs to the filter code; the text is kept here.
    SetCurrentFilterStr(TextOf(value));
    return 0;
}

int32_t Cy_Dataset::get_loadfiltermode(Cy_Variant& out) const
{
    out = Cy_DatasetOptionStringInfo::GetLoadModeStr(m_filterString ? m_filterString->GetApplyMode() : 0);
    return 0;
}

int32_t Cy_Dataset::set_loadfiltermode(const Cy_Variant& value)
{
    if (Cy_DatasetFilterStringInfo* info = GetFilterStringInfo())
        info->SetApplyMode(LoadModeOf(value));
    return 0;
}

// --- the row index -------------------------------------------------------------------------------

int32_t Cy_Dataset::method_getRowType(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    result = int32_t(argc == 1 ? GetRowType(args[0].ToInt32()) : 0);
    return 0;
}

int32_t Cy_Dataset::method_getRowLevel(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    result = int32_t(argc == 1 ? GetRowLevel(args[0].ToInt32()) : -1);
    return 0;
}

int32_t Cy_Dataset::method_getGroupRangeStart(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    const int row = argc == 1 ? args[0].ToInt32() : -1;
    result = int32_t(row >= 0 && row < GetRowCount() ? GetRangeIndex(row) : -1);
    return 0;
}

int32_t Cy_Dataset::method_getGroupRangeCount(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    result = int32_t(argc == 1 ? GetRangeCount(args[0].ToInt32()) : 0);
    return 0;
}

int32_t Cy_Dataset::method_getSelect(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    result = bool(argc == 1 && GetSelect(args[0].ToInt32()));
    return 0;
}

int32_t Cy_Dataset::method_setRowType(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    result = false;
    if (argc != 2 || m_updateControl)
        return 0;
    const int row = args[0].ToInt32();
    if (row < 0 || row >= GetRowCount())
        return 0;
    const Cy_Variant& kind = args[1].Deref();
    const int type = kind.GetTag() == CY_VT_STRING ? CyRowTypeFromText(kind.GetStringRaw().GetString())
                                                   : kind.ToInt32();
    result = bool(SetRowType(row, type) != 0);
    return 0;
}

int32_t Cy_Dataset::method_clearSelect(const Cy_Variant*, int, Cy_Variant& result)
{
    result = int32_t(ClearSelect());
    return 0;
}

int32_t Cy_Dataset::method_getDeletedRowCount(const Cy_Variant*, int, Cy_Variant& result)
{
    const bool normal = IsInstanceOf(Cy_NormalDataset::_TypeCode());
    result = int32_t(normal ? static_cast<const Cy_NormalDataset*>(this)->GetDelRowCount() : 0);
    return 0;
}

int32_t Cy_Dataset::method_getDeletedRowset(const Cy_Variant*, int, Cy_Variant& result)
{
    Cy_RecordsetPtr deleted;
    if (IsInstanceOf(Cy_NormalDataset::_TypeCode()))
        deleted = static_cast<const Cy_NormalDataset*>(this)->GetDeletedRecordset();
    result.SetObject(deleted.Get(), 0);
    return 0;
}

// --- constants -----------------------------------------------------------------------------------

int32_t Cy_Dataset::method_updateConstColID(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc != 2) {
        result = int32_t(-1);
        return 0;
    }
    const Cy_Variant& which = args[0].Deref();
    const int pos = which.GetTag() == CY_VT_STRING ? GetConsts().IndexOf(which.GetStringRaw().GetString())
                                                   : which.ToInt32();
    result = int32_t(UpdateConstColumnID(pos, args[1].ToString().GetString()));
    return 0;
}

int32_t Cy_Dataset::method_getConstColumn(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc != 1)
        return 0;
    const Cy_Variant& which = args[0].Deref();
    const int pos = which.GetTag() == CY_VT_STRING ? GetConsts().IndexOf(which.GetStringRaw().GetString())
                                                   : which.ToInt32();
    if (const Cy_Variable* constant = GetConsts().GetAt(pos))
        result = constant->value;
    return 0;
}
