// The Find in Files dialog's template (132) and its control ids.
#pragma once

namespace lumide {

inline constexpr int kIdFindInFilesDialog = 132;
inline constexpr int kIdFindMatchWholeWord = 1002;
inline constexpr int kIdFindMatchCase = 1003;
inline constexpr int kIdFindSecondPane = 1008;
inline constexpr int kIdFindText = 1010;
inline constexpr int kIdFindFileTypes = 1011;
inline constexpr int kIdFindFolder = 1012;
inline constexpr int kIdFindBrowse = 1014;
inline constexpr int kIdFindSubFolders = 1015;
inline constexpr int kIdFindAll = 1016;
inline constexpr int kIdFindOptionsGroup = 2332;

void RegisterFindResources();

}  // namespace lumide
