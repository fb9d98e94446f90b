// Small helpers the document edits share: an engine text as a C string and
// a scratch copy of an element for an undo record's state before.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"

namespace lumide::formedits {

inline const char* Text(const Cy_XString& text)
{
    return text.GetString() ? text.GetString() : "";
}

// A copy of an element in a document of its own, which holder keeps; null
// when there is no element or the copy cannot be made.
inline _xmlNode* CopyOf(_xmlNode* element, Cy_ObjectPtrT<Cy_XmlDoc>& holder)
{
    holder = new Cy_XmlDoc();
    if (!element || !holder->CreateLibXml2())
        return nullptr;
    Cy_XmlNode root(holder->GetRootNode());
    return Cy_XmlNode(element).CopyAllTo(&root) ? root.GetNode() : nullptr;
}

}  // namespace lumide::formedits
