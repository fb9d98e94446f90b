// The history dialogs' templates and control ids, and the label icon of
// the history list (14x14 on the mask colour red).
#pragma once

#include "platform/window/WinDef.h"

#include <cstddef>

namespace lumvss {

// "History Options"
inline constexpr UINT kHistoryOptionDialogId = 1014;
inline constexpr int kIdcLabelsGroup = 3018;
inline constexpr int kIdcIncludeLabels = 3010;
inline constexpr int kIdcLabelsOnly = 3011;
inline constexpr int kIdcFromLabel = 3017;
inline constexpr int kIdcFromDate = 3022;
inline constexpr int kIdcToLabel = 3016;
inline constexpr int kIdcToDate = 3021;
inline constexpr int kIdcUserLabel = 3015;
inline constexpr int kIdcUser = 3014;

// "Show History"
inline constexpr UINT kHistoryDialogId = 1012;
inline constexpr int kIdcHistoryCount = 3029;
inline constexpr int kIdcHistoryList = 2006;
inline constexpr int kIdcHistoryGet = 3030;
inline constexpr int kIdcHistoryDetails = 6;
inline constexpr int kIdcHistoryCheckOut = 7;
inline constexpr int kIdcHistoryDiff = 8;
inline constexpr int kIdcHistoryView = 11;

// "History Details": the read-only edits.
inline constexpr UINT kHistoryDetailDialogId = 1013;
inline constexpr int kIdcDetailFile = 3032;
inline constexpr int kIdcDetailVersion = 3030;
inline constexpr int kIdcDetailDate = 3029;
inline constexpr int kIdcDetailUser = 3014;
inline constexpr int kIdcDetailLabel = 3020;
inline constexpr int kIdcDetailAction = 3019;
inline constexpr int kIdcDetailComment = 3023;
inline constexpr int kIdcDetailLabelComment = 3024;

// "View"
inline constexpr UINT kViewDialogId = 1010;
inline constexpr int kIdcViewText = 3032;

inline constexpr int kLabelIconId = 3006;
extern const unsigned char kLabelIconPng[];
extern const size_t kLabelIconPngSize;

void RegisterHistoryDialogs(HINSTANCE module);

}  // namespace lumvss
