// The item-container serialiser.
#include "lumemit/serialize/components/ItemContainerSerializer.h"

#include "lumemit/emit/ObjectEmitters.h"
#include "lumemit/text/TextEncoders.h"

namespace lumemit {

namespace {

bool IsIdentifierByte(char ch)
{
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_' || ch == '$';
}

}  // namespace

Cy_XString InnerDatasetVariable(const Cy_XString& name)
{
    Cy_XString variable;
    const char* p = name.GetString();
    const int length = name.GetLength();
    if (length > 0 && p[0] >= '0' && p[0] <= '9')
        variable += "_";
    for (int i = 0; i < length; ++i) {
        const char ch[2] = {IsIdentifierByte(p[i]) ? p[i] : '_', 0};
        variable += ch;
    }
    return variable;
}

Cy_XString CSerializeItemContainer::ComponentReference()
{
    if (m_id.IsEmpty() || (IsHandlerPath(m_id) && m_id.Find('.') < 0))
        return GetObjectExpr(true);
    // An id that is not one identifier is reached as a named member.
    Cy_XString reference = m_parentExpr.IsEmpty() ? Cy_XString("this") : m_parentExpr;
    reference += "[\"";
    reference += EscapeScriptString(m_id);
    reference += "\"]";
    return reference;
}

int CSerializeItemContainer::Serialize(const Cy_XmlNode& node)
{
    if (!CSerializeBaseComponent::Serialize(node))
        return 0;
    SerializeCreate();
    SerializeAddChild();
    SerializeInner();
    SerializeAttributes();
    SerializeContents();
    return 1;
}

void CSerializeItemContainer::SerializeInner()
{
    const Cy_XmlNode inner(m_element.GetFirstChild());
    if (inner.IsNull())
        return;
    Cy_XString name = m_id;
    name += "_";
    name += Cy_XString(inner.GetAttrStr("id"));
    const Cy_XString variable = InnerDatasetVariable(name);
    Cy_XString contents;
    for (Cy_XmlNode child(inner.GetFirstChild()); !child.IsNull(); child.SetNode(child.GetNext()))
        contents += XmlElementTextWithContent(child);
    Write(ScriptNewDatasetVar(variable, EscapeScriptString(name), ComponentReference()));
    Write(ScriptSetContents(variable, EscapeScriptString(contents)));
    Write(ScriptSetInnerDataset(variable));
}

}  // namespace lumemit
