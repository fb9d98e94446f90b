// The script module: text in, operations and declarations out; the error
// record of a failed compile; the binding of declarations to an owner. The
// run side (ExecuteScript and its relatives) lives with the interpreter.
#include "lumbase/ScriptLib/Cy_ScriptModule.h"

#include "lumbase/error/Cy_LastError.h"
#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/ScriptLib/Cy_JFunctionObject.h"
#include "lumbase/ScriptLib/Cy_ParseUtil.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "ScriptLib/Cy_ScriptCompiler_p.h"

#include <cctype>
#include <cstring>
#include <libxml/tree.h>
#include <string>

namespace {

// The variables a run of the function's body reads (as a run binds them).
Cy_VariableArray& LocalsOfRun(Cy_JFunctionObject& function, const Cy_ScriptModule* body)
{
    return function.GetLocalsOf(function.BodyOf(body));
}

// The script type names; the one row is type 0.
const char* const kScriptTypes[] = {"vexlang4.0"};

struct CompileErrorText {
    int32_t code;
    const char* text;
};

const CompileErrorText kCompileErrorTexts[] = {
    {CY_E_INTERNAL, "Internal error. (line: %d)"},
    {CY_E_SCRIPT_CREATE_OBJECT, "Can't create object. (line: %d)"},
    {CY_E_SCRIPT_SYNTAX, "Syntax error. (line: %d)"},
    {CY_E_SCRIPT_EXPECT_COLON, "Expected ':'. (line: %d)"},
    {CY_E_SCRIPT_EXPECT_SEMICOLON, "Exptected ';'. (line: %d)"},
    {CY_E_SCRIPT_EXPECT_LPAREN, "Expected '('. (line: %d)"},
    {CY_E_SCRIPT_EXPECT_RPAREN, "Expected ')'. (line: %d)"},
    {CY_E_SCRIPT_EXPECT_RBRACKET, "Expected ']'. (line: %d)"},
    {CY_E_SCRIPT_EXPECT_LBRACE, "Expected '{'. (line: %d)"},
    {CY_E_SCRIPT_EXPECT_RBRACE, "Expected '}'. (line: %d)"},
    {CY_E_SCRIPT_EXPECT_ASSIGN, "Expected '=' (line: %d)"},
    {CY_E_SCRIPT_INVALID_CHAR, "Invalid character. (line: %d)"},
    {CY_E_SCRIPT_OPEN_STRING, "Unterminated string constant. (line: %d)"},
    {CY_E_SCRIPT_OPEN_COMMENT, "Unterminated comment. (line: %d)"},
    {CY_E_SCRIPT_BREAK_OUTSIDE, "Can't have 'break' outside of loop. (line: %d)"},
    {CY_E_SCRIPT_CONTINUE_OUTSIDE, "Can't have 'continue' outside of loop. (line: %d)"},
    {CY_E_SCRIPT_EXPECT_WHILE, "Expected 'while'. (line: %d)"},
    {CY_E_SCRIPT_LABEL_REDEFINED, "Label redefined. (line: %d)"},
    {CY_E_SCRIPT_LABEL_NOT_FOUND, "Label not found. (line: %d)"},
    {CY_E_SCRIPT_DEFAULT_TWICE, "'default' can only appear once in a 'switch' statement. (line: %d)"},
    {CY_E_SCRIPT_EXPECT_IDSTRNUM, "Expected identifier, string or number. (line: %d)"},
    {CY_E_SCRIPT_EXPECT_CATCH, "Expected 'catch'. (line: %d)"},
    {CY_E_SCRIPT_UNMATCHED_ELSE, "Unmatched 'else'; no 'if' defined. (line: %d)"},
    {CY_E_SCRIPT_MISSING_CASE, "Missing 'case' or 'default statement. (line: %d)"},
    {CY_E_SCRIPT_ID_IN_USE, "Identifier already in use. (line: %d)"},
    {CY_E_SCRIPT_TYPE_EXPECTED, "Type name expected. (line: %d)"},
    {CY_E_SCRIPT_BASE_CTOR_CALL, "Not allowed in a call to a base class constructor. (line: %d)"},
    {CY_E_SCRIPT_BAD_SUPER, "It is not valid to use the super keyword in this way. (line: %d)"},
    {CY_E_SCRIPT_EXPECT_COMMA_RPAREN, "Expected ',' or ')'. (line: %d)"},
    {CY_E_SCRIPT_EXPECT_COMMA_RBRACKET, "Expected ',' or ']'. (line: %d)"},
    {CY_E_SCRIPT_THROW_NEEDS_ARG, "A throw must have an argument when not inside the catch block of a try statement. (line: %d)"},
    {CY_E_SCRIPT_ASSIGN_THIS, "Cannot assign to 'this'. (line: %d)"},
    {CY_E_SCRIPT_STRING_EXPECTED, "String expected. (line: %d)"},
    {CY_E_INVALID_ASSIGNMENT, "Illegal assignment. (line: %d)"},
    {CY_E_SCRIPT_EVAL_ALIAS, "Eval may not be called via an alias. (line: %d)"},
    {CY_E_SCRIPT_REGEXP_SYNTAX, "Syntax error in regular expression. (line: %d)"},
    {CY_E_SCRIPT_SWITCH_DECLARATION, "cannot declare variables in 'switch'. (line: %d)"},
    {CY_E_SCRIPT_EXPECT_TRY, "Expected 'try'. (line: %d)"},
    {CY_E_SCRIPT_CASE_OUTSIDE, "Can't have 'case' outside of 'switch'. (line: %d)"},
    {CY_E_SCRIPT_DEFAULT_OUTSIDE, "'default' cannot use without a 'switch' statement. (line: %d)"},
    {CY_E_SCRIPT_CONST_REDECLARED, "'%s' was redeclaration of constant. (line: %d)"},
    {CY_E_SCRIPT_EXPECT_IDENTIFIER, "Expected identifier. (line: %d)"},
    {CY_E_SCRIPT_CANNOT_INCLUDE, "cannot include script file. (line : %d)"},
    {CY_E_SCRIPT_INCLUDED_FAILED, "syntax error in included script file. (line : %d)"},
    {CY_E_SCRIPT_BAD_INCLUDE, "invalid use 'include' (line : %d)"},
};

// Modules handed back by an owner's includeScript may include each other;
// walks over them stop at this depth.
constexpr int kMaxIncludeWalk = 64;

bool IsIncludedWithin(const Cy_ScriptModule* module, const Cy_XString& name, int depth)
{
    if (depth > kMaxIncludeWalk)
        return false;
    if (module->GetFileName() == name)
        return true;
    for (int i = 0; i < module->GetIncludedCount(); ++i)
        if (IsIncludedWithin(module->GetIncluded(i), name, depth + 1))
            return true;
    return false;
}

Cy_JFunctionObject* FunctionOf(const Cy_Variant& value)
{
    Cy_Object* object = value.Deref().ToObject();
    return object && object->IsInstanceOf(Cy_JFunctionObject::_TypeCode()) ? static_cast<Cy_JFunctionObject*>(object)
                                                                           : nullptr;
}

thread_local int t_registerDepth = 0;

}  // namespace

