// The recording parse (see Cy_ScriptTokenRecording.h): a recorder that turns
// the compiler's tokens and marks into token records.
#include "lumscripttool/Compile/Cy_ScriptTokenRecording.h"

#include "lumbase/ScriptLib/Cy_ExprOp.h"
#include "lumbase/ScriptLib/Cy_JFunctionObject.h"
#include "lumbase/ScriptLib/Cy_ParseUtil.h"
#include "lumbase/ScriptLib/Cy_ScriptModule.h"
#include "lumbase/ScriptLib/Cy_ScriptTokenRecorder.h"

namespace {

bool IsTypeWord(int code)
{
    return code >= CYEXPR_RV_BOOLEAN && code <= CYEXPR_RV_STRING;
}

class Recording final : public Cy_ScriptTokenRecorder {
public:
    Recording(Cy_ScriptTokenList& list, const char* text, int flags) : m_list(list), m_text(text), m_flags(flags) {}

    bool Failed() const { return m_failed; }

    void OnToken(int code, int start, int line, int length) override
    {
        // A type word right after the ":" of an annotation is a type name,
        // as the walks that drop annotations read one.
        if (IsTypeWord(code) && IsAnnotationColon(m_list.Last()))
            code = CYEXPR_OP_VAR;
        Cy_ScriptTokenRecord record;
        record.kind = code;
        record.start = start;
        record.line = line;
        record.length = length;
        if (!(m_flags & CY_SCRIPT_RECORD_NO_TEXT))
            record.text = Cy_XString(m_text + start, length);
        m_lastTokenLine = line;
        Append(std::move(record));
    }

    void OnMark(int code, int at, int line) override
    {
        const Cy_ScriptTokenRecord* last = m_list.Last();
        switch (code) {
        case CYEXPR_RV_SEMICOL:
            // Every statement ends in a ";", written or not, so that a walk
            // taking the rest of a statement's expression stops at its end.
            if (!last || last->kind == CYEXPR_RV_SEMICOL)
                return;
            break;
        case CYEXPR_RV_LINEMARK:
            // Before a statement that starts on a line of its own.
            if (!(m_flags & CY_SCRIPT_CONVERT_LINE_MARKS) || (last && m_lastTokenLine == line))
                return;
            break;
        case CYEXPR_OP_BRACE:
        case CYEXPR_OP_POPBRACE:
            if (!(m_flags & CY_SCRIPT_CONVERT_LINE_MARKS))
                return;
            break;
        default:
            break;
        }
        Cy_ScriptTokenRecord record;
        record.kind = code;
        record.start = at;
        record.line = line;
        Append(std::move(record));
    }

    void OnFunctionBody(Cy_JFunctionObject* function, int start, int line, bool declared) override
    {
        Cy_ScriptTokenRecord record;
        record.kind = CY_SCRIPT_TOKEN_FUNCTION_BODY;
        record.start = start;
        record.line = line;
        if (!declared && function)
            record.text.SetObjectValue(function, 0);
        Append(std::move(record));
    }

    int RecordCount() const override { return m_list.GetCount(); }
    void DropRecords(int count) override { m_list.Truncate(count); }

private:
    static bool IsAnnotationColon(const Cy_ScriptTokenRecord* record)
    {
        return record && record->length > 0 && record->kind >= CYEXPR_RV_STRICT_TYPE_G &&
               record->kind <= CYEXPR_RV_STRICT_TYPE_C;
    }

    void Append(Cy_ScriptTokenRecord record)
    {
        if (!m_list.Append(std::move(record)))
            m_failed = true;
    }

    Cy_ScriptTokenList& m_list;
    const char* m_text;
    int m_flags;
    int m_lastTokenLine = -1;
    bool m_failed = false;
};

}  // namespace

int32_t CyScriptRecordingParse(Cy_ScriptModule& module, Cy_ParseUtil& tokenizer, Cy_ScriptTokenList& list, int flags)
{
    Recording recording(list, tokenizer.m_text, flags);
    const int32_t result = CyScriptRecordTokens(module, tokenizer, recording);
    if (recording.Failed())
        return CY_E_INTERNAL;
    return result;
}
