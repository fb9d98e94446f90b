// Script calls, reads and writes on plug-in objects.
#include "lumengine/embedding/npapi/Cy_NPObjectScript.h"

#include "lumengine/embedding/Cy_PluginValueConvert.h"
#include "lumengine/embedding/npapi/Cy_NPBrowserFuncs.h"
#include "lumengine/embedding/npapi/Cy_NPIdentifiers.h"
#include "lumv8base/script/Cy_ScriptUtil.h"
#include "lummem/CyMem.h"

#include <vector>

namespace lumrt {

namespace {

v8::Local<v8::Value> Undefined()
{
    return v8::Undefined(v8::Isolate::GetCurrent());
}

NPIdentifier IdOf(const Cy_XString& name)
{
    return Cy_NPIdentifiers::FromName(name.ToUtf8String().c_str());
}

NPClass* ClassOf(NPObject* object)
{
    return object ? object->_class : nullptr;
}

// Frees what a variant holds that came from our conversion or from the
// plug-in (strings and object references).
void ClearVariant(NPVariant& value)
{
    if (value.type == NPVariantType_String)
        CyMemFree(const_cast<NPUTF8*>(value.value.stringValue.UTF8Characters));
    value.type = NPVariantType_Void;
}

}  // namespace

v8::Local<v8::Value> Cy_NPObjectScript::Call(NPObject* object, int argc, const v8::Local<v8::Value>* argv)
{
    NPClass* type = ClassOf(object);
    if (!type || argc < 2 || !type->hasMethod || !type->invoke)
        return Undefined();
    Cy_XString name;
    Cy_ScriptUtil::V8ValueToXString(argv[1], name);
    NPIdentifier id = IdOf(name);
    if (!id || !type->hasMethod(object, id))
        return Undefined();
    std::vector<NPVariant> args(static_cast<size_t>(argc - 2));
    for (int k = 2; k < argc; ++k)
        ToNPVariant(argv[k], &args[static_cast<size_t>(k - 2)]);
    NPVariant result {};
    result.type = NPVariantType_Void;
    const bool done = type->invoke(object, id, args.data(), static_cast<uint32_t>(args.size()), &result);
    for (NPVariant& arg : args)
        ClearVariant(arg);
    if (!done)
        return Undefined();
    v8::Local<v8::Value> value = FromNPVariant(&result);
    ClearVariant(result);
    return value;
}

v8::Local<v8::Value> Cy_NPObjectScript::Get(NPObject* object, const char16_t* name)
{
    NPClass* type = ClassOf(object);
    if (!type || !name || !type->hasProperty || !type->getProperty)
        return Undefined();
    NPIdentifier id = IdOf(Cy_XString(name));
    if (!id || !type->hasProperty(object, id))
        return Undefined();
    NPVariant result {};
    result.type = NPVariantType_Void;
    if (!type->getProperty(object, id, &result))
        return Undefined();
    v8::Local<v8::Value> value = FromNPVariant(&result);
    ClearVariant(result);
    return value;
}

void Cy_NPObjectScript::Set(NPObject* object, const char16_t* name, v8::Local<v8::Value> value)
{
    NPClass* type = ClassOf(object);
    if (!type || !name || !type->hasProperty || !type->setProperty)
        return;
    NPIdentifier id = IdOf(Cy_XString(name));
    if (!id || !type->hasProperty(object, id))
        return;
    NPVariant given {};
    ToNPVariant(value, &given);
    type->setProperty(object, id, &given);
    ClearVariant(given);
}

}  // namespace lumrt
