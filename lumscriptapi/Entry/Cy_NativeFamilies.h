// The bodies of the families of natives that this build has, each family
// defined in its own source beside Entry/ and bound by Entry's binders.
#pragma once

#include "lumscriptapi/Conventions/Cy_NativeArgs.h"
#include "lumengine/xml/dom/Cy_DomNatives.h"

namespace lumrt {

// Window handles (WindowHandleNatives.cpp).
void CyNative_createWindowHandle(const Cy_NativeArgs& args);
// Every native here has the shape that Cy_NativeBinding::body takes, a v8::FunctionCallback: one
// argument and no C++ result. What script gets back travels through the return value held in args,
// so a body that sets none leaves the caller with undefined. A declaration alone exposes nothing
// to script; a binder's table has to pair the function with a name.
void CyNative_createModalWindowHandle(const Cy_NativeArgs& args);
void CyNative_createModalAsyncWindowHandle(const Cy_NativeArgs& args);
void CyNative_createPopupWindowHandle(const Cy_NativeArgs& args);
void CyNative_closeWindowHandle(const Cy_NativeArgs& args);
void CyNative_isWindowHandlePrepared(const Cy_NativeArgs& args);
// Script names a window by an integer. CyAdoptCreatedNode shows the lookup: CyArgInt reads the
// number and CyFindWindow turns it into the Cy_Window pointer that the node is given.
void CyNative_getWindowFromWindowHandle(const Cy_NativeArgs& args);
void CyNative_getWindowHandleScreenLeft(const Cy_NativeArgs& args);
void CyNative_getWindowHandleScreenTop(const Cy_NativeArgs& args);
void CyNative_getWindowHandleOuterWidth(const Cy_NativeArgs& args);
void CyNative_getWindowHandleOuterHeight(const Cy_NativeArgs& args);
void CyNative_getWindowHandleClientWidth(const Cy_NativeArgs& args);
void CyNative_getWindowHandleClientHeight(const Cy_NativeArgs& args);
// The function templates carry length 0, so script cannot learn from the function how many
// arguments it expects. V8 hands back undefined for an index at or past args.Length(), so a short
// call reaches the body and is not stopped before it.
void CyNative_setWindowHandleArea(const Cy_NativeArgs& args);
void CyNative_setWindowHandlePos(const Cy_NativeArgs& args);
void CyNative_setWindowHandleSize(const Cy_NativeArgs& args);
void CyNative_setWindowHandleZoom(const Cy_NativeArgs& args);
void CyNative_setWindowHandleVisible(const Cy_NativeArgs& args);
void CyNative_setWindowHandleEnable(const Cy_NativeArgs& args);
void CyNative_setWindowHandleFocus(const Cy_NativeArgs& args);
void CyNative_setWindowHandleStatus(const Cy_NativeArgs& args);
// CyQueueWindowRefresh is the shared way to ask for new pixels. It sets refreshPending and then
// calls RequestRefresh, and the pre-render thread runs only the last refresh queued, so three
// requests waiting together cost one run.
void CyNative_refreshDirtyRect(const Cy_NativeArgs& args);
void CyNative_showQuickviewMenu(const Cy_NativeArgs& args);
void CyNative_setSystemMenuResizable(const Cy_NativeArgs& args);
void CyNative_procSysCommand(const Cy_NativeArgs& args);
void CyNative_setWindowHandleLock(const Cy_NativeArgs& args);
void CyNative_setWindowHandleBorder(const Cy_NativeArgs& args);
void CyNative_setWindowHandleText(const Cy_NativeArgs& args);
void CyNative_setWindowHandleIcon(const Cy_NativeArgs& args);
void CyNative_showEditContextMenu(const Cy_NativeArgs& args);
// The family ends here with 31 natives while the window binder sets 34 names, so its table cannot
// be matched one for one against this list.
void CyNative_checkWindowHandleActive(const Cy_NativeArgs& args);

// Dataset conversion (DatasetConvertNatives.cpp).
void CyNative_convertDatasetSSVToBIN(const Cy_NativeArgs& args);
// The conversions come as two pairs, dataset and stream, each with both directions. A change to
// the form that one direction writes has to be matched in the one that reads it.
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

namespace lumrt {

// Element handle creation and tree (ElementHandleNatives.cpp), with the
// table node's creation, which follows the same road.
void CyNative_createElementHandle(const Cy_NativeArgs& args);
// The create natives share one argument layout, read by CyAdoptCreatedNode: element object, window
// handle, left, top, width, height. With left 10, top 20, width -5 and height 30 the width counts
// as 0, so the bounds run from 10 to 10 across and from 20 to 50 down.
void CyNative_createImageElementHandle(const Cy_NativeArgs& args);
void CyNative_createTextElementHandle(const Cy_NativeArgs& args);
// Registration comes first in CyAdoptCreatedNode because it can fail. The node is then deleted and
// 0 returned before any argument is read, so a body must not touch its node pointer after getting
// 0.
void CyNative_createInputElementHandle(const Cy_NativeArgs& args);
void CyNative_createSimpleControlElementHandle(const Cy_NativeArgs& args);
void CyNative_createControlElementHandle(const Cy_NativeArgs& args);
// Argument 0 becomes the node's script element only when it is an object. For any other value,
// undefined included, the element is set to null and creation still succeeds.
void CyNative_createScrollableControlElementHandle(const Cy_NativeArgs& args);
void CyNative_createContainerElementHandle(const Cy_NativeArgs& args);
// The window is the last thing CyAdoptCreatedNode sets. Until then the new node has none from this
// path, and CyNodeGraph gives null for a node without a window, so commands for the node belong
// after adoption.
void CyNative_createScrollableContainerElementHandle(const Cy_NativeArgs& args);
void CyNative_createCanvasElementHandle(const Cy_NativeArgs& args);
// The right and bottom edges are added as unsigned numbers, so a large left plus width wraps
// instead of being signed overflow. CySGNormalize then receives the rectangle, whose right edge
// may lie below its left.
void CyNative_createTableElementHandle(const Cy_NativeArgs& args);
void CyNative_setElementHandleId(const Cy_NativeArgs& args);
// CyAdoptCreatedNode gives a node its handle, element, bounds and window but no parent, so a place
// in the tree is not part of adoption.
void CyNative_appendElementHandle(const Cy_NativeArgs& args);
void CyNative_insertElementHandle(const Cy_NativeArgs& args);
void CyNative_unlinkElementHandle(const Cy_NativeArgs& args);
// A creation that returned 0 has already deleted its node, so only a nonzero handle stands for
// something to destroy.
void CyNative_destroyElementHandle(const Cy_NativeArgs& args);

}  // namespace lumrt

namespace lumrt {

// Element handle property setters (ElementSetterNatives.cpp).
void CyNative_setElementHandleArea(const Cy_NativeArgs& args);
// Cy_SGCMD_SetPosition and Cy_SGCMD_SetArea supersede only their own class. If area A, position P
// and area B are posted for one node, the waiting area command takes B's values and moves to the
// newest place, behind P. Were it to stay in its old place, P would run last and override B's
// position.
void CyNative_setElementHandlePosition(const Cy_NativeArgs& args);
void CyNative_setElementHandleSize(const Cy_NativeArgs& args);
// Visibility, enabling and focus are kept out of kCySupersedes on purpose. Input and focus
// commands queued between two such changes act on the state in force at that moment, so hide,
// focus, show must stay three commands in that order.
void CyNative_setElementHandleVisible(const Cy_NativeArgs& args);
void CyNative_setElementHandleFocus(const Cy_NativeArgs& args);
void CyNative_setElementHandleEnable(const Cy_NativeArgs& args);
void CyNative_setElementHandleReadOnly(const Cy_NativeArgs& args);
void CyNative_setElementHandleBringToFront(const Cy_NativeArgs& args);
void CyNative_setElementHandleBringToPrev(const Cy_NativeArgs& args);
void CyNative_setElementHandleSendToBack(const Cy_NativeArgs& args);
void CyNative_setElementHandleSendToNext(const Cy_NativeArgs& args);
// A step relative to the present order is not a value wholly given by its arguments, which
// kCySupersedes demands. Two steps forward have to remain two commands, or the node would move
// only once.
void CyNative_setElementHandleMoveToPrev(const Cy_NativeArgs& args);
void CyNative_setElementHandleMoveToNext(const Cy_NativeArgs& args);
void CyNative_setElementHandleZindex(const Cy_NativeArgs& args);
void CyNative_setElementHandleToolTip(const Cy_NativeArgs& args);
void CyNative_setElementHandleImageUrl(const Cy_NativeArgs& args);
void CyNative_setElementHandleImageObject(const Cy_NativeArgs& args);
// Cy_SGCMD_SetText supersedes: setting "a", "ab" and "abc" on one node before the outbox is
// published leaves a single command holding "abc".
void CyNative_setElementHandleText(const Cy_NativeArgs& args);
void CyNative_setElementHandleDecorateText(const Cy_NativeArgs& args);
// A posted command runs later on the pre-render thread. A getter called straight after a setter
// can count on the new value only if the setter also stored it where the getter reads.
void CyNative_getElementHandleValue(const Cy_NativeArgs& args);
void CyNative_setElementHandleValue(const Cy_NativeArgs& args);
void CyNative_setElementHandleAlign(const Cy_NativeArgs& args);
void CyNative_setElementHandleColor(const Cy_NativeArgs& args);
void CyNative_setElementHandleFont(const Cy_NativeArgs& args);
// Text colour and background colour have separate command classes, and the address of
// kCyCommandProperty differs for each class. That address is the key for finding an earlier
// command, so one colour never replaces the other in the outbox.
void CyNative_setElementHandleBackgroundColor(const Cy_NativeArgs& args);
void CyNative_setElementHandleBackgroundGradation(const Cy_NativeArgs& args);
void CyNative_setElementHandleBackgroundImage(const Cy_NativeArgs& args);
void CyNative_setElementHandleBorder(const Cy_NativeArgs& args);
// kCySupersedes holds no border command. If the four sides share one command class, it must stay
// unmarked, because a later top border would otherwise replace a left border still waiting.
void CyNative_setElementHandleBorderLeft(const Cy_NativeArgs& args);
void CyNative_setElementHandleBorderTop(const Cy_NativeArgs& args);
void CyNative_setElementHandleBorderRight(const Cy_NativeArgs& args);
void CyNative_setElementHandleBorderBottom(const Cy_NativeArgs& args);
void CyNative_setElementHandleBordertype(const Cy_NativeArgs& args);
void CyNative_setElementHandlePadding(const Cy_NativeArgs& args);
void CyNative_setElementHandleCursor(const Cy_NativeArgs& args);
void CyNative_setElementHandleScale(const Cy_NativeArgs& args);
// For a node without a window CyPostNodeCommand skips the search for an earlier command, so even a
// superseding class such as Cy_SGCMD_SetOpacity gets a new command each time, built with a null
// graph.
void CyNative_setElementHandleOpacity(const Cy_NativeArgs& args);
void CyNative_setElementHandleShadow(const Cy_NativeArgs& args);
void CyNative_setElementHandleFocusBorder(const Cy_NativeArgs& args);
void CyNative_setElementHandleLineSpace(const Cy_NativeArgs& args);
void CyNative_setElementHandleWordWrap(const Cy_NativeArgs& args);
// CyPostNodeCommand reports nothing back. A command that cannot be allocated is dropped, and one
// that the manager refuses is deleted, so a native that posts this way cannot tell its script that
// the change was lost.
void CyNative_setElementHandleTabIndentSize(const Cy_NativeArgs& args);
void CyNative_setElementHandleMaxSize(const Cy_NativeArgs& args);
void CyNative_setElementHandleOffset(const Cy_NativeArgs& args);
// Horizontal and vertical scrolling use two superseding classes, so a run of scroll calls on one
// node leaves at most one waiting command for each direction.
void CyNative_setElementHandleHScrollPos(const Cy_NativeArgs& args);
void CyNative_setElementHandleVScrollPos(const Cy_NativeArgs& args);
void CyNative_setInputElementHandleMaxLength(const Cy_NativeArgs& args);
void CyNative_setInputElementHandleUsePassword(const Cy_NativeArgs& args);
void CyNative_setInputElementHandleUseIme(const Cy_NativeArgs& args);
void CyNative_setInputElementHandleImeMode(const Cy_NativeArgs& args);
void CyNative_setInputElementHandleSetIme(const Cy_NativeArgs& args);
void CyNative_setInputElementHandleSelectBackgroundColor(const Cy_NativeArgs& args);
void CyNative_setInputElementHandleSelectColor(const Cy_NativeArgs& args);
void CyNative_setInputElementHandleCaretColor(const Cy_NativeArgs& args);
void CyNative_setInputElementHandleCompositeColor(const Cy_NativeArgs& args);
void CyNative_setInputElementHandleBlur(const Cy_NativeArgs& args);

// XML DOM: the runtime's own set (lumengine/xml/dom/Cy_DomNatives.h).

// Local database (LiteDBNatives.cpp).
void CyNative_createLiteDBConnectionObject(const Cy_NativeArgs& args);
void CyNative_setLiteDBConnectionHandleBusyTimeOut(const Cy_NativeArgs& args);
void CyNative_setLiteDBConnectionHandleDataSource(const Cy_NativeArgs& args);
void CyNative_setLiteDBConnectionHandleOpenFlag(const Cy_NativeArgs& args);
void CyNative_setLiteDBConnectionHandlePreConnect(const Cy_NativeArgs& args);
void CyNative_setLiteDBConnectionHandleAsync(const Cy_NativeArgs& args);
void CyNative_beginLiteDBConnectionHandle(const Cy_NativeArgs& args);
void CyNative_closeLiteDBConnectionHandle(const Cy_NativeArgs& args);
void CyNative_commitLiteDBConnectionHandle(const Cy_NativeArgs& args);
void CyNative_isConnectedLiteDBConnectionHandle(const Cy_NativeArgs& args);
void CyNative_openLiteDBConnectionHandle(const Cy_NativeArgs& args);
void CyNative_rollbackLiteDBConnectionHandle(const Cy_NativeArgs& args);
void CyNative_createLiteDBStatementObject(const Cy_NativeArgs& args);
void CyNative_setLiteDBStatementHandleQuery(const Cy_NativeArgs& args);
// The identifier has to be spelled alike in the declaration, the definition and the binder's
// table. The name script uses is a separate string in Cy_NativeBinding, so changing one does not
// change the other.
void CyNative_setLiteDBStatementHandlelDbConnection(const Cy_NativeArgs& args);
void CyNative_initParamsLiteDBStatementHandle(const Cy_NativeArgs& args);
void CyNative_addParamsLiteDBStatementHandle(const Cy_NativeArgs& args);
void CyNative_setLiteDBStatementHandleParameter(const Cy_NativeArgs& args);
void CyNative_setLiteDBStatementHandleAsync(const Cy_NativeArgs& args);
void CyNative_closeLiteDBStatementHandle(const Cy_NativeArgs& args);
void CyNative_executeQueryLiteDBStatementHandle(const Cy_NativeArgs& args);
// The database family ends here with 22 natives, the same number the local-database binder sets.
// Adding or removing one also changes the count stated in Cy_NativeBinders.h.
void CyNative_executeUpdateLiteDBStatementHandle(const Cy_NativeArgs& args);

// File dialogs and virtual files (FileNatives.cpp).
void CyNative_createFileDialogObject(const Cy_NativeArgs& args);
// No binder is named for files or transfers. The six cover element handles, windows, observers,
// system, XML DOM and the local database, so a new file native has to join one of those tables.
void CyNative_setFileDialogHandleDefaultExtension(const Cy_NativeArgs& args);
void CyNative_setFileDialogHandleFilter(const Cy_NativeArgs& args);
void CyNative_setFileDialogHandleFilterIndex(const Cy_NativeArgs& args);
void CyNative_setFileDialogHandleAsync(const Cy_NativeArgs& args);
void CyNative_openFileDialogHandle(const Cy_NativeArgs& args);
void CyNative_createVirtualFileObject(const Cy_NativeArgs& args);
void CyNative_setVirtualFileHandleAsync(const Cy_NativeArgs& args);
void CyNative_openVirtualFileHandle(const Cy_NativeArgs& args);
void CyNative_closeVirtualFileHandle(const Cy_NativeArgs& args);
void CyNative_readVirtualFileHandle(const Cy_NativeArgs& args);
void CyNative_readlineVirtualFileHandle(const Cy_NativeArgs& args);
void CyNative_seekVirtualFileHandle(const Cy_NativeArgs& args);
void CyNative_writeVirtualFileHandle(const Cy_NativeArgs& args);
void CyNative_removeVirtualFileHandle(const Cy_NativeArgs& args);
void CyNative_getFileListVirtualFileHandle(const Cy_NativeArgs& args);
void CyNative_getFileSizeVirtualFileHandle(const Cy_NativeArgs& args);
void CyNative_isExistVirtualFileHandle(const Cy_NativeArgs& args);
void CyNative_createDirectoryVirtualFileHandle(const Cy_NativeArgs& args);
void CyNative_deleteDirectoryVirtualFileHandle(const Cy_NativeArgs& args);
void CyNative_renameDirectoryVirtualFileHandle(const Cy_NativeArgs& args);

// Uploads and downloads (FileTransferNatives.cpp).
void CyNative_createFileUploadHandle(const Cy_NativeArgs& args);
void CyNative_destroyFileUploadHandle(const Cy_NativeArgs& args);
void CyNative_appendFileUploadItem(const Cy_NativeArgs& args);
void CyNative_removeFileUploadItem(const Cy_NativeArgs& args);
void CyNative_findclickFileUploadHandle(const Cy_NativeArgs& args);
void CyNative_submitFileUploadHandle(const Cy_NativeArgs& args);
void CyNative_createFileDownloadHandle(const Cy_NativeArgs& args);
void CyNative_destroyFileDownloadHandle(const Cy_NativeArgs& args);
// A name whose family has no body is bound to the shared no-op, so calling it does nothing and
// does not throw. Script therefore cannot find out whether a feature exists by checking that its
// function does.
void CyNative_downloadFileDownloadHandle(const Cy_NativeArgs& args);

// The access host of the device objects the natives make for an
// application (DeviceAccess.cpp); null without one.
class Cy_DeviceAccessHost;
// Only pointers to these two classes appear here, so forward declarations are enough and their
// headers stay out of every file that includes this one. A source that uses a member of either
// must include its definition.
class Cy_PlatformGlobal;
// The result can be null, so a caller has to test it before handing it to a device object or
// calling through it.
Cy_DeviceAccessHost* CyDeviceAccessHost(Cy_PlatformGlobal* global);

}  // namespace lumrt
