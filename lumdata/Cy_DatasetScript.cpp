// Script members of a dataset that belong to its row index, its key and
// filter strings and its constant columns, and the member tables that
// publish them together with the row operations of the concrete dataset.
#include "lumdata/Cy_Dataset.h"

#include <iterator>

namespace {

// Property rows of this library: a native getter and setter, value type 0,
// property number 0; group 8 for properties and 6 for events.
template <auto Getter, auto Setter = nullptr>
constexpr _MAP_OBJPROP_INFO DatasetProp(const char* name, uint32_t flags, int32_t typeCode, const char* defaultText,
                                        const char* helpText = "", int32_t group = 8)
{
    // CyPropRow fills the row from the getter and setter, and the two design fields that it does
    // not take as arguments are set afterwards. Rows written without a setter, such as colcount,
    // rowcount and loadstatus, pass nullptr here, so they offer reading only.
    _MAP_OBJPROP_INFO row = CyPropRow<Getter, Setter>(name, 0, flags, helpText, defaultText, group);
    row.info.designFlag = 1;
    row.info.typeCode = typeCode;
    return row;
}

// A keyword-valued property over the load modes.
template <auto Getter, auto Setter>
constexpr _MAP_OBJPROP_INFO LoadModeProp(const char* name)
{
    // Both load mode properties share flag 0x1, type code 21 and an empty default text. Only the
    // name and the accessors differ between them, so a change here affects loadkeymode and
    // loadfiltermode together.
    _MAP_OBJPROP_INFO row = DatasetProp<Getter, Setter>(name, 0x1, 21, "");
    row.info.typeName = "Enum";
    // The row keeps a pointer to the table rather than a copy, so the table needs static storage
    // for this function to stay usable in a constant expression.
    row.info.valueTable = &g_Enum_DatasetLoadMode;
    return row;
}

// The slot is a template argument because a property getter receives only the output variant and
// could not be told which event is meant. Each slot therefore gets its own instance of get_event,
// which is defined further down.
template <int Slot>
constexpr _MAP_OBJPROP_INFO EventProp(const char* name, const char* helpText)
{
    return DatasetProp<&Cy_Dataset::get_event<Slot>>(name, CY_PROPFLAG_EVENT, 37, "", helpText, 6);
}

// An event's name appears both here and in kEventPropertyNames, and the two spellings must agree:
// this one is what scripts look up, the other is what the event object is given when it is read.
// The event rows have no setter, so handlers are attached through the object that the getter
// returns.
constexpr _MAP_OBJPROP_INFO kDatasetProps[] = {
    DatasetProp<&Cy_Dataset::get_name, &Cy_Dataset::set_name>("name", 0x20, 1, "0"),
    DatasetProp<&Cy_Dataset::get_rowposition, &Cy_Dataset::set_rowposition>("rowposition", 0x20, 37, ""),
    DatasetProp<&Cy_Dataset::get_updatecontrol, &Cy_Dataset::set_updatecontrol>("updatecontrol", 0, 2, "1"),
    DatasetProp<&Cy_Dataset::get_enableevent, &Cy_Dataset::set_enableevent>("enableevent", 0, 2, "1"),
    DatasetProp<&Cy_Dataset::get_keystring, &Cy_Dataset::set_keystring>("keystring", 0, 117, ""),
    LoadModeProp<&Cy_Dataset::get_loadkeymode, &Cy_Dataset::set_loadkeymode>("loadkeymode"),
    DatasetProp<&Cy_Dataset::get_filterstr, &Cy_Dataset::set_filterstr>("filterstr", 0, 117, ""),
    LoadModeProp<&Cy_Dataset::get_loadfiltermode, &Cy_Dataset::set_loadfiltermode>("loadfiltermode"),
    DatasetProp<&Cy_Dataset::get_reversesubsum, &Cy_Dataset::set_reversesubsum>("reversesubsum", 0, 2, "0"),
    DatasetProp<&Cy_Dataset::get_loadstatus>("loadstatus", 0x20, 2, "1"),
    DatasetProp<&Cy_Dataset::get_colcount>("colcount", 0x20, 37, ""),
    DatasetProp<&Cy_Dataset::get_constcount>("constcount", 0x20, 37, ""),
    DatasetProp<&Cy_Dataset::get_rowcount>("rowcount", 0x20, 37, ""),
    DatasetProp<&Cy_Dataset::get_colinfos>("colinfos", 0x20, 37, ""),
    EventProp<CY_DSEVENT_ONLOAD>("onload", "onload(obj:Object,e:lumetra.DSLoadEventInfo)"),
    EventProp<CY_DSEVENT_CANCOLUMNCHANGE>("cancolumnchange",
                                          "cancolumnchange(obj:Object,e:lumetra.DSColChangeEventInfo)"),
    EventProp<CY_DSEVENT_ONCOLUMNCHANGED>("oncolumnchanged",
                                          "oncolumnchanged(obj:Object,e:lumetra.DSColChangeEventInfo)"),
    EventProp<CY_DSEVENT_ONVALUECHANGED>("onvaluechanged",
                                         "onvaluechanged(obj:Object, e:lumetra.DSColChangeEventInfo)"),
    EventProp<CY_DSEVENT_CANROWPOSCHANGE>("canrowposchange",
                                          "canrowposchange(obj:Object,e:lumetra.DSRowPosChangeEventInfo)"),
    EventProp<CY_DSEVENT_ONROWPOSCHANGED>("onrowposchanged",
                                          "onrowposchanged(obj:Object,e:lumetra.DSRowPosChangeEventInfo)"),
    EventProp<CY_DSEVENT_ONROWSETCHANGED>("onrowsetchanged",
                                          "onrowsetchanged(obj:Object,e:lumetra.DSRowsetChangeEventInfo)"),
};

// This row exists only for normal datasets. Everything in kDatasetProps reaches them through the
// Cy_Dataset base named in their member map, so a property common to both kinds belongs in the
// table above.
constexpr _MAP_OBJPROP_INFO kNormalDatasetProps[] = {
    DatasetProp<&Cy_NormalDataset::get_useclientlayout, &Cy_NormalDataset::set_useclientlayout>("useclientlayout",
                                                                                               0, 2, "0"),
};

// Fallback answers of the row operations on a dataset that is not a normal
// one.
constexpr int kAnswerMinusOne = -1;
// Used for the delete, copy, merge, append and assign operations. addRow and insertRow answer -1
// instead, which can't be mistaken for a row index because those start at 0. applyChange and reset
// use neither constant and pass CY_DS_KEEP_RESULT.
constexpr int kAnswerZero = 0;

using DS = Cy_Dataset;
using NDS = Cy_NormalDataset;

// Number, stored argument count and flag of each row are what the design
// tools read; help texts are shown as they are.
constexpr _MAP_OBJMETHOD_INFO kDatasetMethods[] = {
    CyMethodRow<&DS::method_constructor>("constructor", "constructor()", 0, 0, 0),
    CyMethodRow<&DS::method_clear>("clear", "clear()", 1, 0, 1),
    CyMethodRow<&DS::method_getColCount>("getColCount", "getColCount()", 2, 0, 1),
    CyMethodRow<&DS::method_getConstCount>("getConstCount", "getConstCount()", 3, 0, 1),
    CyMethodRow<&DS::method_getRowCount>("getRowCount", "getRowCount()", 5, 0, 1),
    CyMethodRow<&DS::method_getDeletedRowCount>("getDeletedRowCount", "getDeletedRowCount()", 6, 0, 1),
    CyMethodRow<&DS::method_getDeletedRowset>("getDeletedRowset", "getDeletedRowset()", 7, 0, 1),
    CyMethodRow<&DS::method_addConstColumn>("addConstColumn", "addConstColumn(strColID,varVal)", 11, 3, 1),
    CyMethodRow<&DS::method_addColumn>("addColumn", "addColumn(strColID,strColType[,nColSize])", 11, 3, 1),
    CyMethodRow<&DS::method_addColumnInfo>("addColumnInfo", "addColumnInfo(objColInfo)", 12, 1, 1),
    CyMethodRow<&DS::method_deleteColumn>("deleteColumn", "deleteColumn(colid)", 13, 1, 1),
    CyMethodRow<&DS::method_getColID>("getColID", "getColID(nColIdx)", 14, 1, 1),
    CyMethodRow<&DS::method_getConstColID>("getConstColID", "getConstColID(nColIdx)\ngetConstColumn(strColID)", 15,
                                           1, 1),
    CyMethodRow<&DS::method_getColumnInfo>("getColumnInfo", "getColumnInfo(nColIdx)", 16, 1, 1),
    CyMethodRow<&DS::method_updateColID>("updateColID", "updateColID(nColIdx, strNewColID)", 17, 1, 1),
    CyMethodRow<&DS::method_updateConstColID>("updateConstColID", "updateConstColID(nColIdx, strNewColID)", 18, 1,
                                              1),
    CyMethodRow<&DS::NormalOnly<&NDS::method_addRow, kAnswerMinusOne>>("addRow", "addRow()", 21, 0, 1),
    CyMethodRow<&DS::NormalOnly<&NDS::method_insertRow, kAnswerMinusOne>>("insertRow", "insertRow(nRow)", 22, 1, 1),
    CyMethodRow<&DS::NormalOnly<&NDS::method_deleteRow, kAnswerZero>>("deleteRow", "deleteRow(nRow)", 23, 1, 1),
    CyMethodRow<&DS::method_moveRow>("moveRow", "moveRow(nOldRow,nNewRow)", 24, 2, 1),
    CyMethodRow<&DS::method_exchangeRow>("exchangeRow", "exchangeRow(nRow1,nEow2)", 25, 2, 1),
    CyMethodRow<&DS::NormalOnly<&NDS::method_deleteAll, kAnswerZero>>("deleteAll", "deleteAll()", 26, 0, 1),
    CyMethodRow<&DS::method_clearData>("clearData", "clearData()", 27, 0, 1),
    CyMethodRow<&DS::NormalOnly<&NDS::method_deleteMultiRows, kAnswerZero>>("deleteMultiRows", "deleteMultiRows()",
                                                                            28, 0, 1),
    CyMethodRow<&DS::method_selectRow>("selectRow", "selectRow(nRow[,bCheck])", 29, 1, 0),
    CyMethodRow<&DS::method_clearSelect>("clearSelect", "clearSelect()", 30, 0, 0),
    CyMethodRow<&DS::method_filterRow>("filterRow", "filterRow(nRow)", 31, 1, 1),
    CyMethodRow<&DS::method_getRowType>("getRowType", "getRowType(nRow)", 41, 1, 1),
    CyMethodRow<&DS::method_getRowLevel>("getRowLevel", "getRowLevel(nRow)", 42, 1, 1),
    CyMethodRow<&DS::method_getGroupRangeStart>("getGroupRangeStart", "getGroupRangeStart(nRow)", 43, 1, 1),
    CyMethodRow<&DS::method_getGroupRangeCount>("getGroupRangeCount", "getGroupRangeCount(nRow)", 44, 1, 1),
    CyMethodRow<&DS::method_getSelect>("getSelect", "getSelect(nRow)", 45, 1, 0),
    CyMethodRow<&DS::method_setRowType>("setRowType", "setRowType(nRow, strRowType)", 50, 2, 1),
    CyMethodRow<&DS::method_getConstColumn>("getConstColumn", "getConstColumn(nCol)", 61, 1, 1),
    CyMethodRow<&DS::method_getColumn>("getColumn", "getColumn(nRow,nColIdx)\ngetColumn(nRow,strColID)", 62, 2, 1),
    CyMethodRow<&DS::method_getColumnSet>(
        "getColumnSet", "getColumnSet(nRow,nColIdx[,nPivotIndexl])\ngetColumnSet(nRow,strColID[,nPivotIndex])", 63, 2,
        0),
    CyMethodRow<&DS::method_getOrgColumn>("getOrgColumn", "getOrgColumn(nRow,nColIdx)\ngetOrgColumn(nRow,strColID)",
                                          64, 2, 1),
    CyMethodRow<&DS::method_getDeletedColumn>(
        "getDeletedColumn", "getDeletedColumn(nRow,nColIdx)\ngetDeletedColumn(nRow,strColID)", 65, 2, 1),
    CyMethodRow<&DS::method_setConstColumn>("setConstColumn", "setConstColumn(nCol,val)", 71, 2, 1),
    CyMethodRow<&DS::method_setColumn>("setColumn",
                                       "setColumn(nRow,nColIdx,varVal)\nsetColumn(nRow,strColID,varVal)", 72, 3, 1),
    CyMethodRow<&DS::method_copyRow>("copyRow", "copyRow(nToRow,objDataset,nFromRow[,strColInfo])", 81, 0, 1),
    CyMethodRow<&DS::method_filter>("filter", "filter([strFilterExpr])", 91, 1, 1),
    CyMethodRow<&DS::method_updateSortGroup>("updateSortGroup", "updateSortGroup([keyStr])", 92, 0, 1),
    CyMethodRow<&DS::NormalOnly<&NDS::method_copyData, kAnswerZero>>("copyData", "copyData(objDataset)", 101, 0, 1),
    CyMethodRow<&DS::NormalOnly<&NDS::method_mergeData, kAnswerZero>>("mergeData", "mergeData(objDataset)", 102, 0,
                                                                      1),
    CyMethodRow<&DS::NormalOnly<&NDS::method_appendData, kAnswerZero>>(
        "appendData", "appendData(objDataset[,bCheckCol[,bUpdateConstCol]])", 103, 0, 1),
    CyMethodRow<&DS::method_loadXML>("loadXML", "loadXML(xmlData[,bClear[,bBinary]])", 111, 1, 1),
    CyMethodRow<&DS::method_saveXML>("saveXML", "saveXML(strID,strSaveType)", 112, 0, 1),
    CyMethodRow<&DS::method_loadCSV>("loadCSV", "loadCSV(csvData[,bClear])", 113, 1, 1),
    CyMethodRow<&DS::method_saveCSV>(
        "saveCSV", "saveCSV([strID[,strSaveType[,strCodepage]]])\nSaveCSV([strID[,strSaveType[,nCodepage]]])", 114, 0,
        1),
    CyMethodRow<&DS::method_loadBIN>("loadBIN", "loadBIN(BinData)", 115, 1, 0),
    CyMethodRow<&DS::method_saveBIN>("saveBIN", "saveBIN([strID[,strSaveType]])", 116, 0, 0),
    CyMethodRow<&DS::method_loadSSV>("loadSSV", "loadSSV(ssvData[,bClear])", 113, 1, 1),
    CyMethodRow<&DS::method_saveSSV>(
        "saveSSV", "saveSSV([strID[,strSaveType[,strCodepage]]])\nSaveSSV([strID[,strSaveType[,nCodepage]]])", 114, 0,
        1),
    CyMethodRow<&DS::NormalOnly<&NDS::method_applyChange, DS::CY_DS_KEEP_RESULT>>("applyChange", "applyChange()", 121,
                                                                                 0, 1),
    CyMethodRow<&DS::NormalOnly<&NDS::method_reset, DS::CY_DS_KEEP_RESULT>>("reset", "reset()", 125, 0, 1),
    CyMethodRow<&DS::NormalOnly<&NDS::method_assign, kAnswerZero>>("assign", "assign(objDataset)", 126, 1, 1),
    CyMethodRow<&DS::method_getSum>("getSum", "getSum(strExpr[,nStart[,nCnt]])", 132, 1, 1),
    CyMethodRow<&DS::method_getMin>("getMin", "getMin(strExpr[,nStart[,nCnt]])", 133, 1, 1),
    CyMethodRow<&DS::method_getMax>("getMax", "getMax(strExpr[,nStart[,nCnt]])", 134, 1, 1),
    CyMethodRow<&DS::method_getAvg>("getAvg", "getAvg(strExpr[,nStar[,nCnt]])", 135, 1, 1),
    CyMethodRow<&DS::method_lookup>("lookup", "lookup(strColID,strCmpVal,strOutputColID)", 141, 3, 1),
    CyMethodRow<&DS::method_lookupAs>("lookupAs", "lookupAs(strColID,strCmpVal,strOutputColID)", 142, 3, 1),
    CyMethodRow<&DS::method_lookupExpr>("lookupExpr", "lookupExpr(findExpr,strOutputColID)", 143, 3, 0),
    CyMethodRow<&DS::method_findRow>("findRow", "findRow(strColID,strVal[,nStartIdx[,nEndIdx]])", 144, 2, 1),
    CyMethodRow<&DS::method_findRowAs>("findRowAs", "findRowAs(strColID,strVal,[nStartIdx[,nEndIdx]])", 145, 2, 1),
    CyMethodRow<&DS::method_findRowExpr>("findRowExpr", "findRowExpr(findExpr[,nStartidx[,nEndidx]])", 146, 1, 1),
    CyMethodRow<&DS::method_getCaseCount>("getCaseCount", "getCaseCount(strCmpExpr[,nStart[,nCnt]])", 151, 1, 1),
    CyMethodRow<&DS::method_getCaseSum>("getCaseSum", "getCaseSum(strCmpExpr,strValExpr[,nStart[,nCnt]])", 152, 2,
                                        1),
    CyMethodRow<&DS::method_getCaseMin>("getCaseMin", "getCaseMin(strCmpExpr,strValExpr[,nStart[,nCnt]])", 153, 2,
                                        1),
    CyMethodRow<&DS::method_getCaseMax>("getCaseMax", "getCaseMax(strCmpExpr,strValExpr[,nStart[,nCnt]])", 154, 2,
                                        1),
    CyMethodRow<&DS::method_getCaseAvg>("getCaseAvg", "getCaseAvg(strCmpExpr,strValExpr[,nStart[,nCnt]])", 155, 2,
                                        1),
    CyMethodRow<&DS::method_getCountNF>("getCountNF", "getCountNF([nCol])", 161, 0, 1),
    CyMethodRow<&DS::method_getSumNF>("getSumNF", "getSumNF(strExpr[,nStart[,nCnt]])", 162, 1, 1),
    CyMethodRow<&DS::method_getMinNF>("getMinNF", "getMinNF(strExpr[,nStart[,nCnt]])", 163, 1, 1),
    CyMethodRow<&DS::method_getMaxNF>("getMaxNF", "getMaxNF(strExpr[,nStart[,nCnt]])", 164, 1, 1),
    CyMethodRow<&DS::method_getAvgNF>("getAvgNF", "getAvgNF(strExpr[,nStart[,nCnt]])", 165, 1, 1),
};

// Adding or removing a method row stops the build until this number is changed too. The check
// covers the count alone; names, numbers and argument counts in the rows have to be checked by
// hand.
static_assert(std::size(kDatasetMethods) == 77);

// Created: by the script constructor (or a view's creation hook); while
// a form definition is being applied the texts are only recorded.
bool IsFullyCreated(int state)
{
    // The comparison is exact, so each state other than 2 makes set_keystring and set_filterstr
    // store their text without sorting or filtering.
    return state == 2;
}

// The text a property writer takes: empty for EMPTY and NULL.
Cy_XString TextOf(const Cy_Variant& value)
{
    // Assigning null from a script therefore has the same effect as assigning an empty string: the
    // key or filter text is cleared, and the setters' change tests compare against an empty text.
    return value.IsEmptyOrNull() ? Cy_XString() : value.ToString();
}

// A load mode given by name or by number.
int16_t LoadModeOf(const Cy_Variant& value)
{
    // The tag is taken from the dereferenced value so that a string passed by reference is also
    // treated as a name. Any string goes through the name lookup, even one made of digits: "1" is
    // looked up as a name and is not converted to the number 1.
    if (value.Deref().GetTag() == CY_VT_STRING)
        return int16_t(Cy_DatasetOptionStringInfo::GetLoadModeNo(value.ToString().GetString()));
    return int16_t(value.ToInt32());
}


// The dataset's properties merge the object's, its methods the event
// sink's.
struct DatasetMapBases {
    // The member map macro takes a single base, but the two lists of a dataset come from different
    // classes. This struct stands in as that base and forwards each request to the right class.
    static const Cy_ObjectMapPtr& GetPropertyMapList() { return Cy_Object::GetPropertyMapList(); }
    static const Cy_ObjectMapPtr& GetMethodMapList() { return Cy_EventSinkObject::GetMethodMapList(); }
};

}  // namespace

