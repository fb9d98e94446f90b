// Cy_ScriptCompileModule: the pre-compiler of the native engine's form,
// application and script-file texts into the runtime's script. The caller
// gives the module its file name and text with SetScriptInfo, converts with
// PrecompileScript for an owner, and reads the runtime text or the error:
//
//   Cy_ScriptCompileModule module;
//   module.SetScriptInfo(Cy_XString("C:\\p\\Form1.jfdl"), text, 0);
//   Cy_XString out;
//   if (module.PrecompileScript(form, out, 1) == 0) ... out holds
//   this.registerScript("Form1.jfdl", function() { ... });
//
// The text is parsed by the engine's compiler (the recording parse), its
// top-level declarations go to the owner (AddVariable, flags 3), and the
// runtime text is written around the rebuilt body: include calls, the
// registerScript envelope and, for a form on request, _init_form_method.
// Syntax errors are ParseError objects in the thread's last managed error
// and reach the owner through OnScriptErrorV / OnScriptErrorVV.
#pragma once

#include "lumbase/object/Cy_ArrayObjectBase.h"
#include "lumbase/ScriptLib/Cy_ScriptModule.h"
#include "lumscripttool/Compile/Cy_ScriptTokenList.h"
#include "lumscripttool/Compile/Cy_ScriptTokenRecording.h"

#include <cstdint>
#include <string>

class Cy_ParseUtil;
class Cy_ScriptVariableNode;

class Cy_ScriptCompileModule : public Cy_ScriptModule {
    CY_DECLARE_TYPE()
public:
    // Conversion flags (the last argument of PrecompileScript; the known
    // callers pass 1, the generator 1 or 3 for forms):
    //   1   annotations outside function bodies are removed, and a
    //       class-related word inside parentheses leaves that stretch as
    //       written;
    //   2   forms only: the _init_form_method function is appended;
    //   16  the body ends before the first token that is no include keyword;
    //   256 the parse also marks lines and unbraced bodies (the text is the
    //       same).
    static constexpr int kStripTypes = CY_SCRIPT_CONVERT_STRIP_TYPES;
    static constexpr int kInitFormMethod = CY_SCRIPT_CONVERT_INIT_METHOD;
    static constexpr int kIncludesOnly = CY_SCRIPT_CONVERT_INCLUDES_ONLY;
    static constexpr int kLineMarks = CY_SCRIPT_CONVERT_LINE_MARKS;

    Cy_ScriptCompileModule() = default;
    ~Cy_ScriptCompileModule() override;

    const char* GetTypeName() const override;
    void OnDestroy() override {}

    // Converts the module's text for owner, appending the runtime text to
    // out: 0; -1 without an owner or when a `let` stands at block level (out
    // then holds the envelope around the body up to it); or the parse's
    // error code (out is unchanged).
    int32_t PrecompileScript(Cy_Object* owner, Cy_XString& out, int flags);
    // The same; on failure error receives the thread's last managed error
    // value (the ParseError of a syntax error), on success it is untouched.
    int32_t PrecompileScript(Cy_Object* owner, Cy_XString& out, Cy_Variant& error, int flags);

    // Parses the module's text as PrecompileScript does, without writing it
    // out or declaring its names anywhere but in the module: 0, or the
    // parse's error code (a syntax error's ParseError in the thread's last
    // managed error, reported to no one). The records stay for the reader
    // of GetTokenList and CyScriptParseDeclarations. A `let` at block
    // level, which only the conversion refuses, passes.
    int32_t CheckSyntax(int flags);
    // CheckSyntax for the readers of what a text declares: the same parse
    // and records outside function bodies, but each body is only found, by
    // matching its brackets as the compiler does before compiling it (a "/"
    // read as a regular expression where an operand may start, strings and
    // comments passed over). What a body holds goes unchecked: a text that
    // fails only inside a body passes; brackets that do not match fail.
    // The records hold no token text: read it from the script by place.
    int32_t CheckDeclarations(int flags);

    // The variable tree of the module's text: the whole text into node (the
    // module's operation list is emptied; -1 for a null node, else 0), or
    // one level from the tokenizer's position (always 0). Defined with the
    // scan, in Variables/.
    int32_t ParseScriptVariables(Cy_ScriptVariableNode* node);
    int32_t ParseScriptVariables(Cy_ParseUtil& tokenizer, Cy_ScriptVariableNode* node);

    // The records of the last conversion.
    const Cy_ScriptTokenList& GetTokenList() const { return m_tokens; }

private:
    int32_t Precompile(Cy_Object* owner, Cy_XString& out, Cy_Variant* error, int flags);
    // Parse, declarations and envelope; parseFailed says whether a failure
    // left a ParseError of this text.
    int32_t Convert(Cy_Object* owner, Cy_XString& out, int flags, bool& parseFailed);
    // The recording parse into the records; parseFailed as for Convert.
    int32_t Parse(int flags, bool& parseFailed, bool bodiesUnread = false);
    int32_t Check(int flags, bool bodiesUnread);
    int32_t RecordParseError(int32_t code, Cy_ParseUtil& tokenizer, const Cy_Variant& pendingBefore);
    int32_t WriteEnvelope(Cy_Object* owner, std::string& out, int flags) const;

    Cy_ScriptTokenList m_tokens;
};

class Cy_ScriptCompileModuleArrayObject
    : public Cy_ArrayObjectT<Cy_ObjectPtrT<Cy_ScriptCompileModule>, Cy_ObjectPtrArrayT<Cy_ScriptCompileModule>> {
    CY_DECLARE_ARRAY_TYPE()
};
