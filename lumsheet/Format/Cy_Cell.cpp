// A format cell's definitions, their registrations with the grid, its
// element reader and its member table.
#include "lumsheet/Format/Cy_Cell.h"

#include "lumsheet/Class/Cy_GridRows.h"
#include "lumsheet/Format/Cy_GridFormatOwner.h"
#include "lumsheet/Format/Cy_CellBand.h"
#include "lumsheet/Format/Cy_GridFormatXml.h"
#include "lumsheet/Format/Cy_GridXml.h"
#include "lumsheet/Keywords/Cy_GridKeywords.h"

#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Style/Cy_ComponentKeywords.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"
#include "lumcore/PlatformLib/Component/Cy_StateRows.h"

#include "lumwidgets/Display/Cy_ProgressBar.h"
#include "lumwidgets/TextEdit/Cy_EditKeywords.h"

#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/object/Cy_EnumTables.h"
#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/xml/Cy_XmlNode.h"

#include <cstring>
#include <iterator>
#include <utility>

// The class object names the class: its type name is "Cy_Cell".
CY_IMPLEMENT_WIDGET_CLASS(Cy_Cell, Cy_RawCell, 1, 0)

namespace {

// Each row ties a member name to the getter and setter given as template arguments, and a null
// setter, as for subcell and displaytext, leaves the member without one. The kinds differ in their
// path: GetSource and SetSource handle the stored text of a property, GetStyle and SetStyle the
// style attributes, while the place, style and cssclass rows go to setters of this file that check
// or do more. The properties editlimitdec and combofilter have no row, so LoadAt has to set them
// itself.
constexpr _MAP_OBJPROP_INFO kCellRows[] = {
    CyGridPropRow<&Cy_Cell::get_subcell, nullptr>("subcell", 0x40, 1, "", nullptr, "", "Height Property", 3, 1),
    CyGridPropRow<&Cy_Cell::get_row, &Cy_Cell::set_row>("row", 0x40, 0, "", nullptr, "0", "row Property", 3, 1),
    CyGridPropRow<&Cy_Cell::get_col, &Cy_Cell::set_col>("col", 0x40, 0, "", nullptr, "0", "col Property", 3, 1),
    CyGridPropRow<&Cy_Cell::get_rowspan, &Cy_Cell::set_rowspan>("rowspan", 0x40, 0, "", nullptr, "1",
                                                                "rowspan Property", 3, 1),
    CyGridPropRow<&Cy_Cell::get_colspan, &Cy_Cell::set_colspan>("colspan", 0x40, 0, "", nullptr, "1",
                                                                "colspan Property", 3, 1),
    CyGridPropRow<&Cy_Cell::GetSource<kStyle>, &Cy_Cell::SetInlineStyle>("style", 0, 100, "", nullptr, "",
                                                                         "style Property", 19, 1),
    CyGridPropRow<&Cy_Cell::GetSource<kCssclass>, &Cy_Cell::SetClassText>("cssclass", 0, 26, "", nullptr, "",
                                                                        "class Property", 19, 1),
    CyGridPropRow<&Cy_Cell::get_align, &Cy_Cell::set_align>("align", 0xE, 100, "Align", nullptr, "",
                                                                            "align Property", 5, 1),
    CyGridPropRow<&Cy_Cell::get_padding, &Cy_Cell::set_padding>("padding", 0xE, 100, "Padding", nullptr,
                                                                                "", "padding Property", 5, 1),
    CyGridPropRow<&Cy_Cell::GetStyle<kLine>, &Cy_Cell::SetStyle<kLine>>("line", 0xE, 100, "Border", nullptr, "",
                                                                          "line Property", 5, 1),
    CyGridPropRow<&Cy_Cell::GetStyle<kLinetype>, &Cy_Cell::SetStyle<kLinetype>>(
        "linetype", 0xF, 21, "Enum", &g_Enum_GridLineType, "", "linetype Property", 5, 0),
    CyGridPropRow<&Cy_Cell::get_background, &Cy_Cell::set_background>(
        "background", 0xE, 100, "Background", nullptr, "", "background Property", 5, 2),
    CyGridPropRow<&Cy_Cell::GetStyle<kBackground2>, &Cy_Cell::SetStyle<kBackground2>>(
        "background2", 0xE, 100, "Background", nullptr, "", "background2 Property", 5, 2),
    CyGridPropRow<&Cy_Cell::get_gradation, &Cy_Cell::set_gradation>(
        "gradation", 0xE, 100, "Gradations", nullptr, "", "gradation Property", 5, 1),
    CyGridPropRow<&Cy_Cell::GetStyle<kGradation2>, &Cy_Cell::SetStyle<kGradation2>>(
        "gradation2", 0xE, 100, "Gradations", nullptr, "", "gradation2 Property", 5, 1),
    CyGridPropRow<&Cy_Cell::get_color, &Cy_Cell::set_color>("color", 0xE, 9, "Color", nullptr, "",
                                                                            "color Property", 5, 1),
    CyGridPropRow<&Cy_Cell::GetStyle<kColor2>, &Cy_Cell::SetStyle<kColor2>>("color2", 0xE, 9, "Color", nullptr, "",
                                                                              "color2 Property", 5, 1),
    CyGridPropRow<&Cy_Cell::get_font, &Cy_Cell::set_font>("font", 0xE, 8, "Font", nullptr, "",
                                                                          "font Property", 5, 1),
    CyGridPropRow<&Cy_Cell::get_cursor, &Cy_Cell::set_cursor>(
        "cursor", 0xF, 21, "Enum", &g_Enum_GridCursorType, "default", "cursor Property", 5, 1),
    CyGridPropRow<&Cy_Cell::GetStyle<kSelectbackground>, &Cy_Cell::SetStyle<kSelectbackground>>(
        "selectbackground", 0xE, 100, "Background", nullptr, "", "selectbackground Property", 5, 2),
    CyGridPropRow<&Cy_Cell::GetStyle<kSelectgradation>, &Cy_Cell::SetStyle<kSelectgradation>>(
        "selectgradation", 0xE, 100, "Gradations", nullptr, "", "selectgradation Property", 5, 1),
    CyGridPropRow<&Cy_Cell::GetStyle<kSelectcolor>, &Cy_Cell::SetStyle<kSelectcolor>>(
        "selectcolor", 0xE, 9, "Color", nullptr, "", "selectcolor Property", 5, 1),
    CyGridPropRow<&Cy_Cell::GetStyle<kSelectfont>, &Cy_Cell::SetStyle<kSelectfont>>(
        "selectfont", 0xE, 8, "Font", nullptr, "", "selectfont Property", 5, 1),
    CyGridPropRow<&Cy_Cell::GetStyle<kSelectline>, &Cy_Cell::SetStyle<kSelectline>>(
        "selectline", 0xE, 100, "Border", nullptr, "", "selectline Property", 5, 1),
    CyGridPropRow<&Cy_Cell::GetStyle<kSelectlinetype>, &Cy_Cell::SetStyle<kSelectlinetype>>(
        "selectlinetype", 0xF, 21, "Enum", &g_Enum_GridLineType, "", "selectlinetype Property", 5, 0),
    CyGridPropRow<&Cy_Cell::GetStyle<kBackgroundimage>, &Cy_Cell::SetStyle<kBackgroundimage>>(
        "backgroundimage", 0xE, 7, "Picture", nullptr, "", "backgroundimage Property", 5, 1),
    CyGridPropRow<&Cy_Cell::GetStyle<kLinespace>, &Cy_Cell::SetStyle<kLinespace>>(
        "linespace", 0xE, 0, "Scalar", &g_Unit_Size, "0", "linespace Property", 5, 1),
    CyGridPropRow<&Cy_Cell::GetStyle<kControlalign>, &Cy_Cell::SetStyle<kControlalign>>(
        "controlalign", 0xE, 100, "Align", nullptr, "", "controlalign Property", 5, 1),
    CyGridPropRow<&Cy_Cell::GetStyle<kControlbackground>, &Cy_Cell::SetStyle<kControlbackground>>(
        "controlbackground", 0xE, 100, "Background", nullptr, "", "controlbackground Property", 5, 1),
    CyGridPropRow<&Cy_Cell::GetStyle<kControlbackgroundimagemode>, &Cy_Cell::SetStyle<kControlbackgroundimagemode>>(
        "controlbackgroundimagemode", 0xE, 21, "Enum", &g_Enum_BackgroundImageMode, "",
        "controlbackgroundimagemode Property", 5, 0),
    CyGridPropRow<&Cy_Cell::GetStyle<kControlgradation>, &Cy_Cell::SetStyle<kControlgradation>>(
        "controlgradation", 0xE, 100, "Gradations", nullptr, "", "controlgradation Property", 5, 1),
    CyGridPropRow<&Cy_Cell::GetStyle<kControlborder>, &Cy_Cell::SetStyle<kControlborder>>(
        "controlborder", 0xE, 100, "Border", nullptr, "1px solid black", "controlborder Property", 5, 1),
    CyGridPropRow<&Cy_Cell::GetStyle<kControlbordertype>, &Cy_Cell::SetStyle<kControlbordertype>>(
        "controlbordertype", 0xE, 100, "BorderType", nullptr, "normal", "controlbordertype Property", 5, 1),
    CyGridPropRow<&Cy_Cell::GetStyle<kControlimage>, &Cy_Cell::SetStyle<kControlimage>>(
        "controlimage", 0xE, 7, "Picture", nullptr, "", "controlimage Property", 5, 0),
    CyGridPropRow<&Cy_Cell::GetStyle<kCheckboxsize>, &Cy_Cell::SetStyle<kCheckboxsize>>(
        "checkboxsize", 0xE, 0, "Scalar", &g_Unit_Size, "13", "checkboxsize Property", 5, 0),
    CyGridPropRow<&Cy_Cell::GetStyle<kBardirection>, &Cy_Cell::SetStyle<kBardirection>>(
        "bardirection", 0xE, 21, "Enum", &g_Enum_ProgressBarDirection, "", "bardirection Property", 5, 0),
    CyGridPropRow<&Cy_Cell::GetStyle<kBarcolor>, &Cy_Cell::SetStyle<kBarcolor>>("barcolor", 0xE, 9, "Color", nullptr,
                                                                                  "", "barcolor Property", 5, 0),
    CyGridPropRow<&Cy_Cell::GetStyle<kBargradation>, &Cy_Cell::SetStyle<kBargradation>>(
        "bargradation", 0xE, 100, "Gradations", nullptr, "", "bargradation Property", 5, 0),
    CyGridPropRow<&Cy_Cell::GetStyle<kControlbuttonsize>, &Cy_Cell::SetStyle<kControlbuttonsize>>(
        "controlbuttonsize", 0xE, 0, "Scalar", &g_Unit_Size, "-1", "controlbuttonsize Property", 5, 1),
    CyGridPropRow<&Cy_Cell::GetStyle<kControlcolor>, &Cy_Cell::SetStyle<kControlcolor>>(
        "controlcolor", 0xE, 9, "Color", nullptr, "", "controlcolor Property", 5, 1),
    CyGridPropRow<&Cy_Cell::GetStyle<kControlfont>, &Cy_Cell::SetStyle<kControlfont>>(
        "controlfont", 0xE, 8, "Font", nullptr, "", "controlfont Property", 5, 1),
    CyGridPropRow<&Cy_Cell::GetStyle<kControlalign>, &Cy_Cell::SetStyle<kControlalign>>(
        "controlalign", 0xE, 100, "Align", nullptr, "", "controlalign Property", 5, 0),
    CyGridPropRow<&Cy_Cell::GetSource<kCelltype>, &Cy_Cell::SetSource<kCelltype>>(
        "celltype", 0x5, 21, "", &g_Enum_GridCellType, "none", "celltype Property", 2, 1),
    CyGridPropRow<&Cy_Cell::GetSource<kDisplaytype>, &Cy_Cell::SetSource<kDisplaytype>>(
        "displaytype", 0x5, 21, "", &g_Enum_GridDispType, "normal", "disptype Property", 1, 2),
    CyGridPropRow<&Cy_Cell::GetSource<kEdittype>, &Cy_Cell::SetSource<kEdittype>>(
        "edittype", 0x5, 21, "", &g_Enum_GridEditType, "none", "edittype Property", 1, 2),
    CyGridPropRow<&Cy_Cell::GetSource<kText>, &Cy_Cell::SetSource<kText>>("text", 0x6, 28, "", nullptr, "",
                                                                          "text Property", 4, 1),
    CyGridPropRow<&Cy_Cell::GetSource<kExpr>, &Cy_Cell::SetSource<kExpr>>("expr", 0x2, 1, "", nullptr, "",
                                                                          "expr Property", 4, 1),
    CyGridPropRow<&Cy_Cell::GetSource<kSubsumtext>, &Cy_Cell::SetSource<kSubsumtext>>(
        "subsumtext", 0x6, 28, "", nullptr, "", "subsumtext Property", 4, 0),
    CyGridPropRow<&Cy_Cell::GetSource<kMask>, &Cy_Cell::SetSource<kMask>>("mask", 0x6, 1, "", nullptr, "",
                                                                          "mask Property", 2, 1),
    CyGridPropRow<&Cy_Cell::GetSource<kMaskchar>, &Cy_Cell::SetSource<kMaskchar>>("maskchar", 0, 1, "", nullptr, "_",
                                                                                  "maskchar Property", 2, 1),
    CyGridPropRow<&Cy_Cell::GetSource<kDisplayexpdec>, &Cy_Cell::SetSource<kDisplayexpdec>>(
        "displayexpdec", 0x6, 0, "", nullptr, "-1", "displayexpdec Property", 2, 0),
    CyGridPropRow<&Cy_Cell::GetSource<kWordwrap>, &Cy_Cell::SetSource<kWordwrap>>(
        "wordwrap", 0x6, 21, "", &g_Enum_WordWrapType, "none", "Wordwrap Property", 2, 1),
    CyGridPropRow<&Cy_Cell::GetSource<kLocale>, &Cy_Cell::SetSource<kLocale>>("locale", 0x6, 21, "", &g_Enum_LocaleCode,
                                                                              "", "locale Property", 2, 0),
    CyGridPropRow<&Cy_Cell::GetSource<kTreestartlevel>, &Cy_Cell::SetSource<kTreestartlevel>>(
        "treestartlevel", 0x6, 0, "", nullptr, "0", "treestartlevel Property", 9, 1),
    CyGridPropRow<&Cy_Cell::GetSource<kTreelevel>, &Cy_Cell::SetSource<kTreelevel>>("treelevel", 0x6, 0, "", nullptr,
                                                                                    "", "treelevel Property", 9, 1),
    CyGridPropRow<&Cy_Cell::GetSource<kTreestate>, &Cy_Cell::SetSource<kTreestate>>("treestate", 0x6, 0, "", nullptr,
                                                                                    "", "treestate Property", 9, 1),
    CyGridPropRow<&Cy_Cell::GetSource<kTreecheck>, &Cy_Cell::SetSource<kTreecheck>>("treecheck", 0x6, 0, "", nullptr,
                                                                                    "", "treecheck Property", 9, 1),
    CyGridPropRow<&Cy_Cell::GetSource<kTreeitemimage>, &Cy_Cell::SetSource<kTreeitemimage>>(
        "treeitemimage", 0x6, 7, "", nullptr, "", "treeitemimage Property", 9, 1),
    CyGridPropRow<&Cy_Cell::GetSource<kTreeexpandimage>, &Cy_Cell::SetSource<kTreeexpandimage>>(
        "treeexpandimage", 0x6, 7, "", nullptr, "", "treeexpandimage Property", 9, 1),
    CyGridPropRow<&Cy_Cell::GetSource<kTreecollapseimage>, &Cy_Cell::SetSource<kTreecollapseimage>>(
        "treecollapseimage", 0x6, 7, "", nullptr, "", "treecollapseimage Property", 9, 1),
    CyGridPropRow<&Cy_Cell::GetSource<kCombodataset>, &Cy_Cell::SetSource<kCombodataset>>(
        "combodataset", 0x6, 107, "", nullptr, "", "combodataset Property", 10, 1),
    CyGridPropRow<&Cy_Cell::GetSource<kCombocodecol>, &Cy_Cell::SetSource<kCombocodecol>>(
        "combocodecol", 0x6, 38, "", nullptr, "", "combocodecol Property", 10, 1),
    CyGridPropRow<&Cy_Cell::GetSource<kCombodatacol>, &Cy_Cell::SetSource<kCombodatacol>>(
        "combodatacol", 0x6, 38, "", nullptr, "", "combodatacol Property", 10, 1),
    CyGridPropRow<&Cy_Cell::GetSource<kCombodisplaynulltype>, &Cy_Cell::SetSource<kCombodisplaynulltype>>(
        "combodisplaynulltype", 0x6, 21, "", &g_Enum_GridComboNullType, "none", "combodisplaynulltype Property", 10, 0),
    CyGridPropRow<&Cy_Cell::GetSource<kCombodisplaynulltext>, &Cy_Cell::SetSource<kCombodisplaynulltext>>(
        "combodisplaynulltext", 0x6, 1, "", nullptr, "", "combodisplaynulltext Property", 10, 1),
    CyGridPropRow<&Cy_Cell::GetSource<kCombodisplayrowcount>, &Cy_Cell::SetSource<kCombodisplayrowcount>>(
        "combodisplayrowcount", 0x6, 0, "", nullptr, "-1", "combodisplayrowcount Property", 10, 1),
    CyGridPropRow<&Cy_Cell::GetSource<kCombodisplay>, &Cy_Cell::SetSource<kCombodisplay>>(
        "combodisplay", 0x7, 21, "", &g_Enum_GridCtrlDisplay, "edit", "combodisplay Property", 10, 1),
    CyGridPropRow<&Cy_Cell::GetSource<kCombotype>, &Cy_Cell::SetSource<kCombotype>>(
        "combotype", 0x6, 21, "", &g_Enum_GridComboType, "dropdown", "combotype Property", 10, 0),
    CyGridPropRow<&Cy_Cell::GetSource<kCalendardisplay>, &Cy_Cell::SetSource<kCalendardisplay>>(
        "calendardisplay", 0x7, 21, "", &g_Enum_GridCtrlDisplay, "edit", "calendardisplay Property", 17, 1),
    CyGridPropRow<&Cy_Cell::GetSource<kCalendardisplaynulltype>, &Cy_Cell::SetSource<kCalendardisplaynulltype>>(
        "calendardisplaynulltype", 0x6, 21, "", &g_Enum_GridDateNullType, "default", "calendardisplaynulltype Property",
        17, 1),
    CyGridPropRow<&Cy_Cell::GetSource<kCalendardisplaynulltext>, &Cy_Cell::SetSource<kCalendardisplaynulltext>>(
        "calendardisplaynulltext", 0x6, 1, "", nullptr, "", "calendardisplaynulltext Property", 17, 1),
    CyGridPropRow<&Cy_Cell::GetSource<kExpandshow>, &Cy_Cell::SetSource<kExpandshow>>(
        "expandshow", 0x7, 21, "", &g_Enum_GridExpandShow, "hide", "expandshow Property", 18, 1),
    CyGridPropRow<&Cy_Cell::GetSource<kExpandsize>, &Cy_Cell::SetSource<kExpandsize>>(
        "expandsize", 0x6, 0, "Scalar", &g_Unit_Size, "13", "expandsize Property", 18, 1),
    CyGridPropRow<&Cy_Cell::GetSource<kExpandchar>, &Cy_Cell::SetSource<kExpandchar>>(
        "expandchar", 0x6, 1, "Text", nullptr, "", "expandchar Property", 18, 1),
    CyGridPropRow<&Cy_Cell::GetSource<kExpandimage>, &Cy_Cell::SetSource<kExpandimage>>(
        "expandimage", 0x6, 7, "Picture", nullptr, "", "expandimage Property", 18, 1),
    CyGridPropRow<&Cy_Cell::GetSource<kEditlimit>, &Cy_Cell::SetSource<kEditlimit>>("editlimit", 0x6, 0, "", nullptr,
                                                                                    "-1", "editlimit Property", 16, 1),
    CyGridPropRow<&Cy_Cell::GetSource<kEditclipmode>, &Cy_Cell::SetSource<kEditclipmode>>(
        "editclipmode", 0x7, 21, "", &g_Enum_ClipModeType, "includespace", "editclipmode Property", 16, 0),
    CyGridPropRow<&Cy_Cell::GetSource<kEdittrimtype>, &Cy_Cell::SetSource<kEdittrimtype>>(
        "edittrimtype", 0x7, 21, "", &g_Enum_TrimType, "none", "edittrimtype Property", 16, 0),
    CyGridPropRow<&Cy_Cell::GetSource<kEditscrollbar>, &Cy_Cell::SetSource<kEditscrollbar>>(
        "editscrollbar", 0x7, 21, "", &g_Enum_ScrollType, "none", "editscrollbar Property", 16, 1),
    CyGridPropRow<&Cy_Cell::GetSource<kEdituseime>, &Cy_Cell::SetSource<kEdituseime>>(
        "edituseime", 0x7, 21, "", &g_Enum_UseImeType, "global", "edituseime Property", 16, 0),
    CyGridPropRow<&Cy_Cell::GetSource<kEditimemode>, &Cy_Cell::SetSource<kEditimemode>>(
        "editimemode", 0x7, 21, "", &g_Enum_ImeModeType, "none", "editimemode Property", 16, 0),
    CyGridPropRow<&Cy_Cell::GetSource<kEditfilter>, &Cy_Cell::SetSource<kEditfilter>>(
        "editfilter", 0x7, 21, "", &g_Enum_GridEditFilter, "none", "editfilter Property", 16, 1),
    CyGridPropRow<&Cy_Cell::GetSource<kEditautoselect>, &Cy_Cell::SetSource<kEditautoselect>>(
        "editautoselect", 0x6, 2, "", nullptr, "false", "editautoselect Property", 16, 1),
    CyGridPropRow<&Cy_Cell::GetSource<kEditautoskip>, &Cy_Cell::SetSource<kEditautoskip>>(
        "editautoskip", 0x6, 2, "", nullptr, "false", "editautoskip Property", 16, 0),
    CyGridPropRow<&Cy_Cell::GetSource<kEditdisplay>, &Cy_Cell::SetSource<kEditdisplay>>(
        "editdisplay", 0x7, 21, "", &g_Enum_GridCtrlDisplay, "edit", "editdisplay Property", 16, 1),
    CyGridPropRow<&Cy_Cell::GetSource<kEditacceptsenter>, &Cy_Cell::SetSource<kEditacceptsenter>>(
        "editacceptsenter", 0x6, 2, "", nullptr, "false", "editacceptsenter Property", 16, 0),
    CyGridPropRow<&Cy_Cell::GetSource<kEditacceptstab>, &Cy_Cell::SetSource<kEditacceptstab>>(
        "editacceptstab", 0x6, 2, "", nullptr, "false", "editacceptstab Property", 16, 0),
    CyGridPropRow<&Cy_Cell::GetSource<kEditlimitbymask>, &Cy_Cell::SetSource<kEditlimitbymask>>(
        "editlimitbymask", 0x7, 21, "", &g_Enum_LimitByMask, "decimal", "editlimitbymask Property", 16, 1),
    CyGridPropRow<&Cy_Cell::GetSource<kEditlengthunit>, &Cy_Cell::SetSource<kEditlengthunit>>(
        "editlengthunit", 0x7, 21, "", &g_Enum_LengthUnit, "utf16", "editlengthunit Property", 16, 1),
    CyGridPropRow<&Cy_Cell::GetSource<kSuppress>, &Cy_Cell::SetSource<kSuppress>>("suppress", 0x2, 0, "", nullptr, "0",
                                                                                  "Suppress Property", 2, 1),
    CyGridPropRow<&Cy_Cell::GetSource<kSuppressalign>, &Cy_Cell::SetSource<kSuppressalign>>(
        "suppressalign", 0x1, 21, "", &g_Enum_GridSuppAlignType, "first", "SuppressAlign Property", 2, 1),
    CyGridPropRow<&Cy_Cell::GetSource<kSuppressedit>, &Cy_Cell::SetSource<kSuppressedit>>(
        "suppressedit", 0, 2, "", nullptr, "false", "SuppressEdit Property", 2, 0),
    CyGridPropRow<&Cy_Cell::GetSource<kTooltiptype>, &Cy_Cell::SetSource<kTooltiptype>>(
        "tooltiptype", 0x1, 35, "", &g_Enum_GridTooltipType, "none", "TooltipType Property", 1, 0),
    CyGridPropRow<&Cy_Cell::GetSource<kTooltiptext>, &Cy_Cell::SetSource<kTooltiptext>>(
        "tooltiptext", 0x6, 28, "", nullptr, "", "TooltipText Property", 1, 1),
    CyGridPropRow<&Cy_Cell::GetSource<kAutosizerow>, &Cy_Cell::SetSource<kAutosizerow>>(
        "autosizerow", 0x1, 21, "", &g_Enum_GridCellAutoSize, "default", "AutoSizeRow Property", 2, 1),
    CyGridPropRow<&Cy_Cell::GetSource<kAutosizecol>, &Cy_Cell::SetSource<kAutosizecol>>(
        "autosizecol", 0x1, 21, "", &g_Enum_GridCellAutoSize, "default", "AutoSizeCol Property", 2, 1),
    CyGridPropRow<&Cy_Cell::GetSource<kChecktruevalue>, &Cy_Cell::SetSource<kChecktruevalue>>(
        "checktruevalue", 0x20, 5, "", nullptr, "", "CheckTrueValue Property", 2, 0),
    CyGridPropRow<&Cy_Cell::GetSource<kCheckfalsevalue>, &Cy_Cell::SetSource<kCheckfalsevalue>>(
        "checkfalsevalue", 0x20, 5, "", nullptr, "", "CheckFalseValue Property", 2, 0),
    CyGridPropRow<&Cy_Cell::get_accessibility, &Cy_Cell::set_accessibility>(
        "accessibility", 0xE, 100, "Accessibility", nullptr, "", "Accessibility Property", 5, 1),
    CyGridPropRow<&Cy_Cell::GetStyle<kControlaccessibility>, &Cy_Cell::SetStyle<kControlaccessibility>>(
        "controlaccessibility", 0xE, 100, "Accessibility", nullptr, "", "ControlAccessibility Property", 5, 1),
    CyGridPropRow<&Cy_Cell::GetStyle<kEditcaretcolor>, &Cy_Cell::SetStyle<kEditcaretcolor>>(
        "editcaretcolor", 0xE, 9, "Color", nullptr, "#00000080", "Edit Caret Color Property", 5, 0),
    CyGridPropRow<&Cy_Cell::get_treelinesize, &Cy_Cell::set_treelinesize>(
        "treelinesize", 0x8, 0, "Scalar", &g_Unit_Size, "0", "Treelinesize Property", 5, 0),
    CyGridPropRow<&Cy_Cell::get_displaytext, nullptr>("displaytext", 0x40, 28, "", nullptr, "", "DisplayText Property",
                                                      2, 1, -1),
};

// The properties each reset renews, in the order it renews them. The
// three type properties are renewed as bindings too: a format is read
// before its cells are created, so the reset is the only registration a
// "bind:" type from the document gets.
constexpr int kBindResetOrder[] = {
    kText,
    kExpr,
    kMask,
    kSubsumtext,
    kDisplayexpdec,
    kWordwrap,
    kDisplaytype,
    kEdittype,
    kCelltype,
    kLocale,
    kTreestartlevel,
    kTreelevel,
    kTreestate,
    kTreecheck,
    kTreeitemimage,
    kTreeexpandimage,
    kTreecollapseimage,
    kCombodataset,
    kCombocodecol,
    kCombodatacol,
    kCombodisplaynulltype,
    kCombodisplaynulltext,
    kCombodisplayrowcount,
    kCombofilter,
    kCombodisplay,
    kCombotype,
    kCalendardisplay,
    kCalendardisplaynulltype,
    kCalendardisplaynulltext,
    kExpandshow,
    kExpandsize,
    kExpandimage,
    kExpandchar,
    kEditlimit,
    kEditlimitdec,
    kEditclipmode,
    kEdittrimtype,
    kEdituseime,
    kEditimemode,
    kEditscrollbar,
    kEditautoselect,
    kEditautoskip,
    kEditdisplay,
    kEditfilter,
    kEditacceptsenter,
    kEditlimitbymask,
    kEditlengthunit,
    kSuppress,
    kTooltiptext,
    kAlign,
    kPadding,
    kFont,
    kLine,
    kLinetype,
    kColor,
    kColor2,
    kBackground,
    kBackground2,
    kGradation,
    kGradation2,
    kCursor,
    kSelectfont,
    kSelectcolor,
    kSelectbackground,
    kSelectgradation,
    kControlbackground,
    kControlbackgroundimagemode,
    kControlgradation,
    kControlborder,
    kControlbordertype,
    kControlimage,
    kCheckboxsize,
    kButtonimagealign,
    kBardirection,
    kBarcolor,
    kBargradation,
    kControlbuttonsize,
    kAccessibility,
    kControlaccessibility,
    kBackgroundimage,
    kSelectline,
    kSelectlinetype,
    kEditcaretcolor,
    kLinespace,
    kControlcolor,
    kControlfont,
    kControlalign,
};
// The list ResetExprPropInfo walks for a full reset. It is kBindResetOrder without kExpr and
// kCombofilter, the rest in the same order. The two lists are kept by hand, so a new property that
// can hold both a binding and an expression must be entered in both, or the full reset passes it
// by.
constexpr int kExprResetOrder[] = {
    kText,
    kMask,
    kSubsumtext,
    kDisplayexpdec,
    kWordwrap,
    kDisplaytype,
    kEdittype,
    kCelltype,
    kLocale,
    kTreestartlevel,
    kTreelevel,
    kTreestate,
    kTreecheck,
    kTreeitemimage,
    kTreeexpandimage,
    kTreecollapseimage,
    kCombodataset,
    kCombocodecol,
    kCombodatacol,
    kCombodisplaynulltype,
    kCombodisplaynulltext,
    kCombodisplayrowcount,
    kCombodisplay,
    kCombotype,
    kCalendardisplay,
    kCalendardisplaynulltype,
    kCalendardisplaynulltext,
    kExpandshow,
    kExpandsize,
    kExpandimage,
    kExpandchar,
    kEditlimit,
    kEditlimitdec,
    kEditclipmode,
    kEdittrimtype,
    kEdituseime,
    kEditimemode,
    kEditscrollbar,
    kEditautoselect,
    kEditautoskip,
    kEditdisplay,
    kEditfilter,
    kEditacceptsenter,
    kEditlimitbymask,
    kEditlengthunit,
    kSuppress,
    kTooltiptext,
    kAlign,
    kPadding,
    kFont,
    kLine,
    kLinetype,
    kColor,
    kColor2,
    kBackground,
    kBackground2,
    kGradation,
    kGradation2,
    kCursor,
    kSelectfont,
    kSelectcolor,
    kSelectbackground,
    kSelectgradation,
    kControlbackground,
    kControlbackgroundimagemode,
    kControlgradation,
    kControlborder,
    kControlbordertype,
    kControlimage,
    kCheckboxsize,
    kButtonimagealign,
    kBardirection,
    kBarcolor,
    kBargradation,
    kControlbuttonsize,
    kAccessibility,
    kControlaccessibility,
    kBackgroundimage,
    kSelectline,
    kSelectlinetype,
    kEditcaretcolor,
    kLinespace,
    kControlcolor,
    kControlfont,
    kControlalign,
};
// The attributes a cell writes after its position, in the order it writes
// them.
constexpr int kSaveOrder[] = {
    kCelltype, kDisplaytype, kEdittype, kEditfilter, kStyle, kCssclass, kText, kExpr, kSubsumtext, kWordwrap, kMask, kMaskchar, kDisplayexpdec, kLocale, kEditlimit, kEditlimitdec, kEditclipmode, kEdittrimtype, kEdituseime, kEditimemode, kEditscrollbar, kEditautoselect, kEditautoskip, kEditdisplay, kEditacceptsenter, kEditlimitbymask, kEditlengthunit, kEditacceptstab, kExpandshow, kExpandsize, kExpandimage, kExpandchar, kSuppress, kSuppressalign, kSuppressedit, kTreestartlevel, kTreelevel, kTreecheck, kTreestate, kTreeexpandimage, kTreecollapseimage, kTreeitemimage, kCombodataset, kCombocodecol, kCombodatacol, kCombodisplayrowcount, kCombodisplaynulltext, kCombodisplaynulltype, kCombofilter, kCombodisplay, kCombotype, kCalendardisplay, kCalendardisplaynulltext, kCalendardisplaynulltype, kTooltiptype, kTooltiptext, kAutosizerow, kAutosizecol, kChecktruevalue, kCheckfalsevalue,
};

// Each property's place among the written attributes, -1 for those never
// written. After kSaveOrder come the style attributes that were set by name,
// in member order, so that a format read with align="right middle" writes
// it back: the reader takes them, and dropping them on the way out lost
// them on every save. treelinesize keeps no text (SaveTo writes its
// value), and buttonimagealign has no member a reader would give it to.
struct SaveRanks {
    // Indexed by property number. The signed byte leaves room for -1 and for ranks up to 127:
    // kSaveOrder uses 0 to 59, and the style attributes follow from 60.
    int8_t rank[kCellPropCount];
};
// Turns the ordered list into a lookup by property, so that SavedProps can compare two properties
// without searching kSaveOrder. For example kCelltype gets 0, kText 6 and kCheckfalsevalue 59; a
// property in neither loop stays at -1 and is skipped when a cell is written.
constexpr SaveRanks MakeSaveRanks()
{
    // The braces matter: a constexpr function may not read members that were left without a value,
    // and before C++20 it may not even declare such an object.
    SaveRanks ranks{};
    // Zero will not do as the mark for "not written", because it is the rank of the first entry,
    // kCelltype. So the zeros from the initialization are replaced before any rank is given.
    for (int8_t& rank : ranks.rank)
        rank = -1;
    // One counter runs through both loops, which puts every style attribute after every entry of
    // kSaveOrder and keeps the ranks distinct. SavedProps relies on distinct ranks for a fixed
    // order.
    int next = 0;
    for (const int prop : kSaveOrder)
        ranks.rank[prop] = static_cast<int8_t>(next++);
    // The loop stops before kTreelinesize, so that property keeps -1 and SavedProps leaves it to
    // the separate step at the end of SaveTo. A style property that should be written by this path
    // must therefore be numbered between kFirstStyleProp and kTreelinesize.
    for (int prop = kFirstStyleProp; prop < kTreelinesize; ++prop)
        ranks.rank[prop] = static_cast<int8_t>(next++);
    // An entry added to kSaveOrder moves the ranks of the style attributes up by one; nothing
    // stores ranks, so only their order counts.
    return ranks;
}
// Worked out at compile time, so saving a cell needs no setup and the table does not depend on the
// order in which static objects are initialized.
constexpr SaveRanks kSaveRanks = MakeSaveRanks();

// SavedProps and SaveTo shift by the property number less kFirstStyleProp. With 64 attributes the
// largest shift is 63; a 65th would shift a 64-bit value by 64, which C++ leaves undefined.
static_assert(kCellStyleCount <= 64, "a bit for each style attribute");

// The properties with a text to write, in the order they are written, into
// props; their count. The made holders are few, the properties many. The
// style attributes of fromStyleText (a bit each from kFirstStyleProp) are
// written by the style text.
int SavedProps(const Cy_CellHolders& holders, uint64_t fromStyleText, int (&props)[kCellPropCount])
{
    // Counts the filled entries of props and is also the place where the next one is tried first.
    // Each made property is added at most once, so an array of kCellPropCount entries is large
    // enough.
    int count = 0;
    // Walks the made holders instead of all properties, in whatever order the holder store lists
    // them; the insertion below brings them into writing order.
    for (int i = 0; i < holders.MadeCount(); ++i) {
        const int prop = holders.MadeProp(i);
        // The rank is tested first, so a property that is never written costs no lookup of its
        // text. Find needs no null check here because the number came from the list of made
        // holders. An empty text means there is nothing to write, and the attribute is left out.
        const int rank = kSaveRanks.rank[prop];
        if (rank < 0 || holders.Find(prop)->GetSetValue().IsEmpty())
            continue;
        // Only style attributes have a bit, so the comparison must come before the shift: a
        // smaller property number would give a negative shift count. A set bit means the value
        // came from the style text, and writing it by name too would store it twice.
        if (prop >= kFirstStyleProp && (fromStyleText >> (prop - kFirstStyleProp) & 1))
            continue;
        // Insertion sort by rank, which suits the few entries a cell has. With kText (rank 6),
        // kCelltype (0) and kEdittype (2) arriving in that order, props goes from text, to
        // celltype and text, to celltype, edittype and text.
        int at = count++;
        for (; at > 0 && kSaveRanks.rank[props[at - 1]] > rank; --at)
            props[at] = props[at - 1];
        // Here the place is free: it is either the end of the list or the entry whose old content
        // was just moved up by one.
        props[at] = prop;
    }
    // Only this many entries of props are set; the rest keep whatever the caller's array held and
    // must not be read.
    return count;
}

// The first three rows are shared definitions and the blinked row is written out here. The list
// ends with an empty row, so new rows go before it.
_MAP_OBJPSEUDO_INFO g_cellPseudoRows[] = {
    cy_pseudo_rows::kFocusVerb,
    cy_pseudo_rows::kMouseOver,
    cy_pseudo_rows::kDisableVerb,
    {{CY_MAP_PSEUDO, "blinked"}, 0, 0x4, 1, "blinked"},
    {},
};

}  // namespace

