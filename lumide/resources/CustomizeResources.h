// The Customize sheet's External Tools page, template 373: the tools'
// titles, Add, Delete, Move Up and Move Down, and the selected tool's
// title, command, arguments and initial folder; registered with the
// application module on first use.
#pragma once

namespace lumide {

inline constexpr int kIdCustomizeToolsPage = 373;
inline constexpr int kIdCustomizeToolList = 1506;
inline constexpr int kIdCustomizeToolAdd = 1077;
inline constexpr int kIdCustomizeToolDelete = 1295;
inline constexpr int kIdCustomizeToolUp = 1839;
inline constexpr int kIdCustomizeToolDown = 1840;
inline constexpr int kIdCustomizeToolTitle = 1841;
inline constexpr int kIdCustomizeToolCommand = 1828;
inline constexpr int kIdCustomizeToolArguments = 1760;
inline constexpr int kIdCustomizeToolFolder = 1761;
// The labels before the four edits, in the same order.
inline constexpr int kIdCustomizeToolTitleLabel = 1842;
inline constexpr int kIdCustomizeToolCommandLabel = 1843;
inline constexpr int kIdCustomizeToolArgumentsLabel = 1844;
inline constexpr int kIdCustomizeToolFolderLabel = 1845;

void RegisterCustomizeResources();

}  // namespace lumide