// The row operations of a normal dataset, such as addRow, sit in kDatasetMethods wrapped in
// NormalOnly. That is why the second map can pass an empty method table and still publish them.
CY_IMPLEMENT_MEMBER_MAPS(Cy_Dataset, DatasetMapBases, kDatasetProps, kDatasetMethods)
// A normal dataset answers with the dataset's methods.
CY_IMPLEMENT_MEMBER_MAPS(Cy_NormalDataset, Cy_Dataset, kNormalDatasetProps, {})

// --- names ----------------------------------------------------------------------------------

int Cy_NormalDataset::GetObjectByName(const Cy_XString& name, Cy_Variant* holder, _InvokeFuncInfo& info,
                                      CY_OBJECT_RELATION relation) const
{
    // The base class is asked first, so a name it knows hides a dataset variable of the same name.
    // Its result is passed back unchanged unless it is -1, the value for not found.
    const int found = Cy_Dataset::GetObjectByName(name, holder, info, relation);
    if (found != -1)
        return found;
    const Cy_Variable* variable = m_variables.Lookup(name.GetString());
    if (!variable)
        return -1;
    // The holder may be null when the caller only wants to know whether the name exists. Otherwise
    // it refers to the variable's own storage, not to a copy, so it must not be used after the
    // variable is gone.
    if (holder)
        holder->SetReference(&variable->value);
    return 1;
}

