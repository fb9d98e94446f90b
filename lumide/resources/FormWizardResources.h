// The new form wizard's page tables and the new file dialog (290):
// 6067 the location page, 4110 the
// size page, 4113 the position page and 4112 the layout page, registered with the application
// module on first use; the frame is the wizard base's (4108).
#pragma once

namespace lumide {

inline constexpr int kIdNewFormLocationPage = 6067;
inline constexpr int kIdNewFormDimensionPage = 4110;
inline constexpr int kIdNewFormPositionPage = 4113;
inline constexpr int kIdNewFormLayoutPage = 4112;

// The location page's controls.
inline constexpr int kIdFormNameLabel = 1153;
inline constexpr int kIdFormName = 1144;
inline constexpr int kIdFormLocationLabel = 1148;
inline constexpr int kIdFormLocation = 1468;

// The size page's controls.
inline constexpr int kIdFormSizeTitle = 1405;
inline constexpr int kIdFormWidthLabel = 1289;
inline constexpr int kIdFormWidth = 1231;
inline constexpr int kIdFormHeightLabel = 1290;
inline constexpr int kIdFormHeight = 1291;

// The position page's unit lists, in the units' order (left, top, width,
// height, right, bottom), and its check box.
inline constexpr int kIdFormUnitLists[6] = {1840, 1836, 1811, 1781, 1839, 1838};
inline constexpr int kIdFormSaveUnits = 1650;

// The layout page's controls.
inline constexpr int kIdFormLayoutsLabel = 1853;
inline constexpr int kIdFormLayoutTemplate = 1831;
inline constexpr int kIdFormAddLayout = 2091;
inline constexpr int kIdFormDeleteLayout = 2090;

// The pages' header pictures and the position page's drawing.
inline constexpr int kIdFormLocationBanner = 913;
inline constexpr int kIdFormDimensionBanner = 914;
inline constexpr int kIdFormPositionBanner = 915;
inline constexpr int kIdFormLayoutBanner = 916;
inline constexpr int kIdFormPositionPicture = 521;

// The new file dialog (290) and its controls.
inline constexpr int kIdNewFilesDialog = 290;
inline constexpr int kIdNewFileName = 1144;
inline constexpr int kIdNewFileLocationLabel = 1395;
inline constexpr int kIdNewFileLocation = 1286;
inline constexpr int kIdNewFileBrowse = 1017;
inline constexpr int kIdNewFileInsertToAdl = 1650;
inline constexpr int kIdNewFileApplications = 1780;
inline constexpr int kIdNewFileInsertToForm = 1651;
inline constexpr int kIdNewFileForms = 1781;

// The user object template dialog (1049), its new user object page
// (3070) and their controls; the header pictures of its four modes.
inline constexpr int kIdNewTempLDialog = 1049;
inline constexpr int kIdNewUserCompPage = 3070;
inline constexpr int kIdUserObjectTitle = 1405;
inline constexpr int kIdUserObjectGroup = 2327;
inline constexpr int kIdUserObjectBaseClass = 1228;
inline constexpr int kIdUserObjectClassName = 1124;
inline constexpr int kIdUserObjectLocation = 1512;
inline constexpr int kIdUserObjectBrowse = 1231;
inline constexpr int kIdUserObjectInsertToTypedef = 1356;
inline constexpr int kIdUserObjectTypedefId = 1948;
inline constexpr int kIdNewUserObjectBanner = 909;

void RegisterFormWizardResources();

}  // namespace lumide
