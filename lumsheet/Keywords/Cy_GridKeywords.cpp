// The grid's keyword texts and keyword tables (Cy_GridKeywords.h). The
// tables are initialised in this one file, in the order they are declared,
// so each exists before anything of the library can ask for it.
#include "lumsheet/Keywords/Cy_GridKeywords.h"

// Holds the grid's keyword spellings as C strings, and tables that pair each accepted spelling
// with the integer the grid works with. The tables repeat their spellings as literals instead of
// using the constants, so changing a word means changing both places. Many values are built from
// bits, so a new entry must not reuse a bit that already has a meaning in its table. Other code
// compares some of these numbers directly, the selection input code among them, so renumbering an
// entry reaches beyond its table. A const at namespace scope is local to its file unless already
// declared extern, so the header has to come before these definitions.
const char* const __Band = "Band";
const char* const __Cell = "Cell";
const char* const __Column = "Column";
const char* const __Columns = "Columns";
const char* const __Row = "Row";
const char* const __Rows = "Rows";
const char* const __head = "head";
const char* const __body = "body";
const char* const __summ = "summ";
const char* const __summary = "summary";
const char* const __true = "true";
const char* const __false = "false";
const char* const __none = "none";
const char* const __default = "default";
const char* const __normal = "normal";
const char* const __fixed = "fixed";
const char* const __top = "top";
const char* const __left = "left";
const char* const __lefttop = "lefttop";
const char* const __right = "right";
const char* const __bottom = "bottom";
const char* const __rightbottom = "rightbottom";
// The lower case "row" and "cell" are different strings from "Row" and "Cell" above, so the two
// forms can't be swapped where case counts.
const char* const __col = "col";
const char* const __row = "row";
const char* const __cell = "cell";
const char* const __rowcol = "rowcol";
const char* const __both = "both";
const char* const __area = "area";
const char* const __currow = "currow";
const char* const __select = "select";
const char* const __key = "key";
const char* const __itemselect = "itemselect";
const char* const __comboselect = "comboselect";
const char* const __dateselect = "dateselect";
const char* const __limitband = "limitband";
const char* const __overband = "overband";
const char* const __multirow = "multirow";
const char* const __multicol = "multicol";
const char* const __multirowcol = "multirowcol";
const char* const __multicell = "multicell";
const char* const __multiarea = "multiarea";
const char* const __treecell = "treecell";
const char* const __multitreecell = "multitreecell";
const char* const __colex = "colex";
const char* const __rowex = "rowex";
const char* const __bothex = "bothex";
const char* const __allband = "allband";
const char* const __nohead = "nohead";
const char* const __noleft = "noleft";
const char* const __nosumm = "nosumm";
const char* const __noright = "noright";
// The text is the full two-word form with a comma and no space. The band tables below spell their
// combined entry in exactly this way.
const char* const __noheadleft = "nohead,noleft";
const char* const __nomerge = "nomerge";
const char* const __colmerge = "colmerge";
const char* const __rowmerge = "rowmerge";
const char* const __bothmerge = "bothmerge";
const char* const __nocross = "nocross";
const char* const __onlyhorz = "onlyhorz";
const char* const __onlyvert = "onlyvert";
const char* const __exhorz = "exhorz";
const char* const __exvert = "exvert";
const char* const __linerow = "linerow";
const char* const __datarow = "datarow";
const char* const __controlrow = "controlrow";
const char* const __allrow = "allrow";
const char* const __linecol = "linecol";
const char* const __datacol = "datacol";
const char* const __controlcol = "controlcol";
const char* const __allcol = "allcol";
const char* const __lineboth = "lineboth";
const char* const __databoth = "databoth";
const char* const __controlboth = "controlboth";
const char* const __allboth = "allboth";
const char* const __use = "use";
const char* const __no = "no";
const char* const __noclick = "noclick";
const char* const __keepsize = "keepsize";
const char* const __allcompare = "allcompare";
const char* const __allskip = "allskip";
const char* const __sameskip = "sameskip";
const char* const __fullview = "fullview";
const char* const __scrollview = "scrollview";
const char* const __control = "control";
const char* const __allpivot = "allpivot";
// The comma forms are single keywords. Each is one string to be matched whole, with the words in
// this order and no blank after the comma.
const char* const __colallrow = "col,allrow";
const char* const __rowallpivot = "row,allpivot";
const char* const __expanddefchar = "";
const char* const __collapsenil = "collapse,null";
const char* const __expandnil = "expand,null";
const char* const __collapseall = "collapse,all";
const char* const __expandall = "expand,all";
const char* const __nulltext = "nulltext";
const char* const __nullmask = "nullmask";
const char* const __down = "down";
const char* const __up = "up";
const char* const __image = "image";
const char* const __text = "text";
const char* const __treebutton = "treebutton";
const char* const __border = "border";
const char* const __all = "all";
const char* const __col_band = "col,band";
const char* const __col_merge = "col,merge";
const char* const __col_line = "col,line";

