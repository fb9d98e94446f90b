// Cy_ScriptCompiler: the one-pass compiler of script text into an operation
// list. Statements append their operations as they are read and forward
// jumps are patched once their target is known; expressions are compiled by
// operator precedence with a small explicit operator stack. There is no
// syntax tree.
//
// Two modules take part: the declaring module, whose local-variable table
// receives `var`, `const`, function and class declarations, and the list
// being filled (the tokenizer's), which differs from the declaring module's
// own list only for eval text and while a `case` test or a `for` condition
// is compiled aside.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/ScriptLib/Cy_ExprOp.h"
#include "lumbase/ScriptLib/Cy_ParseUtil.h"

#include <cstdint>

class Cy_ScriptModule;

class Cy_ScriptCompiler {
public:
    // module: the declaring module; blockMarkModule: the module whose list
    // is filled (its block-variable mark is raised as blocks close).
    Cy_ScriptCompiler(Cy_ScriptModule* module, Cy_ScriptModule* blockMarkModule, Cy_ParseUtil& tokenizer);

    // Statements from the tokenizer's offset up to the end of the text, the
    // "}" closing the innermost block, or one statement for a body. 0 or the
    // first error; owner only serves `include`.
    int CompileStatements(Cy_Object* owner);
    // Expressions (modes as the expression compiler documents them).
    int CompileExpression(int mode);
    int CompileExpressionList();
    void DiscardValue();

private:
    struct Token {
        int code = 0;
        int length = 0;
    };

    Cy_ExprOpList& Ops() { return *m_tk.m_ops; }
    int Count() const { return m_tk.m_ops->GetCount(); }
    Cy_ExprOp& At(int index);
    int Emit(int code, int idx = 0, int pos = 0, const Cy_Variant& value = Cy_Variant::_CyNullVariant);
    // Puts an operation at index, moving the ones from there on one place
    // on; the jumps among them follow.
    void InsertAt(int index, int code, int idx, int pos);
    // An operator's left operand ends before rightStart: it is read before
    // its right operand runs when that may change what it refers to.
    // Compound assignments keep their target and read its value first;
    // true when they do.
    bool ReadLeftFirst(int code, int rightStart);
    // Whether the operations from `from` on may change the place the
    // operand that ends before rightStart (or at leftAt, when given) still
    // refers to.
    bool LaterMayChange(int rightStart, int from, int leftAt = -1);
    // A call's callee named by a plain name (ending at calleeAt) is read
    // before its arguments run when one of them, from argsStart on, may
    // store into the name's place.
    void ReadCalleeFirst(int calleeAt, int argsStart);
    Token Peek();
    void Consume(const Token& token)
    {
        if (m_tk.m_recorder)
            Record(token.code, token.length);
        m_tk.m_offset += token.length;
    }
    // Takes token as code for the recorder (what the compiler read it as).
    void ConsumeAs(const Token& token, int code)
    {
        if (m_tk.m_recorder)
            Record(code, token.length);
        m_tk.m_offset += token.length;
    }
    // The recorder's side (only while one is set): a token of length at the
    // tokenizer's offset, a mark without a token, and the count to go back
    // to when a look-ahead is taken back.
    void Record(int code, int length);
    void Mark(int code, int at, int line);
    int RecordMark() const;
    void DropRecordsTo(int mark);
    Cy_XString TokenText(const Token& token) const;
    Cy_Variant LiteralValue(const Token& token) const;
    void AddLineMark();
    // Declares a module variable of a `var` (reset: an existing plain
    // variable is emptied); the entry's index or a negative code.
    int DeclareVariable(const Cy_XString& name, bool reset);

    int CompileStatement(const Token& token, Cy_Object* owner, bool& compound);
    int CompileBody();
    int CompileCondition(int& jump);
    int CompileBlockInBraces(bool withBody = false);
    int CompileIf();
    int CompileWhile();
    int CompileDo();
    int CompileFor();
    int CompileForIn(bool each);
    int CompileSwitch();
    int CompileCase();
    int CompileDefault();
    int CompileBreakContinue(bool isBreak);
    int CompileDeclarations(int keyword, int& ended);
    int CompileConst();
    int CompileWith();
    int CompileTry();
    int CompileFunctionStatement();
    int CompileFunction(int kind);
    int CompileClass(bool isFinal);
    int CompileInclude(Cy_Object* owner);
    // The end of an include statement: an optional ";", else a line break.
    int EndInclude();
    int CompileType(int stopCode, bool& empty);
    int CompileExpressionStatement();
    void CloseRecord(int index);

    int CompileName(const Token& token, int mode);
    int CompileCallArguments();
    int CompileIndex(int prev);
    int CompileArrayLiteral(int mode, bool& complete);
    int CompileObjectLiteral();
    int CompileConditional();

    Cy_ScriptModule* m_module;
    Cy_ScriptModule* m_markModule;
    Cy_ParseUtil& m_tk;
    Cy_ExprOp m_scratch;
    bool m_outOfMemory = false;
    // A recording compile runs on this thread (Cy_ScriptTokenRecorder.h):
    // includes are not resolved, classes declare nothing, `yield` starts no
    // statement.
    bool m_converting = false;
    // End and line of the last token recorded.
    int m_lastEnd = 0;
    int m_lastLine = 0;
};
