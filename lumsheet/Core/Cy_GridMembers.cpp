// The script surface of the grid: its 139 property rows (95 properties,
// then 44 events) and its 98 method rows, in the order the tools list
// them, merged with the rows of its bases (the properties with those of
// the scrolling container, the methods with the component's). A name a
// base also has resolves to the grid's row. Every grid row carries the
// marker word -1.
//
// Eleven natives do nothing by design and answer 0.
#include "Core/Cy_GridAccessors_p.h"

#include "lumsheet/Class/Cy_GridRows.h"
#include "lumsheet/Keywords/Cy_GridKeywords.h"

#include "lumcore/PlatformLib/Form/Cy_FormBase.h"

#include "lumbase/object/Cy_EnumTables.h"
#include "lumbase/value/Cy_VariantArray.h"

namespace {

using G = Cy_Grid;

// The accessors are template arguments, not function parameters, so each getter and setter pair
// gets its own instance and the whole row is a constant expression, which the constexpr table
// below needs. Setter falls back to nullptr, and that is how a read-only property is written: the
// row for "head" names get_head alone. The getter may be a member of Cy_Grid or of Cy_Component,
// as "taborder" shows, or a CyRead adapter that binds an extra argument such as a control number,
// an array member or an event name.
template <auto Getter, auto Setter = nullptr>
constexpr _MAP_OBJPROP_INFO GridRow(const char* name, uint32_t flags, int32_t editType, const char* styleType,
                                    CyRowValueTable table, const char* defaultText, const char* help, int32_t group,
                                    int32_t level)
{
    // Everything the caller gave goes through unchanged and in the same order; the closing -1 is
    // the one value added here. Keeping it in this single place means no row in the list has to
    // spell it out, and a row built by calling CyGridPropRow directly would have to pass it
    // itself. For "wheelscrollrow" the call carries flags 0, edit type 0, an empty style type, no
    // value table, the default text "3", its help text, group 1, level 1 and then the -1.
    return CyGridPropRow<Getter, Setter>(name, flags, editType, styleType, table, defaultText, help, group, level, -1);
}

// An event row: the grid's event object of that name, read only.
template <auto Getter>
constexpr _MAP_OBJPROP_INFO EventRow(const char* name, const char* signature, int32_t level)
{
    // An event row differs from its neighbours in name, signature and level only, so the rest is
    // fixed here: flags 0x1000, edit type 37, no style type, no value table, no default text and
    // group 6. The signature takes the place of the help text. No setter is passed, so GridRow's
    // nullptr applies. For "onkeyup" with level 1 the row holds "onkeyup", 0x1000, 37, then
    // "onkeyup(obj:Object,e:lumetra.KeyEventInfo)" as its help, group 6 and level 1.
    return GridRow<Getter>(name, 0x1000, 37, "", nullptr, "", signature, 6, level);
}

// Several facts stand twice in a row and have to change together. A GetKeyword row names its
// enumeration in the accessor and again as the value table; a generic getter and setter pair
// repeats the same field and the same constant such as G::kRedraw1; an event row gives the event's
// name to CyName and again as the row name. Flags and setter also go together: the rows with 0x20,
// 0x4020, 0x8080 or 0x1000 have no setter, the others have one. "summ" and "summary" are two names
// for one getter.
constexpr _MAP_OBJPROP_INFO kGridProperties[] = {
    GridRow<&Cy_Component::get_cssclass, &Cy_Component::set_cssclass>("cssclass", 0, 26, "", nullptr, "",
                                                                      "cssclass Property", 19, 1),
    GridRow<&Cy_Component::get_taborder, &Cy_Component::set_taborder>("taborder", 0, 0, "", nullptr, "-9999",
                                                                      "TabOrder Property", 1, 1),
    GridRow<&Cy_Component::get_tabstop, &Cy_Component::set_tabstop>("tabstop", 0, 2, "", nullptr, "true",
                                                                    "TabStop Property", 1, 1),
    GridRow<&G::get_binddataset, &G::set_binddataset>("binddataset", 0, 106, "", nullptr, "", "Bind Property", 4, 1),
    GridRow<&G::get_formats, &G::set_formats>("formats", 0, 12, "", nullptr, "", "Formats Property", 4, 1),
    GridRow<&G::get_formatid, &G::set_formatid>("formatid", 0, 1, "", nullptr, "", "FormatID Property", 4, 1),
    GridRow<&G::get_locale, &G::set_locale>("locale", 0, 21, "", &g_Enum_LocaleCode, "", "Locale Property", 8, 0),
    GridRow<&G::get_head>("head", 0x4020, 100, "", nullptr, "", "Head Band Property", 20, 1),
    GridRow<&G::get_body>("body", 0x4020, 100, "", nullptr, "", "Body Band Property", 20, 1),
    GridRow<&G::get_summ>("summ", 0x4020, 100, "", nullptr, "", "Summary Band Property", 20, 1),
    GridRow<&G::get_summ>("summary", 0x4020, 100, "", nullptr, "", "Summary Band Property", 20, 1),
    GridRow<CyRead<&G::get_control, 1>>("controledit", 0x4020, 100, "", nullptr, "", "Edit Control Property", 20, 0),
    GridRow<CyRead<&G::get_control, 2>>("controltextarea", 0x4020, 100, "", nullptr, "", "TextArea Control Property", 20, 0),
    GridRow<CyRead<&G::get_control, 4>>("controlmaskedit", 0x4020, 100, "", nullptr, "", "MaskEdit Control Property", 20, 0),
    GridRow<CyRead<&G::get_control, 6>>("controlcombo", 0x4020, 100, "", nullptr, "", "Combo Control Property", 20, 0),
    GridRow<CyRead<&G::get_control, 3>>("controlcalendar", 0x4020, 100, "", nullptr, "", "Calendar Control Property", 20, 0),
    GridRow<CyRead<&G::get_control, 7>>("controlbutton", 0x4020, 100, "", nullptr, "", "Button Control Property", 20, 0),
    GridRow<CyRead<&G::get_control, 10>>("controlcheckbox", 0x4020, 100, "", nullptr, "", "CheckBox Control Property", 20, 0),
    GridRow<CyRead<&G::get_control, 11>>("controlprogressbar", 0x4020, 100, "", nullptr, "", "Bar Control Property", 20, 0),
    GridRow<CyRead<&G::get_control, 9>>("controlexpand", 0x4020, 100, "", nullptr, "", "Expand Control Property", 20, 0),
    GridRow<&G::get_Band>("Band", 0x8080, 100, "", nullptr, "", "Readonly property", 20, 0),
    GridRow<&G::get_scrollbars, &G::set_scrollbars>("scrollbars", 0, 21, "", &g_Enum_ScrollType, "autoboth",
                                                    "Scrollbars Property", 1, 1),
    GridRow<&G::GetBool<&G::m_nScrollFit, G::kLayout5>, &G::SetBool<&G::m_nScrollFit, G::kLayout5>>(
        "scrollfit", 0x80, 2, "", nullptr, "true", "ScrollFit Property", 1, 0),
    GridRow<&G::GetKeywordObject<&G::m_pScrollPixel, G::kStored>, &G::set_scrollpixel>(
        "scrollpixel", 0, 21, "", &g_Enum_GridScrollPixel, "none", "ScrollPixel Property", 1, 1),
    GridRow<&G::GetInt<&G::m_nWheelScrollRow, G::kStored>, &G::SetInt<&G::m_nWheelScrollRow, G::kStored>>(
        "wheelscrollrow", 0, 0, "", nullptr, "3", "WheelScrollRow Property", 1, 1),
    GridRow<&G::GetBool<&G::m_bReadOnly, G::kStored>, &G::set_readonly>("readonly", 0, 2, "", nullptr, "false",
                                                                        "Editable Property", 8, 1),
    GridRow<&G::GetKeyword<&G::m_nAutoEnter, g_Enum_GridAutoEnterType, 0, G::kStored>, &G::set_autoenter>(
        "autoenter", 0, 21, "", &g_Enum_GridAutoEnterType, "none", "AutoEnter Property", 1, 1),
    GridRow<&G::GetKeyword<&G::m_nAutoUpdateType, g_Enum_GridAutoUpdateType, 0, G::kStored>, &G::set_autoupdatetype>(
        "autoupdatetype", 0, 21, "", &g_Enum_GridAutoUpdateType, "none", "AutoUpateType Property", 1, 1),
    GridRow<&G::GetBool<&G::m_bUseInputPanel, G::kRedraw1>, &G::SetBool<&G::m_bUseInputPanel, G::kRedraw1>>(
        "useinputpanel", 0, 2, "", nullptr, "true", "InputPanel Property", 1, 0),
    GridRow<&G::GetKeyword<&G::m_nSelectType, g_Enum_GridSelectType, 1, G::kStored>, &G::set_selecttype>(
        "selecttype", 0x1, 21, "", &g_Enum_GridSelectType, "row", "SelectType Property", 1, 2),
    GridRow<&G::GetKeyword<&G::m_nSelectBandType, g_Enum_GridSelectBandType, 160, G::kRedraw4>,
            &G::SetKeyword<&G::m_nSelectBandType, g_Enum_GridSelectBandType, 160, G::kRedraw4>>(
        "selectbandtype", 0x1, 21, "", &g_Enum_GridSelectBandType, "default", "SelectBandType Property", 1, 0),
    GridRow<&G::GetKeyword<&G::m_nAreaSelectType, g_Enum_GridAreaSelectType, 0, G::kRedraw4>,
            &G::SetKeyword<&G::m_nAreaSelectType, g_Enum_GridAreaSelectType, 0, G::kRedraw4>>(
        "areaselecttype", 0x1, 21, "", &g_Enum_GridAreaSelectType, "limitband", "AreaSelectType Property", 1, 0),
    GridRow<&G::GetKeyword<&G::m_nExtendSizeType, g_Enum_GridExSizeType, 0, G::kLayout6>,
            &G::SetKeyword<&G::m_nExtendSizeType, g_Enum_GridExSizeType, 0, G::kLayout6>>(
        "extendsizetype", 0x1, 21, "", &g_Enum_GridExSizeType, "none", "ExtendSizeType Property", 1, 1),
    GridRow<&G::GetKeyword<&G::m_nCellSizingType, g_Enum_GridCellSizingType, 0, G::kLayout6>,
            &G::SetKeyword<&G::m_nCellSizingType, g_Enum_GridCellSizingType, 0, G::kLayout6>>(
        "cellsizingtype", 0x1, 21, "", &g_Enum_GridCellSizingType, "none", "CellSizingType Property", 1, 1),
    GridRow<&G::GetKeyword<&G::m_nCellSizeBandType, g_Enum_GridCellSizeBandType, 0, G::kStored>,
            &G::SetKeyword<&G::m_nCellSizeBandType, g_Enum_GridCellSizeBandType, 0, G::kStored>>(
        "cellsizebandtype", 0x1, 21, "", &g_Enum_GridCellSizeBandType, "body", "CellSizeBandType Property", 1, 1),
    GridRow<&G::GetKeyword<&G::m_nCellMovingType, g_Enum_GridMoveCellType, 0, G::kStored>,
            &G::SetKeyword<&G::m_nCellMovingType, g_Enum_GridMoveCellType, 0, G::kStored>>(
        "cellmovingtype", 0x1, 21, "", &g_Enum_GridMoveCellType, "none", "CellMoving Property", 1, 1),
    GridRow<&G::GetKeyword<&G::m_nAutoFitType, g_Enum_GridAutoFitType, 0, G::kStored>, &G::set_autofittype>(
        "autofittype", 0x1, 21, "", &g_Enum_GridAutoFitType, "none", "AutoFitType Property", 1, 1),
    GridRow<&G::GetKeyword<&G::m_nAutoFitBandType, g_Enum_GridAutoFitBandType, 0, G::kLayout1>,
            &G::SetKeyword<&G::m_nAutoFitBandType, g_Enum_GridAutoFitBandType, 0, G::kLayout1>>(
        "autofitbandtype", 0x1, 21, "", &g_Enum_GridAutoFitBandType, "body", "AutoFitBandType Property", 1, 0),
    GridRow<&G::GetInt<&G::m_nAutoFitMinWidth, G::kLayout1>, &G::SetInt<&G::m_nAutoFitMinWidth, G::kLayout1>>(
        "autofitminwidth", 0, 0, "", nullptr, "100", "AutoFitMinWidth Property", 1, 0),
    GridRow<&G::GetInt<&G::m_nAutoFitMinHeight, G::kLayout1>, &G::SetInt<&G::m_nAutoFitMinHeight, G::kLayout1>>(
        "autofitminheight", 0, 0, "", nullptr, "100", "AutoFitMinHeight Property", 1, 0),
    GridRow<&G::GetKeyword<&G::m_nAutoSizingType, g_Enum_GridAutoSizingType, 0, G::kStored>, &G::set_autosizingtype>(
        "autosizingtype", 0x1, 21, "", &g_Enum_GridAutoSizingType, "none", "AutoSizingType Property", 1, 1),
    GridRow<&G::GetKeyword<&G::m_nAutoSizeBandType, g_Enum_GridAutoSizeBandType, 0, G::kLayout6>,
            &G::SetKeyword<&G::m_nAutoSizeBandType, g_Enum_GridAutoSizeBandType, 0, G::kLayout6>>(
        "autosizebandtype", 0x1, 21, "", &g_Enum_GridAutoSizeBandType, "body", "AutoSizeBandType Property", 1, 1),
    GridRow<&G::GetKeyword<&G::m_nAutoSizeMergeType, g_Enum_GridAutoSizeMergeType, 0, G::kLayout6>,
            &G::SetKeyword<&G::m_nAutoSizeMergeType, g_Enum_GridAutoSizeMergeType, 0, G::kLayout6>>(
        "autosizemergetype", 0x1, 21, "", &g_Enum_GridAutoSizeMergeType, "nomerge", "AutoSizeMergeype Property", 1, 0),
    GridRow<&G::GetKeyword<&G::m_nSelectChangeType, g_Enum_GridSelectChangeType, 0, G::kStored>,
            &G::SetKeyword<&G::m_nSelectChangeType, g_Enum_GridSelectChangeType, 0, G::kStored>>(
        "selectchangetype", 0x1, 21, "", &g_Enum_GridSelectChangeType, "down", "SelectChangeType Property", 1, 1),
    GridRow<&G::GetBool<&G::m_bUseControlKey, G::kStored>, &G::SetBool<&G::m_bUseControlKey, G::kStored>>(
        "usecontrolkey", 0, 2, "", nullptr, "true", "UseControlKey Property", 1, 0),
    GridRow<&G::GetKeyword<&G::m_nSummaryType, g_Enum_GridSummaryType, 0, G::kFormat1>,
            &G::SetKeyword<&G::m_nSummaryType, g_Enum_GridSummaryType, 0, G::kFormat1>>(
        "summarytype", 0x1, 21, "", &g_Enum_GridSummaryType, "default", "SummaryType Property", 2, 1),
    GridRow<&G::GetKeywordObject<&G::m_pFillAreaType, G::kClearFillStep>,
            &G::SetKeywordObject<&G::m_pFillAreaType, G::kClearFillStep>>(
        "fillareatype", 0x1, 21, "", &g_Enum_GridFillAreaType, "none", "FillAreaType Property", 2, 1),
    GridRow<&G::GetKeywordObject<&G::m_pHideEndLine, G::kClearFillStep>,
            &G::SetKeywordObject<&G::m_pHideEndLine, G::kClearFillStep>>(
        "hideendline", 0x1, 21, "", &g_Enum_GridEndLineHide, "none", "HideEndLine Property", 2, 0),
    GridRow<&G::GetObjectOf<&G::m_pNoDataImage>, &G::set_nodataimage>("nodataimage", 0, 1, "", nullptr, "",
                                                                      "NoData Image Property", 2, 1),
    GridRow<&G::GetText<&G::m_strNoDataText, G::kRedraw1>, &G::SetText<&G::m_strNoDataText, G::kRedraw1>>(
        "nodatatext", 0, 28, "", nullptr, "", "NoData Text Property", 2, 1),
    GridRow<&G::GetBool<&G::m_bUseSelColor, G::kRedraw1>, &G::SetBool<&G::m_bUseSelColor, G::kRedraw1>>(
        "useselcolor", 0, 2, "", nullptr, "true", "UseSelColor Property", 2, 1),
    GridRow<&G::GetBool<&G::m_bUseContextMenu, G::kRedraw1>, &G::SetBool<&G::m_bUseContextMenu, G::kRedraw1>>(
        "usecontextmenu", 0, 2, "", nullptr, "true", "UseContextMenu Property", 1, 0),
    GridRow<&G::GetKeyword<&G::m_nSuppressLevel, g_Enum_GridSuppLevel, 3, G::kRedraw1>,
            &G::SetKeyword<&G::m_nSuppressLevel, g_Enum_GridSuppLevel, 3, G::kRedraw1>>(
        "suppresslevel", 0x1, 21, "", &g_Enum_GridSuppLevel, "sameskip", "SuppressLevel Property", 2, 1),
    GridRow<&G::GetKeyword<&G::m_nSuppressView, g_Enum_GridSuppView, 2, G::kRedraw1>,
            &G::SetKeyword<&G::m_nSuppressView, g_Enum_GridSuppView, 2, G::kRedraw1>>(
        "suppressview", 0x81, 21, "", &g_Enum_GridSuppView, "scrollview", "SuppressView Property", 2, 0),
    GridRow<&G::GetKeyword<&G::m_nMergeView, g_Enum_GridMergeView, 2, G::kRedraw1>,
            &G::SetKeyword<&G::m_nMergeView, g_Enum_GridMergeView, 2, G::kRedraw1>>(
        "mergeview", 0x1, 21, "", &g_Enum_GridMergeView, "scrollview", "MergeView Property", 2, 0),
    GridRow<&G::GetInt<&G::m_nSelectCount, G::kStored>>("selectcount", 0x20, 0, "", nullptr, "0",
                                                        "SelectCount Property", 1, 0),
    GridRow<CyRead<&G::ReadArray, &G::m_arrSelectStartRow>>("selectstartrow", 0x20, 0, "", nullptr, "-1",
                                                            "SelectStartRow Property", 1, 1),
    GridRow<CyRead<&G::ReadArray, &G::m_arrSelectStartCol>>("selectstartcol", 0x20, 0, "", nullptr, "-1",
                                                            "SelectStartCol Property", 1, 1),
    GridRow<CyRead<&G::ReadArray, &G::m_arrSelectStartSubRow>>("selectstartsubrow", 0x20, 0, "", nullptr, "-1",
                                                               "SelectStartSubrow Property", 1, 1),
    GridRow<CyRead<&G::ReadArray, &G::m_arrSelectStartPivot>>("selectstartpivot", 0x20, 0, "", nullptr, "-1",
                                                              "SelectStartPivot Property", 1, 0),
    GridRow<CyRead<&G::ReadArray, &G::m_arrSelectEndRow>>("selectendrow", 0x20, 0, "", nullptr, "-1",
                                                          "SelectEndtRow Property", 1, 1),
    GridRow<CyRead<&G::ReadArray, &G::m_arrSelectEndCol>>("selectendcol", 0x20, 0, "", nullptr, "-1",
                                                          "SelectEndtCol Property", 1, 1),
    GridRow<CyRead<&G::ReadArray, &G::m_arrSelectEndSubRow>>("selectendsubrow", 0x20, 0, "", nullptr, "-1",
                                                             "SelectEndSubrow Property", 1, 1),
    GridRow<CyRead<&G::ReadArray, &G::m_arrSelectEndPivot>>("selectendpivot", 0x20, 0, "", nullptr, "-1",
                                                            "SelectEndPivot Property", 1, 0),
    GridRow<CyRead<&G::ReadCurrent, CyField<&G::m_current, &G::Current::m_nCell>>>("currentcell", 0x20, 0, "", nullptr,
                                                                                   "-1", "CurrentCell Property", 1, 1),
    GridRow<CyRead<&G::ReadCurrent, CyField<&G::m_current, &G::Current::m_nRow>>>("currentrow", 0x20, 0, "", nullptr,
                                                                                  "-1", "CurrentRow Property", 1, 1),
    GridRow<CyRead<&G::ReadCurrent, CyField<&G::m_current, &G::Current::m_nCol>>>("currentcol", 0x20, 0, "", nullptr,
                                                                                  "-1", "CurrentCol Property", 1, 1),
    GridRow<CyRead<&G::ReadCurrent, CyField<&G::m_current, &G::Current::m_nSubRow>>>(
        "currentsubrow", 0x20, 0, "", nullptr, "-1", "CurrentSubrow Property", 1, 1),
    GridRow<CyRead<&G::ReadCurrent, CyField<&G::m_current, &G::Current::m_nPivot>>>(
        "currentpivot", 0x20, 0, "", nullptr, "-1", "CurrentPivot Property", 1, 0),
    GridRow<&G::get_pagerowcount>("pagerowcount", 0x20, 0, "", nullptr, "-1", "PageRowCount Property", 1, 1),
    GridRow<&G::GetInt<&G::m_nRowCount, G::kStored>>("rowcount", 0x20, 0, "", nullptr, "-1", "RowCount Property", 1, 1),
    GridRow<&G::GetInt<&G::m_nPivotCount, G::kStored>>("pivotcount", 0x20, 0, "", nullptr, "-1", "PivotCount Property",
                                                       1, 0),
    GridRow<&G::GetKeyword<&G::m_nCellClickBound, g_Enum_GridCellClickBound, 1, G::kStored>,
            &G::SetKeyword<&G::m_nCellClickBound, g_Enum_GridCellClickBound, 1, G::kStored>>(
        "cellclickbound", 0x1, 21, "", &g_Enum_GridCellClickBound, "control", "CellClickBound Property", 1, 1),
    GridRow<&G::GetKeywordObject<&G::m_pTreeUseButton, G::kRedraw1>, &G::set_treeusebutton>(
        "treeusebutton", 0, 21, "", &g_Enum_GridTreeUseButton, "use", "TreeUseButton Property", 9, 1),
    GridRow<&G::GetBool<&G::m_bTreeUseLine, G::kRedraw1>, &G::SetBool<&G::m_bTreeUseLine, G::kRedraw1>>(
        "treeuseline", 0, 2, "", nullptr, "true", "TreeUseLine Property", 9, 1),
    GridRow<&G::GetBool<&G::m_bTreeUseCheckBox, G::kRedraw1>, &G::SetBool<&G::m_bTreeUseCheckBox, G::kRedraw1>>(
        "treeusecheckbox", 0, 2, "", nullptr, "true", "TreeUseCheckbox Property", 9, 1),
    GridRow<&G::GetBool<&G::m_bTreeUseImage, G::kRedraw1>, &G::SetBool<&G::m_bTreeUseImage, G::kRedraw1>>(
        "treeuseimage", 0, 2, "", nullptr, "true", "TreeUseImage Property", 9, 1),
    GridRow<&G::GetKeyword<&G::m_nTreeInitStatus, g_Enum_GridTreeInitStatus, 0, G::kStored>, &G::set_treeinitstatus>(
        "treeinitstatus", 0, 21, "", &g_Enum_GridTreeInitStatus, "collapse,null", "TreeInitStatus Property", 9, 1),
    GridRow<&G::GetText<&G::m_strTreePathDelimiter, G::kStored>, &G::SetText<&G::m_strTreePathDelimiter, G::kStored>>(
        "treepathdelimiter", 0, 1, "", nullptr, ".", "TreePathDelimiter Property", 9, 0),
    GridRow<&G::GetBool<&G::m_bTreeUseExpandKey, G::kStored>, &G::SetBool<&G::m_bTreeUseExpandKey, G::kStored>>(
        "treeuseexpandkey", 0, 2, "", nullptr, "false", "TreeUseExpandKey Property", 9, 1),
    GridRow<&G::get_treeopenbuttonimage, &G::set_treeopenbuttonimage>("treeopenbuttonimage", 0x8, 7, "Picture", nullptr,
                                                                      "", "TreeOpenButtonImage Property", 5, 1),
    GridRow<&G::get_treeclosebuttonimage, &G::set_treeclosebuttonimage>(
        "treeclosebuttonimage", 0x8, 7, "Picture", nullptr, "", "TreeCloseButtonImage Property", 5, 1),
    GridRow<&G::get_treecollapseimage, &G::set_treecollapseimage>("treecollapseimage", 0x8, 7, "Picture", nullptr, "",
                                                                  "TreeCollapseImage Property", 5, 1),
    GridRow<&G::get_treeexpandimage, &G::set_treeexpandimage>("treeexpandimage", 0x8, 7, "Picture", nullptr, "",
                                                              "TreeExpandImage Property", 5, 1),
    GridRow<&G::get_treeitemimage, &G::set_treeitemimage>("treeitemimage", 0x8, 7, "Picture", nullptr, "",
                                                          "TreeItemImage Property", 5, 1),
    GridRow<&G::get_treelinetype, &G::set_treelinetype>("treelinetype", 0x8, 100, "LineType", nullptr, "",
                                                        "TreeLineType Property", 5, 1),
    GridRow<&G::get_selectpointimage, &G::set_selectpointimage>("selectpointimage", 0x8, 7, "Picture", nullptr, "",
                                                                "Selectpointimage Property", 5, 1),
    GridRow<&Cy_Component::get_focusborder, &Cy_Component::set_focusborder>("focusborder", 0x8, 100, "LineType",
                                                                            nullptr, "", "FocusBorder Property", 5, 0),
    GridRow<&G::get_line, &G::set_line>("line", 0x8, 100, "", nullptr, "", "selectline Property", 5, 1),
    GridRow<&G::get_linetype, &G::set_linetype>("linetype", 0x9, 21, "", &g_Enum_GridLineType, "exvert",
                                                "LineType Property", 5, 0),
    GridRow<&G::get_selectline, &G::set_selectline>("selectline", 0x8, 100, "", nullptr, "", "selectline Property", 5,
                                                    1),
    GridRow<&G::get_selectlinetype, &G::set_selectlinetype>("selectlinetype", 0x9, 21, "", &g_Enum_GridLineType, "",
                                                            "selectlinetype Property", 5, 0),
    GridRow<&G::get_treeitemmargin, &G::set_treeitemmargin>("treeitemmargin", 0x18, 100, "", nullptr, "",
                                                            "TreeItemargin Property", 5, 1),
    GridRow<&G::get_dragscrolltype, &G::set_dragscrolltype>(
        "dragscrolltype", 0, 21, "DragScrollMode", &g_Enum_DragScrollType, "all", "DragScrollType Property", 8, 0),
    GridRow<&G::GetBool<&G::m_bCreateCellAsync, G::kStored>, &G::SetBool<&G::m_bCreateCellAsync, G::kStored>>(
        "createcellasync", 0, 2, "CreateCellAsync", nullptr, "false", "CreateCellAsync Property", 1, 1),
    EventRow<CyRead<&G::get_event, CyName("onlbuttondown")>>(
        "onlbuttondown", "onlbuttondown(obj:Object,e:lumetra.GridMouseEventInfo)", 1),
    EventRow<CyRead<&G::get_event, CyName("onlbuttonup")>>("onlbuttonup",
                                                           "onlbuttonup(obj:Object,e:lumetra.GridMouseEventInfo)", 1),
    EventRow<CyRead<&G::get_event, CyName("onrbuttondown")>>(
        "onrbuttondown", "onrbuttondown(obj:Object,e:lumetra.GridMouseEventInfo)", 1),
    EventRow<CyRead<&G::get_event, CyName("onrbuttonup")>>("onrbuttonup",
                                                           "onrbuttonup(obj:Object,e:lumetra.GridMouseEventInfo)", 1),
    EventRow<CyRead<&G::get_event, CyName("onkeydown")>>("onkeydown", "onkeydown(obj:Object,e:lumetra.KeyEventInfo)",
                                                         1),
    EventRow<CyRead<&G::get_event, CyName("onkeyup")>>("onkeyup", "onkeyup(obj:Object,e:lumetra.KeyEventInfo)", 1),
    EventRow<CyRead<&G::get_event, CyName("onmousemove")>>("onmousemove",
                                                           "onmousemove(obj:Object,e:lumetra.GridMouseEventInfo)", 1),
    EventRow<CyRead<&G::get_event, CyName("onmousedown")>>("onmousedown",
                                                           "onmousedown(obj:Object,e:lumetra.GridMouseEventInfo)", 1),
    EventRow<CyRead<&G::get_event, CyName("onmouseup")>>("onmouseup",
                                                         "onmouseup(obj:Object,e:lumetra.GridMouseEventInfo)", 1),
    EventRow<CyRead<&G::get_event, CyName("onsetfocus")>>("onsetfocus",
                                                          "onsetfocus(obj:Object,e:lumetra.SetFocusEventInfo)", 1),
    EventRow<CyRead<&G::get_event, CyName("onkillfocus")>>("onkillfocus",
                                                           "onkillfocus(obj:Object,e:lumetra.KillFocusEventInfo)", 1),
    EventRow<CyRead<&G::get_event, CyName("onhscroll")>>("onhscroll", "onhscroll(obj:Grid,e:lumetra.ScrollEventInfo)",
                                                         1),
    EventRow<CyRead<&G::get_event, CyName("onvscroll")>>("onvscroll", "onvscroll(obj:Grid,e:lumetra.ScrollEventInfo)",
                                                         1),
    EventRow<CyRead<&G::get_event, CyName("onvscrolllastover")>>(
        "onvscrolllastover", "onvscrolllastover(obj:Grid,e:lumetra.ScrollEventInfo)", 0),
    EventRow<CyRead<&G::get_event, CyName("onvtracklast")>>("onvtracklast",
                                                            "onvtracklast(obj:Grid,e:lumetra.ScrollEventInfo)", 0),
    EventRow<CyRead<&G::get_event, CyName("oncellclick")>>("oncellclick",
                                                           "oncellclick(obj:Grid,e:lumetra.GridClickEventInfo)", 1),
    EventRow<CyRead<&G::get_event, CyName("onheadclick")>>("onheadclick",
                                                           "onheadclick(obj:Grid,e:lumetra.GridClickEventInfo)", 1),
    EventRow<CyRead<&G::get_event, CyName("onsummclick")>>("onsummclick",
                                                           "onsummclick(obj:Grid,e:lumetra.GridClickEventInfo)", 1),
    EventRow<CyRead<&G::get_event, CyName("oncelldblclick")>>(
        "oncelldblclick", "oncelldblclick(obj:Grid,e:lumetra.GridClickEventInfo)", 1),
    EventRow<CyRead<&G::get_event, CyName("onheaddblclick")>>(
        "onheaddblclick", "onheaddblclick(obj:Grid,e:lumetra.GridClickEventInfo)", 1),
    EventRow<CyRead<&G::get_event, CyName("onsummdblclick")>>(
        "onsummdblclick", "onsummdblclick(obj:Grid,e:lumetra.GridClickEventInfo)", 1),
    EventRow<CyRead<&G::get_event, CyName("onnodataareaclick")>>("onnodataareaclick",
                                                                 "onnodataareaclick(obj:Grid,e:lumetra.EventInfo)", 1),
    EventRow<CyRead<&G::get_event, CyName("onnodataareadblclick")>>(
        "onnodataareadblclick", "onnodataareadblclick(obj:Grid,e:lumetra.EventInfo)", 1),
    EventRow<CyRead<&G::get_event, CyName("onselectchanged")>>(
        "onselectchanged", "onselectchanged(obj:Grid,e:lumetra.GridSelectEventInfo)", 1),
    EventRow<CyRead<&G::get_event, CyName("onformatchanged")>>(
        "onformatchanged", "onformatchanged(obj:Grid,e:lumetra.GridFormatChangedEventInfo)", 0),
    EventRow<CyRead<&G::get_event, CyName("onenteredit")>>("onenteredit",
                                                           "onenteredit(obj:Grid,e:lumetra.GridEditEventInfo)", 0),
    EventRow<CyRead<&G::get_event, CyName("onenterdown")>>("onenterdown",
                                                           "onenterdown(obj:Grid,e:lumetra.GridEditEventInfo)", 1),
    EventRow<CyRead<&G::get_event, CyName("cantreestatuschange")>>(
        "cantreestatuschange", "cantreestatuschange(obj:Grid,e:lumetra.GridTreeStatusEventInfo)", 1),
    EventRow<CyRead<&G::get_event, CyName("ontreestatuschanged")>>(
        "ontreestatuschanged", "ontreestatuschanged(obj:Grid,e:lumetra.GridTreeStatusEventInfo)", 1),
    EventRow<CyRead<&G::get_event, CyName("ondropdown")>>("ondropdown",
                                                          "ondropdown(obj:Grid,e:lumetra.GridEditEventInfo)", 1),
    EventRow<CyRead<&G::get_event, CyName("oncloseup")>>("oncloseup", "oncloseup(obj:Grid,e:lumetra.GridEditEventInfo)",
                                                         1),
    EventRow<CyRead<&G::get_event, CyName("onexpanddown")>>("onexpanddown",
                                                            "onexpanddown(obj:Grid,e:lumetra.GridMouseEventInfo)", 1),
    EventRow<CyRead<&G::get_event, CyName("onexpandup")>>("onexpandup",
                                                          "onexpandup(obj:Grid,e:lumetra.GridMouseEventInfo)", 1),
    EventRow<CyRead<&G::get_event, CyName("cancharchange")>>(
        "cancharchange", "cancharchange( obj:Object, e:lumetra.CanCharEventInfo )", 0),
    EventRow<CyRead<&G::get_event, CyName("onchar")>>("onchar", "onchar(obj:Grid,e:lumetra.GridEditCharEventInfo)", 0),
    EventRow<CyRead<&G::get_event, CyName("ontextchange")>>(
        "ontextchange", "ontextchange(obj:Grid,e:lumetra.GridEditTextChangeEventInfo)", 1),
    EventRow<CyRead<&G::get_event, CyName("ontextchanged")>>(
        "ontextchanged", "ontextchanged(obj:Grid,e:lumetra.GridEditTextChangedEventInfo)", 1),
    EventRow<CyRead<&G::get_event, CyName("ondrag")>>("ondrag", "ondrag(obj:Grid,e:lumetra.GridDragEventInfo)", 1),
    EventRow<CyRead<&G::get_event, CyName("ondragmove")>>("ondragmove",
                                                          "ondragmove(obj:Grid,e:lumetra.GridDragEventInfo)", 1),
    EventRow<CyRead<&G::get_event, CyName("ondrop")>>("ondrop", "ondrop(obj:Grid,e:lumetra.GridDragEventInfo)", 1),
    EventRow<CyRead<&G::get_event, CyName("ondragenter")>>("ondragenter",
                                                           "ondragenter(obj:Grid,e:lumetra.DragEventInfo)", 1),
    EventRow<CyRead<&G::get_event, CyName("ondragleave")>>("ondragleave",
                                                           "ondragleave(obj:Grid,e:lumetra.DragEventInfo)", 1),
    EventRow<CyRead<&G::get_event, CyName("oncolresized")>>(
        "oncolresized", "oncolresized(obj:Grid,e:lumetra.GridSizeChangedEventInfo)", 0),
    EventRow<CyRead<&G::get_event, CyName("onrowresized")>>(
        "onrowresized", "onrowresized(obj:Grid,e:lumetra.GridSizeChangedEventInfo)", 0),
};

// Each row ties a script name to a native with the shape of method_nothing: an argument array, its
// count and a variant for the result. The native is a template argument, so binding a name to
// other code means changing the row's type, not a runtime value. The second string is the call
// form as text; where a method takes different argument lists, as blinkCell does, the forms stand
// in that one string, mostly parted by a line break. Only setFocus is bound to a Cy_Component
// native; the other rows name members of Cy_Grid.
constexpr _MAP_OBJMETHOD_INFO kGridMethods[] = {
    CyMethodRow<&Cy_Component::method_setFocus>("setFocus", "setFocus()", 1, 0, 1),
    CyMethodRow<&G::method_createFormat>("createFormat", "creatFormat()", 1, 0, 1),
    CyMethodRow<&G::method_setFormat>("setFormat", "setFormat(strFormatID)", 0, 1, 1),
    CyMethodRow<&G::method_getFormatString>("getFormatString", "getFormatString()", 1, 0, 1),
    CyMethodRow<&G::method_getCurFormatString>("getCurFormatString", "getCurFormatString()", 1, 0, 1),
    CyMethodRow<&G::method_getCellPos>("getCellPos", "getCellPos()", 1, 0, 1, 0),
    CyMethodRow<&G::method_setCellPos>("setCellPos", "setCellPos(nCellIdx)", 0, 1, 1, 0),
    CyMethodRow<&G::method_getCellCount>("getCellCount", "getCellCount(strBand)", 1, 1, 1, 0),
    CyMethodRow<&G::method_getCellProperty>("getCellProperty", "getCellProp(strBand,nCellIdx,strPropID)", 1, 3, 1, 0),
    CyMethodRow<&G::method_setCellProperty>("setCellProperty", "setCellProperty(strBand,nCellIdx,strPropID,varValue)", 0, 4, 1, 0),
    CyMethodRow<&G::method_getCellRect>("getCellRect", "getCellRect(nRow,nCellIdx[,nPivotIdx])", 4, 2, 1, 0),
    CyMethodRow<&G::method_getCellText>("getCellText", "getCellText(nRow,nCellIdx[,nPivotIdx])", 1, 3, 1, 0),
    CyMethodRow<&G::method_getCellValue>("getCellValue", "getCellValue(nRow,nCellIdx[,nPivotIdx])", 1, 3, 1, 0),
    CyMethodRow<&G::method_getSubCellCount>("getSubCellCount", "getSubCellCount(strBand,nCellIdx)", 1, 2, 1, 0),
    CyMethodRow<&G::method_getSubCellProperty>("getSubCellProperty", "getSubCellProperty(strBand,nCellIdx,nSubCellIdx,strPropID)", 1, 4, 1, 0),
    CyMethodRow<&G::method_getSubCellRect>("getSubCellRect", "getSubCellRect(nRow,nCellIdx,nSubCellIdx[,nPivotIdx])", 4, 3, 1, 0),
    CyMethodRow<&G::method_getSubCellText>("getSubCellText", "getSubCellText(nRow,nCellIdx,nSubCellIdx[,nPivotIdx])", 1, 4, 1, 0),
    CyMethodRow<&G::method_getSubCellValue>("getSubCellValue", "getSubCellValue(nRow,nCellIdx,nSubCellIdx[,nPivotIdx])", 1, 4, 1, 0),
    CyMethodRow<&G::method_setSubCellProperty>("setSubCellProperty", "setSubCellProperty(strBand,nColIdx,nSubCellIdx,strPropID,varValue)", 0, 5, 1,
                   0),
    CyMethodRow<&G::method_blinkCell>("blinkCell",
                   "blinkCell(nRow,nCell,[nPivot,],nMilisec)\nblinkCell(nRow,strColumnIDs,[nPivot],nMilisec)", 4, 0, 0,
                   0),
    CyMethodRow<&G::method_setFormatColProperty>("setFormatColProperty",
                   "setFormatColProperty(nColIdx,strPropID,nValue)\nsetFormatColProperty(nColIdx,strPropID,strValue)",
                   0, 3, 1, 0),
    CyMethodRow<&G::method_setFormatRowProperty>("setFormatRowProperty",
                   "setFormatRowProperty(nnRowIdx,strPropID,nValue)\nsetFormatRowProperty(nRowIdx,strPropID,strValue)",
                   0, 3, 1, 0),
    CyMethodRow<&G::method_getFormatColProperty>("getFormatColProperty", "getFormatColProperty(nCollIdx,strPropId)", 1, 2, 1, 0),
    CyMethodRow<&G::method_getFormatRowProperty>("getFormatRowProperty", "getFormatRowProperty(nRowIdx,strPropId)", 1, 2, 1, 0),
    CyMethodRow<&G::method_getFormatColCount>("getFormatColCount", "getFormatColCount()", 1, 0, 1, 0),
    CyMethodRow<&G::method_getFormatRowCount>("getFormatRowCount", "getFormatRowCount()", 1, 0, 1, 0),
    CyMethodRow<&G::method_getFormatColSize>("getFormatColSize", "getFormatColSize(nColIdx)", 1, 0, 1, 0),
    CyMethodRow<&G::method_getFormatRowSize>("getFormatRowSize", "getFormatRowSize(nRowIdx)", 1, 0, 1, 0),
    CyMethodRow<&G::method_setRealColSize>("setRealColSize", "setRealColSize([nPivotIndex,]nColIndex,nSize[,bBandIndex])", 1, 0, 1, 0),
    CyMethodRow<&G::method_setRealRowSize>("setRealRowSize", "setRealRowSize(nRowIndex[,nSubRowIndex],nSize[,bBandIndex])", 1, 0, 1, 0),
    CyMethodRow<&G::method_getRealColSize>("getRealColSize", "getRealColSize([nPivotIndex,]nColIndex[,bBandIndex])", 1, 0, 1, 0),
    CyMethodRow<&G::method_getRealRowSize>("getRealRowSize", "getRealRowSize(nRowIndex[,nSubRowIndex][,bBandIndex])", 1, 0, 1, 0),
    CyMethodRow<&G::method_getRealColFullSize>("getRealColFullSize", "getRealColFullSize([strBand])", 1, 0, 1, 0),
    CyMethodRow<&G::method_getRealRowFullSize>("getRealRowFullSize", "getRealRowFullSize([strBand])", 1, 0, 1, 0),
    CyMethodRow<&G::method_appendContentsRow>("appendContentsRow",
                   "appendContentsRow([strBand[,bBandIndex]])\nappendContentsRow([nRowIndex[,bBandIndex]])", 1, 3, 1,
                   0),
    CyMethodRow<&G::method_appendContentsCol>("appendContentsCol",
                   "appendContentsCol([strBand[,bBandIndex]])\nappendContentsCol([nPivotIndex[,bBandIndex]])", 1, 3, 1,
                   0),
    CyMethodRow<&G::method_insertContentsRow>("insertContentsRow",
                   "insertContentsRow([strBand,]nSubRowIndex[,bBandIndex]))\ninsertContentsRow([nRowIndex,]"
                   "nSubRowIndex[,bBandIndex]))",
                   1, 3, 1, 0),
    CyMethodRow<&G::method_insertContentsCol>("insertContentsCol",
                   "insertContentsCol([strBand,]nColIndex[,bBandIndex]))\ninsertContentsCol([nPivotIndex,]nColIndex[,"
                   "bBandIndex]))",
                   1, 3, 1, 0),
    CyMethodRow<&G::method_deleteContentsRow>("deleteContentsRow",
                   "deleteContentsRow([strBand,]nSubRowIndex[,bBandIndex]))\ndeleteContentsRow([nRowIndex,]"
                   "nSubRowIndex[,bBandIndex]))",
                   1, 3, 1, 0),
    CyMethodRow<&G::method_deleteContentsCol>("deleteContentsCol",
                   "deleteContentsCol([strBand,]nColIndex[,bBandIndex]))\ndeleteContentsCol([nPivotIndex,]nColIndex[,"
                   "bBandIndex]))",
                   1, 3, 1, 0),
    CyMethodRow<&G::method_mergeContentsCell>("mergeContentsCell",
                   "mergeContentsCell(strBand,nStartRow,nStartCol,nEndRow,nEndCol,nFirstCell,bKeepSubCell)", 1, 7, 1,
                   0),
    CyMethodRow<&G::method_splitContentsCell>("splitContentsCell", "splitContentsCell(strBand,nStartRow,nStartCol,nEndRow,nEndCol,bMakeSubCell)",
                   1, 6, 0, 0),
    CyMethodRow<&G::method_setBandProperty>("setBandProperty",
                   "setFormatBandProperty(nRowIdx,strPropID,nValue)\nsetFormatRowProperty(nRowIdx,strPropID,strValue)",
                   0, 3, 1, 0),
    CyMethodRow<&G::method_getBandProperty>("getBandProperty", "getFormatBandProperty(nCollIdx,strPropId)", 1, 2, 1, 0),
    CyMethodRow<&G::method_autoFitRow>("autoFitRow", "autoFitRow([strType])", 0, 0, 0, 0),
    CyMethodRow<&G::method_autoFitCol>("autoFitCol", "autoFitCol([strType])", 0, 0, 1, 0),
    CyMethodRow<&G::method_autoSizeRow>("autoSizeRow", "autoSizeRow(strType, nRowIndex[, nSubRowIndex]))", 0, 2, 1, 0),
    CyMethodRow<&G::method_autoSizeCol>("autoSizeCol", "autoSizeCol(strType[, nPivotIndex], nColIndex[, bBandindex])", 0, 2, 1, 0),
    CyMethodRow<&G::method_getHeadValue>("getHeadValue", "getHeadValue(nCell)", 1, 1, 1, 0),
    CyMethodRow<&G::method_getSummValue>("getSummValue", "getSummValue(nCell)", 1, 1, 1, 0),
    CyMethodRow<&G::method_getBindCellIndex>("getBindCellIndex", "getBindCellIndex(strBand,strColID)", 1, 1, 1, 0),
    CyMethodRow<&G::method_isAboveSelected>("isAboveSelected", "isAboveSelected()", 1, 0, 0, 0),
    CyMethodRow<&G::method_isSelectedCell>("isSelectedCell", "isSelectedCell(nCell[,strBand[,nRowIdx[,nPivotIdx]])", 1, 1, 1, 0),
    CyMethodRow<&G::method_moveToNextCell>("moveToNextCell", "moveToNextCell()", 1, 0, 1, 0),
    CyMethodRow<&G::method_moveToPrevCell>("moveToPrevCell", "moveToPrevCell()", 1, 0, 1, 0),
    CyMethodRow<&G::method_selectAll>("selectAll", "selectAll()", 0, 0, 0, 0),
    CyMethodRow<&G::method_showEditor>("showEditor", "showEditor(bShow)", 1, 1, 1, 0),
    CyMethodRow<&G::method_dropdownCombo>("dropdownCombo", "dropdownCombo()", 1, 0, 1, 0),
    CyMethodRow<&G::method_dropdownCalendar>("dropdownCalendar", "dropdownCalendar()", 1, 0, 1, 0),
    CyMethodRow<&G::method_getCurEditType>("getCurEditType", "getCurEditType()", 1, 0, 1, 0),
    CyMethodRow<&G::method_getEditCaret>("getEditCaret", "getEditCaret()", 1, 0, 1, 0),
    CyMethodRow<&G::method_getEditSelect>("getEditSelect", "getEditSelect()", 2, 0, 1, 0),
    CyMethodRow<&G::method_getEditSelectedText>("getEditSelectedText", "getEditSelectedText()", 1, 0, 1, 0),
    CyMethodRow<&G::method_getEditText>("getEditText", "getEditText()", 1, 0, 1, 0),
    CyMethodRow<&G::method_setEditCaret>("setEditCaret", "setEditCaret(nPos)", 1, 1, 0, 0),
    CyMethodRow<&G::method_setEditSelect>("setEditSelect", "setEditSelect(nStart);setEditSelect(nStart,nEnd)", 1, 1, 0, 0),
    CyMethodRow<&G::method_setEditSelectedText>("setEditSelectedText", "setEditSelectedText(strText)", 1, 1, 0, 0),
    CyMethodRow<&G::method_setEditText>("setEditText", "setEditText(strText)", 1, 1, 0, 0),
    CyMethodRow<&G::method_updateToDataset>("updateToDataset", "updateToDataset()", 1, 0, 1, 0),
    CyMethodRow<&G::method_isDropdownCombo>("isDropdownCombo", "isDropdownCombo()", 1, 0, 1, 0),
    CyMethodRow<&G::method_isDropdownCalendar>("isDropdownCalendar", "isDropdownCalendar()", 1, 0, 1, 0),
    CyMethodRow<&G::method_closeDropdownCombo>("closeDropdownCombo", "closeDropdownCombo()", 0, 0, 0, 0),
    CyMethodRow<&G::method_closeDropdownCalendar>("closeDropdownCalendar", "closeDropdownCalendar()", 0, 0, 0, 0),
    CyMethodRow<&G::method_setTreeStatus>("setTreeStatus", "setTreeStatus(nRowIndex,bTreeStatus)", 1, 2, 1, 0),
    CyMethodRow<&G::method_getTreeStatus>("getTreeStatus", "getTreeStatus(nRowIndex)", 1, 1, 1, 0),
    CyMethodRow<&G::method_getTreeChildCount>("getTreeChildCount", "getTreeChildCount(nRowIndex[,bIsDatasetRow])", 1, 1, 1, 0),
    CyMethodRow<&G::method_getTreeChildRow>("getTreeChildRow", "getTreeChildRow(nRowIndex,nChildIndex[,bIsDatasetRow])", 1, 1, 1, 0),
    CyMethodRow<&G::method_getTreeParentRow>("getTreeParentRow", "getTreeParentRow(nRowIndex[,bIsDatasetRow])", 1, 1, 1, 0),
    CyMethodRow<&G::method_getTreeSiblingRow>("getTreeSiblingRow", "getTreeSiblingRow(nRowIndex[,nOffset[,bIsDatasetRow]])", 1, 1, 1, 0),
    CyMethodRow<&G::method_getTreePath>("getTreePath", "getTreePath(nRowIndex[,bIsDatasetRow])", 1, 1, 1, 0),
    CyMethodRow<&G::method_getTreeRow>("getTreeRow", "getTreeRow(nRowIndex)", 1, 1, 1, 0),
    CyMethodRow<&G::method_getDatasetRow>("getDatasetRow", "getDatasetRow(nRowIndex)", 1, 1, 1, 0),
    CyMethodRow<&G::method_isTreeLeafRow>("isTreeLeafRow", "isTreeLeafRow(nRowIndex[,bIsDatasetRow])", 1, 1, 1, 0),
    CyMethodRow<&G::method_isTreeRootRow>("isTreeRootRow", "isTreeRootRow(nRowIndex[,bIsDatasetRow])", 1, 1, 1, 0),
    CyMethodRow<&G::method_isTreeExpandedRow>("isTreeExpandedRow", "isTreeExpandedRow(nRowIndex[,bIsDatasetRow])", 1, 1, 1, 0),
    CyMethodRow<&G::method_isTreeCollapsedRow>("isTreeCollapsedRow", "isTreeCollapsedRow(nRowIndex[,bIsDatasetRow])", 1, 1, 1, 0),
    CyMethodRow<&G::method_getCsvData>("getCsvData", "getCsvData([bSelOnly])", 1, 0, 0, 0),
    CyMethodRow<&G::method_nothing>("getSelectedRows", "getSelectedRows()", 1, 0, 1),
    CyMethodRow<&G::method_nothing>("selectRow", "selectRow(nRow[,bCheck])", 1, 1, 1),
    CyMethodRow<&G::method_nothing>("clearSelect", "clearSelect()", 1, 0, 1),
    CyMethodRow<&G::method_nothing>("getSelect", "getSelect(nRow)", 1, 1, 1),
    CyMethodRow<&G::method_nothing>("getBindDataset", "getBindDataset()", 0, 1, 1),
    CyMethodRow<&G::method_nothing>("setBindDataset", "setBindDataset(objDataset)", 1, 0, 1),
    CyMethodRow<&G::method_nothing>("getInnerDataset", "getInnerDataset()", 0, 1, 1),
    CyMethodRow<&G::method_nothing>("setInnerDataset", "setInnerDataset(objDataset)", 1, 0, 1),
    CyMethodRow<&G::method_nothing>("getSelectedDatasetRows", "getSelectedDatasetRows()", 0, 1, 1),
    CyMethodRow<&G::method_nothing>("selectArea", "selectArea(nStartRow, nStartCellIdx, nEndRow, nEndCellIdx)", 4, 0,
                                    1),
    CyMethodRow<&G::method_nothing>("selectCell", "selectCell(nRow, nCellIdx [,bSelect])", 3, 0, 1),
};

}  // namespace

