// The component root: the base step of Serialize, the outputs and the
// object expression, and the checked event-handler line every component
// kind writes.
#include "lumemit/serialize/base/CSerializeBaseComponent.h"

#include "lumemit/emit/ObjectEmitters.h"
#include "lumemit/engine/ClassQueries.h"
#include "lumemit/log/EmitLog.h"
#include "lumemit/text/TextEncoders.h"

namespace lumemit {

namespace {

// Digits are left out because this test decides what may start an identifier; IsHandlerPath adds
// them for the characters that follow. The explicit ASCII ranges do not depend on the locale.
bool IsHandlerHead(char ch) { return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || ch == '_' || ch == '$'; }

}  // namespace

int IsHandlerPath(const Cy_XString& text)
{
    const char* p = text.GetString();
    const char* end = p + text.GetLength();
    if (p == end)
        return 0;
    // Each pass consumes one identifier and the dot after it. "a.b1" takes "a", steps over the
    // dot, takes "b1" and returns 1 at the end of the text; "a.1b" fails on the digit at the start
    // of the second pass.
    while (p < end) {
        if (!IsHandlerHead(*p))
            return 0;
        while (p < end && (IsHandlerHead(*p) || (*p >= '0' && *p <= '9')))
            ++p;
        if (p == end)
            return 1;
        // The increment steps over the dot, and reaching the end there means a trailing dot, so
        // "a." gives 0. In "a..b" the second dot fails the head test of the next pass.
        if (*p != '.' || ++p == end)
            return 0;
    }
    return 1;
}

void CSerializeBaseComponent::SetParentExpr(const Cy_XString& parentExpr) { m_parentExpr = parentExpr; }

Cy_XString CSerializeBaseComponent::GetObjectExpr(bool full)
{
    if (!full || m_parentExpr.IsEmpty())
        return m_id;
    if (m_id.IsEmpty())
        return m_parentExpr;
    Cy_XString expr = m_parentExpr;
    // Not every letter the engine takes in an id is one a script name may
    // hold: such an id is reached as a quoted member.
    const bool plain = IsHandlerPath(m_id) && m_id.Find('.') < 0;
    // An id with a dot passes IsHandlerPath but would read as two member steps, so it is quoted as
    // well. Parent "this" gives this.btn1 for the id "btn1" and this["btn-1"] for "btn-1".
    expr += plain ? "." : "[\"";
    expr += plain ? m_id : EscapeScriptString(m_id);
    if (!plain)
        expr += "\"]";
    return expr;
}

int CSerializeBaseComponent::Serialize(const Cy_XmlNode& node)
{
    // The element is stored before the null test, so after a result of 0 the tag name, id and
    // member list are still those of an earlier call.
    m_element = node;
    if (node.IsNull())
        return 0;
    m_tagName = Cy_XString(node.GetName());
    m_id = Cy_XString(node.GetAttrStr("id"));
    // The engine lookup goes by the tag name, which therefore has to be read first.
    m_memberList = m_givenMemberList ? m_givenMemberList : GetClassPropertyMap(m_global, m_tagName);
    return 1;
}

int CSerializeBaseComponent::SerializeParts(const Cy_XmlNode& node)
{
    // The qualified name is needed: Serialize is virtual and the derived versions call this
    // method, so a plain call would recurse without end.
    if (!CSerializeBaseComponent::Serialize(node))
        return 0;
    // The constructor line comes first because the lines after it work on the object it creates.
    SerializeCreate();
    SerializeAttributes();
    SerializeAddChild();
    return 1;
}

void CSerializeBaseComponent::SetOutput(Cy_XString* output) { m_output = output; }
void CSerializeBaseComponent::SetOutput(Cy_XString& output) { m_output = &output; }
void CSerializeBaseComponent::SetEventOutput(Cy_XString* output) { m_eventOutput = output; }
void CSerializeBaseComponent::SetEventOutput(Cy_XString& output) { m_eventOutput = &output; }

void CSerializeBaseComponent::Write(const Cy_XString& text)
{
    if (m_output)
        *m_output += text;
}

void CSerializeBaseComponent::WriteEvent(const Cy_XString& text)
{
    // Without an event output the handler lines land in the main output, in between the setters,
    // in the order they are written.
    if (m_eventOutput)
        *m_eventOutput += text;
    else
        Write(text);
}

void CSerializeBaseComponent::WriteEventHandler(const Cy_XString& object, const Cy_XString& name,
                                                const Cy_XString& handler)
{
    // A bad handler is reported before the id is looked at, so one attribute logs at most one
    // warning.
    if (!IsHandlerPath(handler)) {
        LogMessage(kLogWarning, "Invalid event handler. (%s : %s)\n", name.GetString(), handler.GetString());
        return;
    }
    // The object is addressed through its id as a member of the form.
    if (!m_id.IsEmpty() && (!IsHandlerPath(m_id) || m_id.Find('.') >= 0)) {
        // An empty id does not get here; the line then uses the object expression exactly as the
        // caller passed it.
        LogMessage(kLogWarning, "Invalid component id for an event handler. (%s : %s)\n", m_id.GetString(),
                   name.GetString());
        return;
    }
    WriteEvent(ScriptAddEventHandler(object, name, handler));
}

Cy_XString CSerializeBaseComponent::PreparedValue(const Cy_XString& name, const Cy_XString& value)
{
    return EscapeScriptString(RewriteExpressionValue(name, value));
}

}  // namespace lumemit