// Stands outside the unnamed namespace because it defines members of Cy_Cell, while the rows it
// takes stay private to this file.
CY_IMPLEMENT_PSEUDO_MAP(Cy_Cell, g_cellPseudoRows)

CY_IMPLEMENT_MEMBER_MAPS(Cy_Cell, Cy_VisualObject, kCellRows, {})

Cy_Cell::Cy_Cell(Cy_Component* owner) : m_owner(owner) {}

// Looks the grid up through the owner component on first use and keeps the answer in m_gridOwner.
// Callers must be ready for null.
Cy_GridFormatOwner* Cy_Cell::GridOwner() const
{
    // Only a found grid is kept. A null result is looked up again at the next call, so a cell
    // asked too early still finds its grid later. Once found, the pointer is not checked against
    // m_owner again.
    if (!m_gridOwner)
        m_gridOwner = Cy_GridFormatOwner::Of(m_owner);
    return m_gridOwner;
}

// Drops the resolved mark of the style when the pseudo state really differs from the one seen
// last. A notification that repeats the same state leaves the resolved style in place.
int32_t Cy_Cell::onchange_pseudo(void*)
{
    // Clears just the kStyleResolved bit and keeps the other state bits. The cast is needed
    // because the complement and the AND are computed as int, wider than the 16-bit state.
    if (GetCurPseudo() != m_pseudoSeen)
        SetStyleState(static_cast<uint16_t>(m_styleState & ~kStyleResolved));
    // Stored after the comparison; set any earlier, it would equal the current state and no change
    // would ever be noticed.
    m_pseudoSeen = GetCurPseudo();
    return 0;
}

