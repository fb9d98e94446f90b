// The window object's class and its bridge functions.
#include "lumengine/embedding/npapi/Cy_NPWindowObjectClass.h"

#include "lumengine/embedding/Cy_PluginValueConvert.h"
#include "lumengine/embedding/npapi/Cy_NPComponent.h"
#include "lumengine/embedding/npapi/Cy_NPIdentifiers.h"
#include "lumengine/embedding/npapi/Cy_NPPluginInstance.h"
#include "lumengine/window/Cy_ScriptFunctionV8.h"
#include "lumengine/window/Cy_Window.h"
#include "lumv8base/script/Cy_ScriptUtil.h"
#include "lummem/CyMem.h"

#include <cstring>
#include <strings.h>

namespace lumrt {

namespace {

NPObject* Allocate(void*, NPClass*)
{
    auto* object = static_cast<Cy_NPWindowObject*>(CyMemAlloc(sizeof(Cy_NPWindowObject)));
    if (object)
        std::memset(object, 0, sizeof *object);
    return object ? &object->header : nullptr;
}

void Deallocate(NPObject* object)
{
    CyMemFree(object);
}

NPClass g_class = {1, Allocate, Deallocate, nullptr, nullptr, nullptr, nullptr,
                   nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};

void StringResult(NPVariant* result, const char* text, size_t length)
{
    auto* block = static_cast<char*>(CyMemAlloc(length + 1));
    if (!block)
        return;
    std::memcpy(block, text, length);
    block[length] = 0;
    result->type = NPVariantType_String;
    result->value.stringValue = NPString {block, static_cast<uint32_t>(length)};
}

void ObjectResult(NPVariant* result, NPObject* object)
{
    if (!object)
        return;
    result->type = NPVariantType_Object;
    result->value.objectValue = object;
}

Cy_WrapperObject* WrapperOf(Cy_NPPluginInstance* instance)
{
    return instance && instance->owner ? instance->owner->wrapperObject : nullptr;
}

}  // namespace

NPClass* Cy_NPWindowObjectClass::GetClass()
{
    return &g_class;
}

bool Cy_NPWindowObjectClass::Is(const NPObject* object)
{
    return object && object->_class == &g_class;
}

NPObject* Cy_NPWindowObjectClass::Create(Cy_ScriptFunction function)
{
    NPObject* object = Allocate(nullptr, &g_class);
    if (!object)
        return nullptr;
    object->_class = &g_class;
    object->referenceCount = 1;
    reinterpret_cast<Cy_NPWindowObject*>(object)->function = function;
    return object;
}

bool Cy_NPWindowObjectClass::GetProperty(NPP npp, NPObject*, NPIdentifier name, NPVariant* result)
{
    result->type = NPVariantType_Void;
    Cy_NPPluginInstance* instance = Cy_NPPluginInstance::FromNPP(npp);
    const char* property = Cy_NPIdentifiers::Name(name);
    if (!instance || !property)
        return false;
    for (int32_t k = 0; k < instance->argCount; ++k) {
        const int32_t kind = instance->argKinds[k];
        if (strcasecmp(instance->argNames[k], property) == 0) {
            if (kind == kNPArgText) {
                StringResult(result, instance->argValues[k], std::strlen(instance->argValues[k]));
                return true;
            }
            continue;
        }
        if (kind == kNPArgEvent && strcasecmp(instance->argValues[k], property) == 0) {
            Cy_WrapperObject* wrapper = WrapperOf(instance);
            Cy_XString event;
            event.SetUtf8(instance->argNames[k]);
            Cy_ScriptFunction function =
                wrapper && wrapper->eventHandlers ? wrapper->eventHandlers->FromHandle(event) : nullptr;
            if (function) {
                ObjectResult(result, Create(function));
                return true;
            }
        }
    }
    if (strcmp(property, "location") == 0)
        StringResult(result, "about:blank", 11);
    else if (strcmp(property, "document") == 0)
        ObjectResult(result, Create(nullptr));
    return true;
}

bool Cy_NPWindowObjectClass::HasProperty(NPP npp, NPObject*, NPIdentifier name)
{
    Cy_NPPluginInstance* instance = Cy_NPPluginInstance::FromNPP(npp);
    const char* property = Cy_NPIdentifiers::Name(name);
    if (!instance || !property)
        return false;
    for (int32_t k = 0; k < instance->argCount; ++k) {
        if (strcmp(instance->argNames[k], property) == 0)
            return true;
        if (instance->argKinds[k] == kNPArgEvent && strcmp(instance->argValues[k], property) == 0)
            return true;
    }
    return strcmp(property, "location") == 0 || strcmp(property, "document") == 0;
}

bool Cy_NPWindowObjectClass::Invoke(NPP npp, NPObject* object, NPIdentifier method, const NPVariant* args,
                                    uint32_t count, NPVariant* result)
{
    const char* name = Cy_NPIdentifiers::Name(method);
    if (name && strcmp(name, "eval") == 0) {
        if (count != 1 || !args || args[0].type != NPVariantType_String)
            return false;
        return Evaluate(npp, &args[0].value.stringValue, result);
    }
    if (!Cy_NPPluginInstance::FromNPP(npp)) {
        if (result)
            result->type = NPVariantType_Void;
        return true;
    }
    return InvokeDefault(npp, object, result);
}

bool Cy_NPWindowObjectClass::InvokeDefault(NPP npp, NPObject* object, NPVariant* result)
{
    if (result)
        result->type = NPVariantType_Void;
    Cy_ScriptFunction function = object ? reinterpret_cast<Cy_NPWindowObject*>(object)->function : nullptr;
    if (!function)
        return true;
    v8::Isolate* isolate = v8::Isolate::GetCurrent();
    if (!isolate || !isolate->InContext())
        return true;
    v8::HandleScope scope(isolate);
    v8::Local<v8::Value> callee = CyScriptFunctionValue(function);
    if (callee.IsEmpty() || !callee->IsFunction())
        return true;
    Cy_WrapperObject* wrapper = WrapperOf(Cy_NPPluginInstance::FromNPP(npp));
    v8::Local<v8::Value> receiver;
    if (wrapper && wrapper->scriptElement)
        receiver = CyScriptFunctionValue(wrapper->scriptElement);
    v8::Local<v8::Value> value;
    if (Cy_ScriptUtil::CallFunction(callee.As<v8::Function>(), receiver, 0, nullptr, value) == 0 && !value.IsEmpty() &&
        result)
        ToNPVariant(value, result);
    return true;
}

bool Cy_NPWindowObjectClass::Evaluate(NPP npp, const NPString* script, NPVariant* result)
{
    if (result)
        result->type = NPVariantType_Void;
    Cy_NPPluginInstance* instance = Cy_NPPluginInstance::FromNPP(npp);
    v8::Isolate* isolate = v8::Isolate::GetCurrent();
    if (!instance || !script || !isolate || !isolate->InContext())
        return true;
    v8::HandleScope scope(isolate);
    v8::Local<v8::Context> context = isolate->GetCurrentContext();
    v8::Local<v8::Value> eval;
    if (!context->Global()->Get(context, v8::String::NewFromUtf8Literal(isolate, "eval")).ToLocal(&eval) ||
        !eval->IsFunction())
        return true;
    v8::Local<v8::String> text;
    if (script->UTF8Length > static_cast<uint32_t>(v8::String::kMaxLength) ||
        !v8::String::NewFromUtf8(isolate, script->UTF8Characters ? script->UTF8Characters : "",
                                 v8::NewStringType::kNormal, static_cast<int>(script->UTF8Length))
             .ToLocal(&text))
        return true;
    HWND control = instance->owner ? instance->owner->ControlWindowHandle() : nullptr;
    HWND runtime = control ? GetParent(control) : nullptr;
    if (!runtime && instance->owner && instance->owner->wrapperObject)
        runtime = instance->owner->wrapperObject->parentWindow;
    Cy_Window* window = runtime ? Cy_Window::GetWindowObject(runtime) : nullptr;
    if (!window)
        return true;
    v8::Local<v8::Value> receiver = CyScriptFunctionValue(window->scriptObject);
    v8::Local<v8::Value> argv[1] = {text};
    v8::Local<v8::Value> value;
    if (Cy_ScriptUtil::CallFunction(eval.As<v8::Function>(), receiver, 1, argv, value) == 0 && !value.IsEmpty() &&
        result)
        ToNPVariant(value, result);
    return true;
}

}  // namespace lumrt
