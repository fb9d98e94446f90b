// Cy_AppletComp: the script class "AppletComp", a rectangle on a form in
// which a Java applet runs. It owns the applet control (which starts the
// process's virtual machine and loads the class named by "code"), the
// applet's dispatch object (its reflected members, which script reads,
// writes and calls by name reach) and the native window the applet's
// frame is kept in. A change of "code", "codebase" or "archive" after
// start-up reloads the applet; a write of one of the applet's own
// properties restarts it with the new value.
//
// The component's life is Cy_AppletComp.cpp, its own accessors and script
// methods Cy_AppletCompScript.cpp, its property and method rows and
// member maps Cy_AppletCompRows.cpp; its window, placement and
// design-time placeholder Cy_AppletCompWindow.cpp; the class table and
// the library's exports Cy_AppletCompModule.cpp.
//
// Flag bits of the component's status word it sets: kFlagInitialised once
// a script-made component is initialised, kFlagShown after "show",
// kFlagLoaded after an applet was loaded.
#pragma once

#include "lumjavahost/Control/Cy_AppletCtrl.h"
#include "lumjavahost/Control/Cy_AppletDefinition.h"
#include "lumjavahost/Dispatch/Cy_AppletOwner.h"
#include "lumjavahost/Dispatch/Cy_AppletWrap.h"

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumcore/PlatformLib/Style/Cy_Boolean.h"
#include "platform/window/WinDef.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class Cy_Canvas;
class Cy_Window;
class Cy_WinMsgEventInfo;

class Cy_AppletComp : public Cy_Component, public Cy_AppletOwner, public Cy_AppletDefinition {
public:
    class Cy_AppletCompClassObject : public Cy_ClassObject {
        CY_DECLARE_TYPE()
    public:
        Cy_AppletCompClassObject();
        const char* GetTypeName() const override;
        Cy_ClassObjectBase* GetCloneObj() override;
        // A new component of this class; null when memory ran out.
        Cy_Object* CreateInstanceObject() const override;
        // The base component's maps: a designer listing through the class
        // object sees the component's members.
        const Cy_ObjectMapPtr& GetInstanceObjPropertyMap() const override;
        const Cy_ObjectMapPtr& GetInstanceObjMethodMap() const override;
    };
    // The singleton, made when the library loads.
    static Cy_AppletCompClassObject* GetClassObject();
    CY_DECLARE_TYPE()

public:
    // Bits of the status word.
    static constexpr uint16_t kFlagInitialised = 0x2;
    static constexpr uint16_t kFlagShown = 0x4;
    static constexpr uint16_t kFlagLoaded = 0x8;
    // The script methods' wrong-argument and no-memory answers.
    static constexpr int32_t kWrongArgs = static_cast<int32_t>(0x8500012b);
    static constexpr int32_t kNoMemory = static_cast<int32_t>(0x81000002);

    Cy_AppletComp();
    ~Cy_AppletComp() override;
    Cy_AppletComp(const Cy_AppletComp&) = delete;
    Cy_AppletComp& operator=(const Cy_AppletComp&) = delete;

    const char* GetTypeName() const override;

    // --- script access, routed to the applet's members where they match -------
    // A name the base finds answers its kind; else 0x11 for a property and
    // 0x12 for a method of the instance maps, else -1. The invoke info is
    // always nulled: every access goes through the three calls below.
    int GetObjectByName(const Cy_XString& name, Cy_Variant* holder, _InvokeFuncInfo& info,
                        CY_OBJECT_RELATION relation) const override;
    int32_t GetProperty(const Cy_XString& name, Cy_Variant& out) const override;
    int32_t SetProperty(const Cy_XString& name, const Cy_Variant& value) override;
    int32_t CallMethod(const Cy_XString& name, const Cy_Variant* args, int argc, Cy_Variant& result) override;
    int32_t LoadPropertyItem(const char* name, const char* value) override;

