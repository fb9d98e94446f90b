// The block and expression walks (see Cy_ScriptCompileWalk.h). Both keep
// the cursor's offset as the position up to which the source has been
// written: a record's stretch of source is copied when the walk reaches the
// record, so whatever stands between two records survives unless a rewrite
// takes it out.
#include "lumscripttool/Compile/Cy_ScriptCompileWalk.h"

#include "lumbase/ScriptLib/Cy_ExprOp.h"
#include "lumbase/ScriptLib/Cy_ParseUtil.h"
#include "lumscripttool/Compile/Cy_ScriptTokenRecording.h"

#include <algorithm>

namespace {

// Records nest no deeper than the parse that made them (the compiler's
// nesting limit); this only guards the stack against a list from elsewhere.
constexpr int kDepthLimit = 256;

int Group(int kind)
{
    return (kind >> 8) & 0xFF;
}

bool IsAnnotation(int kind)
{
    return kind >= CYEXPR_RV_STRICT_TYPE_G && kind <= CYEXPR_RV_STRICT_TYPE_C;
}

// The records a type annotation is made of after its ":".
bool IsTypePart(const Cy_ScriptTokenRecord& record)
{
    if (record.length <= 0)
        return false;
    switch (record.kind) {
    case CYEXPR_OP_VAR:
    case CYEXPR_OP_LOCALVAR:
    case CYEXPR_OP_BLOCKVAR:
    case CYEXPR_OP_CONSTVAR:
    case CYEXPR_OP_PARAMVAR:
    case CYEXPR_OP_ARGUMENTS:
    case CYEXPR_OP_PROPERTY:
    case CYEXPR_OP_DOT:
    case CYEXPR_OP_VOID:
        return true;
    default:
        return record.kind >= CYEXPR_RV_BOOLEAN && record.kind <= CYEXPR_RV_STRING;
    }
}

// Where an expression walk ends: closing brackets, ":", ";" and ",", and
// the flow marks.
bool EndsExpression(int kind)
{
    const int group = Group(kind);
    return group == 0x21 || group == 0x38 || group == 0x51 || group == 0x53;
}

class Walker {
public:
    Walker(Cy_ParseUtil& cursor, const Cy_ScriptTokenList& list, std::string& out, int flags, int lineBase)
        : m_cursor(cursor), m_list(list), m_count(list.GetCount()), m_out(out), m_flags(flags), m_lineBase(lineBase)
    {
    }

    int Block(int i);
    int Expression(int i);

private:
    struct Depth {
        explicit Depth(int& level) : level(level) { ++level; }
        ~Depth() { --level; }
        Depth(const Depth&) = delete;
        Depth& operator=(const Depth&) = delete;
        int& level;
    };

    int& Pos() { return m_cursor.m_offset; }
    void CopyTo(int to)
    {
        int& p = Pos();
        if (to > p) {
            to = std::min(to, m_cursor.m_length);
            m_out.append(m_cursor.m_text + p, size_t(to - p));
            p = to;
        }
    }
    void Write(const Cy_ScriptTokenRecord& record)
    {
        if (record.length > 0)
            m_out.append(m_cursor.m_text + record.start, size_t(record.length));
    }
    void MoveTo(int position) { Pos() = std::max(Pos(), position); }
    // From the record after an annotation's ":" past its type: the index of
    // the first record that is no part of it; the cursor moves to the end of
    // what was passed.
    int PassType(int i)
    {
        while (i < m_count && IsTypePart(m_list[i])) {
            MoveTo(m_list[i].End());
            ++i;
        }
        return i;
    }
    int Brace(int i);
    int Bracketed(int i);

