// The plug-in serialiser.
#include "lumemit/serialize/components/PluginSerializer.h"

#include "lumemit/emit/ObjectEmitters.h"
#include "lumemit/engine/ClassQueries.h"
#include "lumemit/serialize/layout/LayoutClassMaps.h"
#include "lumemit/serialize/layout/LayoutNodeStructs.h"
#include "lumemit/serialize/style/TranslateStyle.h"
#include "lumemit/text/TextEncoders.h"

#include <cstring>

namespace lumemit {

int CSerializePlugin::Serialize(const Cy_XmlNode& node) { return SerializeWithInner(node); }

void CSerializePlugin::SerializeAttributes()
{
    // A member list given in place of the engine's answers for the
    // instance too.
    LayoutClassMaps classes = m_givenMemberList ? LayoutClassMaps::Fixed(m_givenMemberList) : LayoutClassMaps(m_global);
    HeldMemberMap held;
    classes.MemberMap(m_tagName, m_element, held);
    m_instanceMap = held.map;
    CSerializeVisibleComponent::SerializeAttributes();
    // The instance goes with the held map; keep no row of it.
    m_instanceMap = Cy_ObjectMapPtr();
}

void CSerializePlugin::WriteProperty(const Cy_XString& name, const Cy_XString& value)
{
    if (name.Compare("id") == 0 || IsGeometryAttribute(name, 1))
        return;
    if (name.Compare("style") == 0)
        Write(TranslateStyle(m_instanceMap, PreparedValue(name, value), Cy_XString("obj")));
    else if (PropertyState(m_instanceMap, name) != -1)
        Write(m_tagName.Compare("Plugin") == 0 ? ScriptSetPropertyCall(name, PreparedValue(name, value), 0)
                                               : ScriptObjSetter(name, PreparedValue(name, value), 0));
}

void CSerializePlugin::SerializeInner()
{
    const Cy_XmlNode contents(m_element.IsNull() ? nullptr : m_element.GetFirstChild());
    const char* contentsName = contents.IsNull() ? nullptr : contents.GetName();
    if (!contentsName || std::strcmp(contentsName, "Contents") != 0)
        return;
    // Names, values and the persisted text go between double quotes.
    for (Cy_XmlNode child(contents.GetFirstChild()); !child.IsNull(); child.SetNode(child.GetNext())) {
        if (IsElementNamed(child, "Param")) {
            Write(ScriptSetPropertyCall(EscapeScriptString(Cy_XString(child.GetAttrStr("name"))),
                                        EscapeScriptString(Cy_XString(child.GetAttrStr("value"))), 0));
        } else if (IsElementNamed(child, "PersistData")) {
            Write(ScriptObjSetter(Cy_XString("persistdata"), EscapeScriptString(Cy_XString(child.GetValue())), 0));
        }
    }
}

}  // namespace lumemit