    // --- life ---------------------------------------------------------------------
    int32_t OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc) override;
    int32_t OnCreated() override;
    void OnDestroy() override;
    int32_t SetInit(const Cy_Variant* args, int argc, Cy_Variant& result) override;
    int IsWindowed() override;

    // --- layout, messages and drawing -------------------------------------------------
    int32_t OnMovePosition(const Cy_Rect& rect) override;
    int32_t OnRecalcLayout() override;
    void OnSize(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int32_t OnActivatedForm() override;
    int32_t OnDeActivatedForm() override;
    void OnVisible(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    void OnHScroll(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    void OnVScroll(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    void OnSetFocus(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    void OnKillFocus(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    void OnEnable(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    void OnNcMeasure(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int32_t OnDrawNC(Cy_Object* painter) override;
    int32_t OnSetRegion(Cy_Object* painter) override;
    int32_t OnSetNCRegion(Cy_Object* painter) override;
    int32_t OnCreateCanvas(Cy_Object* canvas, Cy_Object* parent) override;
    int GetAccessibleRole(int child) override;
    int GetCommandList(std::vector<Cy_CodeStr>& list) override;
    int SetCommand(int32_t command) override;

    // --- window and placement (Cy_AppletCompWindow.cpp) --------------------------------
    Cy_Canvas* CreateComponentCanvas(Cy_Object* object, Cy_Canvas* parentCanvas, Cy_Object* owner) override;
    int32_t MoveCanvasPosition(const Cy_Rect& rect) override;
    int OnDeActivate(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int32_t OnDrawClient(Cy_Object* painter) override;
    int32_t OnDestroyCanvas(Cy_Object* canvas) override;
    // The native window the applet's frame goes into: the component's own
    // window in design mode, else the applet window; null without it.
    HWND GetAppletWindowHandle();
    // 1 when the applet window exists (made now or before), 0 when it
    // could not be made.
    int CreateAppletWindow();
    void DestroyAppletWindow();
    // Moves and clips the applet window over the component's visible part.
    void RepositionAppletWindow();
    // The part of the component's client area that can be seen, in screen
    // coordinates; false when none can.
    bool GetAppletVisibleArea(Cy_Rect& area);
    // Puts onmove on the "onmove" event of the frame above the form.
    void HookFrameMoveEvents();
    // The frame event handlers (event handlers take a const source); both
    // answer 0.
    virtual int32_t onmove(const Cy_Object* source, Cy_Object* info);
    virtual int32_t onsize(const Cy_Object* source, Cy_Object* info);

    // --- member maps ---------------------------------------------------------------------
    static const Cy_ObjectMapPtr& GetPropertyMapList();
    static const Cy_ObjectMapPtr& GetMethodMapList();
    int GetObjPropMapCount() const override;
    const Cy_ObjectMapPtr& GetObjPropertyMap() const override;
    _MAP_OBJPROP_INFO* GetObjPropInfo(int index) const override;
    _MAP_OBJPROP_INFO* FindObjPropInfo(const char* name) const override;
    int GetObjMethodMapCount() const override;
    const Cy_ObjectMapPtr& GetObjMethodMap() const override;
    _MAP_OBJMETHOD_INFO* GetObjMethodInfo(int index) const override;
    _MAP_OBJMETHOD_INFO* FindObjMethodInfo(const char* name) const override;
    // Copies the maps the accessors answer into the instance maps.
    void SnapshotMemberMaps();
    // Lets the instance maps go and forgets the applet's members.
    void ClearAppletMaps();

    // --- own property accessors (Cy_AppletCompScript.cpp) --------------------------------
    int32_t get_code(Cy_Variant& out);
    int32_t set_code(const Cy_Variant& value);
    int32_t get_codebase(Cy_Variant& out);
    int32_t set_codebase(const Cy_Variant& value);
    int32_t get_archive(Cy_Variant& out);
    int32_t set_archive(const Cy_Variant& value);
    int32_t get_popupstyle(Cy_Variant& out);
    int32_t set_popupstyle(const Cy_Variant& value);
    int32_t get_contents(Cy_Variant& out);
    int32_t set_contents(const Cy_Variant& value);
    int32_t get_debugjdk(Cy_Variant& out);
    int32_t get_debugjvm(Cy_Variant& out);
    int32_t get_debugload(Cy_Variant& out);
    int32_t get_debuglistprop(Cy_Variant& out);
    int32_t get_debuglistmethod(Cy_Variant& out);

    // --- own script methods ---------------------------------------------------------------
    int32_t method_show(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_isInstalled(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_isLoaded(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_callMethod(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getProperty(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_setProperty(const Cy_Variant* args, int argc, Cy_Variant& result);

    // --- Cy_AppletOwner and Cy_AppletDefinition ------------------------------------------------
    Cy_Component* GetAppletComponent() override { return this; }
    Cy_XString GetAppletComponentPath() override;
    Cy_AppletCallTarget* GetAppletCallTarget() override { return m_pAppletCtrl.get(); }
    Cy_AppletDispatch* GetAppletDispatch() override { return &m_dispatch; }
    // The applet window (GetAppletWindowHandle).
    void* GetAppletFrameParent() override;
    Cy_XString DefinitionAttribute(const Cy_XString& name) const override;

    // --- what the tests and the window read ---------------------------------------------------
    Cy_AppletCtrl* GetAppletCtrl() const { return m_pAppletCtrl.get(); }
    Cy_AppletWrap& GetDispatch() { return m_dispatch; }
    Cy_XString GetCodeText() const;
    Cy_XString GetCodeBaseText() const;
    const Cy_XString& GetArchiveText() const { return m_strArchive; }
    int IsPopupStyle() const { return m_bPopupStyle; }
    Cy_Window* GetAppletWindow() const { return m_pAppletWindow.Get(); }
    int HasMapsReady() const { return m_bMapsReady; }
    int32_t GetHScrollPos() const { return m_nHScrollPos; }
    int32_t GetVScrollPos() const { return m_nVScrollPos; }
    Cy_Component* GetRootFrame() const { return m_pRootFrame; }

private:
    // The status word with its previous value kept, as the base keeps it.
    void AddFlags(uint16_t flags);
    // The form folder of the base form's URL into the control.
    void ResolveDocumentBase();
    // The steps a reload runs after the setter stored its text; setter names
    // the setter in the trace of a failed step.
    int32_t ReloadApplet(const char* setter);
    // The instance map, else the class map.
    const Cy_ObjectMapPtr& ActivePropertyMap() const;
    const Cy_ObjectMapPtr& ActiveMethodMap() const;

    int32_t m_bPopupStyle = 0;
    Cy_ObjectPtrT<Cy_Text> m_pCodeBase;
    Cy_ObjectPtrT<Cy_Text> m_pCode;
    Cy_XString m_strArchive;
    std::unique_ptr<Cy_AppletCtrl> m_pAppletCtrl;
    Cy_AppletWrap m_dispatch;
    Cy_ObjectMapPtr m_pInstancePropMap;
    Cy_ObjectMapPtr m_pInstanceMethodMap;
    int32_t m_nPropCount = 0;
    int32_t m_nMethodCount = 0;
    Cy_Component* m_pRootFrame = nullptr;
    int32_t m_bMapsReady = 0;
    Cy_ObjectPtrT<Cy_Window> m_pAppletWindow;
    int32_t m_nHScrollPos = 0;
    int32_t m_nVScrollPos = 0;
    // The definition's attributes as written, for the applet's parameters.
    std::vector<std::pair<Cy_XString, Cy_XString>> m_definitionAttributes;
};
