// The converter: Cy_ScriptCompileModule::PrecompileScript. It parses the
// module's text with the recording parse, declares the top-level names on
// the owner, writes the envelope around the body the walks rebuild, and
// reports a failure to the owner (see Cy_ScriptCompile.h).
#include "lumbase/error/Cy_LastError.h"
#include "lumbase/ScriptLib/Cy_ExprOp.h"
#include "lumbase/ScriptLib/Cy_JFunctionObject.h"
#include "lumbase/ScriptLib/Cy_ParseUtil.h"
#include "lumbase/ScriptLib/Cy_ScriptModuleContext.h"
#include "lumscripttool/Compile/Cy_ScriptCompile.h"
#include "lumscripttool/Compile/Cy_ScriptCompileWalk.h"

#include <algorithm>
#include <new>

namespace {

// The codes whose report quotes the offending token.
bool NamesToken(int32_t code)
{
    return code == CyEngineCode(0x85000024u) || code == CyEngineCode(0x85000026u) ||
           code == CyEngineCode(0x85000106u) || code == CyEngineCode(0x85000108u) ||
           code == CyEngineCode(0x85000124u);
}

// The codes whose ParseError keeps the token text.
bool KeepsToken(int32_t code)
{
    return code == CyEngineCode(0x85000024u) || code == CyEngineCode(0x85000124u);
}

enum class OwnerKind { Form, Application, ScriptFile };

OwnerKind KindOf(const Cy_Object* owner)
{
    if (owner->IsInstanceOf(Cy_ScriptModuleContext::_TypeCode()))
        return OwnerKind::ScriptFile;
    if (owner->IsInstanceOf("Application"))
        return OwnerKind::Application;
    return OwnerKind::Form;
}

void AppendText(std::string& out, const Cy_XString& text)
{
    out.append(text.GetString(), size_t(text.GetLength()));
}

}  // namespace

void CyScriptCompileReport(Cy_Object* owner, int32_t code, const Cy_Object* parseError)
{
    if (!owner)
        return;
    const Cy_XString kind("TypeError");
    if (parseError && parseError->IsInstanceOf(Cy_ParseErrorObject::_TypeCode())) {
        const auto* error = static_cast<const Cy_ParseErrorObject*>(parseError);
        const Cy_Variant line(int32_t(error->m_line));
        if (NamesToken(code))
            owner->OnScriptErrorVV(code, error->m_fileName.GetString(), error->m_line, kind, Cy_Variant(error->m_token),
                                   line, 1);
        else
            owner->OnScriptErrorV(code, error->m_fileName.GetString(), error->m_line, kind, line, 1);
        return;
    }
    owner->OnScriptErrorV(code, kCyScriptCompileSource, 0, kind, Cy_Variant(int32_t(0)), 1);
}

int32_t Cy_ScriptCompileModule::PrecompileScript(Cy_Object* owner, Cy_XString& out, int flags)
{
    return Precompile(owner, out, nullptr, flags);
}

int32_t Cy_ScriptCompileModule::PrecompileScript(Cy_Object* owner, Cy_XString& out, Cy_Variant& error, int flags)
{
    return Precompile(owner, out, &error, flags);
}

int32_t Cy_ScriptCompileModule::Precompile(Cy_Object* owner, Cy_XString& out, Cy_Variant* error, int flags)
{
    m_tokens.Clear();
    int32_t result = -1;
    bool parseFailed = false;
    if (owner) {
        try {
            result = Convert(owner, out, flags, parseFailed);
        } catch (const std::bad_alloc&) {
            result = CY_E_INTERNAL;
        }
    }
    if (result == 0)
        return 0;
    // A failure that left no ParseError of this text is recorded as the
    // converter's own, so that an earlier conversion's error is neither
    // handed out nor reported for it.
    if (!parseFailed)
        CySetLastManagedError(result, Cy_Variant::_CyNullVariant);
    const Cy_Variant value = CyLastManagedErrorValue();
    if (error)
        *error = value;
    CyScriptCompileReport(owner, result, parseFailed ? value.ToObject() : nullptr);
    return result;
}

int32_t Cy_ScriptCompileModule::CheckSyntax(int flags)
{
    return Check(flags, false);
}

int32_t Cy_ScriptCompileModule::CheckDeclarations(int flags)
{
    return Check(flags, true);
}

int32_t Cy_ScriptCompileModule::Check(int flags, bool bodiesUnread)
{
    m_tokens.Clear();
    int32_t result = 0;
    bool parseFailed = false;
    try {
        result = Parse(flags, parseFailed, bodiesUnread);
    } catch (const std::bad_alloc&) {
        result = CY_E_INTERNAL;
    }
    if (result != 0 && !parseFailed)
        CySetLastManagedError(result, Cy_Variant::_CyNullVariant);
    return result;
}

int32_t Cy_ScriptCompileModule::Parse(int flags, bool& parseFailed, bool bodiesUnread)
{
    // A module parsed again declares only what its present text holds.
    ClearLocalVariables();
    const Cy_Variant pendingBefore = CyLastManagedErrorValue();
    const Cy_XString& text = GetScriptText();
    Cy_ParseUtil tokenizer;
    tokenizer.Set(text.GetString(), text.GetLength(), &GetOpList(), 0);
    tokenizer.m_superState = -2;
    tokenizer.m_bodiesUnread = bodiesUnread;
    int32_t result =
        CyScriptRecordingParse(*this, tokenizer, m_tokens, bodiesUnread ? flags | CY_SCRIPT_RECORD_NO_TEXT : flags);
    if (result == 0 && tokenizer.m_terminator != 0)
        result = CY_E_SCRIPT_SYNTAX;
    if (result != 0) {
        parseFailed = result != CY_E_INTERNAL;
        if (parseFailed)
            return RecordParseError(result, tokenizer, pendingBefore);
    }
    return result;
}

