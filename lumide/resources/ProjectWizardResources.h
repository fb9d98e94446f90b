// The new project wizard's dialog tables: 206 the wizard frame, 3068 its
// first page (name, location, mode and template) and 1051 its second page
// (the type definition), registered with the application module on first
// use. The screens page (4114) is ScreenDialogResources'.
#pragma once

namespace lumide {

inline constexpr int kIdNewProjectWizardDialog = 206;
inline constexpr int kIdNewProjectStep1Page = 3068;
inline constexpr int kIdNewProjectStep2Page = 1051;

// The first page's controls.
inline constexpr int kIdProjectTemplateTabs = 1748;
inline constexpr int kIdFrameTemplateList = 1753;
inline constexpr int kIdProjectTemplateList = 1754;
inline constexpr int kIdShowSmallIcon = 1542;
inline constexpr int kIdShowBigIcon = 1543;
inline constexpr int kIdTemplateDescription = 1268;
inline constexpr int kIdProjectMode = 1140;
inline constexpr int kIdProjectName = 1144;
inline constexpr int kIdProjectLocation = 1126;
inline constexpr int kIdProjectLocationBrowse = 1441;

// The second page's controls.
inline constexpr int kIdTypeDefinitionGroup = 1546;
inline constexpr int kIdTypeDefinitionChoice = 1053;
inline constexpr int kIdTypeDefinitionPath = 1514;
inline constexpr int kIdTypeDefinitionBrowse = 1545;
inline constexpr int kIdLanguageGroup = 2333;
inline constexpr int kIdCharacterSet = 1052;
inline constexpr int kIdCharacterSetLabel = 1156;
inline constexpr int kIdLanguage = 1129;
inline constexpr int kIdLanguageLabel = 1155;

// The banners the wizard shows: the template's, the first page's for
// creating and for adding, the second page's.
inline constexpr int kIdNewWizardBanner = 393;
inline constexpr int kIdNewProjectBanner = 901;
inline constexpr int kIdNewProjectStep2Banner = 902;
inline constexpr int kIdAddProjectBanner = 904;

void RegisterProjectWizardResources();

}  // namespace lumide
