// The template interface's defaults and the kept instance template.
#include "lumv8base/script/Cy_JSTemplateBase.h"

#include "lumv8base/script/Cy_ScriptEngine.h"

namespace lumrt {

v8::Local<v8::ObjectTemplate> Cy_JSTemplateBase::GetObjectTemplate()
{
    return {};
}

v8::Local<v8::Object> Cy_JSTemplateBase::GetInstanceObject()
{
    return {};
}

int Cy_JSTemplateBase::InitTemplate()
{
    return 0;
}

void Cy_JSTemplateBase::TearDown() {}

Cy_JSObjectTemplate::~Cy_JSObjectTemplate()
{
    if (Cy_ScriptEngine::GetIsolate()) {
        Cy_JSObjectTemplate::TearDown();
    } else {
        // Off the script thread the handles go back to it (after the
        // isolate went they are only forgotten).
        if (!m_instance.IsEmpty())
            Cy_ScriptEngine::ReleaseOnScriptThread(std::move(m_instance));
        if (!m_template.IsEmpty())
            Cy_ScriptEngine::ReleaseOnScriptThread(std::move(m_template));
    }
}

v8::Local<v8::Object> Cy_JSObjectTemplate::GetInstanceObject()
{
    v8::Isolate* isolate = Cy_ScriptEngine::GetIsolate();
    if (!isolate || !isolate->InContext() || m_template.IsEmpty())
        return {};
    v8::EscapableHandleScope scope(isolate);
    v8::Local<v8::Context> context = isolate->GetCurrentContext();
    if (!m_instance.IsEmpty()) {
        v8::Local<v8::Object> kept = m_instance.Get(isolate);
        v8::Local<v8::Context> home;
        if (kept->GetCreationContext().ToLocal(&home) && home == context)
            return scope.Escape(kept);
    }
    v8::Local<v8::Object> made;
    if (!m_template.Get(isolate)->NewInstance(context).ToLocal(&made))
        return {};
    m_instance.Reset(isolate, made);
    return scope.Escape(made);
}

void Cy_JSObjectTemplate::TearDown()
{
    if (!Cy_ScriptEngine::GetIsolate())
        return;
    m_instance.Reset();
    m_template.Reset();
}

void Cy_JSObjectTemplate::SetInstanceTemplate(v8::Local<v8::ObjectTemplate> shape)
{
    v8::Isolate* isolate = Cy_ScriptEngine::GetIsolate();
    if (!isolate)
        return;
    m_instance.Reset();
    m_template.Reset(isolate, shape);
}

v8::Local<v8::ObjectTemplate> Cy_JSObjectTemplate::GetInstanceTemplate() const
{
    v8::Isolate* isolate = Cy_ScriptEngine::GetIsolate();
    if (!isolate || m_template.IsEmpty())
        return {};
    return m_template.Get(isolate);
}

}  // namespace lumrt
