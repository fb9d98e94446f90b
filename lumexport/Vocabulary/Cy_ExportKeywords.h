// The export library's keyword tables and keyword texts: the fourteen
// tables behind the keyword properties of the export object and the export
// item, and the texts they are made of. "default", "allband", "nohead",
// "nosumm" and "none" are the grid library's own texts; the others are
// this library's, each the name without its two underscores ("overwrite"
// for the misspelt __overwirte, kept under that name because other
// libraries link it). "savepassword" belongs to no table.
//
// Tables are built with the library's data and never change afterwards;
// lookups are exact (letter case counts), as every style keyword table's.
// "image" is the grid library's text too (__image), so it is not
// exported twice.
#pragma once

#include "lumcore/PlatformLib/Style/Cy_StyleEnumInfo.h"

extern const Cy_StyleEnumInfo g_Enum_ExportHeadType;
extern const Cy_StyleEnumInfo g_Enum_ExportMergeType;
extern const Cy_StyleEnumInfo g_Enum_ExportImageType;
extern const Cy_StyleEnumInfo g_Enum_ExportSelectType;
extern const Cy_StyleEnumInfo g_Enum_ExportValueType;
extern const Cy_StyleEnumInfo g_Enum_ExportOpenMode;
extern const Cy_StyleEnumInfo g_Enum_ExportSaveMode;
extern const Cy_StyleEnumInfo g_Enum_ExportActiveMode;
extern const Cy_StyleEnumInfo g_Enum_ExportAsyncMode;
extern const Cy_StyleEnumInfo g_Enum_ExportEventType;
extern const Cy_StyleEnumInfo g_Enum_ExportUIType;
extern const Cy_StyleEnumInfo g_Enum_ExceptStyleType;
extern const Cy_StyleEnumInfo g_Enum_ExportSize;
extern const Cy_StyleEnumInfo g_Enum_CommDataFormat;

extern const char* const __noheadsumm;
extern const char* const __noheadpivot;
extern const char* const __suppress;
extern const char* const __nosuppress;
extern const char* const __merge;
extern const char* const __allrecord;
extern const char* const __selectrecord;
extern const char* const __allstyle;
extern const char* const __selectstyle;
extern const char* const __onlyvalue;
extern const char* const __existopen;
extern const char* const __overwirte;
extern const char* const __noopen;
extern const char* const __nosave;
extern const char* const __save;
extern const char* const __savepassword;
extern const char* const __active;
extern const char* const __noactive;
extern const char* const __sync;
extern const char* const __async;
extern const char* const __item;
extern const char* const __itemrecord;
extern const char* const __totalrecord;
extern const char* const __statusbar;
extern const char* const __exportprogress;
extern const char* const __url;
extern const char* const __imageem;

// The values the export flow compares against.
namespace Cy_ExportValues {
inline constexpr int kHeadDefault = 0xF000;
inline constexpr int kMergeSuppress = 1, kMergeNoSuppress = 2, kMerge = 0x10;
inline constexpr int kImageNone = 0, kImageUrl = 1, kImage = 2, kImageEmbedded = 3;
inline constexpr int kAllRecord = 1, kSelectRecord = 2;
inline constexpr int kAllStyle = 1, kSelectStyle = 2, kOnlyValue = 0x10;
inline constexpr int kExistOpen = 1, kOverwrite = 2, kNoOpen = 0x10;
inline constexpr int kNoSave = 0, kSave = 2;
inline constexpr int kActive = 1, kNoActive = 2;
inline constexpr int kEventNone = 0, kEventItem = 1, kEventTotalRecord = 2, kEventItemRecord = 3;
inline constexpr int kUiNone = 0, kUiStatusBar = 1, kUiExportProgress = 2;
inline constexpr int kExceptColor = 1, kExceptBackground = 2, kExceptFont = 4, kExceptAlign = 8;
inline constexpr int kSizeWidth = 0, kSizeHeight = 1, kSizeBoth = 2;
// Export types and item types (the constant holders' values).
inline constexpr int kTypeNull = 0, kTypeExcel = 0x100, kTypeOpenOffice = 0x200, kTypePdf = 0x300,
                     kTypeHancel = 0x400, kTypeExcel2007 = 0x500, kTypeExcel97 = 0x600;
inline constexpr int kItemGrid = 0x100, kItemDataset = 0x200, kItemXml = 0x300;
// The one import type.
inline constexpr int kImportExcel = 0x100;
}  // namespace Cy_ExportValues
