// Cy_ScriptModule: one unit of script (name, text, operation list, local
// variable table, included modules) and the engine's compile entry.
//
// The road of a module:
//   1. SetScriptInfo gives it a name and text (and makes it uncompiled);
//   2. ParseScript compiles the text for an owner into the operation list,
//      hoisting every declaration into the local-variable table; a failure
//      returns a negative code and leaves a Cy_ParseErrorObject as this
//      thread's last managed error;
//   3. RegisterLocalVariables binds the declarations to an object;
//   4. ExecuteScript runs the operations (the interpreter's own file).
// Every function body is compiled into a module of its own, which the
// function object holds.
#pragma once

#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/object/Cy_Object.h"
#include "lumbase/ScriptLib/Cy_ExprOp.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/value/Cy_VariantArray.h"

#include <atomic>
#include <cstdint>
#include <vector>

class Cy_JErrorObject;
class Cy_JFunctionObject;
class Cy_ParseUtil;
class Cy_ScriptCompiler;

// How ExecuteScript runs a module; every caller outside the engine passes 0.
enum _CYEXPR_EXECTYPE : int32_t {
    CYEXPR_EXEC_NORMAL = 0,
    CYEXPR_EXEC_CLASS = 1,
    CYEXPR_EXEC_CLASSBODY = 2,
    CYEXPR_EXEC_EVAL = 3,
    CYEXPR_EXEC_WATCH = 4,
    CYEXPR_EXEC_DEBUGEVAL = 5,
    CYEXPR_EXEC_DEFAULT = CYEXPR_EXEC_NORMAL,
};

