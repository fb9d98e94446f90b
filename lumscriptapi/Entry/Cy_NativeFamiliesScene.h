// The bodies of the families of scene, input and runtime-service natives
// (canvas, input, hit test and accessibility, tables, observers, trace,
// timers and dialogs), each defined in its own source beside Entry/ and
// bound by Entry's binders.
#pragma once

#include "lumscriptapi/Conventions/Cy_NativeArgs.h"

namespace lumrt {

// Canvas element handles (CanvasNatives.cpp).
void CyNative_setCanvasElementHandleFillColor(const Cy_NativeArgs& args);
// No canvas command is listed in kCySupersedes. Drawing reads the style in force when it runs:
// with red, fill, blue, fill, merging the two colour changes would take red away from the first
// fill.
void CyNative_setCanvasFillGradation(const Cy_NativeArgs& args);
void CyNative_setCanvasElementHandleStrokeColor(const Cy_NativeArgs& args);
void CyNative_setCanvasElementHandleLineCap(const Cy_NativeArgs& args);
void CyNative_setCanvasElementHandleLineJoin(const Cy_NativeArgs& args);
void CyNative_setCanvasElementHandleLineWidth(const Cy_NativeArgs& args);
void CyNative_setCanvasElementHandleMiterLimit(const Cy_NativeArgs& args);
void CyNative_setCanvasElementHandleShadowColor(const Cy_NativeArgs& args);
void CyNative_setCanvasElementHandleShadowOffsetx(const Cy_NativeArgs& args);
void CyNative_setCanvasElementHandleShadowOffsety(const Cy_NativeArgs& args);
void CyNative_setCanvasElementHandleShadowBlur(const Cy_NativeArgs& args);
void CyNative_setCanvasElementHandleFont(const Cy_NativeArgs& args);
void CyNative_setCanvasElementHandleTextAlign(const Cy_NativeArgs& args);
void CyNative_setCanvasElementHandleTextBaseline(const Cy_NativeArgs& args);
void CyNative_setCanvasElementHandleGlobalAlpha(const Cy_NativeArgs& args);
// As with the other natives, script sees the string in the binding table and not this identifier,
// so the spelling here matters only to the definition and the table entry.
void CyNative_setCanvasElementHandleGlobalCompositoperation(const Cy_NativeArgs& args);
// Drawing commands must keep the order in which they were posted, since a clear that runs after a
// fill wipes it out. A queued command also brings no new pixels to the screen by itself; the
// window refresh has to be queued as well.
void CyNative_fillCanvasElementHandleRect(const Cy_NativeArgs& args);
void CyNative_strokeCanvasElementHandleRect(const Cy_NativeArgs& args);
void CyNative_clearCanvasElementHandleRect(const Cy_NativeArgs& args);
void CyNative_fillCanvasElementHandleText(const Cy_NativeArgs& args);
void CyNative_strokeCanvasElementHandleText(const Cy_NativeArgs& args);
void CyNative_fillCanvasElementHandlePath(const Cy_NativeArgs& args);
void CyNative_strokeCanvasElementHandlePath(const Cy_NativeArgs& args);
void CyNative_drawCanvasElementHandleImage(const Cy_NativeArgs& args);
void CyNative_plotCanvasElementHandleBeginPath(const Cy_NativeArgs& args);
void CyNative_plotCanvasElementHandleClosePath(const Cy_NativeArgs& args);
void CyNative_plotCanvasElementHandleMoveToPath(const Cy_NativeArgs& args);
// Each path step builds on the ones before it, so none can stand in for another. For a move to
// (0,0) and lines to (10,0) and (10,10), replacing the first line with the second would lose the
// corner and leave a diagonal.
void CyNative_plotCanvasElementHandleLineToPath(const Cy_NativeArgs& args);
void CyNative_plotCanvasElementHandleQuadraticCurveToPath(const Cy_NativeArgs& args);
void CyNative_plotCanvasElementHandleBezierCurveToPath(const Cy_NativeArgs& args);
void CyNative_plotCanvasElementHandleArcPath(const Cy_NativeArgs& args);
void CyNative_plotCanvasElementHandleArcToPath(const Cy_NativeArgs& args);
void CyNative_plotCanvasElementHandleRectPath(const Cy_NativeArgs& args);
// This asks a question, so the answer must be in args before the body returns. A posted command
// cannot supply it, because it runs later on another thread.
void CyNative_isPointInCanvasElementHandlePath(const Cy_NativeArgs& args);
void CyNative_clipCanvasElementHandle(const Cy_NativeArgs& args);
// Cy_SGCMD_SetScale may supersede because it sets a value outright. A scale that multiplies the
// transform in force may not: 2 followed by 3 has to give 6, while keeping only the later one
// would give 3.
void CyNative_scaleCanvasElementHandle(const Cy_NativeArgs& args);
void CyNative_rotateCanvasElementHandle(const Cy_NativeArgs& args);
void CyNative_translateCanvasElementHandle(const Cy_NativeArgs& args);
void CyNative_transformCanvasElementHandle(const Cy_NativeArgs& args);
void CyNative_setCanvasElementHandleTransform(const Cy_NativeArgs& args);
// Saves and restores work in pairs and can nest, so neither may be merged or dropped. Two saves
// reduced to one would leave the second restore without a saved state.
void CyNative_saveCanvasElementHandle(const Cy_NativeArgs& args);
void CyNative_restoreCanvasElementHandle(const Cy_NativeArgs& args);

}  // namespace lumrt