// The search order is the reverse of GetObjectByName: the dataset's variables come first and the
// base class is asked only when none matches. If both know a name, this method answers with the
// variable and GetObjectByName with the base's object.
int32_t Cy_NormalDataset::GetVariable(const Cy_XString& name, Cy_Variant& out, int byReference) const
{
    if (const Cy_Variable* variable = m_variables.Lookup(name.GetString())) {
        // By reference, the caller sees the live value and later changes to it; otherwise the
        // value is assigned to the output and the caller has no link to the variable.
        if (byReference)
            out.SetReference(&variable->value);
        else
            out = variable->value;
        return 0;
    }
    return Cy_Dataset::GetVariable(name, out, byReference);
}

// --- settings and events --------------------------------------------------------------------

int32_t Cy_Dataset::set_rowposition(const Cy_Variant& value)
{
    const int row = value.ToInt32();
    // Assigning the row that is already current does nothing. The member is not written here; the
    // move is left entirely to SetRowPosition.
    if (row != m_rowPosition)
        SetRowPosition(row, 1);
    return 0;
}

int32_t Cy_Dataset::set_enableevent(const Cy_Variant& value)
{
    // The value is reduced to 1 or 0 and passed on with each assignment, with no test for a
    // change, unlike the setters that start a sort or a filter.
    EnableEvent(value.ToBoolean() ? 1 : 0);
    return 0;
}

