// The document object. The one made by a constructor owns its libxml2
// document and frees it (with the nodes made for it that hang nowhere) on
// its destruction and on each load; an object for a document node that
// CreateDomNodeObject made (a root element's parent, say) is a view that
// owns nothing.
#pragma once

#include "lumengine/xml/dom/Cy_DomNode.h"

struct _xmlDoc;

namespace lumrt {

class Cy_DomContentNode;
class Cy_DomDocumentType;
class Cy_DomError;

class LUMRT_API Cy_DomDocument : public Cy_DomNode {
public:
    Cy_DomDocument() = default;
    // Takes the document over.
    explicit Cy_DomDocument(_xmlDoc* doc);
    ~Cy_DomDocument() override;

    // A view of a document someone else owns.
    static Cy_DomDocument* MakeView(_xmlDoc* doc);
    static Cy_DomDocument* FromObject(Cy_Object* object);

    // Frees the owned document and forgets it.
    void OnDestroy() override;

    // Replaces the tree by text parsed under the base URI; the thread's
    // last error is cleared first. 0, or -1 (no document then).
    int LoadXml(const Cy_XString& baseUri, const Cy_XString& text);
    // The whole document, formatted, with a declaration naming encoding
    // (the text is read back as UTF-8); 1 when non-empty.
    int SaveXml(Cy_XString& out, const Cy_XString& encoding) const override;

    _xmlDoc* GetDocument() const;
    Cy_XString GetDocumentURI() const;
    Cy_DomDocumentType* GetDocType() const;
    Cy_DomNode* GetDocumentElement() const;
    // New unattached nodes of this document; null without one, and for an
    // empty name.
    Cy_DomNode* CreateElement(const Cy_XString& name) const;
    Cy_DomNode* CreateAttribute(const Cy_XString& name) const;
    Cy_DomContentNode* CreateTextNode(const Cy_XString& text) const;
    Cy_DomContentNode* CreateComment(const Cy_XString& text) const;
    Cy_DomContentNode* CreateCDATASection(const Cy_XString& text) const;
    Cy_DomNode* CreateDocumentFragment() const;

    // The calling thread's last libxml2 error of level error or fatal, as a
    // new object the caller deletes; null for none or a warning.
    static Cy_DomError* GetLastXmlError();

private:
    void FreeOwned();

    _xmlDoc* m_owned = nullptr;
};

}  // namespace lumrt
