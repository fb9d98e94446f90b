// The overrides of Cy_Component that both ActiveX component classes make,
// listed once: each forwards to the host core (Cy_AxHost.h), so the
// "ActiveX" and "Plugin" classes run one code for creation, the bridge,
// placement, drawing, persisted state and download. The list follows the
// slot order of Cy_Component's operations; the three handlers every host
// class adds after them (onmove, onsize, onnavigatecomplete) come last,
// so a class built on Cy_AxComponent adds its own after those.
//
// In the body of the class, after CY_DECLARE_WIDGET_CLASS:
//   CY_AX_HOST_OVERRIDES()
#pragma once

#include "lumolehost/Host/Cy_AxHost.h"

#define CY_AX_HOST_OVERRIDES()                                                                                  \
public:                                                                                                         \
    int GetObjectByName(const Cy_XString& name, Cy_Variant* holder, _InvokeFuncInfo& info,                    \
                        CY_OBJECT_RELATION relation) const override                                             \
    {                                                                                                           \
        return HostGetObjectByName(name, holder, info, relation);                                               \
    }                                                                                                           \
    int32_t GetProperty(const Cy_XString& name, Cy_Variant& out) const override                                \
    {                                                                                                           \
        return HostGetProperty(name, out);                                                                      \
    }                                                                                                           \
    int32_t SetProperty(const Cy_XString& name, const Cy_Variant& value) override                              \
    {                                                                                                           \
        return HostSetProperty(name, value);                                                                    \
    }                                                                                                           \
    int32_t CallMethod(const Cy_XString& name, const Cy_Variant* args, int argc, Cy_Variant& result) override  \
    {                                                                                                           \
        return HostCallMethod(name, args, argc, result);                                                        \
    }                                                                                                           \
    int32_t LoadChildItem(const char* name, Cy_XmlNode& node) override { return HostLoadChildItem(name, node); } \
    int32_t LoadContents(Cy_XmlNode& node) override { return HostLoadContents(node); }                         \
    void* GetInnerObject() const override { return HostGetInnerObject(); }                                    \
    int32_t SetInit(const Cy_Variant* args, int argc, Cy_Variant& result) override                             \
    {                                                                                                           \
        return HostSetInit(args, argc, result);                                                                 \
    }                                                                                                           \
    int32_t OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc) override          \
    {                                                                                                           \
        return HostOnCreate(parent, node, args, argc);                                                          \
    }                                                                                                           \
    void OnDestroy() override { HostOnDestroy(); }                                                              \
    int32_t OnCreated() override { return HostOnCreated(); }                                                    \
    int GetObjPropMapCount() const override { return HostGetObjPropMapCount(); }                               \
    const Cy_ObjectMapPtr& GetObjPropertyMap() const override { return HostGetObjPropertyMap(); }              \
    _MAP_OBJPROP_INFO* GetObjPropInfo(int index) const override { return HostGetObjPropInfo(index); }          \
    _MAP_OBJPROP_INFO* FindObjPropInfo(const char* name) const override { return HostFindObjPropInfo(name); }  \
    int GetObjMethodMapCount() const override { return HostGetObjMethodMapCount(); }                           \
    const Cy_ObjectMapPtr& GetObjMethodMap() const override { return HostGetObjMethodMap(); }                  \
    _MAP_OBJMETHOD_INFO* GetObjMethodInfo(int index) const override { return HostGetObjMethodInfo(index); }    \
    _MAP_OBJMETHOD_INFO* FindObjMethodInfo(const char* name) const override                                    \
    {                                                                                                           \
        return HostFindObjMethodInfo(name);                                                                     \
    }                                                                                                           \
    int32_t ProcessMessageMap(void* message, int& handled) override                                            \
    {                                                                                                           \
        return HostProcessMessageMap(message, handled);                                                         \
    }                                                                                                           \
    int ProcessPreTranslateMsg(void*) override { return 0; }                                                    \
    int32_t OnCreateCanvas(Cy_Object* canvas, Cy_Object* parent) override                                      \
    {                                                                                                           \
        (void)Cy_Component::OnCreateCanvas(canvas, parent);                                                     \
        return 0;                                                                                               \
    }                                                                                                           \
    int32_t OnDestroyCanvas(Cy_Object* canvas) override                                                         \
    {                                                                                                           \
        (void)Cy_Component::OnDestroyCanvas(canvas);                                                            \
        return 0;                                                                                               \
    }                                                                                                           \
    void Redraw(int kind) override { Cy_Component::Redraw(kind); }                                              \
    int GetAccessibleRole(int) override { return 10; }                                                          \
    int TranslateAcceleratorW(MSG& msg) override { return HostTranslateAcceleratorW(msg); }                    \
    int IsWindowed() override { return HostIsWindowed(); }                                                      \
    int GetCommandList(std::vector<Cy_CodeStr>& list) override { return HostGetCommandList(list); }            \
    int SetCommand(int32_t command) override { return HostSetCommand(command); }                               \
    int32_t EditContents(void* ownerWindow, Cy_XString& contents) override                                     \
    {                                                                                                           \
        return HostEditContents(ownerWindow, contents);                                                         \
    }                                                                                                           \
    int32_t FireEvent(const Cy_XString& name, Cy_VariableArray* args, Cy_Variant& result) override             \
    {                                                                                                           \
        return HostFireEvent(name, args, result);                                                               \
    }                                                                                                           \
    int IsHandledEvent(int32_t dispid, const Cy_XString& name) override { return HostIsHandledEvent(dispid, name); } \
    int32_t GetOleControl(void** out) override { return HostGetOleControl(out); }                              \
    int32_t GetArgumentList(Cy_NamedStrArray& out) override { return HostGetArgumentList(out); }               \
    int32_t OnDrawClient(Cy_Object* painter) override { return HostOnDrawClient(painter); }                    \
    int32_t OnDrawNC(Cy_Object* painter) override { return HostOnDrawNC(painter); }                            \
    int32_t OnMovePosition(const Cy_Rect& rect) override { return HostOnMovePosition(rect); }                  \
    int32_t OnRecalcLayout() override { return HostOnRecalcLayout(); }                                          \
    void OnNcMeasure(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override { HostOnNcMeasure(canvas, info); }  \
    void OnSize(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override { HostOnSize(canvas, info); }            \
    void OnSetFocus(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override { HostOnSetFocus(canvas, info); }    \
    void OnKillFocus(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override { HostOnKillFocus(canvas, info); }  \
    void OnVisible(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override { HostOnVisible(canvas, info); }      \
    void OnEnable(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override { HostOnEnable(canvas, info); }        \
    void OnHScroll(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override { HostOnHScroll(canvas, info); }      \
    void OnVScroll(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override { HostOnVScroll(canvas, info); }      \
    int OnLButtonDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override                                    \
    {                                                                                                           \
        return HostOnLButtonDown(canvas, info);                                                                 \
    }                                                                                                           \
    int OnLButtonUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override { return HostOnLButtonUp(canvas, info); } \
    int OnActivate(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override { return HostOnActivate(canvas, info); } \
    int OnDeActivate(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override                                     \
    {                                                                                                           \
        return HostOnDeActivate(canvas, info);                                                                  \
    }                                                                                                           \
    int32_t MoveCanvasPosition(const Cy_Rect& rect) override { return HostMoveCanvasPosition(rect); }          \
    int32_t LoadProperties(const Cy_XString& attribute, Cy_XmlNode* node) override                             \
    {                                                                                                           \
        return HostLoadProperties(attribute, node);                                                             \
    }                                                                                                           \
    Cy_Canvas* CreateComponentCanvas(Cy_Object* parent, Cy_Canvas* parentCanvas, Cy_Object* baseForm) override \
    {                                                                                                           \
        return HostCreateComponentCanvas(parent, parentCanvas, baseForm);                                       \
    }                                                                                                           \
    int32_t AmbientPropertyChange(const Cy_XString& name, const Cy_Variant& value) override                    \
    {                                                                                                           \
        return HostAmbientPropertyChange(name, value);                                                          \
    }                                                                                                           \
    int32_t OnActivatedForm() override { return HostOnActivatedForm(); }                                        \
    int32_t OnDeActivatedForm() override { return HostOnDeActivatedForm(); }                                    \
    void BeginAxBitmapDrawing() override { HostBeginAxBitmapDrawing(); }                                        \
    void EndAxBitmapDrawing() override { HostEndAxBitmapDrawing(); }                                            \
    void RecalcWindowedAx() override { (void)HostRecalcWindowedAx(); }                                          \
    int CanBitmapDrawing() override { return HostCanBitmapDrawing(); }                                          \
    int IsBitmapDrawing() override { return HostIsBitmapDrawing(); }                                            \
    void AddHandlerAxOnMove(Cy_Object* target) override { HostAddHandlerAxOnMove(target); }                    \
    void RemoveHandlerAxOnMove(Cy_Object* target) override { HostRemoveHandlerAxOnMove(target); }              \
                                                                                                                \
    /* The handlers every host class adds, in this order. */                                                    \
    virtual int32_t onmove(const Cy_Object* sender, Cy_Object* info) { return HostOnMoveHandler(sender, info); } \
    virtual int32_t onsize(const Cy_Object* sender, Cy_Object* info) { return HostOnSizeHandler(sender, info); } \
    virtual int32_t onnavigatecomplete(const Cy_Object* sender, Cy_Object* info)                              \
    {                                                                                                           \
        return HostOnNavigateComplete(sender, info);                                                            \
    }                                                                                                           \
                                                                                                                \
    /* A host operation as the handler of a script row: rows hold members */                                   \
    /* of a Cy_Object class, which the host core is not. */                                                     \
    template <int32_t (Cy_AxHost::*Method)(const Cy_Variant*, int, Cy_Variant&)>                                \
    int32_t HostMethod(const Cy_Variant* args, int argc, Cy_Variant& result)                                    \
    {                                                                                                           \
        return (this->*Method)(args, argc, result);                                                             \
    }                                                                                                           \
                                                                                                                \
    Cy_Component& Owner() override { return *this; }                                                            \
    const Cy_Component& Owner() const override { return *this; }                                               \
                                                                                                                \
protected:                                                                                                      \
    const Cy_ObjectMapPtr& ClassPropertyMap() const override { return GetPropertyMapList(); }                  \
    const Cy_ObjectMapPtr& ClassMethodMap() const override { return GetMethodMapList(); }                      \
    uintptr_t HostTypeCode() const override { return _TypeCode(); }                                           \
    int32_t CallOnMove(const Cy_Object* sender, Cy_Object* info) override { return onmove(sender, info); }     \
    int32_t CallOnSize(const Cy_Object* sender, Cy_Object* info) override { return onsize(sender, info); }     \
    int32_t CallOnNavigateComplete(const Cy_Object* sender, Cy_Object* info) override                          \
    {                                                                                                           \
        return onnavigatecomplete(sender, info);                                                                \
    }                                                                                                           \
                                                                                                                \
public:
