// The export library's keyword texts and tables, in the order their
// header gives.
#include "lumexport/Vocabulary/Cy_ExportKeywords.h"

#include "lumsheet/Keywords/Cy_GridKeywords.h"

// Defines each keyword text once and builds the tables from those same pointers, pairing a text
// with the number the export flow works with. The header must stay included: its extern
// declarations give these const objects external linkage, which they would otherwise lack. The
// numbers have to agree with Cy_ExportValues, as 61440 does with kHeadDefault (0xF000).
const char* const __noheadsumm = "nohead,nosumm";
// Its table value 17 is 0x11: PrepareGridWork finds bit 0x1 set and leaves the head out, but bit
// 0x2 clear, so this value alone does not drop the summary.
const char* const __noheadpivot = "nohead,singlepivot";
const char* const __suppress = "suppress";
const char* const __nosuppress = "nosuppress";
const char* const __merge = "merge";
const char* const __allrecord = "allrecord";
const char* const __selectrecord = "selectrecord";
const char* const __allstyle = "allstyle";
const char* const __selectstyle = "selectstyle";
const char* const __onlyvalue = "onlyvalue";
const char* const __existopen = "existopen";
const char* const __overwirte = "overwrite";
const char* const __noopen = "noopen";
const char* const __nosave = "nosave";
const char* const __save = "save";
const char* const __savepassword = "savepassword";
const char* const __active = "active";
const char* const __noactive = "noactive";
const char* const __sync = "sync";
const char* const __async = "async";
const char* const __item = "item";
const char* const __itemrecord = "itemrecord";
const char* const __totalrecord = "totalrecord";
const char* const __statusbar = "statusbar";
const char* const __exportprogress = "exportprogress";
const char* const __url = "url";
const char* const __imageem = "imageem";

// The tables name the texts above and the grid library's own, so a
// keyword compared by address elsewhere is the same text here.
const Cy_StyleEnumInfo g_Enum_ExportHeadType{{__default, 61440, 1}, {__allband, 0, 0},    {__nohead, 1, 0},
                                             {__nosumm, 2, 0},      {__noheadsumm, 3, 0}, {__noheadpivot, 17, 0}};
// PrepareGridWork replaces the chosen value with 2 (nosuppress) when selected rows or a selected
// area are exported.
const Cy_StyleEnumInfo g_Enum_ExportMergeType{{__suppress, 1, 0}, {__nosuppress, 2, 0}, {__merge, 16, 0}};
const Cy_StyleEnumInfo g_Enum_ExportImageType{{__none, 0, 0}, {__url, 1, 0}, {__image, 2, 0}, {__imageem, 3, 0}};
// Only selectrecord (2) makes PrepareGridWork look at the grid's selection; allrecord takes rows 0
// to the last.
const Cy_StyleEnumInfo g_Enum_ExportSelectType{{__allrecord, 1, 0}, {__selectrecord, 2, 0}};
const Cy_StyleEnumInfo g_Enum_ExportValueType{{__allstyle, 1, 0}, {__selectstyle, 2, 0}, {__onlyvalue, 16, 0}};
const Cy_StyleEnumInfo g_Enum_ExportOpenMode{{__existopen, 1, 0}, {__overwirte, 2, 0}, {__noopen, 16, 0}};
const Cy_StyleEnumInfo g_Enum_ExportSaveMode{{__nosave, 0, 0}, {__save, 2, 0}};
const Cy_StyleEnumInfo g_Enum_ExportActiveMode{{__active, 1, 0}, {__noactive, 2, 0}};
const Cy_StyleEnumInfo g_Enum_ExportAsyncMode{{__sync, 1, 0}, {__async, 2, 0}};
// Values do not follow the listing order: itemrecord is 3, totalrecord 2.
const Cy_StyleEnumInfo g_Enum_ExportEventType{{__none, 0, 0}, {__item, 1, 0}, {__itemrecord, 3, 0}, {__totalrecord, 2, 0}};
const Cy_StyleEnumInfo g_Enum_ExportUIType{{__none, 0, 0}, {__statusbar, 1, 0}, {__exportprogress, 2, 0}};
// Each value is a bit of its own, so several can be combined: color and font give 1 + 4 = 5.
// PrepareGridWork keeps the low four bits (0xF), so a fifth style would need a wider mask there.
const Cy_StyleEnumInfo g_Enum_ExceptStyleType{{"color", 1, 0}, {"background", 2, 0}, {"font", 4, 0}, {"align", 8, 0}};
const Cy_StyleEnumInfo g_Enum_ExportSize{{"width", 0, 0}, {"height", 1, 0}, {"both", 2, 0}};
const Cy_StyleEnumInfo g_Enum_CommDataFormat{{"ssv", 0, 0}, {"xml", 1, 0}};