int32_t Cy_Dataset::set_reversesubsum(const Cy_Variant& value)
{
    // Reducing the value to 0 or 1 first makes the comparison with the stored flag meaningful: a
    // second true value compares equal to 1 and starts no new sort.
    const int on = value.ToBoolean() ? 1 : 0;
    if (on != m_reverseSubsum) {
        // The flag has to be stored before SortOrGroup runs, because that call takes no argument
        // and can learn of the new setting only from the dataset. Unlike the key and filter texts,
        // this one takes effect in any creation state.
        m_reverseSubsum = on;
        SortOrGroup();
    }
    return 0;
}

namespace {

// get_event indexes this array with its slot number, so the order must follow the CY_DSEVENT_
// constants. A new event needs its name at the matching index here as well as an EventProp row in
// kDatasetProps.
const char* const kEventPropertyNames[] = {
    "onload",          "cancolumnchange", "oncolumnchanged", "onvaluechanged",
    "canrowposchange", "onrowposchanged", "onrowsetchanged",
};

}  // namespace

// Property getters are const, yet a first read may have to create the event object, hence the
// const_cast in the body. Reading an event property can therefore change the dataset.
template <int Slot>
int32_t Cy_Dataset::get_event(Cy_Variant& out) const
{
    // Reading makes the event object, so that handlers can be attached, and
    // gives it back its event's name.
    Cy_EventObject* event = const_cast<Cy_Dataset*>(this)->GetEventObject(Slot, 1);
    // The object may be missing even after the request to make it. In that case naming is skipped
    // and the script receives a null object, still with status 0.
    if (event)
        event->SetName(kEventPropertyNames[Slot]);
    out.SetObject(event, 0);
    return 0;
}

