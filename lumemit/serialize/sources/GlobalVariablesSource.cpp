// The global-variables view: reading the file, its root and its images.
#include "lumemit/serialize/sources/GlobalVariablesSource.h"

#include "lumemit/serialize/layout/LayoutNodeStructs.h"

namespace lumemit {

int GlobalVariablesSource::Fill(const Cy_XString* text, const Cy_XString& path)
{
    *this = GlobalVariablesSource();
    const Cy_XmlNode root = Read(text, path);
    if (root.IsNull())
        return 0;
    if (!IsElementNamed(root, "GlobalVariables"))
        return 1;
    m_root = root;
    for (Cy_XmlNode child(root.GetFirstChild()); !child.IsNull(); child.SetNode(child.GetNext()))
        if (IsElementNamed(child, "Images"))
            m_images = child;
    return 1;
}

}  // namespace lumemit