using Cy_GridMapBases = CyMapBases<Cy_ContainerNcComponent, Cy_Component>;
// The alias above is needed because the preprocessor does not treat angle brackets as grouping:
// written out here, the comma between the two base classes would split the type into two macro
// arguments. The macro must also stay in this source file and below both tables, since they sit in
// an unnamed namespace and cannot be named from elsewhere. A table that is renamed has to be
// renamed here too.
CY_IMPLEMENT_MEMBER_MAPS(Cy_Grid, Cy_GridMapBases, kGridProperties, kGridMethods)

// --- the accessors only the rows use ------------------------------------------------------------

int32_t Cy_Grid::ReadArray(Cy_ObjectPtrT<Cy_VariantArrayObject>& slot, Cy_Variant& out)
{
    // The array is made on the first read that finds the slot empty, so a grid whose selection
    // arrays no script asks for need not have them made here. The slot is a reference to the
    // grid's own member, for example m_arrSelectStartRow for "selectstartrow", so the new object
    // stays with the grid and the next read finds it. A read can therefore change the grid, which
    // is why the parameter is not const. Nothing is put into the new array here: the "-1" in the
    // property row is text of the row and plays no part in this code.
    if (!slot)
        slot = new Cy_VariantArrayObject;
    // This has to follow the check above, because only then is the pointer sure to come from a
    // filled slot, be it the array just made or one stored earlier. The slot keeps its own
    // reference while the pointer is handed on, so the array does not depend on the script's
    // variant to stay alive. As long as nothing replaces the slot in between, two reads of
    // "selectendrow" pass the same object.
    out.SetObject(slot.Get(), 0);
    // The array travels in the out parameter alone; the return value is 0 on both paths, whether
    // the slot was already filled or had to be filled here, so a caller cannot tell a first read
    // from a later one.
    return 0;
}

