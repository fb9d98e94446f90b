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

struct NPObject {
    NPClass* _class;
    uint32_t referenceCount;
};