// --- key and filter strings -----------------------------------------------------------------

int32_t Cy_Dataset::get_keystring(Cy_Variant& out) const
{
    // Reading hands out the key string object, while writing takes plain text. The pointer can be
    // null, as the test in get_loadkeymode shows, and the script then gets a null object.
    out.SetObject(m_keyString.Get(), 0);
    return 0;
}

int32_t Cy_Dataset::set_keystring(const Cy_Variant& value)
{
    const Cy_XString text = TextOf(value);
    // The comparison has to come before the new text is stored; afterwards the two would be equal
    // and no change would be noticed.
    const bool changed = GetCurrentKeyStr() != text;
    SetCurrentKeyStr(text);
    // Sorting needs both a real change and a finished dataset. In state 1, going from an empty key
    // to "A" stores the text and stops there. In state 2 the same assignment also calls
    // SortOrGroup, and assigning "A" once more does not.
    if (changed && IsFullyCreated(m_creationState))
        SortOrGroup();
    return 0;
}

int32_t Cy_Dataset::get_loadkeymode(Cy_Variant& out) const
{
    // With no key string object there is no mode to ask for, so the name of mode 0 is returned.
    // The read creates nothing.
    out = Cy_DatasetOptionStringInfo::GetLoadModeStr(m_keyString ? m_keyString->GetApplyMode() : 0);
    return 0;
}