// Compile result codes (catalogue texts: CyScriptCompileErrorText), beside
// CY_E_SCRIPT_SYNTAX, which the object model shares (Cy_ResultCodes.h).
inline constexpr int32_t CY_E_SCRIPT_CREATE_OBJECT = CyEngineCode(0x85000004u);
inline constexpr int32_t CY_E_SCRIPT_EXPECT_COLON = CyEngineCode(0x85000007u);
inline constexpr int32_t CY_E_SCRIPT_EXPECT_SEMICOLON = CyEngineCode(0x85000008u);
inline constexpr int32_t CY_E_SCRIPT_EXPECT_LPAREN = CyEngineCode(0x85000009u);
inline constexpr int32_t CY_E_SCRIPT_EXPECT_RPAREN = CyEngineCode(0x8500000Au);
inline constexpr int32_t CY_E_SCRIPT_EXPECT_RBRACKET = CyEngineCode(0x8500000Bu);
inline constexpr int32_t CY_E_SCRIPT_EXPECT_LBRACE = CyEngineCode(0x8500000Cu);
inline constexpr int32_t CY_E_SCRIPT_EXPECT_RBRACE = CyEngineCode(0x8500000Du);
inline constexpr int32_t CY_E_SCRIPT_EXPECT_ASSIGN = CyEngineCode(0x8500000Eu);
inline constexpr int32_t CY_E_SCRIPT_INVALID_CHAR = CyEngineCode(0x8500000Fu);
inline constexpr int32_t CY_E_SCRIPT_OPEN_STRING = CyEngineCode(0x85000010u);
inline constexpr int32_t CY_E_SCRIPT_OPEN_COMMENT = CyEngineCode(0x85000011u);
inline constexpr int32_t CY_E_SCRIPT_BREAK_OUTSIDE = CyEngineCode(0x85000013u);
inline constexpr int32_t CY_E_SCRIPT_CONTINUE_OUTSIDE = CyEngineCode(0x85000014u);
inline constexpr int32_t CY_E_SCRIPT_EXPECT_WHILE = CyEngineCode(0x85000016u);
inline constexpr int32_t CY_E_SCRIPT_LABEL_REDEFINED = CyEngineCode(0x85000017u);
inline constexpr int32_t CY_E_SCRIPT_LABEL_NOT_FOUND = CyEngineCode(0x85000018u);
inline constexpr int32_t CY_E_SCRIPT_DEFAULT_TWICE = CyEngineCode(0x85000019u);
inline constexpr int32_t CY_E_SCRIPT_EXPECT_IDSTRNUM = CyEngineCode(0x8500001Au);
inline constexpr int32_t CY_E_SCRIPT_EXPECT_CATCH = CyEngineCode(0x8500001Bu);
inline constexpr int32_t CY_E_SCRIPT_UNMATCHED_ELSE = CyEngineCode(0x8500001Cu);
inline constexpr int32_t CY_E_SCRIPT_MISSING_CASE = CyEngineCode(0x8500001Eu);
inline constexpr int32_t CY_E_SCRIPT_ID_IN_USE = CyEngineCode(0x85000020u);
inline constexpr int32_t CY_E_SCRIPT_TYPE_EXPECTED = CyEngineCode(0x85000021u);
inline constexpr int32_t CY_E_SCRIPT_BASE_CTOR_CALL = CyEngineCode(0x8500002Du);
inline constexpr int32_t CY_E_SCRIPT_BAD_SUPER = CyEngineCode(0x8500003Eu);
inline constexpr int32_t CY_E_SCRIPT_EXPECT_COMMA_RPAREN = CyEngineCode(0x85000041u);
inline constexpr int32_t CY_E_SCRIPT_EXPECT_COMMA_RBRACKET = CyEngineCode(0x85000042u);
inline constexpr int32_t CY_E_SCRIPT_THROW_NEEDS_ARG = CyEngineCode(0x85000048u);
inline constexpr int32_t CY_E_SCRIPT_ASSIGN_THIS = CyEngineCode(0x85000100u);
inline constexpr int32_t CY_E_SCRIPT_STRING_EXPECTED = CyEngineCode(0x85000104u);
inline constexpr int32_t CY_E_SCRIPT_EVAL_ALIAS = CyEngineCode(0x8500010Fu);
inline constexpr int32_t CY_E_SCRIPT_REGEXP_SYNTAX = CyEngineCode(0x8500011Au);
inline constexpr int32_t CY_E_SCRIPT_SWITCH_DECLARATION = CyEngineCode(0x85000120u);
inline constexpr int32_t CY_E_SCRIPT_EXPECT_TRY = CyEngineCode(0x85000121u);
inline constexpr int32_t CY_E_SCRIPT_CASE_OUTSIDE = CyEngineCode(0x85000122u);
inline constexpr int32_t CY_E_SCRIPT_DEFAULT_OUTSIDE = CyEngineCode(0x85000123u);
inline constexpr int32_t CY_E_SCRIPT_CONST_REDECLARED = CyEngineCode(0x85000124u);
inline constexpr int32_t CY_E_SCRIPT_EXPECT_IDENTIFIER = CyEngineCode(0x85000125u);
inline constexpr int32_t CY_E_SCRIPT_CANNOT_INCLUDE = CyEngineCode(0x85000127u);
inline constexpr int32_t CY_E_SCRIPT_INCLUDED_FAILED = CyEngineCode(0x85000128u);
inline constexpr int32_t CY_E_SCRIPT_BAD_INCLUDE = CyEngineCode(0x85000129u);

// The catalogue's English text of a compile result code (with its "%d" for
// the line, and "%s" for the token of CY_E_SCRIPT_CONST_REDECLARED); null
// for other codes.
const char* CyScriptCompileErrorText(int32_t code);

// The record of a failed compile, left as the thread's last managed error.
class Cy_ParseErrorObject : public Cy_Object {
    CY_DECLARE_TYPE()
public:
    Cy_ParseErrorObject() = default;
    Cy_ParseErrorObject(const Cy_XString& fileName, int line, int32_t code, const Cy_XString& token);

    const char* GetTypeName() const override;

    Cy_XString m_fileName;
    int m_line = 0;  // counted from 1
    int32_t m_code = 0;
    Cy_XString m_kind;  // always "ParseError"
    Cy_XString m_token; // the offending token, for CY_E_SCRIPT_CONST_REDECLARED only
};

class Cy_ScriptModule : public Cy_Object {
    CY_DECLARE_TYPE()
    friend class Cy_ScriptCompiler;

public:
    Cy_ScriptModule() = default;
    ~Cy_ScriptModule() override;

    const char* GetTypeName() const override;
    Cy_Object* GetModuleContext() const override { return m_moduleContext; }
    void SetModuleContext(Cy_Object* context) override { m_moduleContext = context; }
    const char* GetName() const override { return m_name.GetString(); }
    void OnDestroy() override {}

