// The type-definition editor's tables: dialog 1772 (the editor) and its
// four child pages 4078 (Modules), 457 (Objects), 1774 (Services) and 1773
// (Update), dialog 4100 (the module file viewer), dialog 6034 (the
// component delete confirmation), dialog 307 (the service URL question),
// dialog 279 (the service group add dialog), the Update tab's add dialogs
// 1779, 1776, 1777 and 4121, dialog 661 (the icon chooser) and dialog 6033 (the rename window the
// editor runs after saving), registered with the application module on
// first use.
#pragma once

#include "lummfc/gdi/GdiTypes.h"

namespace lumide {

// The IDE's image list of project items, whose images the editor's icon
// and the rename window's tree show.
inline constexpr int kProjectItemImageList = 2;

inline constexpr int kIdTypedefDialog = 1772;
inline constexpr int kIdTypedefTabs = 2008;
inline constexpr int kIdTypedefRecoveryTimer = 4097;

inline constexpr int kIdTDModulesPage = 4078;
inline constexpr int kIdTDModulesPlace = 1905;
inline constexpr int kIdTDModulesGrid = 1906;
inline constexpr int kIdTDModulesAdd = 2311;
inline constexpr int kIdTDModulesDelete = 2312;
inline constexpr int kIdTDModulesInsert = 2313;
inline constexpr int kIdTDModulesShowJson = 2316;
inline constexpr int kIdTDModulesUp = 1831;
inline constexpr int kIdTDModulesDown = 1832;

inline constexpr int kIdTDObjectsPage = 457;
inline constexpr int kIdTDObjectsPlace = 1907;
inline constexpr int kIdTDObjectsGrid = 1908;
inline constexpr int kIdTDObjectsAdd = 1233;
inline constexpr int kIdTDObjectsDelete = 1234;

inline constexpr int kIdTDServicesPage = 1774;
inline constexpr int kIdTDServicesPlace = 1910;
inline constexpr int kIdTDServicesGrid = 1911;
inline constexpr int kIdTDServicesAdd = 2009;
inline constexpr int kIdTDServicesDelete = 2010;

inline constexpr int kIdTDUpdatePage = 1773;
// Per band, from the top: the grid's placeholder, the grid made over it,
// "Add" and "Delete".
struct TDUpdateBandIds {
    int place;
    int grid;
    int add;
    int remove;
};
inline constexpr TDUpdateBandIds kTDUpdateBands[4] = {
    {2013, 1912, 2011, 2012},
    {2016, 1913, 2017, 2018},
    {2014, 1914, 1235, 1236},
    {2015, 1915, 1239, 1240},
};

inline constexpr int kIdShowJsonDialog = 4100;
inline constexpr int kIdShowJsonPlace = 2325;
inline constexpr int kIdShowJsonEditor = 2326;

inline constexpr int kIdTDDeleteInfoDialog = 6034;
inline constexpr int kIdTDDeleteInfoTree = 1170;
inline constexpr int kIdTDDeleteInfoMessage = 1405;
inline constexpr int kIdTDDeleteInfoListView = 3;
// String 620.
inline constexpr const char16_t* kTDDeleteInfoText =
    u"Object from Form are being used! Are you sure you want to delete this?";
// Labels that need the user's attention.
inline constexpr COLORREF kTDAttentionColour = RGB(252, 176, 64);

inline constexpr int kIdSvcUrlDialog = 307;
inline constexpr int kIdSvcUrlUseOnly = 1633;
inline constexpr int kIdSvcUrlMove = 1634;
inline constexpr int kIdSvcUrlCopy = 1635;

inline constexpr int kIdAddSvcDialog = 279;
inline constexpr int kIdAddSvcId = 1514;
inline constexpr int kIdAddSvcType = 1468;
inline constexpr int kIdAddSvcUrl = 1515;
inline constexpr int kIdAddSvcBrowse = 1231;
inline constexpr int kIdAddSvcExtLabel = 1517;
inline constexpr int kIdAddSvcExt = 1516;
inline constexpr int kIdAddSvcExtHint = 1778;
inline constexpr int kIdAddSvcSubdir = 1650;

// The Update tab's add dialogs: per kind (system type, operating system,
// device, resource) the template, the type list and the text fields in
// the grid's column order after the type (0: the resource's failpass box,
// kIdAddEntryFailpass).
inline constexpr int kIdAddEntryFailpass = 1650;
struct TDAddEntryIds {
    int dialog;
    int type;
    int fields[5];
    int fieldCount;
};
inline constexpr TDAddEntryIds kTDAddEntryIds[4] = {
    {1779, 1469, {1174, 1176, 1178}, 3},
    {1776, 1836, {1174, 1176, 1178}, 3},
    {1777, 1836, {1174, 1176, 1178, 1268}, 4},
    {4121, 1836, {2017, 2018, 2020, 0, 1268}, 5},
};

inline constexpr int kIdIconDialog = 661;
inline constexpr int kIdIconFileName = 33301;
inline constexpr int kIdIconList = 33303;
inline constexpr int kIdIconBrowse = 33304;
// Kept as the program has always written it.
inline constexpr const char16_t* kIconFilter =
    u"Icon FiIes(*.ico;*.exe;*.dll) | *.ico;*.exe;*.dll|Programs(*.exe) |*.exe|Libraries(*.dll;*.ocx) "
    u"|*.dll;*.ocx|Icons(*.ico)|*.ico|All Files|*.*||";

inline constexpr int kIdRenameDialog = 6033;
inline constexpr int kIdRenameStatus = 1883;
inline constexpr int kIdRenameProgress = 1884;
inline constexpr int kIdRenameTree = 1885;
inline constexpr int kIdRenameApply = 1297;
inline constexpr int kIdRenameCancel = 1029;

void RegisterTypedefResources();

}  // namespace lumide
