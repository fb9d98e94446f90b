// The dialogs of screens and screen templates: 4116 the template picker
// with its page 4040, 4115 the user template dialog, 660 Screen Template,
// and 4114 the new project's screen page, registered with the application
// module on first use.
#pragma once

namespace lumide {

inline constexpr int kIdScreenTemplateGetDialog = 4116;
inline constexpr int kIdScreenTemplatePage = 4040;
inline constexpr int kIdUserScreenTempDialog = 4115;
inline constexpr int kIdScreenTempDialog = 660;
inline constexpr int kIdNewProjectScreenPage = 4114;

inline constexpr int kIdAddTemplate = 6027;
inline constexpr int kIdScreenAdd = 1077;
inline constexpr int kIdScreenDelete = 1052;
inline constexpr int kIdScreenDel = 1295;
inline constexpr int kIdScreenTemplate = 1078;
inline constexpr int kIdScreenTabs = 2110;
inline constexpr int kIdScreenGridPlace = 6026;

void RegisterScreenDialogResources();

}  // namespace lumide
