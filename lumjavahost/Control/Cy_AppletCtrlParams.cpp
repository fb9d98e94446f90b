// The parameter stage of Cy_AppletCtrl: its contents fields worked on in
// place through Cy_AppletContents, and the property pairs the stub gets.
// (Single property values are read and written with the reflection.)
#include "lumjavahost/Control/Cy_AppletCtrl.h"

#include "lumjavahost/Control/Cy_AppletContents.h"
#include "lumjavahost/Control/Cy_AppletDefinition.h"
#include "lumjavahost/Dispatch/Cy_AppletDispatch.h"
#include "lumjavahost/Dispatch/Cy_AppletJni.h"

#include "lumcore/PlatformLib/Component/Cy_Component.h"

namespace {

Cy_AppletContents ContentsOf(Cy_AppletCtrl& control)
{
    return Cy_AppletContents(control.m_pContentsDoc, control.m_strContents, control.m_strDefaultContents,
                             control.m_pParamList);
}

// Each property record's name with the text the holder gives it.
template <typename TextOf>
std::vector<Cy_AppletParamPair> PairsOf(const Cy_AppletTypeInfo& typeInfo, TextOf textOf)
{
    std::vector<Cy_AppletParamPair> pairs;
    for (int i = 0; i < typeInfo.GetPropertyCount(); ++i)
        if (const Cy_AppletPropInfo* property = typeInfo.GetPropertyAt(i))
            pairs.emplace_back(property->m_strName, textOf(*property));
    return pairs;
}

}  // namespace

int Cy_AppletCtrl::LoadContents(Cy_XmlNode& node)
{
    return ContentsOf(*this).LoadContents(&node);
}

int Cy_AppletCtrl::SetContents(const Cy_XString& text)
{
    return ContentsOf(*this).SetContents(text);
}

int Cy_AppletCtrl::GetContents(Cy_XString& text)
{
    return ContentsOf(*this).GetContents(text);
}

int Cy_AppletCtrl::ReadParams(Cy_XmlNode* node)
{
    return ContentsOf(*this).ReadParams(node ? node->GetNode() : nullptr);
}

int Cy_AppletCtrl::BuildDefaultContents()
{
    return ContentsOf(*this).BuildDefaultContents(Cy_AppletJni::Env(), m_jApplet);
}

int Cy_AppletCtrl::PushParameters(Cy_AppletTypeInfo& typeInfo)
{
    // A property's value before the start is the definition's attribute of
    // its name, the empty text without one.
    Cy_Component* component = m_pOwner ? m_pOwner->GetAppletComponent() : nullptr;
    const auto pairs = PairsOf(typeInfo, [component](const Cy_AppletPropInfo& property) {
        const auto* definition = dynamic_cast<const Cy_AppletDefinition*>(component);
        return definition ? definition->DefinitionAttribute(property.m_strName) : Cy_XString();
    });
    return ContentsOf(*this).PushParameters(Cy_AppletJni::Env(), m_jStub, pairs);
}

int Cy_AppletCtrl::PushPropValues()
{
    Cy_AppletDispatch* dispatch = m_pOwner ? m_pOwner->GetAppletDispatch() : nullptr;
    if (!dispatch)
        return 0;
    const auto pairs =
        PairsOf(dispatch->GetTypeInfo(), [](const Cy_AppletPropInfo& property) { return property.m_strPreset; });
    return Cy_AppletContents::PushPropValues(Cy_AppletJni::Env(), m_jStub, pairs);
}
