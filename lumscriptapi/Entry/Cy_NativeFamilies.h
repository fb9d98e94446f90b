// The bodies of the families of natives that this build has, each family
// defined in its own source beside Entry/ and bound by Entry's binders.
#pragma once

#include "lumscriptapi/Conventions/Cy_NativeArgs.h"

namespace lumrt {

// Window handles (WindowHandleNatives.cpp).
void CyNative_createWindowHandle(const Cy_NativeArgs& args);
void CyNative_createModalWindowHandle(const Cy_NativeArgs& args);
void CyNative_createModalAsyncWindowHandle(const Cy_NativeArgs& args);
void CyNative_createPopupWindowHandle(const Cy_NativeArgs& args);
void CyNative_closeWindowHandle(const Cy_NativeArgs& args);
void CyNative_isWindowHandlePrepared(const Cy_NativeArgs& args);
void CyNative_getWindowFromWindowHandle(const Cy_NativeArgs& args);
void CyNative_getWindowHandleScreenLeft(const Cy_NativeArgs& args);
void CyNative_getWindowHandleScreenTop(const Cy_NativeArgs& args);
void CyNative_getWindowHandleOuterWidth(const Cy_NativeArgs& args);
void CyNative_getWindowHandleOuterHeight(const Cy_NativeArgs& args);
void CyNative_getWindowHandleClientWidth(const Cy_NativeArgs& args);
void CyNative_getWindowHandleClientHeight(const Cy_NativeArgs& args);
void CyNative_setWindowHandleArea(const Cy_NativeArgs& args);
void CyNative_setWindowHandlePos(const Cy_NativeArgs& args);
void CyNative_setWindowHandleSize(const Cy_NativeArgs& args);
void CyNative_setWindowHandleZoom(const Cy_NativeArgs& args);
void CyNative_setWindowHandleVisible(const Cy_NativeArgs& args);
void CyNative_setWindowHandleEnable(const Cy_NativeArgs& args);
void CyNative_setWindowHandleFocus(const Cy_NativeArgs& args);
void CyNative_setWindowHandleStatus(const Cy_NativeArgs& args);
void CyNative_refreshDirtyRect(const Cy_NativeArgs& args);
void CyNative_showQuickviewMenu(const Cy_NativeArgs& args);
void CyNative_setSystemMenuResizable(const Cy_NativeArgs& args);
void CyNative_procSysCommand(const Cy_NativeArgs& args);
void CyNative_setWindowHandleLock(const Cy_NativeArgs& args);
void CyNative_setWindowHandleBorder(const Cy_NativeArgs& args);
void CyNative_setWindowHandleText(const Cy_NativeArgs& args);
void CyNative_setWindowHandleIcon(const Cy_NativeArgs& args);
void CyNative_showEditContextMenu(const Cy_NativeArgs& args);
void CyNative_checkWindowHandleActive(const Cy_NativeArgs& args);

// Dataset conversion (DatasetConvertNatives.cpp).
void CyNative_convertDatasetSSVToBIN(const Cy_NativeArgs& args);
void CyNative_convertDatasetBINToSSV(const Cy_NativeArgs& args);
void CyNative_convertStreamSSVToBIN(const Cy_NativeArgs& args);
void CyNative_convertStreamBINToSSV(const Cy_NativeArgs& args);

// Loads, cookies and security (LoadNatives.cpp).
void CyNative_startLoad(const Cy_NativeArgs& args);
void CyNative_cancelLoad(const Cy_NativeArgs& args);
void CyNative_setHttpTimeout(const Cy_NativeArgs& args);
void CyNative_setCookie(const Cy_NativeArgs& args);
void CyNative_getCookie(const Cy_NativeArgs& args);
void CyNative_removeCookie(const Cy_NativeArgs& args);
void CyNative_setFileSecureLevel(const Cy_NativeArgs& args);
void CyNative_setNetworkSecureLevel(const Cy_NativeArgs& args);
void CyNative_deleteCacheDB(const Cy_NativeArgs& args);
// The cache level a load's level name gives: the cache-kind table's code,
// matched exactly, and "default" (1) for a name it does not hold.
int32_t CyCacheLevelOf(const Cy_XString& name);

}  // namespace lumrt
