// The scripting shapes of browser plug-ins, in the layout plug-ins are
// built against: values (NPVariant), objects and their classes (NPObject,
// NPClass) and identifiers. Only what the engine's plug-in objects use is
// here; the rest of the plug-in interface joins it where a host needs it.
#pragma once

#include <cstdint>

using NPUTF8 = char;
using NPIdentifier = void*;

enum NPVariantType : int32_t {
    NPVariantType_Void = 0,
    NPVariantType_Null = 1,
    NPVariantType_Bool = 2,
    NPVariantType_Int32 = 3,
    NPVariantType_Double = 4,
    NPVariantType_String = 5,
    NPVariantType_Object = 6,
};

struct NPString {
    const NPUTF8* UTF8Characters;
    uint32_t UTF8Length;
};

struct NPObject;

struct NPVariant {
    NPVariantType type;
    union {
        bool boolValue;
        int32_t intValue;
        double doubleValue;
        NPString stringValue;
        NPObject* objectValue;
    } value;
};

struct NPClass {
    uint32_t structVersion;
    NPObject* (*allocate)(void* npp, NPClass* aClass);
    void (*deallocate)(NPObject* npobj);
    void (*invalidate)(NPObject* npobj);
    bool (*hasMethod)(NPObject* npobj, NPIdentifier name);
    bool (*invoke)(NPObject* npobj, NPIdentifier name, const NPVariant* args, uint32_t argCount, NPVariant* result);
    bool (*invokeDefault)(NPObject* npobj, const NPVariant* args, uint32_t argCount, NPVariant* result);
    bool (*hasProperty)(NPObject* npobj, NPIdentifier name);
    bool (*getProperty)(NPObject* npobj, NPIdentifier name, NPVariant* result);
    bool (*setProperty)(NPObject* npobj, NPIdentifier name, const NPVariant* value);
    bool (*removeProperty)(NPObject* npobj, NPIdentifier name);
    bool (*enumerate)(NPObject* npobj, NPIdentifier** value, uint32_t* count);
    bool (*construct)(NPObject* npobj, const NPVariant* args, uint32_t argCount, NPVariant* result);
};

// A class of structure version 1 ends at removeProperty: a browser calls
// enumerate and construct only from version 2 and 3 on.
inline constexpr uint32_t NP_CLASS_STRUCT_VERSION_BASIC = 1;

struct NPObject {
    NPClass* _class;
    uint32_t referenceCount;
};

// Filling a variant.
inline void VOID_TO_NPVARIANT(NPVariant& v)
{
    v.type = NPVariantType_Void;
    v.value.objectValue = nullptr;
}
inline void NULL_TO_NPVARIANT(NPVariant& v)
{
    v.type = NPVariantType_Null;
    v.value.objectValue = nullptr;
}
inline void BOOLEAN_TO_NPVARIANT(bool b, NPVariant& v)
{
    v.type = NPVariantType_Bool;
    v.value.boolValue = b;
}
inline void INT32_TO_NPVARIANT(int32_t i, NPVariant& v)
{
    v.type = NPVariantType_Int32;
    v.value.intValue = i;
}
inline void DOUBLE_TO_NPVARIANT(double d, NPVariant& v)
{
    v.type = NPVariantType_Double;
    v.value.doubleValue = d;
}
inline void STRINGN_TO_NPVARIANT(const NPUTF8* chars, uint32_t length, NPVariant& v)
{
    v.type = NPVariantType_String;
    v.value.stringValue = NPString{chars, length};
}
inline void OBJECT_TO_NPVARIANT(NPObject* o, NPVariant& v)
{
    v.type = NPVariantType_Object;
    v.value.objectValue = o;
}