const char* CyScriptCompileErrorText(int32_t code)
{
    for (const CompileErrorText& row : kCompileErrorTexts)
        if (row.code == code)
            return row.text;
    return nullptr;
}

// --- Cy_ParseErrorObject -------------------------------------------------------------------

CY_IMPLEMENT_TYPE(Cy_ParseErrorObject, Cy_Object, "ParseErrorObject")

Cy_ParseErrorObject::Cy_ParseErrorObject(const Cy_XString& fileName, int line, int32_t code, const Cy_XString& token)
    : m_fileName(fileName), m_line(line), m_code(code), m_kind("ParseError"), m_token(token)
{
}

const char* Cy_ParseErrorObject::GetTypeName() const
{
    return _TypeName();
}

// --- Cy_ScriptModule -------------------------------------------------------------------------

CY_IMPLEMENT_TYPE(Cy_ScriptModule, Cy_Object, "ScriptModule")

Cy_ScriptModule::~Cy_ScriptModule()
{
    m_ops.Clear();
    m_locals = Cy_VariableArray();
    m_included.clear();
    m_moduleContext = nullptr;
}

const char* Cy_ScriptModule::GetTypeName() const
{
    return _TypeName();
}

int Cy_ScriptModule::GetTypeNo(const char* name)
{
    if (!name)
        return 0;
    std::string lower(name);
    for (char& c : lower)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    for (int i = 0; i < int(std::size(kScriptTypes)); ++i)
        if (lower == kScriptTypes[i])
            return i;
    return 0;
}

