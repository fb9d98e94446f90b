// The component view: parsing a fixture or definition text into a held
// document and its root element.
#include "lumemit/serialize/sources/ComponentSource.h"

namespace lumemit {

int ComponentSource::LoadXml(const Cy_XString& text)
{
    m_document = Cy_ObjectPtrT<Cy_XmlDoc>();
    m_element = Cy_XmlNode();
    Cy_ObjectPtrT<Cy_XmlDoc> parsed(new Cy_XmlDoc);
    if (!parsed->LoadXML(text.GetString(), text.GetLength()) || !parsed->GetRootNode())
        return 0;
    m_document = parsed;
    m_element = Cy_XmlNode(parsed->GetRootNode());
    return 1;
}

}  // namespace lumemit
