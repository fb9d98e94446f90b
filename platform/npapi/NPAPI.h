// The browser plug-in interface the engine hosts plug-ins through: the
// instance, window and stream records, the two function tables (the
// browser's, handed to the plug-in, and the plug-in's, filled by it), the
// entry points a plug-in module exports and the codes they exchange.
//
// Our own layout for 64-bit builds: every pointer and every pointer-sized
// value (event parameters, window handles) is pointer-sized; a table's
// size field holds the size of our struct, never a 32-bit figure. A side
// that reads the other's table checks its size field against the end of
// the last entry it uses (the kNP*Through* offsets below, fixed for this
// layout) and never reads past the size given.
#pragma once

#include "platform/npapi/NPRuntime.h"

#include <cstddef>
#include <cstdint>

using NPError = int16_t;
using NPReason = int16_t;
using NPBool = uint8_t;
using NPMIMEType = char*;

// The plug-in's and the browser's data of one instance.
struct NPP_t {
    void* pdata;
    void* ndata;
};
using NPP = NPP_t*;

struct NPRect {
    uint16_t top;
    uint16_t left;
    uint16_t bottom;
    uint16_t right;
};

enum NPWindowType : int32_t {
    NPWindowTypeWindow = 1,
    NPWindowTypeDrawable = 2,
};

struct NPWindow {
    void* window;  // a window handle, or the memory DC to draw into
    int32_t x;
    int32_t y;
    uint32_t width;
    uint32_t height;
    NPRect clipRect;
    NPWindowType type;
};

struct NPStream {
    void* pdata;
    void* ndata;
    const char* url;
    uint32_t end;
    uint32_t lastmodified;
    void* notifyData;
    const char* headers;
};

struct NPSavedData {
    int32_t len;
    void* buf;
};

// A window message as the plug-in sees it.
struct NPEvent {
    uint32_t event;
    uintptr_t wParam;
    intptr_t lParam;
};

using NPRegion = void*;

inline constexpr NPError NPERR_NO_ERROR = 0;
inline constexpr NPError NPERR_GENERIC_ERROR = 1;
inline constexpr NPError NPERR_INVALID_INSTANCE_ERROR = 2;
inline constexpr NPError NPERR_INVALID_FUNCTABLE_ERROR = 3;
inline constexpr NPError NPERR_MODULE_LOAD_FAILED_ERROR = 4;
inline constexpr NPError NPERR_OUT_OF_MEMORY_ERROR = 5;
inline constexpr NPError NPERR_INVALID_PLUGIN_ERROR = 6;
inline constexpr NPError NPERR_INVALID_PLUGIN_DIR_ERROR = 7;
inline constexpr NPError NPERR_INCOMPATIBLE_VERSION_ERROR = 8;
inline constexpr NPError NPERR_INVALID_PARAM = 9;
inline constexpr NPError NPERR_INVALID_URL = 10;
inline constexpr NPError NPERR_FILE_NOT_FOUND = 11;
inline constexpr NPError NPERR_NO_DATA = 12;
inline constexpr NPError NPERR_STREAM_NOT_SEEKABLE = 13;

inline constexpr uint16_t NP_EMBED = 1;
inline constexpr uint16_t NP_FULL = 2;

inline constexpr uint16_t NP_NORMAL = 1;
inline constexpr uint16_t NP_SEEK = 2;
inline constexpr uint16_t NP_ASFILE = 3;
inline constexpr uint16_t NP_ASFILEONLY = 4;

inline constexpr uint16_t NP_VERSION_MINOR = 24;

enum NPNVariable : int32_t {
    NPNVxDisplay = 1,
    NPNVxtAppContext = 2,
    NPNVnetscapeWindow = 3,
    NPNVjavascriptEnabledBool = 4,
    NPNVasdEnabledBool = 5,
    NPNVisOfflineBool = 6,
    NPNVserviceManager = 10,
    NPNVDOMElement = 11,
    NPNVDOMWindow = 12,
    NPNVToolkit = 13,
    NPNVSupportsXEmbedBool = 14,
    NPNVWindowNPObject = 15,
    NPNVPluginElementNPObject = 16,
    NPNVSupportsWindowless = 17,
    NPNVprivateModeBool = 18,
};