    // Name and text, plus the number added to the line base. A text that
    // starts with "<" is read as a <Script type=".."> document. Always 0.
    int32_t SetScriptInfo(const Cy_XString& name, const char* text, int length, int lineOffset, int type);
    int32_t SetScriptInfo(const Cy_XString& name, const Cy_XString& text, int type);
    // Clears the local variables and compiles (0 at once when compiled).
    int32_t ParseScript(Cy_Object* owner);

    // Declarations (hoisted by the compiler) and their binding to an object.
    int32_t RegisterLocalVariables(Cy_Object* owner);
    int32_t ClearLocalVariables();

    // The type-name table: "vexlang4.0" = 0.
    static int GetTypeNo(const char* name);
    static const char* GetTypeStr(int type);

    // The listing; the process-wide switch stays off, so both give "".
    void DumpCode(int indent, Cy_XString& out) const;
    static Cy_XString DumpCode(const Cy_ExprOpList* ops);
    static void SetDumpOpsOn() {}
    static void SetDumpOpsOff() {}

    // Runs the operations (defined with the interpreter).
    int32_t ExecuteScript(Cy_Object* owner, Cy_Object* thisObject, Cy_JFunctionObject* function,
                          const Cy_Variant* args, int argc, Cy_Variant& result, _CYEXPR_EXECTYPE type);
    int32_t ExecuteClassScript(Cy_Object* owner);
    int32_t ExecuteGetWatchScript(Cy_Variant& result);
    // The script error object of a failure (defined with the run time).
    static Cy_JErrorObject* CreateErrorObject(Cy_Object* owner, int32_t code, const Cy_XString& name,
                                              const Cy_XString& message);

    // The compile step: super state as the tokenizer keeps it (-2 outside
    // class members), keep 1 appends after the operations already there;
    // global code keeps the value of its last expression statement;
    // privateLocals: a function body whose variables no call can reach.
    int32_t Compile(Cy_Object* owner, int superState, int keep, bool globalCode = false, bool privateLocals = false);
    // Compiles this module's text as code of target (eval); function is the
    // running function, when one runs the eval.
    int32_t CompileEval(Cy_ScriptModule* target, Cy_Object* owner, Cy_JFunctionObject* function);
    // This module's name, or the name of any module it includes, is name.
    bool IsIncluded(const Cy_XString& name) const;

    // --- what the interpreter and the function object read ------------------
    int GetScriptType() const { return m_scriptType; }
    const Cy_XString& GetFileName() const { return m_name; }
    const Cy_XString& GetScriptText() const { return m_text; }
    int GetLineBase() const { return m_lineBase; }
    void SetLineBase(int line) { m_lineBase = line; }
    int GetEndLine() const { return m_endLine; }
    void SetEndLine(int line) { m_endLine = line; }
    bool IsCompiled() const { return m_compiled != 0; }
    bool UsesEval() const { return m_usesEval != 0; }
    bool UsesArguments() const { return m_usesArguments != 0; }
    // Whether a name was declared here after a compile had succeeded (eval
    // text declaring into a running body): the interpreter then no longer
    // trusts the places it remembered for names of enclosing functions.
    bool NamesAddedLate() const { return m_namesAddedLate.load(std::memory_order_relaxed); }
    int GetBlockVarMark() const { return m_blockVarMark; }
    // Whether nothing reads a function's locals once a run of this body as
    // the function is over: the body makes no function that could reach
    // them later and runs no eval. Worked out from the operations when
    // first asked (WorkOutLocalsEndWithRun, defined with the interpreter).
    bool LocalsEndWithRun() const
    {
        const int8_t known = m_localsEndWithRun.load(std::memory_order_relaxed);
        return known >= 0 ? known != 0 : WorkOutLocalsEndWithRun();
    }
    // From now on the locals stay after a run (eval text ran in one, and
    // may have made a function that reads them).
    void KeepLocalsAfterRun() const
    {
        m_localsEndWithRun.store(0, std::memory_order_relaxed);
        m_slotLocals.store(-1, std::memory_order_relaxed);
    }
    // Whether every declared local starts a run empty, with no attribute (no
    // function declared in the body, no constant, no class): binding a run
    // then only places the arguments. Worked out when first asked after the
    // declarations last changed.
    bool DeclaredLocalsArePlain() const
    {
        const int8_t known = m_plainLocals.load(std::memory_order_relaxed);
        return known >= 0 ? known != 0 : WorkOutDeclaredLocalsArePlain();
    }
    // Whether a run of this body as a function may keep its locals in its
    // frame's own slots: they are few enough, and the body calls nothing,
    // makes no function and has no eval, `with` or `arguments`, so that
    // nothing but its own operations and the getters they reach reads them
    // while it runs (a run binds so only while DeclaredLocalsArePlain too).
    // Worked out from the operations when first asked after a compile
    // (WorkOutLocalsFitFrame, defined with the interpreter).
    bool LocalsFitFrame() const
    {
        const int8_t known = m_localsFitFrame.load(std::memory_order_relaxed);
        return known >= 0 ? known != 0 : WorkOutLocalsFitFrame();
    }
    // How many locals a run of this body as its function's main body keeps
    // in its frame's slots, or -2 when such a run keeps them in a table
    // whatever the function (LocalsFitFrame, DeclaredLocalsArePlain and
    // LocalsEndWithRun, no names added late, few enough locals): worked out
    // when first asked after any of them changed (WorkOutSlotLocalCount,
    // defined with the interpreter).
    int SlotLocalCount() const
    {
        const int8_t known = m_slotLocals.load(std::memory_order_relaxed);
        return known != -1 ? known : WorkOutSlotLocalCount();
    }
    Cy_ExprOpList& GetOpList() { return m_ops; }
    const Cy_ExprOpList& GetOpList() const { return m_ops; }
    Cy_VariableArray& GetLocalVariables() { return m_locals; }
    const Cy_VariableArray& GetLocalVariables() const { return m_locals; }
    int GetLocalVariableCount() const { return m_locals.Get() ? m_locals.Get()->GetCount() : 0; }
    int GetIncludedCount() const { return int(m_included.size()); }
    Cy_ScriptModule* GetIncluded(int index) const { return m_included[size_t(index)].Get(); }
    Cy_ScriptModule* GetIncludingModule() const { return m_including; }

