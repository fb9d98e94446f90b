// The type-definition view: reading the file and finding its four lists.
#include "lumemit/serialize/sources/TypeDefinitionSource.h"

namespace lumemit {

int TypeDefinitionSource::Fill(const Cy_XString* text, const Cy_XString& path, const Cy_XString& url)
{
    *this = TypeDefinitionSource();
    m_url = url;
    const Cy_XmlNode root = Read(text, path);
    if (root.IsNull())
        return 0;
    m_services = ChildElementNamed(root, "Services");
    m_modules = ChildElementNamed(root, "Modules");
    m_components = ChildElementNamed(root, "Components");
    m_update = ChildElementNamed(root, "Update");
    return 1;
}

}  // namespace lumemit
