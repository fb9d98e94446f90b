// The property table of the format cells.
#include "lumsheet/Format/Cy_CellProps.h"

#include "lumsheet/Keywords/Cy_GridKeywords.h"

#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Style/Cy_ComponentKeywords.h"
#include "lumcore/PlatformLib/Style/Cy_StyleEnumInfo.h"

#include "lumwidgets/TextEdit/Cy_EditKeywords.h"

#include "lumbase/object/Cy_EnumTables.h"

namespace {

// The general keyword tables a cell's keyword values take their names
// from, viewed as style tables (the source tables are complete once their
// libraries are loaded, which is before this one).
const Cy_StyleEnumInfo kView_LocaleCode(g_Enum_LocaleCode);
// The editclipmode row of g_CellProps keeps the address of this view, so the view has to live as
// long as that table; that is why it is an object at file scope and not a temporary built inside
// the row. Being const at namespace scope, it also stays private to this source file, and other
// code reaches it through the table pointer of row kEditclipmode. The row's default,
// "includespace", has to be a keyword of the general table wrapped here.
const Cy_StyleEnumInfo kView_ClipModeType(g_Enum_ClipModeType);
// Serves the edittrimtype row, whose default text is "none". The row stores a keyword and not a
// number, so renumbering the codes in the general table needs no edit here, while renaming the
// keyword "none" there does. A change of the property carries kRenewBind and kRenewExpr, 0x1 + 0x2
// = 0x3, without kRedrawGrid, so the flags ask for both registrations to be renewed but not for
// the grid to be drawn again.
const Cy_StyleEnumInfo kView_TrimType(g_Enum_TrimType);
// Serves the edituseime row, with the default "global". The views all have one type, so the
// compiler accepts any of them in any keyword row: exchanging this one with kView_ImeModeType
// would build, yet "global" would then be looked up among the wrong keywords. When a row is added
// or moved, compare its name, its view and its default text together, since nothing in the types
// ties the three to each other.
const Cy_StyleEnumInfo kView_UseImeType(g_Enum_UseImeType);
// Serves the editimemode row, right after edituseime. Its default "none" is also the default of
// edittrimtype and editscrollbar, but each of those rows names its own table, so the same word may
// stand for a different code in each. A default is therefore meaningful only together with the
// table pointer beside it, and copying a row for a new keyword property means replacing both.
const Cy_StyleEnumInfo kView_ImeModeType(g_Enum_ImeModeType);
// Serves the editlimitbymask row, with the default "decimal". Although the property's name
// mentions the mask, its row has no kReparseMask: that bit is set on the mask row alone, because
// the analysis takes the mask text and the mask character and nothing from this keyword. Its
// changes are 0x3, so setting it renews the binding and expression registrations and leaves the
// analysed mask as it is.
const Cy_StyleEnumInfo kView_LimitByMask(g_Enum_LimitByMask);
// Serves the editlengthunit row, with the default "utf16". Rows of kind kEnum or kEnumMulti carry
// a table pointer; the other kinds, such as the scalar editlimit with its default "-1", have
// nullptr there, so code that walks the table must look at the kind before it follows the pointer.
// A new general keyword table needs its view declared up here, ahead of g_CellProps, which takes
// its address.
const Cy_StyleEnumInfo kView_LengthUnit(g_Enum_LengthUnit);

}  // namespace