// The non-zero values are negated single bits (1, 2, 4, 8), and body is 0. "summ" and "summary"
// both give -2 and differ only in the third field, so the value alone does not tell which word was
// written.
const Cy_StyleEnumInfo g_Enum_GridBandType{{"head", -1, 0}, {"summ", -2, 1}, {"summary", -2, 0},
                                           {"body", 0, 0},  {"left", -4, 0}, {"right", -8, 0}};
// The row and column tables split the one above. They must keep its numbers, so that a band has
// the same value whichever table read it.
const Cy_StyleEnumInfo g_Enum_GridBandTypeRow{{"head", -1, 0}, {"summ", -2, 1}, {"summary", -2, 0}, {"body", 0, 0}};
const Cy_StyleEnumInfo g_Enum_GridBandTypeCol{{"body", 0, 0}, {"left", -4, 0}, {"right", -8, 0}};
const Cy_StyleEnumInfo g_Enum_GridFixType{{"fixed", 1, 0}, {"none", 0, 0}};
// "none" is -99, well away from the band values, because 0 is already taken by body and can't
// stand for no band here.
const Cy_StyleEnumInfo g_Enum_GridCellType{
    {"none", -99, 0}, {"head", -1, 0}, {"body", 0, 0}, {"summ", -2, 1}, {"summary", -2, 0}};
// These numbers are not those of the edit types: a check box is 7 here and 10 there, a tree 13
// here and 8 there. A display type must therefore never be compared with an edit type constant.
const Cy_StyleEnumInfo g_Enum_GridDispType{
    {"normal", 1, 0},  {"text", 2, 0},     {"decoratetext", 15, 0}, {"number", 3, 0}, {"exponent", 4, 0},
    {"date", 5, 0},    {"currency", 6, 0}, {"checkbox", 7, 0},      {"combo", 9, 0},  {"image", 10, 0},
    {"button", 11, 0}, {"bar", 12, 0},     {"tree", 13, 0},         {"none", 0, 0}};
// Cy_GridSelectInput.cpp repeats some of these numbers as its own constants: textarea 2, tree 8,
// checkbox 10, normal 15 and readonly 16. Change both together. "normal" is not a final answer for
// a press: SelectCellMouse replaces 15 with what GetDefEditType returns before it chooses between
// tree and check box handling.
const Cy_StyleEnumInfo g_Enum_GridEditType{
    {"none", 0, 0},      {"normal", 15, 0},     {"text", 1, 0},     {"textarea", 2, 0}, {"date", 3, 0},
    {"mask", 4, 0},      {"masknumber", 13, 0}, {"combo", 6, 0},    {"button", 7, 0},   {"tree", 8, 0},
    {"checkbox", 10, 0}, {"expand", 9, 0},      {"readonly", 16, 0}};
const Cy_StyleEnumInfo g_Enum_GridCtrlDisplay{{"edit", 0, 0}, {"display", 1, 0}};
const Cy_StyleEnumInfo g_Enum_GridComboType{{"dropdown", 0, 0}, {"search", 1, 0}, {"filter", 2, 0}};
const Cy_StyleEnumInfo g_Enum_GridComboNullType{{"none", 0, 0}, {"nulltext", 1, 0}};
// "default" needs a value of its own, -1, because 0 already means an explicit "none".
const Cy_StyleEnumInfo g_Enum_GridDateNullType{
    {"default", -1, 0}, {"none", 0, 0}, {"nulltext", 1, 0}, {"nullmask", 2, 0}};
