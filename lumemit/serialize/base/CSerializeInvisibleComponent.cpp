// The invisible component: constructor without position, plain
// attributes, addChild to the form, and the contents call.
#include "lumemit/serialize/base/CSerializeInvisibleComponent.h"

#include "lumemit/emit/ObjectEmitters.h"
#include "lumemit/services/ServiceFolders.h"
#include "lumemit/text/TextEncoders.h"

namespace lumemit {

int CSerializeInvisibleComponent::Serialize(const Cy_XmlNode& node) { return SerializeParts(node); }

int CSerializeInvisibleComponent::SerializeWithContents(const Cy_XmlNode& node)
{
    // The qualified call runs the base step alone; the virtual Serialize would go to an override,
    // which writes parts of its own.
    if (!CSerializeBaseComponent::Serialize(node))
        return 0;
    SerializeCreate();
    SerializeAttributes();
    // The contents are set before addChild, so the object is already filled when the form receives
    // it.
    SerializeContents();
    SerializeAddChild();
    return 1;
}

void CSerializeInvisibleComponent::SerializeCreate()
{
    Write(ScriptNewObject(m_tagName, EscapeScriptString(m_id), Cy_XString("this")));
}

void CSerializeInvisibleComponent::SerializeAttributes()
{
    // Events register on the form's member, whatever the parent.
    Cy_XString eventObject("obj");
    // With the id "ds0" events register on this.ds0; without an id they register on obj.
    if (!m_id.IsEmpty()) {
        eventObject = "this.";
        eventObject += m_id;
    }
    const int count = m_element.GetAttrCount();
    for (int i = 0; i < count; ++i) {
        const Cy_XString name(m_element.GetAttrID(i));
        Cy_XString value(m_element.GetAttrStr(i));
        if (IsPathMember(name) == 1)
            value = ToFileUrl(value, 0);
        // This runs before the kind is known, so a derived kind also sees attributes that write no
        // line.
        NoteAttribute(name, value);
        const int kind = GetMemberKind(name);
        // The constructor has already passed the id, so no setter repeats it. An attribute of kind
        // -1 writes nothing here.
        if (kind == 0 && name.Compare("id") != 0)
            Write(ScriptObjSetter(name, PreparedValue(name, value), 0));
        else if (kind == 1)
            WriteEventHandler(eventObject, name, value);
    }
}

void CSerializeInvisibleComponent::SerializeAddChild() { Write(ScriptAddObjChildToThis()); }

void CSerializeInvisibleComponent::SerializeContents()
{
    Cy_XString contents;
    // The children are joined in document order and escaped once as a whole. An element without
    // children still writes the call, with empty contents.
    for (Cy_XmlNode child(m_element.GetFirstChild()); !child.IsNull(); child.SetNode(child.GetNext()))
        contents += XmlElementTextWithContent(child);
    Write(ScriptSetObjContents(EscapeScriptString(contents)));
}

}  // namespace lumemit
