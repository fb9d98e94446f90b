// The read-only view a serialiser reads one component from: the parsed
// document, held for the view's life, and one element inside it. The
// generation units keep one view per definition file and pass it on;
// tests fill it from fixture text.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"

namespace lumemit {

class ComponentSource {
public:
    ComponentSource() = default;
    // A view of an element of a document someone else parsed; the
    // document is held so the element stays valid.
    ComponentSource(const Cy_ObjectPtrT<Cy_XmlDoc>& document, const Cy_XmlNode& element)
        : m_document(document), m_element(element)
    {
    }

    // Parses the text; the view's element is its root. 0 when the text is
    // not a well-formed document (the view is then empty).
    int LoadXml(const Cy_XString& text);

    bool IsEmpty() const { return m_element.IsNull(); }
    const Cy_XmlNode& Element() const { return m_element; }
    const Cy_ObjectPtrT<Cy_XmlDoc>& Document() const { return m_document; }

private:
    Cy_ObjectPtrT<Cy_XmlDoc> m_document;
    Cy_XmlNode m_element;
};

}  // namespace lumemit