const Cy_StyleEnumInfo g_Enum_GridExpandShow{{"show", 1, 0}, {"hide", 0, 0}};
const Cy_StyleEnumInfo g_Enum_GridCellAutoSize{
    {"default", 1, 0}, {"limitmin", 2, 0}, {"limitmax", 3, 0}, {"none", 0, 0}};
// Two parts are packed into each value. The low bits give the place (1 first, 2 middle, 4 last),
// and 32 or 64 tells the plain form from the "over" form: "last" is 32 + 4 = 36 and "last,over" is
// 64 + 4 = 68.
const Cy_StyleEnumInfo g_Enum_GridSuppAlignType{{"first", 33, 0},      {"last", 36, 0},      {"middle", 34, 0},
                                                {"first,over", 65, 0}, {"last,over", 68, 0}, {"middle,over", 66, 0}};
// Each choice is one bit, and "none" is 16, not 0, so a test for non-zero does not tell whether
// wrapping is on.
const Cy_StyleEnumInfo g_Enum_GridWordWrapType{
    {"none", 16, 0}, {"word", 32, 0}, {"english", 64, 0}, {"both", 128, 0}, {"char", 256, 0}};
// Every word except "none" has a bit of its own, so values can be combined without one hiding
// another.
const Cy_StyleEnumInfo g_Enum_GridTooltipType{{"top", 1, 0},     {"bottom", 2, 0}, {"left", 4, 0},      {"right", 8, 0},
                                              {"center", 16, 0}, {"mouse", 32, 0}, {"inplace", 128, 0}, {"fit", 64, 0},
                                              {"none", 0, 1},    {"vert", 256, 1}, {"horz", 512, 1}};
// The values are bit sets that overlap. "nocross" is the union of the two "ex" forms: 83 | 51 =
// 115. All three of these contain the bits of both "onlyhorz" (1) and "onlyvert" (2), so testing
// bit 1 alone does not single out "onlyhorz".
const Cy_StyleEnumInfo g_Enum_GridLineType{
    {"nocross", 115, 0}, {"onlyhorz", 1, 0}, {"onlyvert", 2, 0}, {"exhorz", 83, 0}, {"exvert", 51, 0}};
const Cy_StyleEnumInfo g_Enum_GridClickItem{
    {"image", 1, 0}, {"text", 2, 0}, {"control", 4, 0}, {"treebutton", 8, 0}, {"border", 16, 0}};
// The multiple forms add 16 to the single ones: multirow is 16 + 1 = 17 and multiarea is 16 + 8 =
// 24. The key handling treats exactly 1 and 17 as row based, and for those Ctrl or Alt with Left
// or Right scrolls instead of moving, so a new row-like type has to be added to that test as well.
const Cy_StyleEnumInfo g_Enum_GridSelectType{
    {"row", 1, 0}, {"cell", 4, 0}, {"area", 8, 0}, {"multirow", 17, 0}, {"multiarea", 24, 0}};
// The "no" forms are "allband" with one bit taken out: 240 - 16 = 224 without the head, 240 - 32 =
// 208 without the left band. Body is 0 and has no bit, so it can't be found by masking. "default"
// is 160, the bits 128 and 32.
const Cy_StyleEnumInfo g_Enum_GridSelectBandType{
    {"default", 160, 0}, {"body", 0, 0}, {"allband", 240, 0}, {"nohead", 224, 0}, {"noleft", 208, 0}};
const Cy_StyleEnumInfo g_Enum_GridAreaSelectType{{"limitband", 0, 0}, {"overband", 1, 0}};
const Cy_StyleEnumInfo g_Enum_GridSelectChangeType{{"down", 0, 0}, {"up", 1, 0}};
const Cy_StyleEnumInfo g_Enum_GridCellSizingType{{"none", 0, 0}, {"col", 1, 0}, {"row", 2, 0}, {"both", 3, 0}};
// Leaving out both bands removes both bits: 240 - 16 - 32 = 192.
const Cy_StyleEnumInfo g_Enum_GridCellSizeBandType{
    {"body", 0, 0}, {"allband", 240, 0}, {"nohead", 224, 0}, {"noleft", 208, 0}, {"nohead,noleft", 192, 0}};