const char* Cy_ScriptModule::GetTypeStr(int type)
{
    return type >= 0 && type < int(std::size(kScriptTypes)) ? kScriptTypes[type] : "";
}

void Cy_ScriptModule::DumpCode(int, Cy_XString& out) const
{
    // The listing switch is never on in this system.
    out = Cy_XString();
}

Cy_XString Cy_ScriptModule::DumpCode(const Cy_ExprOpList*)
{
    return Cy_XString();
}

int32_t Cy_ScriptModule::SetScriptInfo(const Cy_XString& name, const char* text, int length, int lineOffset, int type)
{
    m_name = name;
    m_compiled = 0;
    ForgetPlainLocals();
    if (!text)
        length = 0;
    else if (length < 0)
        length = int(std::strlen(text));
    if (length > 0 && text[0] == '<') {
        Cy_XmlDoc document;
        if (!document.LoadXML(text, length))
            return 0;
        _xmlNode* root = document.GetRootNode();
        if (!root || !root->name || Cy_XString(reinterpret_cast<const char*>(root->name)).CompareNoCase("Script") != 0)
            return 0;
        const Cy_XmlNode node(root);
        const char* typeName = node.GetAttrStr("type");
        if (typeName && typeName[0]) {
            for (int i = 0; i < int(std::size(kScriptTypes)); ++i)
                if (Cy_XString(typeName).CompareNoCase(kScriptTypes[i]) == 0)
                    m_scriptType = i;
        } else {
            m_scriptType = type;
        }
        const char* content = node.GetValue();
        m_text = Cy_XString(content ? content : "");
        m_lineBase += lineOffset;
        return 0;
    }
    m_scriptType = type;
    m_text = Cy_XString(text, length);
    m_lineBase += lineOffset;
    return 0;
}

int32_t Cy_ScriptModule::SetScriptInfo(const Cy_XString& name, const Cy_XString& text, int type)
{
    return SetScriptInfo(name, text.GetString(), text.GetLength(), 0, type);
}

int32_t Cy_ScriptModule::ParseScript(Cy_Object* owner)
{
    ClearLocalVariables();
    return Compile(owner, -2, 0, true);
}

void Cy_ScriptModule::ReportCompileError(int32_t code, Cy_ParseUtil& tokenizer)
{
    Cy_XString token;
    if (code == CY_E_SCRIPT_CONST_REDECLARED) {
        int length = 0;
        tokenizer.FindToken(length);
        if (length > 0)
            token = Cy_XString(tokenizer.m_text + tokenizer.m_offset, length);
    }
    Cy_ObjectPtrT<Cy_ParseErrorObject> error(
        new Cy_ParseErrorObject(m_name, m_lineBase + tokenizer.m_line + 1, code, token));
    Cy_Variant value;
    value.SetObjectValue(error.Get(), 0);
    CySetLastManagedError(code, value);
}

namespace {

// The text the tokenizer reads: pairs of surrogates (eval text made by a
// script) as the 4-byte characters they stand for, so that names spelt with
// them read as they do in a file; the compiler turns the texts it makes of
// them back into the engine's form.
Cy_AString ReadableSource(const Cy_XString& text)
{
    return text.ConvertCodePageTo(65001);
}

}  // namespace

