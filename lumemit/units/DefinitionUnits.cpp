// Analysing the type-definition and global-variables files.
#include "lumemit/units/DefinitionUnits.h"

#include <utility>

namespace lumemit {

int CObjectTypeDefinition::Analyze()
{
    const Cy_XmlNode root = Root();
    if (root.IsNull())
        return 0;
    const std::pair<const char*, Cy_XmlNode*> kept[] = {
        {"Components", &m_components}, {"Services", &m_services}, {"Update", &m_update}, {"Modules", &m_modules}};
    for (Cy_XmlNode child(root.GetFirstChild()); !child.IsNull(); child.SetNode(child.GetNext()))
        for (const auto& [name, slot] : kept)
            if (IsElementNamed(child, name))
                *slot = child;
    (void)m_source.LoadXml(m_text, m_path, m_url);
    return 1;
}

int CObjectGlobalVariables::Analyze()
{
    const Cy_XmlNode root = Root();
    if (root.IsNull())
        return 0;
    for (Cy_XmlNode child(root.GetFirstChild()); !child.IsNull(); child.SetNode(child.GetNext()))
        if (IsElementNamed(child, "Images"))
            m_images = child;
    (void)m_source.LoadXml(m_text, m_path);
    return 1;
}

}  // namespace lumemit
