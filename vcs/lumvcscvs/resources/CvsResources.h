// The CVS adaptor's resource ids and the registration of its menu, tool
// bar, strings, dialog tables and pictures under a module handle.
#pragma once

#include "platform/window/WinDef.h"

namespace lumcvs {

// Menu, tool bar and pictures.
inline constexpr UINT IDR_CVS_MENU = 5002;
inline constexpr UINT IDR_CVS_TOOLBAR = 21072;
inline constexpr UINT IDB_CVS_STATUS = 5004;   // nine 8x8 status icons
inline constexpr UINT IDB_CVS_TOOLBAR = 5039;  // fifteen 16x16 tool bar icons

// Commands.
inline constexpr UINT ID_CVS_UPDATE = 39001;
inline constexpr UINT ID_CVS_COMMIT = 39002;
inline constexpr UINT ID_CVS_ADD = 39003;
inline constexpr UINT ID_CVS_DIFF = 39004;
inline constexpr UINT ID_CVS_EDITORS = 39005;
inline constexpr UINT ID_CVS_HISTORY = 39006;
inline constexpr UINT ID_CVS_ANNOTATE = 39007;
inline constexpr UINT ID_CVS_STATUS = 39009;
inline constexpr UINT ID_CVS_RENAME = 39010;
inline constexpr UINT ID_CVS_REMOVE = 39011;
inline constexpr UINT ID_CVS_IMPORT = 39013;
inline constexpr UINT ID_CVS_EDIT = 39014;
inline constexpr UINT ID_CVS_UNEDIT = 39015;
inline constexpr UINT ID_CVS_REVERT = 39016;
inline constexpr UINT ID_CVS_CHECKOUT = 39017;

// The password dialog.
inline constexpr UINT IDD_CVS_PASSWORD = 5003;
inline constexpr int IDC_CVS_PASSWORD_GROUP = 5016;
inline constexpr int IDC_CVS_PASSWORD = 5000;

// The rename dialog.
inline constexpr UINT IDD_CVS_RENAME = 21009;
inline constexpr int IDC_CVS_RENAME_GROUP = 5018;
inline constexpr int IDC_CVS_NEW_NAME = 21046;

// The execution dialog.
inline constexpr UINT IDD_CVS_EXECUTE = 5007;
inline constexpr int IDC_CVS_OUTPUT = 5015;

// The add dialog.
inline constexpr UINT IDD_CVS_ADD = 21001;
inline constexpr int IDC_CVS_ADD_HEAD = 5035;
inline constexpr int IDC_CVS_ADD_ROOT = 5026;
inline constexpr int IDC_CVS_ADD_GROUP = 5030;
inline constexpr int IDC_CVS_ADD_LIST = 21014;
inline constexpr int IDC_CVS_SELECT_ALL = 21015;

// The commit dialog.
inline constexpr UINT IDD_CVS_COMMIT = 21002;
inline constexpr int IDC_CVS_COMMIT_ROOT = 21000;
inline constexpr int IDC_CVS_COMMIT_GROUP = 21018;
inline constexpr int IDC_CVS_COMMIT_LIST = 21019;
inline constexpr int IDC_CVS_KEEP_LOCKS = 21020;
inline constexpr int IDC_CVS_COUNT = 21021;
inline constexpr int IDC_CVS_COMMENT_LABEL = 5036;
inline constexpr int IDC_CVS_COMMENT = 21017;

// The import dialog (also the connection dialog of the checkout).
inline constexpr UINT IDD_CVS_IMPORT = 5006;
inline constexpr UINT IDR_CVS_ROOTS_MENU = 5008;
inline constexpr UINT ID_CVS_REMOVE_ROOT = 32809;
inline constexpr int IDC_CVS_ROOTS = 5001;
inline constexpr int IDC_CVS_PROTOCOL = 5002;
inline constexpr int IDC_CVS_PARAMETERS = 5003;
inline constexpr int IDC_CVS_SERVER = 5004;
inline constexpr int IDC_CVS_PORT = 5005;
inline constexpr int IDC_CVS_REPOSITORY = 5006;
inline constexpr int IDC_CVS_USER = 5007;
inline constexpr int IDC_CVS_FETCH = 5009;
inline constexpr int IDC_CVS_SETTINGS_GROUP = 5010;
inline constexpr int IDC_CVS_MODULES = 5012;
inline constexpr int IDC_CVS_MODULE_LABEL = 5027;
inline constexpr int IDC_CVS_RULE = 5028;
inline constexpr int IDC_CVS_MODULE_GROUP = 5031;
inline constexpr int IDC_CVS_MODULE = 5032;
inline constexpr int IDC_CVS_MODULES_LABEL = 5033;

// The checkout dialog.
inline constexpr UINT IDD_CVS_CHECKOUT = 21004;
inline constexpr int IDC_CVS_CO_ROOTS_GROUP = 5026;
inline constexpr int IDC_CVS_CO_ROOT = 21025;
inline constexpr int IDC_CVS_CO_CONNECT = 5022;
inline constexpr int IDC_CVS_CO_TREE = 21026;
inline constexpr int IDC_CVS_CO_FILES = 21027;
inline constexpr int IDC_CVS_CO_TARGET_GROUP = 5029;
inline constexpr int IDC_CVS_CO_MODULE_LABEL = 5027;
inline constexpr int IDC_CVS_CO_MODULE = 5025;
inline constexpr int IDC_CVS_CO_FULL_PATH = 5038;
inline constexpr int IDC_CVS_CO_FOLDER_LABEL = 5037;
inline constexpr int IDC_CVS_CO_FOLDER = 5023;
inline constexpr int IDC_CVS_CO_BROWSE = 5024;
inline constexpr int IDC_CVS_CO_OK = 21065;

// The history dialog.
inline constexpr UINT IDD_CVS_HISTORY = 5012;
inline constexpr UINT IDR_CVS_HISTORY_MENU = 5018;
inline constexpr UINT ID_CVS_DIFF_REVISIONS = 32819;
inline constexpr UINT ID_CVS_GET_REVISION = 32820;
inline constexpr UINT ID_CVS_SAVE_REVISION = 32822;
inline constexpr int IDC_CVS_HISTORY_LIST = 5017;
inline constexpr int IDC_CVS_HISTORY_COMMENT = 5019;
inline constexpr int IDC_CVS_HISTORY_HEAD = 5020;
inline constexpr int IDC_CVS_HISTORY_COMMENT_LABEL = 5034;

// The editors and annotations dialog.
inline constexpr UINT IDD_CVS_EDITORS = 5009;
inline constexpr int IDC_CVS_EDITORS_LIST = 5017;
inline constexpr int IDC_CVS_EDITORS_TITLE = 5021;

// Registers every resource under the module (the adaptor library's own,
// or the application's in tests).
void RegisterCvsResources(HINSTANCE module);

}  // namespace lumcvs
