// The application's context and its enter/exit pairing.
#include "lumv8base/script/Cy_ScriptContext.h"

#include "lumv8base/script/Cy_ScriptEngine.h"

namespace lumrt {

Cy_ScriptContext::~Cy_ScriptContext()
{
    DestroyContext();
}

int Cy_ScriptContext::CreateContext(v8::ExtensionConfiguration* config, v8::Local<v8::ObjectTemplate> globalTemplate)
{
    v8::Isolate* isolate = Cy_ScriptEngine::GetIsolate();
    if (!isolate)
        return -1;
    DestroyContext();
    v8::HandleScope scope(isolate);
    v8::Local<v8::Context> context = v8::Context::New(isolate, config, globalTemplate);
    if (context.IsEmpty())
        return -1;
    m_context.Reset(isolate, context);
    return 0;
}

int Cy_ScriptContext::EnterContext()
{
    v8::Isolate* isolate = Cy_ScriptEngine::GetIsolate();
    if (!isolate || m_context.IsEmpty())
        return -1;
    v8::HandleScope scope(isolate);
    m_context.Get(isolate)->Enter();
    ++m_entered;
    return 0;
}

int Cy_ScriptContext::ExitContext()
{
    v8::Isolate* isolate = Cy_ScriptEngine::GetIsolate();
    if (!isolate || m_context.IsEmpty() || m_entered == 0)
        return -1;
    v8::HandleScope scope(isolate);
    m_context.Get(isolate)->Exit();
    --m_entered;
    return 0;
}

v8::Local<v8::Object> Cy_ScriptContext::GetGlobal() const
{
    v8::Local<v8::Context> context = GetContext();
    if (context.IsEmpty())
        return {};
    return context->Global();
}

v8::Local<v8::Context> Cy_ScriptContext::GetContext() const
{
    v8::Isolate* isolate = Cy_ScriptEngine::GetIsolate();
    if (!isolate || m_context.IsEmpty())
        return {};
    return m_context.Get(isolate);
}

int Cy_ScriptContext::IsReady() const
{
    return Cy_ScriptEngine::GetIsolate() && !m_context.IsEmpty() ? 1 : 0;
}

void Cy_ScriptContext::DestroyContext()
{
    v8::Isolate* isolate = Cy_ScriptEngine::GetIsolate();
    if (!isolate) {
        // Off the script thread the handle goes back to it (after the
        // isolate went it is only forgotten); resetting it here would touch
        // the isolate.
        if (!m_context.IsEmpty())
            Cy_ScriptEngine::ReleaseOnScriptThread(std::move(m_context));
        m_entered = 0;
        return;
    }
    if (m_context.IsEmpty())
        return;
    {
        v8::HandleScope scope(isolate);
        v8::Local<v8::Context> context = m_context.Get(isolate);
        for (; m_entered > 0; --m_entered)
            context->Exit();
    }
    m_context.Reset();
}

}  // namespace lumrt
