// The application's V8 context: made from a global template and an
// extension configuration, entered while scripts run, destroyed with the
// application. Lives on the script thread (Cy_ScriptEngine); every call
// made elsewhere fails without touching V8.
#pragma once

#include "lumv8base/LumV8BaseExport.h"

#include <v8.h>

namespace lumrt {

class LUMV8BASE_API Cy_ScriptContext {
public:
    Cy_ScriptContext() = default;
    // Destroys a context still held (on the script thread).
    ~Cy_ScriptContext();
    Cy_ScriptContext(const Cy_ScriptContext&) = delete;
    Cy_ScriptContext& operator=(const Cy_ScriptContext&) = delete;

    // Makes the context (a context held before is destroyed first); config
    // names the V8 extensions to install (may be null), globalTemplate
    // shapes the global object (may be empty). 0, or -1 off the script
    // thread or when V8 refuses.
    int CreateContext(v8::ExtensionConfiguration* config, v8::Local<v8::ObjectTemplate> globalTemplate);
    // Enters and leaves the context; the two pair up. -1 without a context
    // or when ExitContext has no EnterContext to end.
    int EnterContext();
    int ExitContext();
    // The global object (an empty handle without a context), in the
    // caller's handle scope.
    v8::Local<v8::Object> GetGlobal() const;
    // The context itself, likewise.
    v8::Local<v8::Context> GetContext() const;
    // 1 while a usable context exists.
    int IsReady() const;
    // Leaves the context as often as it was entered and lets it go.
    void DestroyContext();

private:
    v8::Global<v8::Context> m_context;
    int m_entered = 0;
};

}  // namespace lumrt
