// Helpers every user of the script engine shares: running a script,
// calling a function, converting texts, reporting exceptions, and wrapping
// an engine object into a script object.
//
// A wrapper made by MakeWrapObject holds its Cy_Object in internal field 0
// (a v8::External) and one reference to it. The reference goes when the
// collector finds the wrapper unreachable, when WeakCallback disposes of
// the wrapper on purpose, or when the isolate shuts down, whichever comes
// first; afterwards field 0 no longer names the object. All of it runs on
// the script thread.
#pragma once

#include "lumv8base/LumV8BaseExport.h"
#include "lumv8base/text/Cy_XString.h"

#include <v8.h>

namespace lumrt {

class Cy_Object;

class LUMV8BASE_API Cy_ScriptUtil {
public:
    // Compiles and runs text under the script name in the current context;
    // data, when given, is a code cache the compiler may use (the caller
    // keeps it). 0 with result set, or -1 (an exception is left to the
    // caller's v8::TryCatch; -1 also without an isolate or context).
    static int CompileAndRun(const Cy_XString& name, const Cy_XString& text, v8::ScriptCompiler::CachedData* data,
                             v8::Local<v8::Value>& result);
    // Calls func with receiver (an empty receiver: the global object) and
    // argc arguments. 0 with result set, or -1; a script error is caught
    // and reported to the debugger output here.
    static int CallFunction(v8::Local<v8::Function> func, v8::Local<v8::Value> receiver, int argc,
                            v8::Local<v8::Value> argv[], v8::Local<v8::Value>& result);
    // Asks V8 for a full collection (weak wrappers are released by it).
    static void CallGarbageCollector();

    // A new script object for object, owning one reference to it; an empty
    // handle (and no reference taken) without an isolate or context, or
    // for a null object.
    static v8::Local<v8::Object> MakeWrapObject(Cy_Object* object);
    // The object a wrapper made by MakeWrapObject holds; null for any other
    // value and for a wrapper already disposed of.
    static Cy_Object* GetWrapObject(v8::Local<v8::Value> value);
    // Disposes of a wrapper and the object it holds: field 0 is cleared,
    // the wrapper's reference released and the handle reset. 0, or -1 when
    // wrapper does not hold object (nothing is released then, the handle
    // is still reset).
    static int WeakCallback(v8::Global<v8::Object>& wrapper, Cy_Object* object);

    // The text as a script string (an empty text: the empty string).
    static v8::Local<v8::String> XStringToV8Value(const Cy_XString& text);
    // Any value as text, by the script's own ToString (undefined reads
    // "undefined", null "null"). 0, or -1 with an empty text when the
    // value has no text (a symbol, a throwing toString, an empty handle).
    static int V8ValueToXString(v8::Local<v8::Value> value, Cy_XString& out);

    // "name:line: message", then the source line, for an exception that
    // reached the message listener.
    static Cy_XString PrintUncaughtException(v8::Local<v8::Message> message, v8::Local<v8::Value> exception);
    // The same for an exception a v8::TryCatch holds (the empty text when
    // it caught nothing).
    static Cy_XString PrintCatchException(const v8::TryCatch& tryCatch);

    // Releases every object still held by a wrapper (the isolate is about
    // to go).
    static void ReleaseAllWrappers();
};

}  // namespace lumrt
