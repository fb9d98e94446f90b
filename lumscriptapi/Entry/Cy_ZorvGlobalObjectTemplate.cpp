// The global object's template and the static that holds it from module
// load to unload.
#include "lumscriptapi/Entry/Cy_ZorvGlobalObjectTemplate.h"

#include "lumscriptapi/Entry/Cy_NativeBinders.h"
#include "lumv8base/script/Cy_ScriptEngine.h"

namespace lumrt {

// Empty when the allocation fails: the engine then skips the row and no
// global object is made.
Cy_ObjectPtrT<Cy_JSTemplateBase> Cy_ZorvGlobalObjectTemplate::_TemplatePtr(new Cy_ZorvGlobalObjectTemplate);

int Cy_ZorvGlobalObjectTemplate::InitTemplate()
{
    v8::Isolate* isolate = Cy_ScriptEngine::GetIsolate();
    if (!isolate)
        return 0;
    v8::HandleScope scope(isolate);
    v8::Local<v8::ObjectTemplate> shape = v8::ObjectTemplate::New(isolate);
    SetInstanceTemplate(shape);
    BindElementHandleNatives(shape);
    BindWindowHandleNatives(shape);
    BindObserverNatives(shape);
    BindSystemNatives(shape);
    BindXmlDomNatives(shape);
    BindLiteDBNatives(shape);
    return 1;
}

}  // namespace lumrt
