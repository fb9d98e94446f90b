// The properties of a format cell: their indices, shared by the two layers
// of a cell (the value objects of Cy_RawCell, the source holders of
// Cy_Cell), and how each is held and what a change of it sets off. The
// properties with a value object come first; the style properties after
// them keep their source text only.
#pragma once

#include <cstdint>

class Cy_StyleEnumInfo;

enum Cy_CellProp : int {
    kCelltype,
    kDisplaytype,
    kEdittype,
    kEditfilter,
    kText,
    kExpr,
    kSubsumtext,
    kWordwrap,
    kMask,
    kMaskchar,
    kDisplayexpdec,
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
    kEditlimit,
    kEditlimitdec,
    kEditclipmode,
    kEdittrimtype,
    kEdituseime,
    kEditimemode,
    kEditscrollbar,
    kEditautoselect,
    kEditautoskip,
    kEditacceptsenter,
    kEditacceptstab,
    kEditdisplay,
    kEditlimitbymask,
    kEditlengthunit,
    kExpandshow,
    kExpandsize,
    kExpandchar,
    kExpandimage,
    kSuppress,
    kSuppressalign,
    kSuppressedit,
    kTooltiptype,
    kTooltiptext,
    kAutosizerow,
    kAutosizecol,
    kChecktruevalue,
    kCheckfalsevalue,
    kCellValueCount,  // the properties above have value objects in Cy_RawCell
    kStyle = kCellValueCount,
    kCssclass,
    kAlign,
    kPadding,
    kLine,
    kLinetype,
    kBackground,
    kBackground2,
    kGradation,
    kGradation2,
    kColor,
    kColor2,
    kFont,
    kCursor,
    kSelectbackground,
    kSelectgradation,
    kSelectcolor,
    kSelectfont,
    kSelectline,
    kSelectlinetype,
    kBackgroundimage,
    kLinespace,
    kControlalign,
    kControlbackground,
    kControlbackgroundimagemode,
    kControlgradation,
    kControlborder,
    kControlbordertype,
    kControlimage,
    kCheckboxsize,
    kBardirection,
    kBarcolor,
    kBargradation,
    kControlbuttonsize,
    kControlcolor,
    kControlfont,
    kAccessibility,
    kControlaccessibility,
    kEditcaretcolor,
    kTreelinesize,
    kButtonimagealign,  // has no member row
    kCellPropCount
};

// The style attributes run from align to the end of the table.
constexpr int kFirstStyleProp = kAlign;
constexpr int kCellStyleCount = kCellPropCount - kFirstStyleProp;

// The class of a property's value object.
enum class Cy_CellValueKind : uint8_t { kSource, kEnum, kEnumMulti, kText, kExpr, kScalar, kBoolean, kPicture };

// What a setter does after storing the text, once the cell is created.
enum Cy_CellChange : uint8_t {
    kRenewBind = 0x1,       // renew the binding registration
    kRenewExpr = 0x2,       // renew the expression registration
    kRedrawGrid = 0x4,      // redraw the owner grid (4)
    kReparseMask = 0x8,     // analyse the mask again
    kTreeChange = 0x10,     // the grid's tree information changes
    kSuppressChange = 0x20,  // the grid's suppression changes
};

struct Cy_CellPropInfo {
    const char* name;
    Cy_CellValueKind kind;
    const Cy_StyleEnumInfo* table;  // keyword values only
    const char* defaultText;       // what SetDefault loads
    uint8_t changes;               // Cy_CellChange bits
};

// Indexed by Cy_CellProp.
extern const Cy_CellPropInfo g_CellProps[kCellPropCount];