// Connects the holder of a property with the value object ValueOf gives for it, with this cell as
// the object it belongs to.
void Cy_Cell::OnValueMade(int prop)
{
    // Properties numbered kCellValueCount or higher have no value object to connect, so they and
    // negative numbers are passed over without an error.
    if (prop >= 0 && prop < kCellValueCount)
        m_props[prop].InitRefObject(this, ValueOf(prop));
}

// Nothing is released by hand here: the members clean up after themselves, and the holders are
// told to let go earlier, in OnDestroy.
Cy_Cell::~Cy_Cell() = default;

// Gives a holder the caller may change, which is why it goes through Use, where the const overload
// takes the const subscript. A number outside 0 to kCellPropCount - 1 gives null, so callers with
// an unchecked number must test the result.
Cy_BindExprProperty* Cy_Cell::GetHolder(int prop)
{
    return prop >= 0 && prop < kCellPropCount ? &m_props.Use(prop) : nullptr;
}

// The reading counterpart: the same range check, and the holder comes back as const.
const Cy_BindExprProperty* Cy_Cell::GetHolder(int prop) const
{
    return prop >= 0 && prop < kCellPropCount ? &m_props[prop] : nullptr;
}

// The common follow-up to a changed property. The flags in g_CellProps say which steps apply, and
// several may be set at once. The order counts: the binding and the expression are renewed first,
// then the mask is parsed from them, and only then is the grid told, so it never looks at a
// half-updated cell.
void Cy_Cell::OnPropChanged(int prop)
{
    // The number is used as an index without a check, so callers must pass a valid property.
    const uint8_t changes = g_CellProps[prop].changes;
    if (changes & kRenewBind)
        m_props[prop].InitBindValue(m_owner);
    // Tested on its own and not as an alternative to the binding: a property may carry both flags
    // and then has both renewed.
    if (changes & kRenewExpr)
        m_props[prop].InitExprValue(m_owner);
    // Has to follow the two renewals, since the mask may itself come from a binding or an
    // expression.
    if (changes & kReparseMask)
        ParseMaskInfo();
    // Any property may reach the look a paint keeps for the cell (its
    // display type, its text binding's column, its styles).
    Cy_GridFormatOwner* grid = GridOwner();
    // Null while the cell belongs to no grid. The property is still renewed then, and just the
    // notices to the grid are left out.
    if (grid)
        grid->OnCellLookChanged(*this);
    // What the cell shows, its type or its suppression: the runs the grid
    // counted over its texts may no longer hold. Style values leave them,
    // and so does the grid's display cell, written for every text it lays
    // out.
    if (grid && prop < kFirstStyleProp)
        grid->OnCellTextChanged(*this);
    // The tree cell's level or status binding changed: the grid's tree
    // statuses rest on it and are made again. Suppression changes come
    // down to a redraw until the grid keeps suppression state of its own.
    if (grid && (changes & kTreeChange))
        grid->OnCellTreeBindingChanged(*this);
    // Asks the owner component itself, so this works without a grid too. A property with none of
    // these three flags causes no redraw from here.
    if (m_owner && (changes & (kRedrawGrid | kTreeChange | kSuppressChange)))
        m_owner->Redraw(4);
}