int32_t Cy_ScriptCompileModule::Convert(Cy_Object* owner, Cy_XString& out, int flags, bool& parseFailed)
{
    int32_t result = Parse(flags, parseFailed);
    if (result != 0)
        return result;

    const Cy_VariableArray& locals = GetLocalVariables();
    for (int i = 0; i < GetLocalVariableCount(); ++i)
        if (const Cy_Variable* entry = locals.GetAt(i))
            owner->AddVariable(entry->name, entry->value, entry->value.GetVarAttrib() | 3);

    std::string body;
    result = WriteEnvelope(owner, body, flags);
    out.Append(body.data(), int(body.size()));
    return result;
}

int32_t Cy_ScriptCompileModule::RecordParseError(int32_t code, Cy_ParseUtil& tokenizer, const Cy_Variant& pendingBefore)
{
    // A function body's own parse has recorded its error already, at the
    // body's line.
    const Cy_Object* pending = CyLastManagedErrorValue().ToObject();
    if (CyLastManagedError() == code && pending && pending != pendingBefore.ToObject() &&
        pending->IsInstanceOf(Cy_ParseErrorObject::_TypeCode()))
        return code;
    Cy_XString token;
    if (KeepsToken(code)) {
        int length = 0;
        if (tokenizer.FindToken(length) > 0 && length > 0)
            token = Cy_XString(tokenizer.m_text + tokenizer.m_offset, length);
    }
    Cy_ObjectPtrT<Cy_ParseErrorObject> error(
        new Cy_ParseErrorObject(GetFileName(), GetLineBase() + tokenizer.m_line + 1, code, token));
    if (!error.Get())
        return code;
    Cy_Variant value;
    value.SetObjectValue(error.Get(), 0);
    CySetLastManagedError(code, value);
    return code;
}

int32_t Cy_ScriptCompileModule::WriteEnvelope(Cy_Object* owner, std::string& out, int flags) const
{
    const Cy_XString& text = GetScriptText();
    Cy_ExprOpList scratch;
    Cy_ParseUtil cursor;
    cursor.Set(text.GetString(), text.GetLength(), &scratch, 0);
    (void)owner->GetGlobalObject();

    const OwnerKind kind = KindOf(owner);
    const Cy_XString& fileName = GetFileName();
    // The envelope names the file without its folder, which a generator on
    // this platform writes with slashes and an engine path with backslashes.
    const int slash = std::max(fileName.ReverseFind(u'\\'), fileName.ReverseFind(u'/'));
    const Cy_XString name = slash >= 0 ? fileName.Mid(slash + 1) : fileName;
    std::string reference;
    if (kind == OwnerKind::ScriptFile) {
        AppendText(reference, name);
    } else {
        reference += '"';
        AppendText(reference, name);
        reference += '"';
    }

    // Include lines: one for each include statement before the first other
    // statement.
    const int count = m_tokens.GetCount();
    bool included = false;
    for (int i = 0; i < count; ++i) {
        const Cy_ScriptTokenRecord& r = m_tokens[i];
        if (r.length == 0)
            continue;
        if (r.kind == CYEXPR_RV_INCLUDE && i + 1 < count) {
            out += "this.addIncludeScript(" + reference + ", ";
            out.append(text.GetString() + m_tokens[i + 1].start, size_t(m_tokens[i + 1].length));
            out += ");\r\n";
            included = true;
            ++i;
        } else if (!(r.kind == CYEXPR_RV_SEMICOL && included)) {
            break;
        }
    }

    out += "this.registerScript(" + reference + ", function() {\r\n";
    const int walkFlags = kind == OwnerKind::Form ? flags | 32 : (flags & ~CY_SCRIPT_CONVERT_INIT_METHOD) | 33;
    cursor.m_offset = 0;
    const int stopped = CyScriptBlockWalk(cursor, m_tokens, 0, out, walkFlags, GetLineBase());
    if (const Cy_ScriptTokenRecord* last = m_tokens.Last()) {
        const int end = last->End();
        if (end < text.GetLength())
            out.append(text.GetString() + end, size_t(text.GetLength() - end));
    }
    out += "\r\n});\r\n";

    if (kind == OwnerKind::Form && (flags & CY_SCRIPT_CONVERT_INIT_METHOD)) {
        out += "\r\nfunction _init_form_method() {\r\n";
        const Cy_VariableArray& locals = GetLocalVariables();
        for (int i = 0; i < GetLocalVariableCount(); ++i) {
            const Cy_Variable* entry = locals.GetAt(i);
            if (!entry)
                continue;
            const Cy_Object* object = entry->value.Deref().ToObject();
            const bool function = object && object->IsInstanceOf(Cy_JFunctionObject::_TypeCode());
            out += function ? "\tthis._addFunction(\"" : "\tthis._addVariable(\"";
            AppendText(out, entry->name);
            out += "\", ";
            AppendText(out, entry->name);
            out += ");\r\n";
        }
        out += "}\r\n";
    }
    return stopped < 0 ? -1 : 0;
}