namespace lumrt {

// Input element handles (InputNatives.cpp).
void CyNative_getInputElementHandleCaretPos(const Cy_NativeArgs& args);
// A V8 callback has a single return value, so a range with a start and an end has to be packed
// into one script value.
void CyNative_getInputElementHandleSelectionRange(const Cy_NativeArgs& args);
void CyNative_getInputElementHandleCaretLine(const Cy_NativeArgs& args);
// The caret has no entry in kCySupersedes, so two caret commands posted through CyPostNodeCommand
// both stay queued, in order with the text and input commands around them.
void CyNative_setInputElementHandleCaretPos(const Cy_NativeArgs& args);
void CyNative_setInputElementHandleSetSelect(const Cy_NativeArgs& args);
void CyNative_getInputElementHandleScrollLeft(const Cy_NativeArgs& args);
void CyNative_setInputElementHandleScrollLeft(const Cy_NativeArgs& args);
void CyNative_getInputElementHandleScrollTop(const Cy_NativeArgs& args);
void CyNative_setInputElementHandleScrollTop(const Cy_NativeArgs& args);
void CyNative_getInputElementHandleScrollWidth(const Cy_NativeArgs& args);
void CyNative_getInputElementHandleScrollHeight(const Cy_NativeArgs& args);
void CyNative_checkActiveElement(const Cy_NativeArgs& args);
void CyNative_getActiveElement(const Cy_NativeArgs& args);

}  // namespace lumrt

namespace lumrt {

// Table element handles (TableNatives.cpp).
void CyNative_insertTableElementHandleRow(const Cy_NativeArgs& args);
void CyNative_insertTableElementHandleCol(const Cy_NativeArgs& args);
// Row numbers depend on the inserts and deletes already run. Deleting row 1 twice removes what
// were rows 1 and 2, so these operations must all run, and in the order of the calls.
void CyNative_deleteTableElementHandleRow(const Cy_NativeArgs& args);
void CyNative_deleteTableElementHandleCol(const Cy_NativeArgs& args);
void CyNative_setTableElementHandleSizeRow(const Cy_NativeArgs& args);
void CyNative_setTableElementHandleSizeCol(const Cy_NativeArgs& args);
void CyNative_deleteTableElementHandleCell(const Cy_NativeArgs& args);
void CyNative_setTableElementHandleCellSpan(const Cy_NativeArgs& args);
void CyNative_setTableElementHandleCellRowSpan(const Cy_NativeArgs& args);
void CyNative_setTableElementHandleCellColSpan(const Cy_NativeArgs& args);
void CyNative_setTableElementHandleCellSize(const Cy_NativeArgs& args);
void CyNative_setTableElementHandleCellSizeRow(const Cy_NativeArgs& args);
void CyNative_setTableElementHandleCellSizeCol(const Cy_NativeArgs& args);
void CyNative_insertTableElementHandleCell(const Cy_NativeArgs& args);
// The table and the element placed in its cell are both named by integer handles. Creation returns
// 0 when the handle map takes no entry, so 0 stands for no created node.
void CyNative_attachTableElementHandleCellElement(const Cy_NativeArgs& args);

}  // namespace lumrt