namespace {

// Tells whether a cell and the given place share at least one row and one column. The ends are
// exclusive, so places that merely touch do not count: a cell at row 0 with rowspan 2 ends at 2,
// which meets a place at row 1 (1 < 2) but not one at row 2 (2 < 2 is false).
bool Covers(const Cy_RawCell& cell, int32_t row, int32_t col, int32_t rowSpan, int32_t colSpan)
{
    // In 64 bits: spans read from a document may reach the integer's end.
    const auto end = [](int32_t start, int32_t span) { return int64_t{start} + span; };
    // Two ranges meet when each starts before the other ends, and this must hold for rows and for
    // columns. A start of 2147483647 with a span of 1 gives 2147483648 here, where 32 bits would
    // overflow.
    return cell.GetRow() < end(row, rowSpan) && row < end(cell.GetRow(), cell.GetRowSpan()) &&
           cell.GetCol() < end(col, colSpan) && col < end(cell.GetCol(), cell.GetColSpan());
}

}  // namespace

// Checks a planned place against the cells beside this one. The siblings come from the parent,
// which is either a band or, for a sub-cell, the cell that holds it. Places are only comparable
// within one parent, so no other level is looked at.
bool Cy_Cell::OverlapsSibling(int32_t row, int32_t col, int32_t rowSpan, int32_t colSpan) const
{
    Cy_Object* parent = GetParentObject();
    // At most one of the two pointers is set. With neither, as for a cell without a parent, the
    // count is 0 and the answer is false, so the cell may take any place.
    const auto* band = dynamic_cast<const Cy_CellBand*>(parent);
    const auto* owner = band ? nullptr : dynamic_cast<const Cy_RawCell*>(parent);
    const int count = band ? band->Count() : owner ? owner->SubCount() : 0;
    for (int i = 0; i < count; ++i) {
        const Cy_Cell* other = band ? band->Get(i) : owner->SubGet(i);
        // The cell itself is skipped, or a small move would be refused for meeting its own old
        // place. Empty entries in the list are passed over.
        if (other && other != this && Covers(*other, row, col, rowSpan, colSpan))
            return true;
    }
    return false;
}