enum NPPVariable : int32_t {
    NPPVpluginNameString = 1,
    NPPVpluginDescriptionString = 2,
    NPPVpluginWindowBool = 3,
    NPPVpluginTransparentBool = 4,
    NPPVjavaClass = 5,
    NPPVpluginWindowSize = 6,
    NPPVpluginTimerInterval = 7,
    NPPVpluginScriptableInstance = 10,
    NPPVpluginScriptableIID = 11,
    NPPVjavascriptPushCallerBool = 12,
    NPPVpluginKeepLibraryInMemory = 13,
    NPPVpluginNeedsXEmbed = 14,
    NPPVpluginScriptableNPObject = 15,
};

enum NPNURLVariable : int32_t {
    NPNURLVCookie = 501,
    NPNURLVProxy = 502,
};

// The browser's functions, in the order plug-ins index them.
struct NPNetscapeFuncs {
    uint16_t size;
    uint16_t version;
    NPError (*geturl)(NPP, const char* url, const char* window);
    NPError (*posturl)(NPP, const char* url, const char* window, uint32_t len, const char* buf, NPBool file);
    NPError (*requestread)(NPStream* stream, void* rangeList);
    NPError (*newstream)(NPP, NPMIMEType type, const char* window, NPStream** stream);
    int32_t (*write)(NPP, NPStream* stream, int32_t len, void* buffer);
    NPError (*destroystream)(NPP, NPStream* stream, NPReason reason);
    void (*status)(NPP, const char* message);
    const char* (*uagent)(NPP);
    void* (*memalloc)(uint32_t size);
    void (*memfree)(void* ptr);
    uint32_t (*memflush)(uint32_t size);
    void (*reloadplugins)(NPBool reloadPages);
    void* (*getJavaEnv)();
    void* (*getJavaPeer)(NPP);
    NPError (*geturlnotify)(NPP, const char* url, const char* window, void* notifyData);
    NPError (*posturlnotify)(NPP, const char* url, const char* window, uint32_t len, const char* buf, NPBool file,
                             void* notifyData);
    NPError (*getvalue)(NPP, NPNVariable variable, void* value);
    NPError (*setvalue)(NPP, NPPVariable variable, void* value);
    void (*invalidaterect)(NPP, NPRect* rect);
    void (*invalidateregion)(NPP, NPRegion region);
    void (*forceredraw)(NPP);
    NPIdentifier (*getstringidentifier)(const NPUTF8* name);
    void (*getstringidentifiers)(const NPUTF8** names, int32_t count, NPIdentifier* identifiers);
    NPIdentifier (*getintidentifier)(int32_t intid);
    bool (*identifierisstring)(NPIdentifier identifier);
    NPUTF8* (*utf8fromidentifier)(NPIdentifier identifier);
    int32_t (*intfromidentifier)(NPIdentifier identifier);
    NPObject* (*createobject)(NPP, NPClass* aClass);
    NPObject* (*retainobject)(NPObject* obj);
    void (*releaseobject)(NPObject* obj);
    bool (*invoke)(NPP, NPObject* obj, NPIdentifier method, const NPVariant* args, uint32_t argCount,
                   NPVariant* result);
    bool (*invokeDefault)(NPP, NPObject* obj, const NPVariant* args, uint32_t argCount, NPVariant* result);
    bool (*evaluate)(NPP, NPObject* obj, NPString* script, NPVariant* result);
    bool (*getproperty)(NPP, NPObject* obj, NPIdentifier name, NPVariant* result);
    bool (*setproperty)(NPP, NPObject* obj, NPIdentifier name, const NPVariant* value);
    bool (*removeproperty)(NPP, NPObject* obj, NPIdentifier name);
    bool (*hasproperty)(NPP, NPObject* obj, NPIdentifier name);
    bool (*hasmethod)(NPP, NPObject* obj, NPIdentifier name);
    void (*releasevariantvalue)(NPVariant* variant);
    void (*setexception)(NPObject* obj, const NPUTF8* message);
    void (*pushpopupsenabledstate)(NPP, NPBool enabled);
    void (*poppopupsenabledstate)(NPP);
    bool (*enumerate)(NPP, NPObject* obj, NPIdentifier** identifiers, uint32_t* count);
    void (*pluginthreadasynccall)(NPP, void (*func)(void*), void* userData);
    bool (*construct)(NPP, NPObject* obj, const NPVariant* args, uint32_t argCount, NPVariant* result);
    NPError (*getvalueforurl)(NPP, NPNURLVariable variable, const char* url, char** value, uint32_t* len);
    NPError (*setvalueforurl)(NPP, NPNURLVariable variable, const char* url, const char* value, uint32_t len);
    NPError (*getauthenticationinfo)(NPP, const char* protocol, const char* host, int32_t port, const char* scheme,
                                     const char* realm, char** username, uint32_t* ulen, char** password,
                                     uint32_t* plen);
    uint32_t (*scheduletimer)(NPP, uint32_t interval, NPBool repeat, void (*timerFunc)(NPP, uint32_t timerID));
    void (*unscheduletimer)(NPP, uint32_t timerID);
    NPError (*popupcontextmenu)(NPP, void* menu);
    NPBool (*convertpoint)(NPP, double sourceX, double sourceY, int32_t sourceSpace, double* destX, double* destY,
                           int32_t destSpace);
};

