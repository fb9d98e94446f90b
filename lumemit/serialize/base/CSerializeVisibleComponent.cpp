// The visible component: constructor with position, attributes with the
// position filter and the style translation, addChild to the parent.
#include "lumemit/serialize/base/CSerializeVisibleComponent.h"

#include "lumemit/emit/ObjectEmitters.h"
#include "lumemit/engine/ClassQueries.h"
#include "lumemit/log/EmitLog.h"
#include "lumemit/serialize/style/TranslateStyle.h"
#include "lumemit/services/ServiceFolders.h"
#include "lumemit/text/TextEncoders.h"

namespace lumemit {

namespace {

Cy_XString AttributeText(const Cy_XmlNode& element, const char* name)
{
    return Cy_XString(element.GetAttrStr(name));
}

// A coordinate between double quotes (escaped), or null when absent.
Cy_XString Coordinate(const Cy_XmlNode& element, const char* name)
{
    // A coordinate is escaped before it is quoted, so the added quotes stay as they are.
    return QuotedOrNull(EscapeScriptString(AttributeText(element, name)));
}

}  // namespace

Cy_XString ElementPositionArguments(const Cy_XmlNode& element)
{
    // The default is filled in before the escaping, so a given position and a default one take the
    // same path.
    const Cy_XString position = EscapeScriptString(PositionOrDefault(AttributeText(element, "position")));
    return PositionArguments(position, Coordinate(element, "left"), Coordinate(element, "top"),
                             Coordinate(element, "width"), Coordinate(element, "height"),
                             Coordinate(element, "right"), Coordinate(element, "bottom"));
}

int CSerializeVisibleComponent::Serialize(const Cy_XmlNode& node) { return SerializeParts(node); }

int CSerializeVisibleComponent::SerializeWithInner(const Cy_XmlNode& node)
{
    // The base step is called by its qualified name, since the virtual Serialize would write the
    // parts a first time.
    if (!CSerializeBaseComponent::Serialize(node))
        return 0;
    SerializeCreate();
    SerializeAttributes();
    // Inner lines go between the attributes and addChild, while contents follow once the parent
    // has the object. Both hooks are empty in this class, so a derived kind overrides just the one
    // it needs.
    SerializeInner();
    SerializeAddChild();
    SerializeContents();
    return 1;
}

void CSerializeVisibleComponent::SerializeCreate()
{
    Write(ScriptNewComponent(m_tagName, EscapeScriptString(m_id), ElementPositionArguments(m_element), m_parentExpr));
}

void CSerializeVisibleComponent::SerializeAttributes()
{
    // A property list replaces the element's own attributes altogether, and its entries bring
    // their kind with them. The id and the position still come from the element, through
    // SerializeCreate.
    if (m_propertyList) {
        for (const PropertyListEntry& entry : *m_propertyList)
            SerializeEntry(entry.name, entry.value, entry.kind, true);
        return;
    }
    const int count = m_element.GetAttrCount();
    for (int i = 0; i < count; ++i) {
        const Cy_XString name(m_element.GetAttrID(i));
        SerializeEntry(name, Cy_XString(m_element.GetAttrStr(i)), GetMemberKind(name), false);
    }
}

void CSerializeVisibleComponent::SerializeEntry(const Cy_XString& name, const Cy_XString& raw, int kind,
                                                bool fromList)
{
    if (raw.GetLength() >= 2 && raw.GetString()[0] == '.' && raw.GetString()[1] == '.')
        LogMessage(kLogWarning, "Cannot applied to specified path. Outside the scope of project path. (%s : %s)\n",
                   name.GetString(), raw.GetString());
    // Backslashes are turned only for list entries; a value read from the element is written with
    // the path it has.
    const Cy_XString value = fromList && IsPathMember(name) == 1 ? ToFileUrl(raw, 0) : raw;
    switch (kind) {
    case 1:
        // The handler line addresses the component by its full expression, parent and id, whereas
        // property lines go through obj.
        WriteEventHandler(GetObjectExpr(true), name, value);
        return;
    // A name the member list does not know, or one looked up without a list, is still written,
    // through the get-setter form. Its value is escaped but not run through the expression
    // rewrite.
    case -1:
        Write(ScriptObjGetSetter(name, EscapeScriptString(value)));
        return;
    case 0:
        break;
    // GetMemberKind yields only -1, 0 or 1 by its contract, so this drops list entries that carry
    // some other kind.
    default:
        return;
    }
    WriteProperty(name, value);
}

void CSerializeVisibleComponent::WriteProperty(const Cy_XString& name, const Cy_XString& value)
{
    // The constructor line already holds the id and the position, so setters for them would repeat
    // it.
    if (name.Compare("id") == 0 || IsGeometryAttribute(name, 1))
        return;
    // The style value is rewritten and escaped before it is translated into lines on obj.
    if (name.Compare("style") == 0)
        Write(TranslateStyle(m_memberList, PreparedValue(name, value), Cy_XString("obj")));
    else if (PropertyState(m_memberList, name) != -1)
        Write(ScriptObjSetter(name, PreparedValue(name, value), 0));
}

void CSerializeVisibleComponent::SerializeAddChild() { Write(ScriptAddObjChild(m_parentExpr)); }

void CSerializeVisibleComponent::SerializeContents() {}

void CSerializeVisibleComponent::SerializeInner() {}

// Only the pointer is kept, so the list has to outlive the Serialize call; null goes back to the
// element's attributes.
void CSerializeVisibleComponent::SetPropertyList(const PropertyList* list) { m_propertyList = list; }

}  // namespace lumemit