// Every place a document or a script gives a cell comes through here and
// is held to the format's limits, so that nothing band editing or the
// layout computes from places can pass the integer's end. Only a created
// cell is checked for overlaps: a reader sets the four values one after
// the other, and the states between them are nobody's business. Band
// editing moves cells through SetPlace and keeps the band whole itself.
int32_t Cy_Cell::MoveUnlessOverlapping(int32_t row, int32_t col, int32_t rowSpan, int32_t colSpan)
{
    // PlaceFits takes each start with its span (row, rowspan, col, colspan), while this method
    // takes both starts first. All four are int32_t, so a mix-up would compile without a word. The
    // check runs for cells being read as well.
    if (!Cy_GridFormatXml::PlaceFits(row, rowSpan, col, colSpan))
        return CY_GRID_E_FORMAT_TOO_LARGE;
    // Refused before anything is stored, so the cell keeps its old place and the caller sees the
    // code. While LoadAt reads a cell its status is Creating, and this test is passed over.
    if (HasStatus(Created) && OverlapsSibling(row, col, rowSpan, colSpan))
        return CY_NOT_FOUND;
    SetPlace(row, col, rowSpan, colSpan);
    return 0;
}

int32_t Cy_Cell::get_row(Cy_Variant& out) const
{
    out = Cy_Variant(m_row);
    return 0;
}
int32_t Cy_Cell::set_row(const Cy_Variant& value)
{
    // Only the row changes; the other three values go along as they are, so the whole resulting
    // place is checked. On a created cell each setter call counts by itself: going from row 0, col
    // 0 to row 1, col 1 by setting the row first needs row 1, col 0 to be free too.
    return MoveUnlessOverlapping(value.ToInt32(), m_col, m_rowSpan, m_colSpan);
}
int32_t Cy_Cell::get_col(Cy_Variant& out) const
{
    out = Cy_Variant(m_col);
    return 0;
}
int32_t Cy_Cell::set_col(const Cy_Variant& value)
{
    return MoveUnlessOverlapping(m_row, value.ToInt32(), m_rowSpan, m_colSpan);
}
int32_t Cy_Cell::get_rowspan(Cy_Variant& out) const
{
    out = Cy_Variant(m_rowSpan);
    return 0;
}
int32_t Cy_Cell::set_rowspan(const Cy_Variant& value)
{
    // A larger span can reach a sibling just as a move can, so the spans take the same checked
    // path as row and col.
    return MoveUnlessOverlapping(m_row, m_col, value.ToInt32(), m_colSpan);
}
int32_t Cy_Cell::get_colspan(Cy_Variant& out) const
{
    out = Cy_Variant(m_colSpan);
    return 0;
}
int32_t Cy_Cell::set_colspan(const Cy_Variant& value)
{
    return MoveUnlessOverlapping(m_row, m_col, m_rowSpan, value.ToInt32());
}

// The shown text is the grid's business; scripts read nothing here.
int32_t Cy_Cell::get_displaytext(Cy_Variant&) const
{
    // Reports success and leaves the caller's variant as it came.
    return 0;
}

// Renews the bindings of the cell and of all its sub-cells. With 0 it goes through the full list;
// any other value renews only the resolved sources, with false standing for bindings where
// ResetExprPropInfo passes true.
int Cy_Cell::ResetBindPropInfo(int which)
{
    if (which == 0) {
        // Find gives null for a property whose holder was never made, so a reset does not create
        // holders and a cell with few properties stays small.
        for (int prop : kBindResetOrder)
            if (Cy_BindExprProperty* holder = m_props.Find(prop))
                holder->InitBindValue(m_owner);
    } else {
        RenewResolvedSources(false);
    }
    // The same choice is passed down, so a cell and its nested cells are renewed alike. The
    // parent's own properties are done before those of its sub-cells.
    for (int i = 0; i < SubCount(); ++i)
        if (Cy_Cell* sub = SubGet(i))
            sub->ResetBindPropInfo(which);
    return 1;
}

// The expression side of ResetBindPropInfo, with the same two modes and the same descent into
// sub-cells, but over its own list and through InitExprValue.
int Cy_Cell::ResetExprPropInfo(int which)
{
    if (which == 0) {
        for (int prop : kExprResetOrder)
            if (Cy_BindExprProperty* holder = m_props.Find(prop))
                holder->InitExprValue(m_owner);
    } else {
        // True selects the expressions among the resolved sources.
        RenewResolvedSources(true);
    }
    for (int i = 0; i < SubCount(); ++i)
        if (Cy_Cell* sub = SubGet(i))
            sub->ResetExprPropInfo(which);
    return 1;
}