int32_t Cy_Dataset::set_loadkeymode(const Cy_Variant& value)
{
    // If no key string object is available the mode is dropped, and the setter still returns 0.
    // Setting a mode starts no sort here, unlike setting the key text.
    if (Cy_DatasetKeyStringInfo* info = GetKeyStringInfo())
        info->SetApplyMode(LoadModeOf(value));
    return 0;
}

int32_t Cy_Dataset::get_filterstr(Cy_Variant& out) const
{
    // As with keystring, the script gets the filter object or null, not its text.
    out.SetObject(m_filterString.Get(), 0);
    return 0;
}

int32_t Cy_Dataset::set_filterstr(const Cy_Variant& value)
{
    const Cy_XString text = TextOf(value);
    // Compared before storing, for the same reason as in set_keystring.
    const bool changed = GetCurrentFilterStr() != text;
    SetCurrentFilterStr(text);
    // Clearing a filter counts as a change too. Going from "x>1" to null stores an empty text,
    // which differs from the old one, so in state 2 ReFilter runs and the rows are evaluated again
    // without the old expression.
    if (changed && IsFullyCreated(m_creationState))
        ReFilter(1);
    return 0;
}

int32_t Cy_Dataset::get_loadfiltermode(Cy_Variant& out) const
{
    // Falls back to the name of mode 0 while there is no filter object, matching get_loadkeymode.
    out = Cy_DatasetOptionStringInfo::GetLoadModeStr(m_filterString ? m_filterString->GetApplyMode() : 0);
    return 0;
}

int32_t Cy_Dataset::set_loadfiltermode(const Cy_Variant& value)
{
    // Records the mode without filtering the rows at this point; only set_filterstr calls
    // ReFilter.
    if (Cy_DatasetFilterStringInfo* info = GetFilterStringInfo())
        info->SetApplyMode(LoadModeOf(value));
    return 0;
}

// --- the row index -------------------------------------------------------------------------------

int32_t Cy_Dataset::method_getRowType(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    // The script's answer travels in result, while the returned 0 is only the call status. A wrong
    // number of arguments is therefore not an error to the caller but gives the answer 0, and this
    // pattern holds for the other row methods below, each with its own fallback.
    result = int32_t(argc == 1 ? GetRowType(args[0].ToInt32()) : 0);
    return 0;
}

int32_t Cy_Dataset::method_getRowLevel(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    // The fallback is -1 here, not the 0 used by getRowType.
    result = int32_t(argc == 1 ? GetRowLevel(args[0].ToInt32()) : -1);
    return 0;
}

int32_t Cy_Dataset::method_getGroupRangeStart(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    // A wrong argument count is turned into row -1, so the single range test below covers both
    // cases. With five rows, 4 reaches GetRangeIndex, while 5 fails the upper bound and a call
    // without arguments fails the lower one; both of those answer -1.
    const int row = argc == 1 ? args[0].ToInt32() : -1;
    result = int32_t(row >= 0 && row < GetRowCount() ? GetRangeIndex(row) : -1);
    return 0;
}