// The plug-in's functions, filled by NP_GetEntryPoints.
struct NPPluginFuncs {
    uint16_t size;
    uint16_t version;
    NPError (*newp)(NPMIMEType pluginType, NPP instance, uint16_t mode, int16_t argc, char* argn[], char* argv[],
                    NPSavedData* saved);
    NPError (*destroy)(NPP instance, NPSavedData** save);
    NPError (*setwindow)(NPP instance, NPWindow* window);
    NPError (*newstream)(NPP instance, NPMIMEType type, NPStream* stream, NPBool seekable, uint16_t* stype);
    NPError (*destroystream)(NPP instance, NPStream* stream, NPReason reason);
    void (*asfile)(NPP instance, NPStream* stream, const char* fname);
    int32_t (*writeready)(NPP instance, NPStream* stream);
    int32_t (*write)(NPP instance, NPStream* stream, int32_t offset, int32_t len, void* buffer);
    void (*print)(NPP instance, void* platformPrint);
    int16_t (*event)(NPP instance, void* event);
    void (*urlnotify)(NPP instance, const char* url, NPReason reason, void* notifyData);
    void* javaClass;
    NPError (*getvalue)(NPP instance, NPPVariable variable, void* value);
    NPError (*setvalue)(NPP instance, NPNVariable variable, void* value);
    NPBool (*gotfocus)(NPP instance, int32_t direction);
    void (*lostfocus)(NPP instance);
    void (*urlredirectnotify)(NPP instance, const char* url, int32_t status, void* notifyData);
    NPError (*clearsitedata)(const char* site, uint64_t flags, uint64_t maxAge);
    char** (*getsiteswithdata)();
};

// The ends of the entries plug-ins use in the two tables, as byte offsets
// in this layout: a browser table shorter than the end of setexception, or
// a plug-in table shorter than the end of setvalue, is refused.
inline constexpr size_t kNPPluginFuncsThroughSetValue = 120;
inline constexpr size_t kNPNetscapeFuncsThroughSetException = 328;
static_assert(offsetof(NPPluginFuncs, setvalue) + sizeof(void*) == kNPPluginFuncsThroughSetValue);
static_assert(offsetof(NPNetscapeFuncs, setexception) + sizeof(void*) == kNPNetscapeFuncsThroughSetException);
static_assert(sizeof(NPNetscapeFuncs) <= UINT16_MAX && sizeof(NPPluginFuncs) <= UINT16_MAX,
              "the size fields are 16 bits");

// The plug-in table version a plug-in reports, and the major part (high
// byte) of the browser's version it accepts.
inline constexpr uint16_t NP_VERSION_MAJOR = 0;

// What a plug-in module exports.
using NP_GetEntryPointsFunc = NPError (*)(NPPluginFuncs* pluginFuncs);
using NP_InitializeFunc = NPError (*)(NPNetscapeFuncs* browserFuncs);
using NP_ShutdownFunc = NPError (*)();
