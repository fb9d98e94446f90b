// The design grid as a script class: its class object, built when the
// library loads and released when it unloads (the library registers no
// component module: the IDE makes design grids itself), and its member
// tables. The 38 method rows come first in the order the dialog's tools
// list them, then the grid's rows of other names; the property table holds
// the real contents, the format id and the ten events the editor listens
// to. Help texts stand as the tools show them, even where a method takes
// other arguments (copyCell, getCopyBand).
#include "lumsheetdesign/grid/Cy_DesignGrid.h"

#include "lumsheet/Class/Cy_GridRows.h"

#include "lumwidgets/Framework/Cy_LoadSteps.h"

#include "lumbase/object/Cy_ScriptRows.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_DesignGrid, Cy_Grid, 1, 0)

namespace {

using D = Cy_DesignGrid;

// Every method row has the same fields but its name, handler and help.
template <auto Handler>
constexpr _MAP_OBJMETHOD_INFO DesignMethod(const char* name, const char* help)
{
    return CyMethodRow<Handler>(name, help, 1, 0, 1, 0);
}

// A property row: the handlers through the grid's row builder, then the
// nine design fields and the category as the tools read them.
template <auto Getter, auto Setter = nullptr>
constexpr _MAP_OBJPROP_INFO DesignProperty(const char* name, int32_t propertyId, uint32_t flags, int32_t typeCode,
                                           const char* help, int32_t category)
{
    _MAP_OBJPROP_INFO row = CyGridPropRow<Getter, Setter>(name, flags, typeCode, "", nullptr, "", help, category, 1);
    row.info.callKind = 1;
    row.info.valueType = 0;
    row.info.propertyId = propertyId;
    row.info.reserved7 = 0;
    row.info.designFlag = 1;
    row.info.flags = flags;
    row.info.typeName = "";
    row.info.typeCode = typeCode;
    row.info.valueTable = nullptr;
    row.info.defaultText = "";
    row.info.reserved14 = 0;
    row.info.helpText = help;
    row.info.category = category;
    row.info.categoryText = nullptr;
    return row;
}

template <auto Getter>
constexpr _MAP_OBJPROP_INFO DesignEvent(const char* name, const char* signature)
{
    return DesignProperty<Getter>(name, 0, CY_PROPFLAG_EVENT, 37, signature, 6);
}

constexpr _MAP_OBJPROP_INFO kDesignGridProperties[] = {
    DesignProperty<&D::get_realcontents, &D::set_realcontents>("realcontents", 1, 0, 12, "Contents Property", 4),
    DesignProperty<&Cy_Grid::get_formatid, &Cy_Grid::set_formatid>("formatid", 1, 0, 1, "FormatID Property", 2),
    DesignEvent<CyRead<&Cy_Grid::get_event, CyName("onhscroll")>>("onhscroll", "onhscroll(obj,e)"),
    DesignEvent<CyRead<&Cy_Grid::get_event, CyName("onvscroll")>>("onvscroll", "onvscroll(obj,e)"),
    DesignEvent<CyRead<&Cy_Grid::get_event, CyName("oncellselect")>>("oncellselect", "oncellselect(obj,e)"),
    DesignEvent<CyRead<&Cy_Grid::get_event, CyName("onrowselect")>>("onrowselect", "onrowselect(obj,e)"),
    DesignEvent<CyRead<&Cy_Grid::get_event, CyName("oncolselect")>>("oncolselect", "oncolselect(obj,e)"),
    DesignEvent<CyRead<&Cy_Grid::get_event, CyName("onheadselect")>>("onheadselect", "onheadselect(obj,e)"),
    DesignEvent<CyRead<&Cy_Grid::get_event, CyName("onbodyselect")>>("onbodyselect", "onbodyselect(obj,e)"),
    DesignEvent<CyRead<&Cy_Grid::get_event, CyName("onsummselect")>>("onsummselect", "onsummselect(obj,e)"),
    DesignEvent<CyRead<&Cy_Grid::get_event, CyName("onrowresizing")>>("onrowresizing", "onrowresizing(obj,e)"),
    DesignEvent<CyRead<&Cy_Grid::get_event, CyName("oncolresizing")>>("oncolresizing", "oncolresizing(obj,e)"),
};

constexpr _MAP_OBJMETHOD_INFO kDesignGridMethods[] = {
    DesignMethod<&D::method_setDesignContents>("setDesignContents", "setDesignContents(strContents)"),
    DesignMethod<&D::method_getDesignContents>("getDesignContents", "getDesignContents()"),
    DesignMethod<&D::method_getRealContents>("getRealContents", "getRealContents()"),
    DesignMethod<&D::method_appendFormat>("appendFormat", "appendFormat(strFormatID)"),
    DesignMethod<&D::method_insertFormat>("insertFormat", "insertFormat(nInsert,strFormatID)"),
    DesignMethod<&D::method_deleteFormat>("deleteFormat", "deleteFormat(nDelete)"),
    DesignMethod<&D::method_getFormatID>("getFormatID", "getFormatID(nIndex)"),
    DesignMethod<&D::method_setFormatID>("setFormatID", "setFormatID(nIndex,strFormatID)"),
    DesignMethod<&D::method_appendCol>("appendCol", "appendCol()"),
    DesignMethod<&D::method_insertCol>("insertCol", "insertCol(nInsertCol)"),
    DesignMethod<&D::method_deleteCol>("deleteCol", "deleteCol(nDeleteCol)"),
    DesignMethod<&D::method_appendRow>("appendRow", "appendRow(strBand)"),
    DesignMethod<&D::method_insertRow>("insertRow", "insertRow(strBand,nInsertRow)"),
    DesignMethod<&D::method_deleteRow>("deleteRow", "deleteRow(strBand,nDeleteRow)"),
    DesignMethod<&D::method_mergeCell>("mergeCell", "mergeCell(nMode,strBand,nRowStart,nColStart,nRowEnd,nColEnd)"),
    DesignMethod<&D::method_splitCell>("splitCell", "splitCell(nMode,strBand,nRowStart,nColStart,nRowEnd,nColEnd)"),
    DesignMethod<&D::method_copyRow>("copyRow", "copyRow(nStartRow,nEndRow)"),
    DesignMethod<&D::method_copyCol>("copyCol", "copyCol(nStartCol,nEndCol)"),
    DesignMethod<&D::method_copyCell>("copyCell", "copyCell(strBand,nMode,nRowStart,nColStart,nRowEnd,nColEnd)"),
    DesignMethod<&D::method_getCopyRow>("getCopyRow", "getCopyRow()"),
    DesignMethod<&D::method_getCopyCol>("getCopyCol", "getCopyCol()"),
    DesignMethod<&D::method_getCopyRowCount>("getCopyRowCount", "getCopyRowCount()"),
    DesignMethod<&D::method_getCopyColCount>("getCopyColCount", "getCopyColCount()"),
    DesignMethod<&D::method_getCopyBand>("getCopyBand", "getCopyBand()"),
    DesignMethod<&D::method_getCopyCell>("getCopyCell", "getCopyCell()"),
    DesignMethod<&D::method_getCopyCellCount>("getCopyCellCount", "getCopyCellCount()"),
    DesignMethod<&D::method_pasteRow>("pasteRow", "pasteRow(nIndex)"),
    DesignMethod<&D::method_pasteCol>("pasteCol", "pasteCol(nIndex)"),
    DesignMethod<&D::method_pasteCell>("pasteCell", "pasteCell(nRow,nCol)"),
    DesignMethod<&D::method_getRow>("getRow", "getRow(nIndex)"),
    DesignMethod<&D::method_getCol>("getCol", "getCol(nIndex)"),
    DesignMethod<&D::method_getCell>("getCell", "getCell(strBand,nIndex)"),
    DesignMethod<&D::method_countCol>("countCol", "countCol()"),
    DesignMethod<&D::method_countRow>("countRow", "countRow()"),
    DesignMethod<&D::method_countHead>("countHead", "countHead()"),
    DesignMethod<&D::method_countBody>("countBody", "countBody()"),
    DesignMethod<&D::method_countSumm>("countSumm", "countSumm()"),
    DesignMethod<&D::method_getRowIndex>("getRowIndex", "getRowIndex()"),
};

constexpr Cy_WidgetLoadStep kLoadSteps[] = {CyClassObjectStep<Cy_DesignGrid>()};

bool g_loaded = false;

struct Cy_SheetDesignLoadRun {
    Cy_SheetDesignLoadRun() { CyRunLoadSteps(kLoadSteps, g_loaded); }
    ~Cy_SheetDesignLoadRun() { CyUndoLoadSteps(kLoadSteps, g_loaded); }
};
const Cy_SheetDesignLoadRun g_loadRun;

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_DesignGrid, Cy_Grid, kDesignGridProperties, kDesignGridMethods)
