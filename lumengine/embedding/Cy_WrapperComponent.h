// The least form of the embedded-control wrapper the hosts need: the
// wrapper object a form's node carries (what the script set: class id,
// codebase, flags, named parameters, event handlers) and the base of the
// hosted components with its slots and their base answers.
//
// The wrapper node, its cross-thread codes and the control window belong to
// the wrapper's own library; until it lands, the node is stood in for by
// the script element object the wrapper is given (the receiver of its
// events) and nothing is posted.
#pragma once

#include "lumengine/window/Cy_EventHandler.h"
#include "lumengine/window/Cy_ScriptFunction.h"
#include "lumv8base/core/Cy_ArrayT.h"
#include "lumv8base/core/Cy_Object.h"
#include "platform/com/OleAuto.h"

#include <v8.h>

namespace lumrt {

class Cy_WrapperComponent;

// One named parameter: a name and the VARIANT the script gave.
struct Cy_WrapperParam {
    Cy_XString name;
    VARIANT value {};
};

class Cy_WrapperObject : public Cy_Object {
public:
    Cy_WrapperObject();
    ~Cy_WrapperObject() override;

    void SetClassId(const char16_t* text) { if (text) classId.Set(text); }
    void SetCodebase(const char16_t* text) { if (text) codebase.Set(text); }
    // Appends the value (converted to a VARIANT) as a parameter; the
    // parameters are read by the property bag and written after creation.
    int AddParameter(const char16_t* name, const VARIANT& value);
    // The newest parameter of that name (compared without case), or null.
    const Cy_WrapperParam* FindParameter(const char16_t* name) const;
    void ClearParameters();

    Cy_XString classId;
    Cy_XString codebase;
    int32_t enable = 1;
    int32_t visible = 1;
    int32_t windowed = 0;
    int32_t popupStyle = 0;
    int32_t adjustAlpha = 0;
    HWND parentWindow = nullptr;
    // The node's script element object, the receiver of the events.
    Cy_ScriptFunction scriptElement = nullptr;
    Cy_ArrayT<Cy_WrapperParam> parameters;
    Cy_EventHandler* eventHandlers = nullptr;
    Cy_WrapperComponent* component = nullptr;
};

// The base of the ActiveX host and the plug-in component: the slots in
// their fixed order, with what the base answers.
class Cy_WrapperComponent {
public:
    Cy_WrapperComponent() = default;
    Cy_WrapperComponent(const Cy_WrapperComponent&) = delete;
    Cy_WrapperComponent& operator=(const Cy_WrapperComponent&) = delete;
    virtual ~Cy_WrapperComponent() = default;

    virtual void Destroy(int /*now*/) {}
    virtual void Unload(int /*keepWindow*/) {}
    virtual v8::Local<v8::Value> GetWrapperComponentHandle();
    virtual void SetPosition(int /*x*/, int /*y*/) {}
    virtual v8::Local<v8::Value> CallMethod(int argc, v8::Local<v8::Value>* argv);
    virtual v8::Local<v8::Value> GetAttribute(const char16_t* name);
    virtual void SetAttribute(const char16_t* /*name*/, v8::Local<v8::Value> /*value*/) {}
    virtual int PreTranslateMessage(MSG& /*msg*/) { return 0; }
    virtual int TranslateAccelerator(MSG& /*msg*/) { return 0; }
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
    virtual void BeginDeactivate() {}
    virtual int IsReady() { return 1; }
    virtual void EndDeactivate() {}
    virtual int DrawSnapshot() { return 1; }

    Cy_WrapperObject* wrapperObject = nullptr;
    RECT rect {0, 0, 0, 0};
    int32_t firstShow = 1;
    int32_t loaded = 0;
};

}  // namespace lumrt