    // Declares name (kind byte kind): an existing entry is left alone, or with
    // reset its value is emptied and its kind replaced. The index, or a
    // negative code.
    int AddLocalVariable(const Cy_XString& name, int kind, int reset);
    // Declares a function under its name, merging a getter and a setter of
    // one name into one accessor.
    int AddLocalVariable(const Cy_JFunctionObject* function, int kind, int mode);

private:
    // Records a failed compile (Compile, CompileEval) as the thread's last
    // managed error: a Cy_ParseErrorObject with the file name, the line the
    // tokenizer stopped on and, for a redeclared constant, the token. Not
    // called when a function body or an included file already recorded one.
    void ReportCompileError(int32_t code, Cy_ParseUtil& tokenizer);
    bool WorkOutLocalsEndWithRun() const;
    bool WorkOutDeclaredLocalsArePlain() const;
    bool WorkOutLocalsFitFrame() const;
    int WorkOutSlotLocalCount() const;
    // The declarations changed: DeclaredLocalsArePlain asks them again.
    void ForgetPlainLocals()
    {
        m_plainLocals.store(-1, std::memory_order_relaxed);
        m_slotLocals.store(-1, std::memory_order_relaxed);
    }
    // Binds one table entry from index on to owner (shared with eval).
    int32_t RegisterEntries(Cy_Object* owner, int first, Cy_JFunctionObject* running, bool fromEval);

    int m_scriptType = 0;
    Cy_XString m_name;
    Cy_XString m_text;
    int m_lineBase = 0;
    int m_endLine = 0;
    int m_compiled = 0;
    int m_usesEval = 0;
    int m_usesArguments = 0;
    bool m_everCompiled = false;
    std::atomic<bool> m_namesAddedLate{false};
    int m_blockVarMark = 0;
    mutable std::atomic<int8_t> m_localsEndWithRun{-1};  // -1 not yet worked out
    mutable std::atomic<int8_t> m_plainLocals{-1};       // -1 not yet worked out
    mutable std::atomic<int8_t> m_localsFitFrame{-1};    // -1 not yet worked out
    mutable std::atomic<int8_t> m_slotLocals{-1};        // -1 not yet worked out
    Cy_ExprOpList m_ops;
    Cy_VariableArray m_locals;
    Cy_Object* m_moduleContext = nullptr;
    std::vector<Cy_ObjectPtrT<Cy_ScriptModule>> m_included;
    Cy_ScriptModule* m_including = nullptr;
};
