// The ActiveX and applet serialisers.
#include "lumemit/serialize/components/HostedSerializers.h"

#include "lumemit/emit/ObjectEmitters.h"
#include "lumemit/serialize/layout/LayoutNodeStructs.h"
#include "lumemit/text/TextEncoders.h"

#include <cstring>

namespace lumemit {

Cy_XString ParamsText(const Cy_XmlNode& holder)
{
    Cy_XString out;
    for (Cy_XmlNode param(holder.IsNull() ? nullptr : holder.GetFirstChild()); !param.IsNull();
         param.SetNode(param.GetNext())) {
        if (!IsElementNamed(param, "Param"))
            continue;
        out += "<Param name=\"";
        out += EscapeXmlText(Cy_XString(param.GetAttrStr("name")));
        out += "\" value=\"";
        out += EscapeXmlText(Cy_XString(param.GetAttrStr("value")));
        out += "\"/>";
    }
    return out;
}

Cy_XString ActiveXParamsText(const Cy_XmlNode& activeX)
{
    return ParamsText(Cy_XmlNode(activeX.IsNull() ? nullptr : activeX.GetFirstChild()));
}

Cy_XString AppletParamsText(const Cy_XmlNode& applet)
{
    Cy_XString out;
    for (Cy_XmlNode child(applet.IsNull() ? nullptr : applet.GetFirstChild()); !child.IsNull();
         child.SetNode(child.GetNext()))
        if (const char* name = child.GetName(); name && std::strcmp(name, "Contents") == 0)
            out += ParamsText(child);
    return out;
}

int CSerializeActiveX::Serialize(const Cy_XmlNode& node) { return SerializeWithInner(node); }

void CSerializeActiveX::SerializeInner()
{
    Write(ScriptSetObjContents(EscapeScriptString(ActiveXParamsText(m_element))));
}

int CSerializeApplet::Serialize(const Cy_XmlNode& node) { return SerializeWithInner(node); }

void CSerializeApplet::SerializeInner()
{
    Write(ScriptSetObjContents(EscapeScriptString(AppletParamsText(m_element))));
}

}  // namespace lumemit