int32_t Cy_ScriptModule::Compile(Cy_Object* owner, int superState, int keep, bool globalCode, bool privateLocals)
{
    if (m_compiled)
        return 0;
    // What was pending before: an error object recorded during this compile
    // (by a function body or an included file) is not reported twice.
    const Cy_Variant pendingBefore = CyLastManagedErrorValue();

    Cy_ParseUtil tokenizer;
    const Cy_AString source = ReadableSource(m_text);
    tokenizer.Set(source.GetString(), source.GetLength(), &m_ops, keep);
    tokenizer.m_superState = superState;
    tokenizer.m_keepsLastValue = globalCode;
    tokenizer.m_localsPrivate = privateLocals;
    Cy_ScriptCompiler compiler(this, this, tokenizer);
    int32_t result = compiler.CompileStatements(owner);
    if (result == 0 && tokenizer.m_terminator != 0)
        result = CY_E_SCRIPT_SYNTAX;
    // `let` variables of the outermost level close with no block: they count
    // for the slots a run needs as well.
    if (int(tokenizer.m_blockNames.size()) > m_blockVarMark)
        m_blockVarMark = int(tokenizer.m_blockNames.size());
    if (result == 0) {
        m_compiled = 1;
        m_everCompiled = true;
        m_usesEval = tokenizer.m_usesEval;
        m_usesArguments = tokenizer.m_usesArguments;
        m_localsEndWithRun.store(-1, std::memory_order_relaxed);
        m_localsFitFrame.store(-1, std::memory_order_relaxed);
        ForgetPlainLocals();
    } else if (result != CY_E_SCRIPT_INCLUDED_FAILED) {
        const Cy_Object* pending = CyLastManagedErrorValue().ToObject();
        const bool innerReported = CyLastManagedError() == result && pending &&
                                   pending != pendingBefore.ToObject() &&
                                   pending->IsInstanceOf(Cy_ParseErrorObject::_TypeCode());
        if (!innerReported)
            ReportCompileError(result, tokenizer);
    }
    if (m_compiled)
        m_text = Cy_XString();
    return result;
}

int32_t Cy_ScriptModule::CompileEval(Cy_ScriptModule* target, Cy_Object* owner, Cy_JFunctionObject* function)
{
    if (m_compiled || !target || !owner)
        return 0;
    const Cy_Variant pendingBefore = CyLastManagedErrorValue();
    Cy_ParseUtil tokenizer;
    const Cy_AString source = ReadableSource(m_text);
    tokenizer.Set(source.GetString(), source.GetLength(), &m_ops, 0);
    tokenizer.m_evalMode = 1;
    tokenizer.m_keepsLastValue = true;
    const int savedLineBase = target->m_lineBase;
    const int savedEndLine = target->m_endLine;
    target->m_lineBase = m_lineBase;
    int first = target->GetLocalVariableCount();
    if (function && LocalsOfRun(*function, target).Get())
        first = LocalsOfRun(*function, target).Get()->GetCount();

    Cy_ScriptCompiler compiler(target, this, tokenizer);
    int32_t result = compiler.CompileStatements(owner);
    if (result == 0 && tokenizer.m_terminator != 0)
        result = CY_E_SCRIPT_SYNTAX;
    if (int(tokenizer.m_blockNames.size()) > m_blockVarMark)
        m_blockVarMark = int(tokenizer.m_blockNames.size());
    if (result) {
        const Cy_Object* pending = CyLastManagedErrorValue().ToObject();
        const bool innerReported = CyLastManagedError() == result && pending &&
                                   pending != pendingBefore.ToObject() &&
                                   pending->IsInstanceOf(Cy_ParseErrorObject::_TypeCode());
        if (!innerReported && result != CY_E_SCRIPT_INCLUDED_FAILED)
            ReportCompileError(result, tokenizer);
    } else {
        m_compiled = 1;
        m_everCompiled = true;
        m_usesEval = tokenizer.m_usesEval;
        m_usesArguments = tokenizer.m_usesArguments;
        result = target->RegisterEntries(owner, first, function, true);
    }
    target->m_lineBase = savedLineBase;
    target->m_endLine = savedEndLine;
    if (m_compiled)
        m_text = Cy_XString();
    return result;
}