// The same col, row and both bits as the sizing table above, with 4 added: 5, 6 and 7. Masking
// with 3 gives back the plain direction.
const Cy_StyleEnumInfo g_Enum_GridExSizeType{{"none", 0, 0}, {"col", 5, 0}, {"row", 6, 0}, {"both", 7, 0}};
const Cy_StyleEnumInfo g_Enum_GridAutoFitType{{"none", 0, 0}, {"col", 1, 0}};
const Cy_StyleEnumInfo g_Enum_GridAutoFitBandType{
    {"body", 0, 0}, {"allband", 240, 0}, {"nohead", 224, 0}, {"noleft", 208, 0}, {"nohead,noleft", 448, 0}};
const Cy_StyleEnumInfo g_Enum_GridAutoSizingType{{"none", 0, 0}, {"col", 1, 0}, {"row", 2, 0}, {"both", 3, 0}};
// "head" (16) and "summary" (64) can also be named alone here, using the same bits that make up
// "allband".
const Cy_StyleEnumInfo g_Enum_GridAutoSizeBandType{{"body", 0, 0},           {"head", 16, 0},    {"summary", 64, 0},
                                                   {"allband", 240, 0},      {"nohead", 224, 0}, {"noleft", 208, 0},
                                                   {"nohead,noleft", 192, 0}};
// The low two bits are the directions of the auto sizing type (1 col, 2 row, 3 both), and 4096
// marks any merge form: 4096 + 3 = 4099. "nomerge" is plain 0 without that mark.
const Cy_StyleEnumInfo g_Enum_GridAutoSizeMergeType{
    {"nomerge", 0, 0}, {"colmerge", 4097, 0}, {"rowmerge", 4098, 0}, {"bothmerge", 4099, 0}};
// SelectCellMouse and SelectCellKeyUpdate compare m_nAutoEnter with 1 only, so in those two a
// value of 2 acts like 0. Enter opens the editor whatever the value.
const Cy_StyleEnumInfo g_Enum_GridAutoEnterType{{"none", 0, 0}, {"select", 1, 0}, {"key", 2, 0}};
// "itemselect" is 255, so it includes the bits of "comboselect" and "dateselect", and a bit test
// for either also succeeds for it. An equality test would not.
const Cy_StyleEnumInfo g_Enum_GridAutoUpdateType{
    {"none", 0, 0}, {"comboselect", 1, 0}, {"dateselect", 2, 0}, {"itemselect", 255, 0}};
// "col,band" is the "col" bit plus 2, so code that tests bit 1 accepts both forms.
const Cy_StyleEnumInfo g_Enum_GridMoveCellType{{"none", 0, 0}, {"col", 1, 0}, {"col,band", 3, 0}};
const Cy_StyleEnumInfo g_Enum_GridSummaryType{{"default", 0, 0}, {"top", 1, 0}};
// The row forms share the bit 32. "allrow" is "datarow" and "controlrow" together, 34 | 36 = 38,
// and does not carry the low bit of "linerow" (33).
const Cy_StyleEnumInfo g_Enum_GridFillAreaType{
    {"none", 0, 0}, {"linerow", 33, 0}, {"datarow", 34, 0}, {"controlrow", 36, 0}, {"allrow", 38, 0}};
// The numbering is that of the sizing tables, col 1 and row 2, though the entries are listed the
// other way round.
const Cy_StyleEnumInfo g_Enum_GridEndLineHide{{"none", 0, 0}, {"row", 2, 0}, {"col", 1, 0}, {"both", 3, 0}};
// "default" is 3, a third state and not another name for "all". It does share bit 1 with "all", so
// compare whole values to tell them apart.
const Cy_StyleEnumInfo g_Enum_GridScrollPixel{{"all", 1, 0}, {"none", 0, 0}, {"default", 3, 0}};
const Cy_StyleEnumInfo g_Enum_GridCellClickBound{{"control", 1, 0}, {"cell", 2, 0}};
const Cy_StyleEnumInfo g_Enum_GridMergeView{{"fullview", 1, 0}, {"scrollview", 2, 0}};
const Cy_StyleEnumInfo g_Enum_GridSuppView{{"fullview", 1, 0}, {"scrollview", 2, 0}};
// The values start at 1, so no word here produces 0.
const Cy_StyleEnumInfo g_Enum_GridSuppLevel{{"allcompare", 1, 0}, {"allskip", 2, 0}, {"sameskip", 3, 0}};
// Bit 1 chooses expand over collapse, and bit 2 chooses "all" over "null": "expand,all" is 1 + 2 =
// 3.
const Cy_StyleEnumInfo g_Enum_GridTreeInitStatus{
    {"collapse,null", 0, 0}, {"expand,null", 1, 0}, {"collapse,all", 2, 0}, {"expand,all", 3, 0}};
