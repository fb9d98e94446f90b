// What a dispatch object and the applet control ask of the component that
// owns them, without depending on the component's own declaration (it
// builds on both): the component itself, its controller as the target of
// property reads, writes and method calls, and its embedded dispatch
// object, whose type record every call by name is looked up in.
//
// A component lives shorter than the wrappers scripts keep of returned
// Java objects, so those hold the owner through a Cy_AppletOwnerLink that
// the controller clears when it goes: a wrapper whose owner has gone
// answers -1 to every call instead of reaching freed memory.
#pragma once

#include "lumbase/text/Cy_XString.h"

#include <jni.h>

#include <cstdint>
#include <memory>

class Cy_Component;
class Cy_Variant;
class Cy_AppletDispatch;
class Cy_AppletTypeInfo;

class Cy_AppletCallTarget {
public:
    virtual int32_t GetPropValue(const char* name, Cy_Variant& value) = 0;
    virtual int32_t SetPropValue(const char* name, const Cy_Variant& value) = 0;
    virtual int32_t InvokeMethod(const char* name, const Cy_Variant* args, int count, Cy_Variant& result,
                                 jobject object) = 0;
    virtual int32_t ReflectObject(jobject object, Cy_AppletTypeInfo& typeInfo) = 0;

protected:
    ~Cy_AppletCallTarget() = default;
};

class Cy_AppletOwner {
public:
    virtual Cy_Component* GetAppletComponent() = 0;
    // The application's component folder (Cy_PlatformGlobal's component
    // path); may be empty.
    virtual Cy_XString GetAppletComponentPath() = 0;
    // The controller; null once it has gone.
    virtual Cy_AppletCallTarget* GetAppletCallTarget() = 0;
    virtual Cy_AppletDispatch* GetAppletDispatch() = 0;
    // The native window the applet's frame goes into when the owner keeps
    // one of its own over the component; null leaves the frame in the
    // component's window.
    virtual void* GetAppletFrameParent() { return nullptr; }

protected:
    ~Cy_AppletOwner() = default;
};

// Shared between a controller and the wrappers it makes; null once the
// controller has gone.
using Cy_AppletOwnerLink = std::shared_ptr<Cy_AppletOwner*>;