// Rows are matched to Cy_CellProp by position alone: editclipmode is row 33 because kEditclipmode
// is 33. A row left out shifts those after it and still compiles, leaving a last entry with a null
// name; one too many does not compile. Insert in the enum and here at the same place, before
// kCellValueCount (58) if the property has a value object. The kind does not show that border, as
// checktruevalue and checkfalsevalue before it are kSource too. Changes add up as bits: mask is
// 0x1 + 0x2 + 0x4 + 0x8 = 0xF, suppress 0x27, autosizerow 0.
const Cy_CellPropInfo g_CellProps[kCellPropCount] = {
    {"celltype", Cy_CellValueKind::kEnum, &g_Enum_GridCellType, "none", kRenewBind | kRenewExpr | kRedrawGrid},
    {"displaytype", Cy_CellValueKind::kEnum, &g_Enum_GridDispType, "normal", kRenewBind | kRenewExpr | kRedrawGrid},
    {"edittype", Cy_CellValueKind::kEnum, &g_Enum_GridEditType, "none", kRenewBind | kRenewExpr},
    {"editfilter", Cy_CellValueKind::kEnum, &g_Enum_GridEditFilter, "none", kRenewBind | kRenewExpr},
    {"text", Cy_CellValueKind::kText, nullptr, "", kRenewBind | kRenewExpr | kRedrawGrid},
    {"expr", Cy_CellValueKind::kExpr, nullptr, "", kRenewBind | kRedrawGrid},
    {"subsumtext", Cy_CellValueKind::kText, nullptr, "", kRenewBind | kRenewExpr | kRedrawGrid},
    {"wordwrap", Cy_CellValueKind::kEnum, &g_Enum_WordWrapType, "none", kRenewBind | kRenewExpr | kRedrawGrid},
    {"mask", Cy_CellValueKind::kText, nullptr, "", kRenewBind | kRenewExpr | kRedrawGrid | kReparseMask},
    {"maskchar", Cy_CellValueKind::kText, nullptr, "_", kRenewBind | kRenewExpr},
    {"displayexpdec", Cy_CellValueKind::kScalar, nullptr, "-1", kRenewBind | kRenewExpr | kRedrawGrid},
    {"locale", Cy_CellValueKind::kEnum, &kView_LocaleCode, "", kRenewBind | kRenewExpr | kRedrawGrid},
    {"treestartlevel", Cy_CellValueKind::kScalar, nullptr, "0", kRenewBind | kRenewExpr | kRedrawGrid},
    {"treelevel", Cy_CellValueKind::kScalar, nullptr, "0", kRenewBind | kRenewExpr | kRedrawGrid | kTreeChange},
    {"treestate", Cy_CellValueKind::kScalar, nullptr, "0", kRenewBind | kRenewExpr | kTreeChange},
    {"treecheck", Cy_CellValueKind::kScalar, nullptr, "0", kRenewBind | kRenewExpr | kRedrawGrid},
    {"treeitemimage", Cy_CellValueKind::kPicture, nullptr, "", kRenewBind | kRenewExpr | kRedrawGrid},
    {"treeexpandimage", Cy_CellValueKind::kPicture, nullptr, "", kRenewBind | kRenewExpr | kRedrawGrid},
    {"treecollapseimage", Cy_CellValueKind::kPicture, nullptr, "", kRenewBind | kRenewExpr | kRedrawGrid},
    {"combodataset", Cy_CellValueKind::kText, nullptr, "", kRenewBind | kRenewExpr | kRedrawGrid},
    {"combocodecol", Cy_CellValueKind::kText, nullptr, "", kRenewBind | kRenewExpr | kRedrawGrid},
    {"combodatacol", Cy_CellValueKind::kText, nullptr, "", kRenewBind | kRenewExpr | kRedrawGrid},
    {"combodisplaynulltype", Cy_CellValueKind::kEnum, &g_Enum_GridComboNullType, "none",
     kRenewBind | kRenewExpr | kRedrawGrid},
    {"combodisplaynulltext", Cy_CellValueKind::kText, nullptr, "", kRenewBind | kRenewExpr | kRedrawGrid},
    {"combodisplayrowcount", Cy_CellValueKind::kScalar, nullptr, "5", kRenewBind | kRenewExpr},
    {"combofilter", Cy_CellValueKind::kText, nullptr, "", kRenewBind | kRenewExpr},
    {"combodisplay", Cy_CellValueKind::kEnum, &g_Enum_GridCtrlDisplay, "edit", kRenewBind | kRenewExpr | kRedrawGrid},
    {"combotype", Cy_CellValueKind::kEnum, &g_Enum_GridComboType, "dropdown", kRenewBind | kRenewExpr | kRedrawGrid},
    {"calendardisplay", Cy_CellValueKind::kEnum, &g_Enum_GridCtrlDisplay, "edit",
     kRenewBind | kRenewExpr | kRedrawGrid},
    {"calendardisplaynulltype", Cy_CellValueKind::kEnum, &g_Enum_GridDateNullType, "default",
     kRenewBind | kRenewExpr | kRedrawGrid},
    {"calendardisplaynulltext", Cy_CellValueKind::kText, nullptr, "", kRenewBind | kRenewExpr | kRedrawGrid},
    {"editlimit", Cy_CellValueKind::kScalar, nullptr, "-1", kRenewBind | kRenewExpr},
    {"editlimitdec", Cy_CellValueKind::kScalar, nullptr, "-1", kRenewBind | kRenewExpr},
    {"editclipmode", Cy_CellValueKind::kEnum, &kView_ClipModeType, "includespace", kRenewBind | kRenewExpr},
    {"edittrimtype", Cy_CellValueKind::kEnum, &kView_TrimType, "none", kRenewBind | kRenewExpr},
    {"edituseime", Cy_CellValueKind::kEnum, &kView_UseImeType, "global", kRenewBind | kRenewExpr},
    {"editimemode", Cy_CellValueKind::kEnum, &kView_ImeModeType, "none", kRenewBind | kRenewExpr},
    {"editscrollbar", Cy_CellValueKind::kEnum, &g_Enum_ScrollType, "none", kRenewBind | kRenewExpr},
    {"editautoselect", Cy_CellValueKind::kBoolean, nullptr, "false", kRenewBind | kRenewExpr},
    {"editautoskip", Cy_CellValueKind::kBoolean, nullptr, "false", kRenewBind | kRenewExpr},
    {"editacceptsenter", Cy_CellValueKind::kBoolean, nullptr, "false", kRenewBind | kRenewExpr},
    {"editacceptstab", Cy_CellValueKind::kBoolean, nullptr, "false", kRenewBind | kRenewExpr},
    {"editdisplay", Cy_CellValueKind::kEnum, &g_Enum_GridCtrlDisplay, "edit", kRenewBind | kRenewExpr},
    {"editlimitbymask", Cy_CellValueKind::kEnum, &kView_LimitByMask, "decimal", kRenewBind | kRenewExpr},
    {"editlengthunit", Cy_CellValueKind::kEnum, &kView_LengthUnit, "utf16", kRenewBind | kRenewExpr},
    {"expandshow", Cy_CellValueKind::kEnum, &g_Enum_GridExpandShow, "hide", kRenewBind | kRenewExpr},
    {"expandsize", Cy_CellValueKind::kScalar, nullptr, "13", kRenewBind | kRenewExpr},
    {"expandchar", Cy_CellValueKind::kText, nullptr, "", kRenewBind | kRenewExpr},
    {"expandimage", Cy_CellValueKind::kPicture, nullptr, "", kRenewBind | kRenewExpr},
    {"suppress", Cy_CellValueKind::kScalar, nullptr, "0", kRenewBind | kRenewExpr | kRedrawGrid | kSuppressChange},
    {"suppressalign", Cy_CellValueKind::kEnum, &g_Enum_GridSuppAlignType, "first", kRenewBind | kRenewExpr},
    {"suppressedit", Cy_CellValueKind::kBoolean, nullptr, "false", kRenewBind | kRenewExpr},
    {"tooltiptype", Cy_CellValueKind::kEnumMulti, &g_Enum_GridTooltipType, "none", kRenewBind | kRenewExpr},
    {"tooltiptext", Cy_CellValueKind::kText, nullptr, "", kRenewBind | kRenewExpr},
    {"autosizerow", Cy_CellValueKind::kEnum, &g_Enum_GridCellAutoSize, "default", 0},
    {"autosizecol", Cy_CellValueKind::kEnum, &g_Enum_GridCellAutoSize, "default", 0},
    {"checktruevalue", Cy_CellValueKind::kSource, nullptr, "", kRenewBind | kRenewExpr},
    {"checkfalsevalue", Cy_CellValueKind::kSource, nullptr, "", kRenewBind | kRenewExpr},
    {"style", Cy_CellValueKind::kSource, nullptr, "", kRedrawGrid},
    {"cssclass", Cy_CellValueKind::kSource, nullptr, "", kRedrawGrid},
    {"align", Cy_CellValueKind::kSource, nullptr, "", kRenewBind | kRenewExpr | kRedrawGrid},
    {"padding", Cy_CellValueKind::kSource, nullptr, "", kRenewBind | kRenewExpr | kRedrawGrid},
    {"line", Cy_CellValueKind::kSource, nullptr, "", kRenewBind | kRenewExpr | kRedrawGrid},
    {"linetype", Cy_CellValueKind::kSource, nullptr, "", kRenewBind | kRenewExpr | kRedrawGrid},
    {"background", Cy_CellValueKind::kSource, nullptr, "", kRenewBind | kRenewExpr | kRedrawGrid},
    {"background2", Cy_CellValueKind::kSource, nullptr, "", kRenewBind | kRenewExpr | kRedrawGrid},
    {"gradation", Cy_CellValueKind::kSource, nullptr, "", kRenewBind | kRenewExpr | kRedrawGrid},
    {"gradation2", Cy_CellValueKind::kSource, nullptr, "", kRenewBind | kRenewExpr | kRedrawGrid},
    {"color", Cy_CellValueKind::kSource, nullptr, "", kRenewBind | kRenewExpr | kRedrawGrid},
    {"color2", Cy_CellValueKind::kSource, nullptr, "", kRenewBind | kRenewExpr | kRedrawGrid},
    {"font", Cy_CellValueKind::kSource, nullptr, "", kRenewBind | kRenewExpr | kRedrawGrid},
    {"cursor", Cy_CellValueKind::kSource, nullptr, "", kRenewBind | kRenewExpr | kRedrawGrid},
    {"selectbackground", Cy_CellValueKind::kSource, nullptr, "", kRenewBind | kRenewExpr | kRedrawGrid},
    {"selectgradation", Cy_CellValueKind::kSource, nullptr, "", kRenewBind | kRenewExpr | kRedrawGrid},
    {"selectcolor", Cy_CellValueKind::kSource, nullptr, "", kRenewBind | kRenewExpr | kRedrawGrid},
    {"selectfont", Cy_CellValueKind::kSource, nullptr, "", kRenewBind | kRenewExpr | kRedrawGrid},
    {"selectline", Cy_CellValueKind::kSource, nullptr, "", kRenewBind | kRenewExpr | kRedrawGrid},
    {"selectlinetype", Cy_CellValueKind::kSource, nullptr, "", kRenewBind | kRenewExpr | kRedrawGrid},
    {"backgroundimage", Cy_CellValueKind::kSource, nullptr, "", kRenewBind | kRenewExpr | kRedrawGrid},
    {"linespace", Cy_CellValueKind::kSource, nullptr, "", kRenewBind | kRenewExpr | kRedrawGrid},
    {"controlalign", Cy_CellValueKind::kSource, nullptr, "", kRenewBind | kRenewExpr | kRedrawGrid},
    {"controlbackground", Cy_CellValueKind::kSource, nullptr, "", kRenewBind | kRenewExpr | kRedrawGrid},
    {"controlbackgroundimagemode", Cy_CellValueKind::kSource, nullptr, "", kRenewBind | kRenewExpr | kRedrawGrid},
    {"controlgradation", Cy_CellValueKind::kSource, nullptr, "", kRenewBind | kRenewExpr | kRedrawGrid},
    {"controlborder", Cy_CellValueKind::kSource, nullptr, "", kRenewBind | kRenewExpr | kRedrawGrid},
    {"controlbordertype", Cy_CellValueKind::kSource, nullptr, "", kRenewBind | kRenewExpr | kRedrawGrid},
    {"controlimage", Cy_CellValueKind::kSource, nullptr, "", kRenewBind | kRenewExpr | kRedrawGrid},
    {"checkboxsize", Cy_CellValueKind::kSource, nullptr, "", kRenewBind | kRenewExpr | kRedrawGrid},
    {"bardirection", Cy_CellValueKind::kSource, nullptr, "", kRenewBind | kRenewExpr | kRedrawGrid},
    {"barcolor", Cy_CellValueKind::kSource, nullptr, "", kRenewBind | kRenewExpr | kRedrawGrid},
    {"bargradation", Cy_CellValueKind::kSource, nullptr, "", kRenewBind | kRenewExpr | kRedrawGrid},
    {"controlbuttonsize", Cy_CellValueKind::kSource, nullptr, "", kRenewBind | kRenewExpr | kRedrawGrid},
    {"controlcolor", Cy_CellValueKind::kSource, nullptr, "", kRenewBind | kRenewExpr | kRedrawGrid},
    {"controlfont", Cy_CellValueKind::kSource, nullptr, "", kRenewBind | kRenewExpr | kRedrawGrid},
    {"accessibility", Cy_CellValueKind::kSource, nullptr, "", kRenewBind | kRenewExpr | kRedrawGrid},
    {"controlaccessibility", Cy_CellValueKind::kSource, nullptr, "", kRenewBind | kRenewExpr | kRedrawGrid},
    {"editcaretcolor", Cy_CellValueKind::kSource, nullptr, "", kRenewBind | kRenewExpr | kRedrawGrid},
    {"treelinesize", Cy_CellValueKind::kSource, nullptr, "", kRedrawGrid},
    {"buttonimagealign", Cy_CellValueKind::kSource, nullptr, "", kRenewBind | kRenewExpr | kRedrawGrid},
};
