// Texts, CDATA sections, processing instructions and comments: their
// content edited in place. Offsets and counts are bytes of the UTF-8
// content, the length is in UTF-16 units; each edit gives 0, or -1 and
// changes nothing.
#pragma once

#include "lumengine/xml/dom/Cy_DomNode.h"

namespace lumrt {

class LUMRT_API Cy_DomContentNode : public Cy_DomNode {
public:
    using Cy_DomNode::Cy_DomNode;
    static Cy_DomContentNode* FromObject(Cy_Object* object);

    long GetContentLength() const;
    int AppendData(const Cy_XString& text);
    // Needs 0 <= offset < length and count > 0; the count is cut to the
    // content's end.
    int DeleteData(int offset, int count);
    int InsertData(int offset, const Cy_XString& text);
    int ReplaceData(int offset, int count, const Cy_XString& text);
    // Texts and CDATA sections only: the bytes from offset on move to a new
    // unattached text node, returned.
    Cy_DomContentNode* SplitText(int offset);
};

}  // namespace lumrt
