// Cy_ScriptTokenRecorder: a listener that the script compiler tells of
// every token it takes from a text and of the few places it marks without
// a token, for tools that rewrite script text instead of running it (the
// script converter). The text is compiled by the one compiler, so such a
// tool accepts exactly what the engine accepts and fails with its codes.
//
// A recording compile (CyScriptRecordTokens) differs from a normal one in
// three points, all of which concern text that a converter writes out in
// another form rather than runs: an `include` is checked for its file name
// but not resolved, a class definition declares no name, and `yield` at
// the start of a statement is refused as a reserved word (0x8500002C).
// Function bodies are compiled the same way but are not recorded: a
// converter copies them as they stand.
#pragma once

#include <cstdint>

class Cy_JFunctionObject;
class Cy_ParseUtil;
class Cy_ScriptModule;

class Cy_ScriptTokenRecorder {
public:
    virtual ~Cy_ScriptTokenRecorder() = default;

    // A token taken at byte offset start of the text, on line (from 0):
    // its code as the tokenizer read it or as the compiler took it (a name
    // after "." as CYEXPR_OP_PROPERTY, a declared name as
    // CYEXPR_OP_LOCALVAR or CYEXPR_OP_BLOCKVAR, `arguments` as
    // CYEXPR_OP_ARGUMENTS, the ":" of a type as CYEXPR_RV_STRICT_TYPE_V or
    // _L, a whole `[final] class` as CYEXPR_RV_CLASS, a regular-expression
    // literal as CYEXPR_OP_REGEXP).
    virtual void OnToken(int code, int start, int line, int length) = 0;
    // A place without a token: CYEXPR_RV_SEMICOL at the end of every
    // statement (after its last token), CYEXPR_RV_LINEMARK before a
    // statement, CYEXPR_OP_BRACE and CYEXPR_OP_POPBRACE around a body
    // written without braces, CYEXPR_OP_OBJ_NEW before the brace of an
    // object literal, CYEXPR_RV_CLASS_CREATE after a class body.
    virtual void OnMark(int code, int at, int line) = 0;
    // A function body starts at byte offset start (just after its "{"); it
    // has been compiled into function. declared: the function is a named
    // declaration of the module (it is in the module's variable table).
    virtual void OnFunctionBody(Cy_JFunctionObject* function, int start, int line, bool declared) = 0;
    // What was recorded so far; a look-ahead that the compiler takes back
    // drops what it recorded after count. Neither may fail.
    virtual int RecordCount() const = 0;
    virtual void DropRecords(int count) = 0;
};

// Compiles the tokenizer's text (set by the caller, who reads its state
// afterwards) as global code of module, telling recorder of its tokens.
// Declarations go to module's variable table; nothing is reported as the
// thread's last managed error for the text itself (the caller reports),
// while a failing function body leaves its own error record, with its
// line counted from the start of the text. The line base of module is not
// added to any line. Answers 0 or the compiler's code; the tokenizer's
// terminator says whether it stopped before the end (a token it could not
// take, or a negative tokenizer code).
int32_t CyScriptRecordTokens(Cy_ScriptModule& module, Cy_ParseUtil& tokenizer, Cy_ScriptTokenRecorder& recorder);