// A plain mask changes through its setter, where OnPropChanged can parse it again, so without
// force only a bound or computed mask is parsed here. Returns 0 when there was nothing to do.
int Cy_Cell::RefreshMaskInfo(int force)
{
    // The const view is taken on purpose: asking about the mask only reads, and the non-const
    // subscript is the one used for holders that are to be changed.
    if (force || std::as_const(m_props)[kMask].isSetBindExpr())
        return ParseMaskInfo();
    return 0;
}

// An empty text resets the cell to its defaults; any other text is parsed and its node handed to
// the node version of Load. The return value is 0 in both cases, so it does not tell whether the
// text could be read.
int32_t Cy_Cell::Load(const Cy_XString& text)
{
    if (text.IsEmpty()) {
        SetDefault();
        return 0;
    }
    CyGridLoadText(text, [this](Cy_XmlNode& node) { return Load(node); });
    return 0;
}

// Reads one cell element and, by calling itself, its nested cells. Attributes come first, then the
// mask, then the children, and the cell is declared created last. The result is -1 if some nested
// cell could not be read in full; what was read up to then is kept.
int32_t Cy_Cell::LoadAt(Cy_XmlNode& node, int depth)
{
    // Clears the old flags, Created among them, so that a cell read a second time is treated as
    // one being made. Otherwise each place attribute would be checked against the siblings while
    // the other three still hold old values.
    SetStatusFlags(0);
    SetStatusFlags(Creating);
    // The first letter is a cheap filter for the four place names. Others such as color or
    // celltype pass it as well, match none of the comparisons and go on to the text path below. A
    // value that is not a plain number of 0 or more takes that path too.
    CyGridForEachAttr(node, [this](const char* name, const char* value) {
        // The place is a number: a plain one reaches its setter as the
        // number its text would give, without the text.
        if (name[0] == 'r' || name[0] == 'c')
            if (const int32_t plain = CyGridPlainNumber(value); plain >= 0) {
                // Built once for the four comparisons. The setter's result is dropped, so a place
                // outside the format's limits is ignored and the value before it stays, while the
                // remaining attributes are still read.
                const Cy_Variant number{plain};
                if (std::strcmp(name, "row") == 0)
                    return (void)set_row(number);
                if (std::strcmp(name, "col") == 0)
                    return (void)set_col(number);
                if (std::strcmp(name, "rowspan") == 0)
                    return (void)set_rowspan(number);
                if (std::strcmp(name, "colspan") == 0)
                    return (void)set_colspan(number);
            }
        // The writer stores these two although scripts have no member for
        // them; reading them here keeps them over a round trip.
        const Cy_Variant text{Cy_XString(value)};
        // These two names have no row in kCellRows, so they must be caught before CyGridSetAttr
        // gets the rest.
        if (std::strcmp(name, "editlimitdec") == 0)
            SetSource<kEditlimitdec>(text);
        else if (std::strcmp(name, "combofilter") == 0)
            SetSource<kCombofilter>(text);
        else
            CyGridSetAttr(*this, name, text);
    });
    // Done once after all attributes, because they arrive in the document's order and the mask
    // should be parsed with every one of them set.
    ParseMaskInfo();
    int32_t result = 0;
    for (_xmlNode* child = node.GetFirstChild(); child; child = Cy_XmlNode(child).GetNext()) {
        Cy_XmlNode childNode(child);
        // Bounds the recursion, so a deeply nested document cannot exhaust the stack. The
        // outermost cell has depth 0; if kMaxDepth were 2, it could hold sub-cells at depth 1, but
        // those could hold none. SaveTo uses the same limit.
        if (depth + 1 >= kMaxDepth) {
            result = -1;  // nested past any real format: the rest is dropped
            break;
        }
        // The new sub-cell is already part of this cell when it is read, so it stays in the list
        // even if its own reading reports a failure.
        Cy_Cell* sub = SubAppend(nullptr);
        if (!sub) {
            result = -1;
            break;
        }
        // A failure further down is remembered but does not stop the loop: the following siblings
        // are still read.
        if (sub->LoadAt(childNode, depth + 1) != 0)
            result = -1;
    }
    // Comes after the children, so OnCreated finds the cell with its attributes and sub-cells in
    // place. Each sub-cell has been through its own OnCreated by then.
    AddStatusFlags(Loaded);
    OnCreated();
    return result;
}