// One body serves the five "current" properties. Each row picks its number with CyField, which
// names m_current and then a member of it: m_nCell for "currentcell", m_nRow for "currentrow", and
// likewise for column, sub-row and pivot. The value comes in as a const reference, so unlike
// ReadArray this read cannot alter the grid through it. A further number kept in G::Current could
// be shown to scripts with a new row alone, without another getter.
int32_t Cy_Grid::ReadCurrent(const int32_t& value, Cy_Variant& out)
{
    // The field is reported exactly as it stands, with no range check and no test whether a
    // current cell exists; with m_nRow at 4, "currentrow" gives 4, and a negative number would go
    // out just the same. The "-1" in the rows is not consulted here, so whatever code keeps
    // m_current is responsible for the number a script sees while nothing is current. The
    // assignment replaces what the caller's variant held before.
    out = Cy_Variant(value);
    return 0;
}

// All three parameters are unnamed because none is used: the arguments are not checked, and the
// result variant keeps whatever the caller put in it. A script call such as selectRow(3) thus
// finds its method and completes, but selects nothing. The eleven rows at the end of the method
// table share this one body, so code added here would run for every one of those names; to give a
// single name a behaviour, write a native of its own and point that row at it.
int32_t Cy_Grid::method_nothing(const Cy_Variant*, int, Cy_Variant&) { return 0; }
