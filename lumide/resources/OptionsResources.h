// The options dialog's tables: dialog 462 (the page tree, the page area,
// OK and Cancel) and the child pages it shows: 463 (General), 139
// (Startup), 467 (Auto Recover), 471 (Project Explorer), 4041 (Script),
// 4118 (Launch), 3066 (Debugging), 468 (Font and Color), 4039 (Form Design), 481 (Paste
// Special), 4032 (Layout Manager), 658 (Position Unit), 4091 (External
// Tools) and 482 (Source Control), and dialog
// 4092 (a new external tool), registered with the application
// module on first use.
#pragma once

namespace lumide {

inline constexpr int kIdOptionsDialog = 462;
inline constexpr int kIdOptionsTree = 1075;
inline constexpr int kIdOptionsPageArea = 1030;
inline constexpr int kIdOptionsOk = 1089;
inline constexpr int kIdOptionsCancel = 1029;
inline constexpr int kIdOptionsSeparator = 6011;
// The separator's colour and the notes' colour on the pages.
inline constexpr unsigned kOptionsSeparatorColour = 0x00A19F9D;  // RGB(157, 159, 161)
inline constexpr unsigned kOptionsNoteColour = 0x0040B0FC;       // RGB(252, 176, 64)

inline constexpr int kIdOptGeneralPage = 463;
inline constexpr int kIdOptRecentFile = 1039;
inline constexpr int kIdOptRecentProject = 1037;
inline constexpr int kIdOptWorkFolder = 1050;
inline constexpr int kIdOptWorkFolderBrowse = 1051;
inline constexpr int kIdOptGeneratePath = 1054;
inline constexpr int kIdOptGeneratePathBrowse = 1055;
inline constexpr int kIdOptBaseLibPath = 1056;
inline constexpr int kIdOptBaseLibPathBrowse = 1057;
inline constexpr int kIdOptGeneralNote = 2331;

inline constexpr int kIdOptStartupPage = 139;
inline constexpr int kIdOptAutoOpen = 1047;
inline constexpr int kIdOptBsFileLink = 1650;
inline constexpr int kIdOptWhatsNew = 1651;
inline constexpr int kIdOptWhatsNewGroup = 1652;

inline constexpr int kIdOptAutoRecoverPage = 467;
inline constexpr int kIdOptUseAutoRecovery = 1906;
inline constexpr int kIdOptAutoSaveTime = 1907;
inline constexpr int kIdOptAutoSaveSpin = 1908;
inline constexpr int kIdOptMakeBak = 1048;

inline constexpr int kIdOptProjectExplorerPage = 471;
inline constexpr int kIdOptParseNone = 2095;
inline constexpr int kIdOptParseAll = 2096;
inline constexpr int kIdOptParseServices = 2097;
inline constexpr int kIdOptServices = 1052;
inline constexpr int kIdOptTreeTitle = 1874;
inline constexpr int kIdOptTabTitle = 1875;
inline constexpr int kIdOptExplorerNote = 2098;

inline constexpr int kIdOptScriptPage = 4041;
inline constexpr int kIdOptRemoveFunc = 1049;
inline constexpr int kIdOptIntellisense = 2124;
inline constexpr int kIdOptIntellisenseSpin = 2154;

inline constexpr int kIdOptLaunchPage = 4118;
inline constexpr int kIdOptNoQuickViewPopup = 1946;

inline constexpr int kIdOptDebuggingPage = 3066;
inline constexpr int kIdOptShowError = 2042;
inline constexpr int kIdOptShowWarning = 1907;

inline constexpr int kIdOptDesignPage = 4039;
inline constexpr int kIdOptUndoMax = 1031;
inline constexpr int kIdOptDefaultWidth = 1035;
inline constexpr int kIdOptDefaultHeight = 1036;
inline constexpr int kIdOptGridSize = 1032;
inline constexpr int kIdOptDots = 1033;
inline constexpr int kIdOptFitTo = 1034;
inline constexpr int kIdOptMagnetic = 1038;
inline constexpr int kIdOptRuler = 1039;
inline constexpr int kIdOptGuideLines = 1040;
inline constexpr int kIdOptMousePos = 1041;

inline constexpr int kIdOptPasteSpecialPage = 481;
// Normal, style, user, event, bind item, initial value.
inline constexpr int kIdOptPasteChecks[6] = {1984, 1773, 1985, 1986, 1987, 1988};

inline constexpr int kIdOptLayoutPage = 4032;
// Top, Left, Bottom, Right: the stored style is the index.
inline constexpr int kIdOptTabStyleRadios[4] = {2047, 2044, 2043, 2045};
inline constexpr int kIdOptStepEdit = 1042;
inline constexpr int kIdOptBorder = 1043;

inline constexpr int kIdOptPositionUnitPage = 658;
// Left, top, width, height, right, bottom.
inline constexpr int kIdOptUnitCombos[6] = {1840, 1836, 1811, 1781, 1839, 1838};

inline constexpr int kIdOptFontPage = 468;
inline constexpr int kIdOptFontItems = 1053;
inline constexpr int kIdOptFontFace = 1054;
inline constexpr int kIdOptFontScript = 1062;
inline constexpr int kIdOptFontStyle = 1095;
inline constexpr int kIdOptFontSize = 1055;
inline constexpr int kIdOptForeColour = 1056;
inline constexpr int kIdOptForeColourMore = 1017;
inline constexpr int kIdOptBackColour = 1057;
inline constexpr int kIdOptBackColourMore = 1018;
inline constexpr int kIdOptStrikeOut = 1060;
inline constexpr int kIdOptUnderline = 1061;
inline constexpr int kIdOptTabSize = 1070;
inline constexpr int kIdOptIndentSize = 1071;
inline constexpr int kIdOptInsertSpaces = 1064;
inline constexpr int kIdOptKeepTabs = 1065;
inline constexpr int kIdOptIndentGuide = 1066;
inline constexpr int kIdOptAutoIndent = 1067;
inline constexpr int kIdOptFontPreview = 1090;
inline constexpr int kIdOptSetGeneral = 1063;
inline constexpr int kIdOptSetDefault = 1068;
// The bold labels 2332 to 2339.
inline constexpr int kIdOptFontFirstLabel = 2332;
inline constexpr int kIdOptFontLastLabel = 2339;

inline constexpr int kIdOptExternalToolsPage = 4091;
inline constexpr int kIdOptToolsCaption = 2332;
inline constexpr int kIdOptToolsPlace = 2333;
inline constexpr int kIdOptToolsGrid = 2334;
inline constexpr int kIdOptToolsAdd = 1231;
inline constexpr int kIdOptToolsDelete = 1232;

inline constexpr int kIdAddExternalToolDialog = 4092;

inline constexpr int kIdOptScmPage = 482;
inline constexpr int kIdOptScmCaption = 2332;
inline constexpr int kIdOptScmTools = 1087;
inline constexpr int kIdOptScmPlace = 1904;
inline constexpr int kIdOptScmGrid = 1905;
inline constexpr int kIdAddToolId = 1124;
inline constexpr int kIdAddToolPath = 1126;
inline constexpr int kIdAddToolBrowse = 1831;
inline constexpr int kIdAddToolArgument = 2322;

void RegisterOptionsResources();

}  // namespace lumide
