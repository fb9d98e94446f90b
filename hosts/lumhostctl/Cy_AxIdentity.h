// The ActiveX host control's identities as pages, the registry and the
// type library know them: class, interfaces, library, ProgIDs, the OLE
// status bits and the dispatch ids of its members and events. Every value
// here is part of the control's outside interface and never changes.
#pragma once

#include "platform/com/OleAuto.h"

namespace lumrt {

// {6DB5422D-536F-4B80-B32C-16BEA0971512}
inline constexpr CLSID CLSID_LumetraAXCtrl14 = {
    0x6DB5422D, 0x536F, 0x4B80, {0xB3, 0x2C, 0x16, 0xBE, 0xA0, 0x97, 0x15, 0x12}};
// {6E2B8F04-E938-467D-BAEA-891CAA248F3A}
inline constexpr IID IID_ILumetraAXCtrl = {
    0x6E2B8F04, 0xE938, 0x467D, {0xBA, 0xEA, 0x89, 0x1C, 0xAA, 0x24, 0x8F, 0x3A}};
// {4D05FCFA-92FF-41C0-B645-24AFA1D1B74B}
inline constexpr IID DIID__ILumetraAXCtrlEvents = {
    0x4D05FCFA, 0x92FF, 0x41C0, {0xB6, 0x45, 0x24, 0xAF, 0xA1, 0xD1, 0xB7, 0x4B}};
// {F5F7A585-4A42-488D-ACC3-CA99B896DCA4}
inline constexpr GUID LIBID_LumetraAXLib = {
    0xF5F7A585, 0x4A42, 0x488D, {0xAC, 0xC3, 0xCA, 0x99, 0xB8, 0x96, 0xDC, 0xA4}};
// {AA06A4D6-B5C5-4170-A136-378FF4F7B10B}
inline constexpr GUID APPID_LumHostCtl = {
    0xAA06A4D6, 0xB5C5, 0x4170, {0xA1, 0x36, 0x37, 0x8F, 0xF4, 0xF7, 0xB1, 0x0B}};

inline constexpr char16_t kAxProgId[] = u"LumetraAX.LumetraAXCtrl14.1.1";
inline constexpr char16_t kAxVersionIndependentProgId[] = u"LumetraAX.LumetraAXCtrl14.1";
inline constexpr char16_t kAxClassDescription[] = u"LumetraAXCtrl14 Class";
inline constexpr char16_t kAxTypeLibName[] = u"LumetraAXLib";
inline constexpr char16_t kAxModuleName[] = u"lumhostctl.dll";
inline constexpr LCID kAxTypeLibLocale = 1033;
inline constexpr WORD kAxTypeLibMajor = 1;
inline constexpr WORD kAxTypeLibMinor = 0;

// Recompose on resize, cannot link inside, inside-out, activate when
// visible, set client site first: 0x20191.
inline constexpr DWORD kAxMiscStatus = 131473;
// The toolbox bitmap's resource number, as the registration names it.
inline constexpr int kAxToolboxBitmap = 106;

// Members of ILumetraAXCtrl. Dispid 2 is not used.
enum Cy_AxDispid : DISPID {
    kAxKey = 1,
    kAxCacheDir = 3,
    kAxCommThreadCount = 4,
    kAxErrorFile = 5,
    kAxComponentPath = 6,
    kAxAutoSize = 7,
    kAxCommThreadWaitTime = 8,
    kAxAutoStart = 9,
    kAxSplashMessage = 10,
    kAxComponentJSPath = 11,
    kAxFrameworkJSPath = 12,
    kAxRun = 13,
    kAxQuit = 14,
    kAxCallScript = 15,
    kAxGetVariableValue = 16,
    kAxSetVariableValue = 17,
    kAxStop = 18,
    kAxAddWebInfo = 19,
    kAxHandledFlag = 20,
    kAxBJson = 21,
};

// Events of _ILumetraAXCtrlEvents.
enum Cy_AxEventDispid : DISPID {
    kAxEventLoad = 1,
    kAxEventLoadingGlobalVariables = 2,
    kAxEventLoadTypeDefinition = 3,
    kAxEventError = 4,
    kAxEventBeforeExit = 5,
    kAxEventExit = 6,
    kAxEventCommunication = 7,
    kAxEventUserNotify = 8,
    kAxEventAddLog = 9,
};

// The events are fired with this locale.
inline constexpr LCID kAxEventLocale = 1024;

}  // namespace lumrt
