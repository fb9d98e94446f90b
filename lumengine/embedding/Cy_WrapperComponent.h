// The embedded-control wrapper: the wrapper object a form's wrapper node
// carries (what the script set: class id, codebase, plug-in fields, flags,
// named parameters, event handlers) and the base of the hosted components
// with its slots, the control window, the rectangle and region it is placed
// and cut to, and the drag snapshot hand-over.
//
// Everything that touches the control window runs on the runtime window's
// thread: the component posts codes there through its counted link, which
// forgets the component once it is deleted, so a code queued behind an
// unload is dropped instead of reaching freed memory. The pre-render thread
// paints the node and makes its snapshot under the node's lock; what it
// reads there (the component, its back pointer, the control's rectangle
// and drawing surface) changes only under the same lock.
#pragma once

#include "lumengine/LumEngineExport.h"
#include "lumengine/graphics/geometry/Cy_VGGeometryTypes.h"
#include "lumengine/window/Cy_EventHandler.h"
#include "lumengine/window/Cy_ScriptFunction.h"
#include "lumengine/window/Cy_WndMsgParam.h"
#include "lumv8base/core/Cy_ArrayT.h"
#include "lumv8base/core/Cy_Object.h"
#include "platform/com/OleAuto.h"

#include <v8.h>

#include <atomic>
#include <cstdint>
#include <mutex>

namespace lumrt {

class Cy_WrapperComponent;
class Cy_SGWrapperNode;
class Cy_Window;

// Cross-thread codes of the hosted component, run on the window's thread.
enum : uint32_t {
    kWrapperDrawSnapshot = 0xD05,
    kWrapperUnload = 0xD06,
    kWrapperUpdatePosition = 0xD08,
    kWrapperEnable = 0xD09,
    kWrapperShow = 0xD0A,
    kWrapperUpdateSnapshot = 0xD0B,
};

// The timer that ends a drag's snapshot on the control window, and its
// period.
inline constexpr UINT_PTR kWrapperDeactivateTimer = 0x10003;
inline constexpr UINT kWrapperDeactivateMs = 75;

// One named parameter: a name and the VARIANT the script gave.
struct Cy_WrapperParam {
    Cy_XString name;
    VARIANT value {};
};

class LUMRT_API Cy_WrapperObject : public Cy_Object {
public:
    Cy_WrapperObject();
    ~Cy_WrapperObject() override;

    void SetClassId(const char16_t* text) { if (text) classId.Set(text); }
    void SetCode(const char16_t* text) { if (text) code.Set(text); }
    void SetArchive(const char16_t* text) { if (text) archive.Set(text); }
    void SetCodebase(const char16_t* text) { if (text) codebase.Set(text); }
    void SetPluginSrc(const char16_t* text) { if (text) pluginSrc.Set(text); }
    void SetPluginPage(const char16_t* text) { if (text) pluginPage.Set(text); }
    void SetPluginMIMEType(const char16_t* text) { if (text) pluginMimeType.Set(text); }
    void SetPluginDLLPath(const char16_t* text) { if (text) pluginDllPath.Set(text); }
    void SetWindowed(int flag) { windowed = flag; }
    void SetPopupstyle(int flag) { popupStyle = flag; }
    void SetAdjustAlpha(int flag) { adjustAlpha = flag; }

    // A class id chooses the ActiveX host, else a MIME type the plug-in
    // component; 0, or -1 (nothing chosen, or the host failed).
    int CreateWrapperComponent();
    // A factory other than the plug-in component's, for tests (null: the
    // plug-in component).
    using PluginFactory = Cy_WrapperComponent* (*)();
    static void SetPluginFactory(PluginFactory factory);
    // The host the strings choose, made but not created; null for none.
    Cy_WrapperComponent* NewComponent() const;
    // The component, made when there is none, with its back pointer set;
    // null when the strings choose no host.
    Cy_WrapperComponent* AttachComponent();
    // The pre-render thread paints the node under the node's lock, reading
    // the component, its back pointer and what its snapshot is made from
    // (a site's rectangle and drawing surface); whatever changes them on
    // another thread holds this. Holds nothing for a wrapper of no node.
    std::unique_lock<std::recursive_mutex> LockForPainter() const;

    void SetPosition(int x, int y);
    int PreTranslateMessage(MSG& msg);
    int TranslateAcceleratorW(MSG& msg);
    int IsInstalled();
    void Install();
    int IsLoaded() const;
    v8::Local<v8::Value> GetWrapperComponentHandle();
    v8::Local<v8::Value> CallMethod(int argc, v8::Local<v8::Value>* argv);
    // Without a component: the newest stored parameter of that name.
    v8::Local<v8::Value> GetAttribute(const char16_t* name);
    // Without a component the value is kept as a parameter.
    void SetAttribute(const char16_t* name, v8::Local<v8::Value> value);
    // Leaves the window's list, drops the parameters, hands the component
    // to its own deferred destruction and forgets it.
    void Destroy(int now);