// Stores the style text as the property's source and then applies it to the single attributes. The
// text is kept because SaveTo writes it back as one attribute instead of the values that came out
// of it.
int32_t Cy_Cell::SetInlineStyle(const Cy_Variant& value)
{
    // Null empties the holder directly instead of storing a null as a source. The apply step below
    // runs in either case, so clearing the text also reaches the attributes it had set.
    if (value.IsNull())
        m_props[kStyle].SetNull();
    else
        (void)SetSource<kStyle>(value);
    // True just while set_style runs, which lets the code behind it tell values from the style
    // text from those set by name. SaveTo depends on that difference through m_styleFromInline.
    m_applyingInline = true;
    (void)set_style(Cy_Variant(m_props[kStyle].GetSetValue()));
    // Must be switched off again before returning, or attributes set by name later would pass for
    // parts of the style text and be missing from the saved cell.
    m_applyingInline = false;
    return 0;
}

// The text stays the property's source, which the writer writes back; the
// names it holds are the classes style-sheet rules match the cell by.
int32_t Cy_Cell::SetClassText(const Cy_Variant& value)
{
    (void)SetSource<kCssclass>(value);
    // Passes on the text as it is now stored, not the argument, so the class names and the source
    // agree. The result is that of set_cssclass.
    return set_cssclass(Cy_Variant(m_props[kCssclass].GetSetValue()));
}

// Releases the holders while the cell is still whole, then lets the base class finish. The other
// way round they would let go of a cell that is already taken down.
void Cy_Cell::OnDestroy()
{
    m_props.ForEachMade([](Cy_BindExprProperty& holder) { holder.Destroy(); });
    Cy_RawCell::OnDestroy();
}

// Replaces the content of out, where AppendSaved adds to it. Both start at depth 0, and tag names
// the element for the cell and for its nested cells alike.
int32_t Cy_Cell::Save(Cy_XString& out, const Cy_XString& tag, int subLevel) const
{
    out = "";
    SaveTo(out, tag, subLevel, 0);
    return 0;
}

// For a caller that collects several cells in one string: nothing is cleared, so what it has
// written so far stays.
void Cy_Cell::AppendSaved(Cy_XString& out, const Cy_XString& tag, int subLevel) const
{
    SaveTo(out, tag, subLevel, 0);
}

// Writes the cell as one element: the place, the properties with a text in the order of their
// ranks, treelinesize, then the nested cells. What has its default is left out, and the reader is
// expected to supply it again.
void Cy_Cell::SaveTo(Cy_XString& out, const Cy_XString& tag, int subLevel, int depth) const
{
    // A cell with nothing but defaults adds no text at all, not even an empty element.
    if (ChkDefault())
        return;
    out += subLevel ? "      <" : "    <";
    out += tag;
    // The third number is the default of each value: 0 for a start, 1 for a span. A cell at row 1,
    // col 0 with rowspan 1 and colspan 2 thus gets only row and colspan.
    const struct {
        const char* name;
        int32_t value;
        int32_t from;  // written only above this
    } position[] = {{"row", m_row, 0}, {"col", m_col, 0}, {"rowspan", m_rowSpan, 1}, {"colspan", m_colSpan, 1}};
    for (const auto& p : position)
        if (p.value > p.from)
            CyGridWriteNumberAttr(out, p.name, p.value);
    // Sized for the case that every property has a text, so SavedProps cannot run past its end.
    int saved[kCellPropCount];
    const int savedCount = SavedProps(m_props, m_styleFromInline, saved);
    for (int i = 0; i < savedCount; ++i) {
        const int prop = saved[i];
        // Find cannot give null here, because SavedProps lists only made holders. The text is the
        // source as it was set, so a binding or an expression is written back as such and not as
        // its current result.
        const Cy_XString& text = m_props.Find(prop)->GetSetValue();
        // A class name is a name, not a text: only what would break the
        // attribute is escaped.
        if (prop == kCssclass)
            CyGridWriteStyleAttr(out, "cssclass", text);
        else
            CyGridWriteEncodedAttr(out, g_CellProps[prop].name, text);
    }
    // treelinesize keeps its value only, and is written from it, last.
    const Cy_BindExprProperty* lineSize = m_props.Find(kTreelinesize);
    // Find may give null, as the holder exists only if the property was used. The bit test is the
    // one SavedProps makes for the other style attributes, repeated because its rank of -1 keeps
    // this property out of that list.
    if (lineSize && lineSize->IsNotNull() && !(m_styleFromInline >> (kTreelinesize - kFirstStyleProp) & 1)) {
        Cy_XString text;
        // Turns the value object back into text; if that comes out empty, no attribute is written.
        lineSize->GetObject()->ConvToString(text);
        if (!text.IsEmpty())
            CyGridWriteEncodedAttr(out, "treelinesize", text);
    }
    // Without sub-cells the element is closed at once. The depth test matches the one in LoadAt,
    // so nothing is written that the reader would drop, and the recursion stays bounded here too.
    if (!SubCount() || depth + 1 >= kMaxDepth) {
        out += "/>\n";
        return;
    }
    out += ">\n";
    // Sub-cells are written at level 1, which only affects their indentation, while depth keeps
    // counting for the limit. A sub-cell with nothing but defaults leaves no trace, so the count
    // of elements can be lower than SubCount.
    for (int i = 0; i < SubCount(); ++i)
        if (const Cy_Cell* sub = SubGet(i))
            sub->SaveTo(out, tag, 1, depth + 1);
    out += "    </";
    out += tag;
    out += ">\n";
}
