// The export library's keyword texts and tables, in the order their
// header gives.
#include "lumexport/Vocabulary/Cy_ExportKeywords.h"

#include "lumsheet/Keywords/Cy_GridKeywords.h"

const char* const __noheadsumm = "nohead,nosumm";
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

const Cy_StyleEnumInfo g_Enum_ExportHeadType{{"default", 61440, 1}, {"allband", 0, 0},
                                             {"nohead", 1, 0},      {"nosumm", 2, 0},
                                             {"nohead,nosumm", 3, 0}, {"nohead,singlepivot", 17, 0}};
const Cy_StyleEnumInfo g_Enum_ExportMergeType{{"suppress", 1, 0}, {"nosuppress", 2, 0}, {"merge", 16, 0}};
const Cy_StyleEnumInfo g_Enum_ExportImageType{{"none", 0, 0}, {"url", 1, 0}, {"image", 2, 0}, {"imageem", 3, 0}};
const Cy_StyleEnumInfo g_Enum_ExportSelectType{{"allrecord", 1, 0}, {"selectrecord", 2, 0}};
const Cy_StyleEnumInfo g_Enum_ExportValueType{{"allstyle", 1, 0}, {"selectstyle", 2, 0}, {"onlyvalue", 16, 0}};
const Cy_StyleEnumInfo g_Enum_ExportOpenMode{{"existopen", 1, 0}, {"overwrite", 2, 0}, {"noopen", 16, 0}};
const Cy_StyleEnumInfo g_Enum_ExportSaveMode{{"nosave", 0, 0}, {"save", 2, 0}};
const Cy_StyleEnumInfo g_Enum_ExportActiveMode{{"active", 1, 0}, {"noactive", 2, 0}};
const Cy_StyleEnumInfo g_Enum_ExportAsyncMode{{"sync", 1, 0}, {"async", 2, 0}};
const Cy_StyleEnumInfo g_Enum_ExportEventType{{"none", 0, 0}, {"item", 1, 0}, {"itemrecord", 3, 0}, {"totalrecord", 2, 0}};
const Cy_StyleEnumInfo g_Enum_ExportUIType{{"none", 0, 0}, {"statusbar", 1, 0}, {"exportprogress", 2, 0}};
const Cy_StyleEnumInfo g_Enum_ExceptStyleType{{"color", 1, 0}, {"background", 2, 0}, {"font", 4, 0}, {"align", 8, 0}};
const Cy_StyleEnumInfo g_Enum_ExportSize{{"width", 0, 0}, {"height", 1, 0}, {"both", 2, 0}};
const Cy_StyleEnumInfo g_Enum_CommDataFormat{{"ssv", 0, 0}, {"xml", 1, 0}};