int32_t Cy_Dataset::method_getGroupRangeCount(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    // A wrong argument count gives 0, an empty range, where getGroupRangeStart gives -1.
    result = int32_t(argc == 1 ? GetRangeCount(args[0].ToInt32()) : 0);
    return 0;
}

int32_t Cy_Dataset::method_getSelect(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    // The count is tested first so that args[0] is not touched when nothing was passed. The
    // conversion to bool makes the script see a boolean rather than a number.
    result = bool(argc == 1 && GetSelect(args[0].ToInt32()));
    return 0;
}

int32_t Cy_Dataset::method_setRowType(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    // Set before any test, so that each early return below answers false while the call itself
    // still reports status 0.
    result = false;
    // Row types can be changed by script only while m_updateControl is zero; otherwise the call is
    // refused without looking at the row.
    if (argc != 2 || m_updateControl)
        return 0;
    const int row = args[0].ToInt32();
    if (row < 0 || row >= GetRowCount())
        return 0;
    const Cy_Variant& kind = args[1].Deref();
    // Text is translated by CyRowTypeFromText and anything else is taken as the type number. The
    // choice depends on the tag, so a string of digits also goes through the text translation.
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
    // The type test must precede the cast, since a Cy_Dataset may be of another concrete kind that
    // has no deleted rows to count; those answer 0. The test is made here because this method's
    // table row is not wrapped in NormalOnly.
    const bool normal = IsInstanceOf(Cy_NormalDataset::_TypeCode());
    result = int32_t(normal ? static_cast<const Cy_NormalDataset*>(this)->GetDelRowCount() : 0);
    return 0;
}

int32_t Cy_Dataset::method_getDeletedRowset(const Cy_Variant*, int, Cy_Variant& result)
{
    // Stays null for a dataset that is not a normal one, and the script then receives a null
    // object. The local pointer must live until SetObject has taken the raw pointer from it.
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
    // A string is searched among the constant names and any other value is used as a position, so
    // "2" means a constant called 2 and the number 2 means position 2.
    const int pos = which.GetTag() == CY_VT_STRING ? GetConsts().IndexOf(which.GetStringRaw().GetString())
                                                   : which.ToInt32();
    // The new ID is always converted to text, so passing the number 7 names the constant "7". The
    // outcome of UpdateConstColumnID goes back to the script unchanged.
    result = int32_t(UpdateConstColumnID(pos, args[1].ToString().GetString()));
    return 0;
}

int32_t Cy_Dataset::method_getConstColumn(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    // No fallback is written here, unlike in updateConstColID: with a wrong argument count the
    // result keeps whatever the caller put in it.
    if (argc != 1)
        return 0;
    const Cy_Variant& which = args[0].Deref();
    const int pos = which.GetTag() == CY_VT_STRING ? GetConsts().IndexOf(which.GetStringRaw().GetString())
                                                   : which.ToInt32();
    // GetAt can return null when no constant matches the position, and the result is then left as
    // it was. Otherwise the value is assigned, not referenced, so changing a constant goes through
    // setConstColumn rather than through this answer.
    if (const Cy_Variable* constant = GetConsts().GetAt(pos))
        result = constant->value;
    return 0;
}