bool Cy_ScriptModule::IsIncluded(const Cy_XString& name) const
{
    return IsIncludedWithin(this, name, 0);
}

// --- declarations ------------------------------------------------------------------------------

int32_t Cy_ScriptModule::ClearLocalVariables()
{
    m_locals = Cy_VariableArray();
    ForgetPlainLocals();
    return 0;
}

bool Cy_ScriptModule::WorkOutDeclaredLocalsArePlain() const
{
    const Cy_VariableArrayObject* const table = m_locals.Get();
    bool plain = true;
    for (int k = 0, n = table ? table->GetCount() : 0; plain && k < n; ++k) {
        const Cy_Variant& value = table->GetAt(k).value;
        plain = value.GetTag() == CY_VT_EMPTY && value.GetVarAttrib() == 0;
    }
    m_plainLocals.store(plain ? 1 : 0, std::memory_order_relaxed);
    return plain;
}

int Cy_ScriptModule::AddLocalVariable(const Cy_XString& name, int kind, int reset)
{
    ForgetPlainLocals();
    Cy_VariableArrayObject* table = m_locals.Create();
    if (!table)
        return CY_E_INTERNAL;
    int index = table->IndexOf(name);
    if (index >= 0) {
        if (reset) {
            Cy_Variant& value = table->GetPtrAt(index)->value;
            value = Cy_Variant();
            value.SetVarAttrib(uint8_t(kind));
        }
        return index;
    }
    // Declared names share their text with the sites that name them.
    index = table->AddShared(name, Cy_Variant());
    if (index < 0)
        return CY_E_INTERNAL;
    if (m_everCompiled)
        m_namesAddedLate.store(true, std::memory_order_relaxed);
    table->GetPtrAt(index)->value.SetVarAttrib(uint8_t(kind));
    return index;
}

int Cy_ScriptModule::AddLocalVariable(const Cy_JFunctionObject* function, int kind, int)
{
    if (!function)
        return CY_E_INTERNAL;
    ForgetPlainLocals();
    Cy_VariableArrayObject* table = m_locals.Create();
    if (!table)
        return CY_E_INTERNAL;
    const Cy_XString& name = function->GetFunctionName();
    auto* incoming = const_cast<Cy_JFunctionObject*>(function);
    int index = table->IndexOf(name);
    if (index >= 0) {
        Cy_Variant& value = table->GetPtrAt(index)->value;
        if (Cy_JFunctionObject* existing = FunctionOf(value)) {
            const int have = existing->GetFunctionKind();
            const int adding = incoming->GetFunctionKind();
            if (have == CY_JFUNC_GETTER && adding == CY_JFUNC_SETTER) {
                existing->SetFunctionKind(CY_JFUNC_ACCESSOR);
                existing->TakeSetterPart(*incoming);
                return index;
            }
            if (have == CY_JFUNC_SETTER && adding == CY_JFUNC_GETTER) {
                existing->SetFunctionKind(CY_JFUNC_ACCESSOR);
                existing->TakeGetterPart(*incoming);
                return index;
            }
        }
        value = Cy_Variant();
        value.SetObjectValue(incoming, 0);
        value.SetVarAttrib(uint8_t(kind));
        return index;
    }
    Cy_Variant value;
    value.SetObjectValue(incoming, 0);
    index = table->AddShared(name, value);
    if (index < 0)
        return CY_E_INTERNAL;
    if (m_everCompiled)
        m_namesAddedLate.store(true, std::memory_order_relaxed);
    table->GetPtrAt(index)->value.SetVarAttrib(uint8_t(kind));
    return index;
}

