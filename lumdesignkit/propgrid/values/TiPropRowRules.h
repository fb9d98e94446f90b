// Which property-map rows the grid shows and what row each edit type
// makes: the row filter over a row's fields and the grid's mode, the
// category of a group, and one table from edit type to row class, list
// kind, list filler and "..." button. Free of windows, so every edit type
// can be checked without a grid.
#pragma once

#include <cstdint>

struct _MAP_OBJPROP_INFO;

// The grid's mode as the filter reads it.
struct TiPropRowMode {
    bool hideUnsupported = false;
    bool eventMode = false;
    bool styleMode = false;
    bool filterStyleRows = true;
    bool bindMode = false;
};

// Whether a map row is shown for an object (visual: a Cy_VisualObject,
// which never shows its "style" row):
// 1. not hidden as unsupported (support level 2);
// 2. none of the flags 0x20, 0x80, 0x10000, 0x10000000; event rows (0x1000)
//    only in event mode, where nothing else shows; kind 37 never outside;
// 3. not "style" on a visual object;
// 4. with the style filter on, in style mode only style rows (0x8);
// 5. not a read-only row (0x40) in bind mode.
bool TiPassesRowFilter(const _MAP_OBJPROP_INFO* row, bool visual, const TiPropRowMode& mode);
// The category a map row's group lands in: group 26 goes to "Misc." (8);
// a group outside the 28 categories too.
int TiCategoryOfGroup(int group);
// The edit type of a map row (its kind).
int TiEditTypeOf(const _MAP_OBJPROP_INFO* row);

// The row classes AddChildItem makes.
enum class TiRowClass : uint8_t {
    None,
    Plain,
    Number,
    Double,
    Bool,
    Image,
    Font,
    Color,
    Folder,
    FileBox,
    Enum,
    MultiEnum,
    MultilineString,
    HotKey,
    ContentsParam,
    MultiFontFace,
};

// The grid operations that fill a list row's choices.
enum class TiListFiller : uint8_t {
    None,
    FDLList,
    FormCompList,
    ColumnList,
    EffectList,
    DatasetList,
    InterpolationList,
    TargetCompList,
    UserFormList,
    SQLConnectionList,
    GestureSetList,
    MediaList,
    ThemeList,
    OSDeviceList,
    ImageList,
    EnumItems,
    EnumMultiItems,
    ColorTable,
};

struct TiEditTypeRule {
    TiRowClass rowClass = TiRowClass::None;
    // With a unit table: a value-and-unit row (0, 3) or a units row (41,
    // 42); without one, rowClass (None for 41 and 42).
    bool takesUnitTable = false;
    // The keyword table gives the constraints (21, 33, 35).
    bool takesKeywords = false;
    // A list row with choices from the project: constraint editing off.
    TiListFiller filledBy = TiListFiller::None;
    // The "..." button (the kit's item flag 2).
    bool dialogButton = false;
    // "Collection:%d" from the project item's collection (108, 120).
    bool countsCollection = false;
    // What the row records before its list drops down, and who fills it
    // then.
    int listKind = -1;
    TiListFiller dropFilledBy = TiListFiller::None;
    // The list name of the system, OS and device lists.
    const char16_t* listName = nullptr;
};

// The rule of an edit type; edit types that make no row (and every value
// above 127) answer the empty rule.
const TiEditTypeRule& TiEditTypeRuleOf(int editType);
// Whether the bind mode makes a bind row for the edit type (every type but
// the composite and value-object kinds).
bool TiBindModeHasRow(int editType);