    // What the wrapper node and the runtime window call.
    void RequestUpdatePosition();
    void SetVisibleState(int flag);
    void SetEnableState(int flag);
    void FocusControl(int flag);
    void* GetSnapshotImage();
    // r is copied to the heap; the component frees the copy.
    void UpdateSnapshot(const Cy_Rect& r);
    void HideForWindowMove();
    void ShowAfterWindowMove();
    int EndDeactivate();
    int DrawSnapshot();
    HWND GetControlWindowHandle() const;
    // Appends the value (converted to a VARIANT) as a parameter; the
    // parameters are read by the property bag and written after creation.
    int AddParameter(const char16_t* name, const VARIANT& value);
    // The newest parameter of that name (compared without case), or null.
    const Cy_WrapperParam* FindParameter(const char16_t* name) const;
    void ClearParameters();

    Cy_XString classId;
    Cy_XString code;
    Cy_XString archive;
    Cy_XString codebase;
    Cy_XString pluginSrc;
    Cy_XString pluginPage;
    Cy_XString pluginDllPath;
    Cy_XString pluginMimeType;
    int32_t enable = 1;
    int32_t visible = 1;
    int32_t windowed = 0;
    int32_t popupStyle = 0;
    int32_t adjustAlpha = 0;
    Cy_SGWrapperNode* node = nullptr;
    HWND parentWindow = nullptr;
    // The node's script element object, the receiver of the events.
    Cy_ScriptFunction scriptElement = nullptr;
    Cy_ArrayT<Cy_WrapperParam> parameters;
    Cy_EventHandler* eventHandlers = nullptr;
    Cy_WrapperComponent* component = nullptr;
};

// What the component's codes travel with: a counted receiver that runs
// them on the window's thread while the component lives and drops them
// after (the component clears it as it goes).
class Cy_WrapperComponentLink : public Cy_WndMsgTarget {
public:
    int WindowMessageProc(unsigned int code, Cy_WndMsgParam p1, Cy_WndMsgParam p2) override;
    Cy_WrapperComponent* component = nullptr;
};

// The base of the ActiveX host and the plug-in component: the slots in
// their fixed order, with what the base answers.
class LUMRT_API Cy_WrapperComponent {
public:
    Cy_WrapperComponent();
    Cy_WrapperComponent(const Cy_WrapperComponent&) = delete;
    Cy_WrapperComponent& operator=(const Cy_WrapperComponent&) = delete;
    virtual ~Cy_WrapperComponent();

    // Deferred destruction: with a wrapper object and its node, unloads at
    // once when now is set and posts the unload and delete to the window's
    // thread; a window that closes before the code runs, or is gone, has
    // the component deleted all the same. Clears the back pointer in every
    // case: the component may be gone when this returns (without a node it
    // stays, and is its caller's).
    virtual void Destroy(int now);
    virtual void Unload(int /*keepWindow*/) {}
    virtual v8::Local<v8::Value> GetWrapperComponentHandle();
    virtual void SetPosition(int /*x*/, int /*y*/) {}
    virtual v8::Local<v8::Value> CallMethod(int argc, v8::Local<v8::Value>* argv);
    virtual v8::Local<v8::Value> GetAttribute(const char16_t* name);
    virtual void SetAttribute(const char16_t* /*name*/, v8::Local<v8::Value> /*value*/) {}
    virtual int PreTranslateMessage(MSG& /*msg*/) { return 0; }
    virtual int TranslateAccelerator(MSG& /*msg*/) { return 0; }
    // The snapshot picture: a Cy_RawImage the component owns and keeps
    // until its unload; null without one.
    virtual void* GetSnapshotImage() { return nullptr; }
    // rect comes from CyMemAlloc and passes to the component, which frees
    // it.
    virtual void UpdateSnapshot(RECT* rect);
    virtual void UpdatePosition() {}
    virtual void ShowControl(int /*flag*/) {}
    virtual void EnableControl(int /*flag*/) {}
    virtual void FocusControl(int /*flag*/) {}
    virtual int IsInstalled() { return 0; }
    virtual void Install() {}
    virtual void BeginDeactivate();
    virtual int IsReady() { return 1; }
    virtual void EndDeactivate();
    virtual int DrawSnapshot() { return 1; }

    // The control's rectangle in window coordinates (screen ones for a
    // popup), with its move and region posted when needed; empty without a
    // wrapper object.
    void ComputeRect(Cy_Rect& out, int onlyIfChanged);
    // Makes the control window; 1, or 0.
    int CreateControlWindow(unsigned long style, int x, int y, int w, int h, HWND parent);
    HWND ControlWindowHandle() const;
    // Destroys the control window and lets go of it; nothing without one.
    void DestroyControlWindow();
    // Queues code with the argument to the runtime window of the parent
    // window: 0, or -1 (no such window, or it is closing).
    int PostCode(uint32_t code, intptr_t arg);
    Cy_WrapperComponentLink* Link() const { return m_link; }

    Cy_WrapperObject* wrapperObject = nullptr;
    RECT rect {0, 0, 0, 0};
    int32_t firstShow = 1;
    int32_t loaded = 0;
    Cy_Window* controlWindow = nullptr;  // counted; null unless windowed
    int32_t deactivated = 0;
    int32_t showAfterMove = 0;
    // Set by the window's thread around a move, read by the pre-render
    // thread as it paints.
    std::atomic<int32_t> suspended{0};

private:
    // Move and region codes, which the window itself runs on the control
    // window handle; a failed move post frees its heap rectangle.
    int PostCodeToWindow(uint32_t code, HWND control, intptr_t arg);

    Cy_WrapperComponentLink* m_link;
};

}  // namespace lumrt