    Cy_ParseUtil& m_cursor;
    const Cy_ScriptTokenList& m_list;
    const int m_count;
    std::string& m_out;
    const int m_flags;
    const int m_lineBase;
    int m_depth = 0;
};

int Walker::Block(int i)
{
    Depth depth(m_depth);
    if (m_depth > kDepthLimit)
        return -1;
    while (i < m_count) {
        const Cy_ScriptTokenRecord& r = m_list[i];
        if (IsAnnotation(r.kind) && (m_flags & CY_SCRIPT_CONVERT_STRIP_TYPES)) {
            // Neither the annotation nor the blank before it is written.
            MoveTo(r.End());
            i = PassType(i + 1);
            continue;
        }
        if ((m_flags & CY_SCRIPT_CONVERT_INCLUDES_ONLY) && r.length > 0 && r.kind != CYEXPR_RV_INCLUDE) {
            Pos() = r.start;
            return i;
        }
        CopyTo(r.start);
        if (r.length > 0) {
            switch (r.kind) {
            case CYEXPR_RV_LET:
                return -1;
            case CYEXPR_OP_PAREN: {
                const size_t written = m_out.size();
                const int j = Expression(i);
                if (j >= 0) {
                    i = j;
                    continue;
                }
                // The stretch is given up: written as it stands, record by
                // record, from its "(" on.
                m_out.resize(written);
                Pos() = r.start;
                Write(r);
                break;
            }
            case CYEXPR_OP_BRACE: {
                const int j = Brace(i);
                if (j < 0 || j >= m_count)
                    return j;
                i = j;
                continue;
            }
            case CYEXPR_OP_POPBRACE:
                return i;
            case CYEXPR_RV_CLASS:
                m_out += kCyScriptClassRemoved;
                MoveTo(r.End());
                if (i + 1 < m_count && m_list[i + 1].kind == CYEXPR_RV_CLASS_CREATE) {
                    ++i;
                    MoveTo(m_list[i].End());
                }
                ++i;
                continue;
            case CYEXPR_RV_INCLUDE:
                if (m_flags & CY_SCRIPT_CONVERT_INCLUDE_RULE)
                    m_out += "//";
                Write(r);
                break;
            default:
                if (IsAnnotation(r.kind)) {
                    // Without flag 1 the blank before the ":" stays.
                    MoveTo(r.End());
                    i = PassType(i + 1);
                    continue;
                }
                Write(r);
                break;
            }
        } else if (r.kind == CYEXPR_OP_BRACE) {
            // A body written without braces (flag 256).
            m_cursor.m_line = r.line + m_lineBase;
            const int j = Block(i + 1);
            if (j < 0 || j >= m_count)
                return j;
            if (m_list[j].length > 0)
                return j;
            MoveTo(m_list[j].End());
            i = j + 1;
            continue;
        } else if (r.kind == CYEXPR_OP_POPBRACE) {
            return i;
        }
        MoveTo(r.End());
        ++i;
    }
    return m_count;
}

// A "{" of length above 0 at record i: it, the block inside and its "}";
// the index after the "}", the count when the list ends first, or -1.
int Walker::Brace(int i)
{
    const Cy_ScriptTokenRecord& r = m_list[i];
    Write(r);
    MoveTo(r.End());
    m_cursor.m_line = r.line + m_lineBase;
    const int j = Block(i + 1);
    if (j < 0 || j >= m_count)
        return j;
    CopyTo(m_list[j].start);
    Write(m_list[j]);
    MoveTo(m_list[j].End());
    return j + 1;
}

// A "(" or "[" at record i: it, the expressions inside with what separates
// them, and its closer; the index after the closer, the count, or -1.
int Walker::Bracketed(int i)
{
    const Cy_ScriptTokenRecord& opener = m_list[i];
    Write(opener);
    MoveTo(opener.End());
    int k = i + 1;
    for (;;) {
        const int j = Expression(k);
        if (j < 0 || j >= m_count)
            return j;
        const Cy_ScriptTokenRecord& stop = m_list[j];
        CopyTo(stop.start);
        Write(stop);
        MoveTo(stop.End());
        // Only a parse gone wrong would close with another closer; the
        // stretch ends there all the same.
        if (stop.kind == opener.kind + 256 || Group(stop.kind) == 0x21)
            return j + 1;
        k = j + 1;
    }
}

int Walker::Expression(int i)
{
    Depth depth(m_depth);
    if (m_depth > kDepthLimit)
        return -1;
    const bool strip = (m_flags & CY_SCRIPT_CONVERT_STRIP_TYPES) != 0;
    while (i < m_count) {
        const Cy_ScriptTokenRecord& r = m_list[i];
        if (strip && Group(r.kind) == 0x58 && r.kind != CYEXPR_RV_INCLUDE)
            return -1;
        if (EndsExpression(r.kind))
            return i;
        if (strip && IsAnnotation(r.kind)) {
            MoveTo(r.End());
            i = PassType(i + 1);
            continue;
        }
        CopyTo(r.start);
        if (r.kind == CYEXPR_OP_PAREN || r.kind == CYEXPR_OP_BRACKET) {
            const int after = Bracketed(i);
            if (after < 0 || after >= m_count)
                return after;
            i = after;
            if (r.kind != CYEXPR_OP_PAREN)
                continue;
            // A "{" after ")" (a condition's block, a function's body, also
            // after a return annotation) is the block walk's.
            int next = i;
            if (IsAnnotation(m_list[next].kind)) {
                const int before = Pos();
                next = PassType(next + 1);
                if (next < m_count && m_list[next].kind == CYEXPR_OP_BRACE) {
                    if (!strip) {
                        // Without flag 1 the annotation stays as written.
                        Pos() = before;
                        CopyTo(m_list[next - 1].End());
                    }
                    return next;
                }
                // No body follows: the annotation is read as usual.
                Pos() = before;
                continue;
            }
            if (m_list[next].kind == CYEXPR_OP_BRACE)
                return next;
            continue;
        }
        if (r.kind == CYEXPR_OP_BRACE) {
            int after;
            if (r.length > 0) {
                after = Brace(i);
            } else {
                const int j = Block(i + 1);
                after = j;
                if (j >= 0 && j < m_count) {
                    CopyTo(m_list[j].start);
                    Write(m_list[j]);
                    MoveTo(m_list[j].End());
                    after = j + 1;
                }
            }
            if (after < 0 || after >= m_count)
                return after;
            i = after;
            continue;
        }
        if (r.kind == CYEXPR_OP_NTEQ && r.length == 2 && m_cursor.m_text[r.start] == '<')
            m_out += "!=";
        else
            Write(r);
        MoveTo(r.End());
        ++i;
    }
    return m_count;
}

}  // namespace

int CyScriptBlockWalk(Cy_ParseUtil& cursor, const Cy_ScriptTokenList& list, int index, std::string& out, int flags,
                      int lineBase)
{
    return Walker(cursor, list, out, flags, lineBase).Block(index);
}

int CyScriptExpressionWalk(Cy_ParseUtil& cursor, const Cy_ScriptTokenList& list, int index, std::string& out,
                           int flags, int lineBase)
{
    const size_t written = out.size();
    const int position = cursor.m_offset;
    const int result = Walker(cursor, list, out, flags, lineBase).Expression(index);
    if (result < 0) {
        out.resize(written);
        cursor.m_offset = position;
    }
    return result;
}
