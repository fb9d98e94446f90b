// `lumetra`: the script object through which an application's scripts reach
// the engine's classes (lumetra.Button is the Button class object, made by
// `new lumetra.Button(...)`) and a few utility functions (rounding to a
// number of fraction digits, character tests, number conversion, quoting,
// Base64, UTF-8 and date parsing).
//
// Class names are resolved through the owning platform global's class
// registry whenever they are read, so a class needs no row to be reachable;
// class rows (AddClassConstructor) are what enumerating `lumetra` lists.
// Once the own method map has a row, name lookups use it alone: the
// platform global copies the utility rows into it before it adds the first
// class (PublishClasses), so they stay reachable.
//
// The owning platform global is not counted: it owns this object and
// outlives it. UI thread only.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumcore/PlatformLib/App/Cy_NameSpaceObject.h"

#include <cstdint>

class Cy_ClassObjectBase;
class Cy_PlatformGlobal;

class Cy_ZorvGlobalObject : public Cy_Object {
    CY_DECLARE_TYPE()
public:
    explicit Cy_ZorvGlobalObject(Cy_PlatformGlobal* global = nullptr) : m_global(global) {}
    ~Cy_ZorvGlobalObject() override;

    const char* GetTypeName() const override;
    Cy_PlatformGlobal* GetPlatformGlobal() const { return m_global; }
    void SetPlatformGlobal(Cy_PlatformGlobal* global) { m_global = global; }

    // Added property values (1, a reference to the value), then the class
    // object the registry yields for the name (3, the class object), then
    // Cy_Object's answer.
    int GetObjectByName(const Cy_XString& name, Cy_Variant* holder, _InvokeFuncInfo& info,
                        CY_OBJECT_RELATION relation) const override;
    // The class object of that name (0), else Cy_Object's answer.
    int32_t GetVariable(const Cy_XString& name, Cy_Variant& out, int flags) const override;
    // The value of an added property (0), else Cy_Object's answer.
    int32_t GetProperty(const Cy_XString& name, Cy_Variant& out) const override;
    int32_t AddProperty(const Cy_XString& name, const Cy_Variant& value);

    // A constructor row for a class registered under name. Refused (-1):
    // a class that did not come from a module's class table unless the
    // name begins with "lumetra." (a placeholder class's prefix is dropped
    // first), and an internal class. 0.
    int32_t AddClassConstructor(const Cy_XString& name, Cy_ClassObjectBase* classObject);
    // Copies the utility rows into the own method map.
    void CopyClassMethods();
    // Forgets every row and value added while the application ran.
    void ResetContent() { m_table.Clear(); }

    // The class object the owning global's registry yields for name (a
    // leading "lumetra." dropped), or null.
    Cy_ClassObjectBase* FindClass(const Cy_XString& name) const;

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

    // --- the class rows' handler: a new instance of the row's class, its
    // "constructor" called with the arguments; the result is the instance
    // unless the constructor answered a value of its own.
    int32_t method_construct(const char* name, const Cy_Variant* args, int argc, Cy_Variant& result);

    // --- utility methods ------------------------------------------------------
    int32_t method_base64Decode(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_base64Encode(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_utf8Decode(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_utf8Encode(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_ceil(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_floor(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_round(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_isAlpha(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_isNumeric(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_isAlphaNumeric(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_isLower(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_isUpper(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_isSpace(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_toNumber(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_parseDate(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_wrapQuote(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_stripQuote(const Cy_Variant* args, int argc, Cy_Variant& result);

protected:
    void OnDestroy() override;

private:
    Cy_PlatformGlobal* m_global;
    Cy_ScriptRowTable m_table;
};