// "noclick" is -1, which is also true as a condition. Code that needs the clickable form has to
// compare with 1.
const Cy_StyleEnumInfo g_Enum_GridTreeUseButton{{"use", 1, 0}, {"no", 0, 0}, {"noclick", -1, 0}};
const Cy_StyleEnumInfo g_Enum_GridTreeLineDirect{{"top", 1, 0}, {"left", 2, 0}};
// A comma form is an entry with its own value, not the sum of its words: "number" is 4096 and
// "char" is 768, yet "number,char" is 256. A new combination therefore needs its own entry. In the
// values, 1 goes with "upper" and 2 with "lower", and "nosign" adds 64 (12290 + 64 = 12354). Some
// spellings share a value, such as "lower,number,char" and "lower,digit,char", both 258, so the
// value can't always be turned back into the text that was written.
const Cy_StyleEnumInfo g_Enum_GridEditFilter{{"none", 0, 0},
                                             {"lower", 8194, 0},
                                             {"upper", 8193, 0},
                                             {"char", 768, 0},
                                             {"alpha", 8192, 0},
                                             {"digit", 4464, 0},
                                             {"integer", 4112, 0},
                                             {"number", 4096, 0},
                                             {"number,char", 256, 0},
                                             {"lower,number,char", 258, 0},
                                             {"upper,number,char", 257, 0},
                                             {"lower,number", 12290, 0},
                                             {"upper,number", 12289, 0},
                                             {"alpha,number", 12288, 0},
                                             {"lower,number,nosign", 12354, 0},
                                             {"upper,number,nosign", 12353, 0},
                                             {"alpha,number,nosign", 12352, 0},
                                             {"lower,digit", 12546, 0},
                                             {"upper,digit", 12545, 0},
                                             {"alpha,digit", 12544, 0},
                                             {"lower,digit,char", 258, 0},
                                             {"upper,digit,char", 257, 0},
                                             {"lower,char", 770, 0},
                                             {"upper,char", 769, 0}};
// The values from 32512 up are the Windows system cursor ids. Opposite edges and corners share one
// cursor, as "e-resize" and "w-resize" do with 32644, and "pointer" and "hand" are both 32649.
// "arrow" (104) is not the same cursor id as "default" (32512), and "auto" is -1, which is no
// cursor id.
const Cy_StyleEnumInfo g_Enum_GridCursorType{{"auto", -1, 0},         {"default", 32512, 0},   {"arrow", 104, 0},
                                             {"pointer", 32649, 0},   {"crosshair", 32515, 0}, {"hand", 32649, 0},
                                             {"text", 32513, 0},      {"wait", 32514, 0},      {"arrowwait", 32650, 0},
                                             {"help", 32651, 0},      {"copy", 105, 0},        {"move", 32646, 0},
                                             {"no", 106, 0},          {"e-resize", 32644, 0},  {"w-resize", 32644, 0},
                                             {"n-resize", 32645, 0},  {"s-resize", 32645, 0},  {"ne-resize", 32643, 0},
                                             {"nw-resize", 32642, 0}, {"se-resize", 32642, 0}, {"sw-resize", 32643, 0}};
const Cy_StyleEnumInfo g_Enum_GridBorderType{{"default", -1, 0}};
const Cy_StyleEnumInfo g_Enum_GridCtrlLogicalView{{"normal", 0, 0}, {"readonly", 1, 0}};
// As with the button table, the third state is -1 and counts as true in a plain condition, so
// "keepsize" has to be tested for before a non-zero check is taken to mean "use".
const Cy_StyleEnumInfo g_Enum_GridTreeUseFlag{{"use", 1, 0}, {"no", 0, 0}, {"keepsize", -1, 0}};
const Cy_StyleEnumInfo g_Enum_GridBoolean{{"true", 1, 0}, {"false", 0, 0}};