namespace lumrt {

// Hit test, accessibility and image capture (HitTestAccessibilityNatives.cpp).
void CyNative_HitTestByPoint(const Cy_NativeArgs& args);
void CyNative_HitTestByRect(const Cy_NativeArgs& args);
void CyNative_setElementHittestValue(const Cy_NativeArgs& args);
void CyNative_setElementHandleInitPosSize(const Cy_NativeArgs& args);
void CyNative_setElementHandleDotVisible(const Cy_NativeArgs& args);
void CyNative_setElementHandleDotSize(const Cy_NativeArgs& args);
void CyNative_setElementHandleDotStyle(const Cy_NativeArgs& args);
void CyNative_setElementHandleOverflowClip(const Cy_NativeArgs& args);
void CyNative_setElementHandleAccessibilityEnable(const Cy_NativeArgs& args);
void CyNative_setElementHandleAccessibilityLabel(const Cy_NativeArgs& args);
void CyNative_setElementHandleAccessibilityDescription(const Cy_NativeArgs& args);
void CyNative_setElementHandleAccessibilityDescLevel(const Cy_NativeArgs& args);
void CyNative_setElementHandleAccessibilityValue(const Cy_NativeArgs& args);
void CyNative_setElementHandleAccessibilityHotKey(const Cy_NativeArgs& args);
void CyNative_setElementHandleAccessibilityRole(const Cy_NativeArgs& args);
// Each state and flag has its own native, so an element with several of them takes one call for
// each. A new state needs a declaration here, a body and an entry in a binder's table.
void CyNative_setElementHandleAccessibilityStatNormal(const Cy_NativeArgs& args);
void CyNative_setElementHandleAccessibilityStatDisabled(const Cy_NativeArgs& args);
void CyNative_setElementHandleAccessibilityStatSelected(const Cy_NativeArgs& args);
void CyNative_setElementHandleAccessibilityStatPressed(const Cy_NativeArgs& args);
void CyNative_setElementHandleAccessibilityStatChecked(const Cy_NativeArgs& args);
void CyNative_setElementHandleAccessibilityFlagReadOnly(const Cy_NativeArgs& args);
void CyNative_setElementHandleAccessibilityStatDefaultButton(const Cy_NativeArgs& args);
void CyNative_setElementHandleAccessibilityStatExpanded(const Cy_NativeArgs& args);
void CyNative_setElementHandleAccessibilityStatCollapsed(const Cy_NativeArgs& args);
void CyNative_setElementHandleAccessibilityStatHidden(const Cy_NativeArgs& args);
void CyNative_setElementHandleAccessibilityFlagFocusable(const Cy_NativeArgs& args);
void CyNative_setElementHandleAccessibilityFlagSelectable(const Cy_NativeArgs& args);
void CyNative_setElementHandleAccessibilityFlagMultiSelectable(const Cy_NativeArgs& args);
void CyNative_setElementHandleAccessibilityStatHasPopup(const Cy_NativeArgs& args);
void CyNative_notifyAccessibility(const Cy_NativeArgs& args);
// Drawing that is only queued has not happened yet when the next native starts. An image taken at
// that moment can show only the commands that the pre-render thread has already run.
void CyNative_saveToImageFile(const Cy_NativeArgs& args);
void CyNative_saveToImageObject(const Cy_NativeArgs& args);

}  // namespace lumrt

namespace lumrt {

// Observers (ObserverNatives.cpp).
void CyNative_observeSysEvent(const Cy_NativeArgs& args);
// The observer family is four pairs of start and stop, which gives the 8 names that the observer
// binder sets. A new kind of event adds two names, one for each half.
void CyNative_stopSysObserving(const Cy_NativeArgs& args);
void CyNative_observeInputEvent(const Cy_NativeArgs& args);
void CyNative_stopInputObserving(const Cy_NativeArgs& args);
void CyNative_observeWrapperEvent(const Cy_NativeArgs& args);
void CyNative_stopWrapperObserving(const Cy_NativeArgs& args);
void CyNative_observeGlobalEvent(const Cy_NativeArgs& args);
// This one does not follow the "Observing" ending of the other three stop natives, so a search for
// that word finds only three of the four.
void CyNative_stopGlobalEvent(const Cy_NativeArgs& args);

}  // namespace lumrt

namespace lumrt {

// Trace, timer, dialog and script natives (TraceTimerDialogNatives.cpp).
void CyNative_trace(const Cy_NativeArgs& args);
void CyNative_deleteTraceLogFile(const Cy_NativeArgs& args);
// The natives are set on the global object's template, not on a living global object. The binders
// therefore have to finish before a context is made from that template, or its script starts
// without the names.
void CyNative_initApplication(const Cy_NativeArgs& args);
// A message as the trace gets it: every "%" doubled.
Cy_XString CyTraceText(Cy_XString text);
// CyTraceText turns "50% done" into "50%% done", which printf-style formatting prints as the
// original text. The doubling must be applied exactly once: a second pass would make four signs of
// the first one, and two would show in the log.
void CyNative_writeTraceLog(const Cy_NativeArgs& args);
void CyNative_setSystemTimer(const Cy_NativeArgs& args);
void CyNative_clearSystemTimer(const Cy_NativeArgs& args);
// Natives are bound with no attribute, so script can overwrite or delete a name such as this one
// like an ordinary global variable. A later call by that name then reaches whatever the script put
// there.
void CyNative_alert(const Cy_NativeArgs& args);
void CyNative_confirm(const Cy_NativeArgs& args);
void CyNative_print(const Cy_NativeArgs& args);
void CyNative_flashWindow(const Cy_NativeArgs& args);
void CyNative_executeScript(const Cy_NativeArgs& args);
void CyNative_addExtensionModule(const Cy_NativeArgs& args);
void CyNative_clearExtensionModule(const Cy_NativeArgs& args);
void CyNative_appendGlobalScript(const Cy_NativeArgs& args);
void CyNative_removeGlobalScript(const Cy_NativeArgs& args);
void CyNative_simulatorViewSource(const Cy_NativeArgs& args);
void CyNative_setBrowserErrorMsg(const Cy_NativeArgs& args);

}  // namespace lumrt

