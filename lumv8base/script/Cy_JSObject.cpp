// Installing a template's object under its target.
#include "lumv8base/script/Cy_JSObject.h"

#include "lumv8base/script/Cy_ScriptEngine.h"
#include "lumv8base/script/Cy_ScriptUtil.h"

namespace lumrt {

Cy_JSObject::Cy_JSObject(const Cy_XString& name, Cy_JSTemplateBase* shape, Cy_JSObject* parent)
    : m_name(name), m_template(shape), m_parent(parent)
{
}

Cy_JSObject::~Cy_JSObject()
{
    // The last reference may go on another thread: the handle goes back to
    // the script thread then.
    if (Cy_ScriptEngine::GetIsolate())
        m_object.Reset();
    else if (!m_object.IsEmpty())
        Cy_ScriptEngine::ReleaseOnScriptThread(std::move(m_object));
}

int Cy_JSObject::Setup(const Cy_XString& name, v8::Local<v8::Object> target)
{
    v8::Isolate* isolate = Cy_ScriptEngine::GetIsolate();
    if (!isolate || !isolate->InContext() || !m_template || target.IsEmpty())
        return -1;
    v8::HandleScope scope(isolate);
    if (m_template->GetObjectTemplate().IsEmpty() && m_template->InitTemplate() != 1)
        return -1;
    v8::Local<v8::Object> instance = m_template->GetInstanceObject();
    if (instance.IsEmpty())
        return -1;
    v8::Local<v8::Context> context = isolate->GetCurrentContext();
    v8::TryCatch tryCatch(isolate);
    v8::Local<v8::String> key = Cy_ScriptUtil::XStringToV8Value(name);
    // A sloppy-mode set on a frozen or non-writable target "succeeds"
    // without effect: only reading the object back proves it is there.
    v8::Local<v8::Value> there;
    if (!target->Set(context, key, instance).FromMaybe(false) || !target->Get(context, key).ToLocal(&there) ||
        !there->StrictEquals(instance))
        return -1;
    m_object.Reset(isolate, instance);
    return 0;
}

v8::Local<v8::Object> Cy_JSObject::GetObject() const
{
    v8::Isolate* isolate = Cy_ScriptEngine::GetIsolate();
    if (!isolate || m_object.IsEmpty())
        return {};
    return m_object.Get(isolate);
}

void Cy_JSObject::TearDown()
{
    if (!Cy_ScriptEngine::GetIsolate())
        return;
    m_object.Reset();
    if (m_template)
        m_template->TearDown();
}

}  // namespace lumrt