int32_t Cy_ScriptModule::RegisterLocalVariables(Cy_Object* owner)
{
    if (!owner)
        return CY_E_INTERNAL;
    // Modules an owner handed back may include each other: bound the walk.
    if (t_registerDepth >= kMaxIncludeWalk)
        return CY_E_INTERNAL;
    ++t_registerDepth;
    int32_t result = 0;
    for (const auto& included : m_included)
        if (included.Get() && (result = included->RegisterLocalVariables(owner)))
            break;
    if (!result)
        result = RegisterEntries(owner, 0, nullptr, false);
    --t_registerDepth;
    return result;
}

namespace {

// A name eval text declares that the running function has no variable for
// becomes a local of the function's run, at the index its compiled text
// reads it from, rather than a variable of the owner (which would outlive
// the run and overwrite the owner's own variable of that name). False only
// when memory runs out.
bool AddLocalOfRun(Cy_VariableArray& locals, int index, const Cy_XString& name, const Cy_Variant& value)
{
    return locals.GetCount() != index || locals.SetShared(name, value) >= 0;
}

}  // namespace

int32_t Cy_ScriptModule::RegisterEntries(Cy_Object* owner, int first, Cy_JFunctionObject* running, bool fromEval)
{
    const int count = GetLocalVariableCount();
    if (first >= count && fromEval)
        return 0;
    Cy_Object* global = owner->GetGlobalObject();
    bool checked = false;
    auto checkGlobals = [&]() -> bool {
        if (checked)
            return true;
        if (!global)
            return false;
        Cy_Variant functionCtor, objectCtor;
        if (global->GetVariable(Cy_XString("Function"), functionCtor, 0) != 0 || !functionCtor.ToObject())
            return false;
        if (global->GetVariable(Cy_XString("Object"), objectCtor, 0) != 0 || !objectCtor.ToObject())
            return false;
        checked = true;
        return true;
    };
    if (!fromEval && !checkGlobals())
        return CY_E_INTERNAL;
    Cy_VariableArrayObject* table = m_locals.Get();
    for (int i = first; table && i < count; ++i) {
        Cy_Variable* entry = table->GetPtrAt(i);
        if (!entry)
            continue;
        const int kind = entry->value.GetVarAttrib() | 0x3;
        if (Cy_JFunctionObject* declaration = FunctionOf(entry->value)) {
            if (!checkGlobals())
                return CY_E_INTERNAL;
            Cy_ObjectPtrT<Cy_JFunctionObject> value(CyMakeFunctionValue(*declaration, owner, running, owner, global,
                                                                          running ? &LocalsOfRun(*running, this) : nullptr));
            if (!value.Get())
                return CY_E_INTERNAL;
            Cy_Variant holder;
            holder.SetObjectValue(value.Get(), 0);
            if (fromEval && running) {
                Cy_VariableArray& locals = LocalsOfRun(*running, this);
                if (Cy_Variable* local = locals.Lookup(entry->name.GetString()))
                    local->value = holder;
                else if (!AddLocalOfRun(locals, i, entry->name, holder))
                    return CY_E_INTERNAL;
            } else {
                owner->AddVariable(entry->name, holder, fromEval ? (kind | 0xFF00) : kind);
            }
        } else if (!fromEval && (kind & 0x8)) {
            if (Cy_ClassObjectBase* classObject = owner->CreateUserClassObject(entry->name.GetString())) {
                Cy_Variant holder;
                holder.SetObjectValue(classObject, 0);
                owner->AddVariable(entry->name, holder, kind);
            }
        } else if (fromEval) {
            Cy_Variant reference;
            reference.SetReference(&entry->value);
            if (running) {
                Cy_VariableArray& locals = LocalsOfRun(*running, this);
                if (Cy_Variable* local = locals.Lookup(entry->name.GetString()))
                    local->value = reference;
                else if (!AddLocalOfRun(locals, i, entry->name, Cy_Variant::_CyNullVariant))
                    return CY_E_INTERNAL;
            } else {
                owner->AddVariable(entry->name, reference, kind);
            }
        } else {
            owner->AddVariable(entry->name, entry->value, kind);
        }
    }
    return 0;
}