namespace lumrt {

// Process, shell, clipboard, profile and text natives (ProcessShellNatives.cpp).
void CyNative_convertRealPath(const Cy_NativeArgs& args);
// BindSystemNatives fills the keyword tables before it binds its names, and only those still
// empty, so binding a second time does not fill them again. A body that looks up a keyword depends
// on that step having run.
void CyNative_execBrowser(const Cy_NativeArgs& args);
void CyNative_execShell(const Cy_NativeArgs& args);
void CyNative_execLumetra(const Cy_NativeArgs& args);
void CyNative_setClipboard(const Cy_NativeArgs& args);
void CyNative_getClipboard(const Cy_NativeArgs& args);
void CyNative_clearClipboard(const Cy_NativeArgs& args);
void CyNative_setPrivateProfile(const Cy_NativeArgs& args);
void CyNative_getPrivateProfile(const Cy_NativeArgs& args);
void CyNative_quoteStr(const Cy_NativeArgs& args);
void CyNative_unquoteStr(const Cy_NativeArgs& args);
void CyNative_base64Encode(const Cy_NativeArgs& args);
void CyNative_base64Decode(const Cy_NativeArgs& args);
void CyNative_getImageSize(const Cy_NativeArgs& args);

}  // namespace lumrt

namespace lumrt {

// System information and settings natives (SystemInfoNatives.cpp).
void CyNative_getOSType(const Cy_NativeArgs& args);
// The information natives hand their result to script only through args. An early return that sets
// nothing shows up in script as undefined, not as 0 or an empty string.
void CyNative_getOSVersion(const Cy_NativeArgs& args);
void CyNative_getSystemLanguage(const Cy_NativeArgs& args);
void CyNative_getSystemType(const Cy_NativeArgs& args);
void CyNative_getTaskbarSize(const Cy_NativeArgs& args);
void CyNative_getComputerName(const Cy_NativeArgs& args);
void CyNative_getCPUArchitecture(const Cy_NativeArgs& args);
void CyNative_getCPUCount(const Cy_NativeArgs& args);
void CyNative_getCPUType(const Cy_NativeArgs& args);
void CyNative_getLoginUser(const Cy_NativeArgs& args);
void CyNative_getNavigatorName(const Cy_NativeArgs& args);
void CyNative_getMonitorCount(const Cy_NativeArgs& args);
void CyNative_getScreenWidth(const Cy_NativeArgs& args);
void CyNative_getScreenHeight(const Cy_NativeArgs& args);
void CyNative_getScreenRect(const Cy_NativeArgs& args);
void CyNative_getScreenAvailWidth(const Cy_NativeArgs& args);
void CyNative_getScreenAvailHeight(const Cy_NativeArgs& args);
void CyNative_isPrimaryMonitor(const Cy_NativeArgs& args);
void CyNative_getMonitorIndex(const Cy_NativeArgs& args);
void CyNative_getCursorX(const Cy_NativeArgs& args);
// The two cursor coordinates come from separate calls, so an x and a y read one after the other
// need not belong to the same moment if the pointer moves in between.
void CyNative_getCursorY(const Cy_NativeArgs& args);
void CyNative_getSupportTouch(const Cy_NativeArgs& args);
void CyNative_getCurrentScreenID(const Cy_NativeArgs& args);
void CyNative_isPluginMode(const Cy_NativeArgs& args);
void CyNative_isPhone(const Cy_NativeArgs& args);
void CyNative_getElementScreenPosition(const Cy_NativeArgs& args);
// CyAdoptCreatedNode stores a node's bounds from the creation arguments without adding any parent
// or window offset. A position in a frame, window or screen therefore cannot be taken from those
// bounds alone.
void CyNative_getElementPositionInFrame(const Cy_NativeArgs& args);
void CyNative_getElementXYInWindow(const Cy_NativeArgs& args);
void CyNative_setMouseHovertime(const Cy_NativeArgs& args);
void CyNative_setEnableAccessibility(const Cy_NativeArgs& args);
void CyNative_setAccessibilityType(const Cy_NativeArgs& args);

}  // namespace lumrt
