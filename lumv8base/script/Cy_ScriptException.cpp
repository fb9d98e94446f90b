// The texts of script exceptions: where the exception arose and the line
// of source it arose in.
#include "lumv8base/script/Cy_ScriptUtil.h"

#include "lumv8base/script/Cy_ScriptEngine.h"

namespace lumrt {

namespace {

// Turns a V8 message and exception value into readable text. Both public printers fetch the
// isolate, open a handle scope and go through Describe, which converts each piece with
// V8ValueToXString; a piece that has no text becomes empty. Off the script thread there is no
// isolate to be had, and the result is the empty text.
Cy_XString TextOf(v8::Local<v8::Value> value)
{
    Cy_XString text;
    Cy_ScriptUtil::V8ValueToXString(value, text);
    return text;
}

// "name:line: message" and, when V8 has it, a second line with the source.
Cy_XString Describe(v8::Isolate* isolate, v8::Local<v8::Message> message, v8::Local<v8::Value> exception)
{
    Cy_XString out;
    // Without a message there is no name or line to print, so the exception's own text stands
    // alone.
    if (message.IsEmpty()) {
        out = TextOf(exception);
        return out;
    }
    v8::Local<v8::Context> context = isolate->GetCurrentContext();
    Cy_XString name = TextOf(message->GetScriptResourceName());
    Cy_XString what = TextOf(message->Get());
    // The line and source lookups need a context. Without one the line prints as 0 and no source
    // follows, as in "a.js:0: text".
    int line = context.IsEmpty() ? 0 : message->GetLineNumber(context).FromMaybe(0);
    out.Format(u"%s:%d: %s", name.GetString(), line, what.GetString());
    v8::Local<v8::String> source;
    if (!context.IsEmpty() && message->GetSourceLine(context).ToLocal(&source)) {
        Cy_XString code = TextOf(source);
        if (!code.IsEmpty()) {
            out.ConcatInPlace(u"\n");
            out.ConcatInPlace(code);
        }
    }
    return out;
}

}  // namespace

Cy_XString Cy_ScriptUtil::PrintUncaughtException(v8::Local<v8::Message> message, v8::Local<v8::Value> exception)
{
    v8::Isolate* isolate = Cy_ScriptEngine::GetIsolate();
    if (!isolate)
        return Cy_XString();
    v8::HandleScope scope(isolate);
    return Describe(isolate, message, exception);
}

Cy_XString Cy_ScriptUtil::PrintCatchException(const v8::TryCatch& tryCatch)
{
    v8::Isolate* isolate = Cy_ScriptEngine::GetIsolate();
    if (!isolate || !tryCatch.HasCaught())
        return Cy_XString();
    v8::HandleScope scope(isolate);
    return Describe(isolate, tryCatch.Message(), tryCatch.Exception());
}

}  // namespace lumrt
