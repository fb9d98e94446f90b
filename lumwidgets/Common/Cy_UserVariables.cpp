// Cy_UserVariables: the run-time variable store of the library's
// non-visual script objects.
#include "lumwidgets/Common/Cy_UserVariables.h"

#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/object/Cy_Object.h"
#include "lumbase/object/Cy_ObjectMap.h"

// Values live in m_values, which gives each a position, while flags live in m_marks under the same
// name; a name without a mark reads as having no flags. Add and Delete update both tables, so a
// mark from an earlier entry does not pass to a new one of the same name. Get, Assign and Refer
// all go through Find. NextEnumerable joins property rows, variables and children into one index
// range and uses NextVisible for the middle stretch.
int32_t Cy_UserVariables::Add(const Cy_XString& name, const Cy_Variant& value, int flags)
{
    const char* text = name.GetString();
    if (!text || !*text)
        return -1;
    if (m_values.Set(text, value) < 0)
        return -1;
    // Flags 0x0102 give the byte 2 with high true. Flags 0x0100 give the byte 0 but still need a
    // mark, because high is set.
    const Mark mark{uint8_t(flags & 0xff), (flags & 0xff00) != 0};
    if (mark.flags || mark.high)
        m_marks[text] = mark;
    else
        m_marks.erase(text);
    return 0;
}

int32_t Cy_UserVariables::Delete(const Cy_XString& name)
{
    const char* text = name.GetString();
    if (!text || !m_values.Lookup(text))
        return CY_NO_MEMBER;
    // The fixed test comes before either table is touched, so a refused deletion leaves value and
    // mark as they were.
    if (const Mark* mark = MarkOf(text); mark && (mark->flags & kFixed))
        return -1;
    m_values.Delete(text);
    m_marks.erase(text);
    return 0;
}

Cy_Variable* Cy_UserVariables::Find(const Cy_XString& name) const
{
    const char* text = name.GetString();
    return text ? m_values.Lookup(text) : nullptr;
}

int32_t Cy_UserVariables::Get(const Cy_XString& name, Cy_Variant& out, int byReference) const
{
    Cy_Variable* variable = Find(name);
    if (!variable)
        return CY_NO_VARIABLE;
    if (byReference)
        out.SetReference(&variable->value);
    else
        out.SetValue(variable->value);
    return 0;
}

int32_t Cy_UserVariables::Assign(const Cy_XString& name, const Cy_Variant& value)
{
    Cy_Variable* variable = Find(name);
    if (!variable)
        return CY_NO_VARIABLE;
    variable->value.SetValue(value);
    return 0;
}

int Cy_UserVariables::GetCount() const
{
    return m_values.GetCount();
}

int Cy_UserVariables::NextVisible(int after, Cy_XString& name) const
{
    for (int i = after < 0 ? 0 : after + 1; i < m_values.GetCount(); ++i) {
        const Cy_Variable* variable = m_values.GetAt(i);
        if (!variable)
            continue;
        const Mark* mark = MarkOf(variable->name.GetString());
        if (mark && (mark->flags & kHidden))
            continue;
        // The name is written only when an entry is found; at the end the caller's string stays as
        // it was.
        name = variable->name;
        return i;
    }
    return -1;
}

int Cy_UserVariables::GetFlags(const Cy_XString& name) const
{
    const Mark* mark = name.GetString() ? MarkOf(name.GetString()) : nullptr;
    return mark ? mark->flags : 0;
}

bool Cy_UserVariables::HasHighFlags(const Cy_XString& name) const
{
    const Mark* mark = name.GetString() ? MarkOf(name.GetString()) : nullptr;
    return mark && mark->high;
}

const Cy_UserVariables::Mark* Cy_UserVariables::MarkOf(const char* name) const
{
    if (m_marks.empty() || !name)
        return nullptr;
    const auto found = m_marks.find(name);
    return found == m_marks.end() ? nullptr : &found->second;
}

int Cy_UserVariables::NextEnumerable(const Cy_Object& owner, int index, Cy_XString& name, int visibleOnly) const
{
    if (index < -1) {
        name.Release();
        return -2;
    }
    const int properties = owner.GetObjPropMapCount();
    const int variables = GetCount();
    const int children = owner.GetChildCount();
    int next = index + 1;
    if (next < properties) {
        next = CyNextEnumerableProperty(owner, next, visibleOnly ? uint32_t(0x30000u | 0x88u) : 0u, name);
        if (next < properties)
            return next;
    }
    // With 10 properties and 3 variables, index 11 makes next 12, NextVisible(1) looks from
    // position 2, and a hit there returns 12.
    if (next < properties + variables) {
        const int at = NextVisible(next - properties - 1, name);
        if (at >= 0)
            return properties + at;
        // The remaining variables are hidden, so the search moves on to the first child, where j
        // starts at 0.
        next = properties + variables;
    }
    for (int j = next - properties - variables; j < children; ++j)
        if (const char* id = owner.GetChildObjectID(j)) {
            name = id;
            return properties + variables + j;
        }
    name.Release();
    return -2;
}

int Cy_UserVariables::Refer(const Cy_XString& name, Cy_Variant* holder) const
{
    Cy_Variable* variable = Find(name);
    if (!variable)
        return CY_NOT_FOUND;
    if (holder)
        holder->SetReference(&variable->value);
    return 1;
}
