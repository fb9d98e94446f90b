// The script DOM's node objects: thin counted objects over libxml2's tree,
// one class per kind of node (Cy_DomElement, Cy_DomAttribute,
// Cy_DomContentNode, Cy_DomDocumentType, Cy_DomDocument; every other kind
// a plain Cy_DomNode). Every operation that yields a node makes a new
// object for it, with no reference taken: the caller owns it. Node objects
// own nothing and do not keep their document alive; once libxml2 frees
// their node (the document destroyed or reloaded, a text merged into its
// neighbour, an attribute replaced) they act as objects on no node, whose
// operations give the failure values: null, 0, an empty text, or nothing.
//
// Texts cross as UTF-16 (Cy_XString) and reach libxml2 as UTF-8; an empty
// text is no text. The list forms fill a vector; the script forms fill a
// V8 array with wrapper objects (Cy_ScriptUtil::MakeWrapObject).
#pragma once

#include "lumengine/LumEngineExport.h"
#include "lumv8base/core/Cy_Object.h"
#include "lumv8base/text/Cy_XString.h"

#include <v8.h>

#include <vector>

struct _xmlNode;

namespace lumrt {

namespace dom {
struct NodeRef;
}

class Cy_DomNode;
using Cy_DomNodeList = std::vector<Cy_ObjectPtrT<Cy_DomNode>>;

class LUMRT_API Cy_DomNode : public Cy_Object {
public:
    Cy_DomNode() = default;
    explicit Cy_DomNode(_xmlNode* node);
    ~Cy_DomNode() override;

    // Forgets the node; never frees it.
    void OnDestroy() override;

    // A new object of the class for the node's kind; null for no node.
    static Cy_DomNode* CreateDomNodeObject(_xmlNode* node);
    // The object as a node object, null when it is another kind of object
    // (wrappers hold any counted object).
    static Cy_DomNode* FromObject(Cy_Object* object);

    // The node while libxml2 keeps it (for a document the xmlDoc, for a
    // document type the xmlDtd, for an attribute the xmlAttr); else null.
    _xmlNode* GetNode() const;

    // libxml2's kind (an HTML document reports 9); 0 without a node.
    int GetNodeType() const;
    Cy_XString GetNodeName() const;
    // The content of attributes, texts, CDATA sections, processing
    // instructions and comments; empty for the rest.
    Cy_XString GetNodeValue() const;
    // Attributes store the value literally (escaped first); the content
    // kinds take it as it is; other kinds ignore it.
    virtual void SetNodeValue(const Cy_XString& value);
    int HasChildNodes() const;
    int HasAttributes() const;

    Cy_XString GetNamespaceURI() const;
    Cy_XString GetNamespacePrefix() const;
    // Put the node in a namespace already declared in scope; nothing when
    // none matches or the node hangs outside a document.
    void SetNamespaceURI(const Cy_XString& uri);
    void SetNamespacePrefix(const Cy_XString& prefix);
    Cy_XString LookupNamespaceURI(const Cy_XString& prefix) const;
    Cy_XString LookupPrefix(const Cy_XString& uri) const;

    Cy_DomNode* GetFirstChild() const;
    Cy_DomNode* GetLastChild() const;
    Cy_DomNode* GetNextSibling() const;
    Cy_DomNode* GetPrevSibling() const;
    Cy_DomNode* GetParent() const;
    // Every child, of any kind, in order; the count.
    int GetChildNodes(Cy_DomNodeList& out) const;
    int GetChildNodes(v8::Local<v8::Array> array) const;
    // The descendant elements (a document's root element included) named
    // name, or every one for "*", in document order, appended; the number
    // appended. The namespace form also matches the namespace prefix
    // exactly ("*" any, empty: no prefix or no namespace).
    int GetElementsByTagName(const Cy_XString& name, Cy_DomNodeList& out) const;
    int GetElementsByTagName(const Cy_XString& name, v8::Local<v8::Array> array) const;
    int GetElementsByTagNameNS(const Cy_XString& ns, const Cy_XString& name, Cy_DomNodeList& out) const;
    int GetElementsByTagNameNS(const Cy_XString& ns, const Cy_XString& name, v8::Local<v8::Array> array) const;

    // Tree changes. A node is moved (taken from where it was first); one
    // from another document is adopted into this node's. Refused (null): a
    // missing node, a node placed inside itself, a document, document type
    // or declaration moved, an attribute placed among other kinds, a node
    // hung below anything but an element, document or fragment (or a text
    // or reference below an attribute).
    // The child object itself, which libxml2 may have merged into a
    // neighbouring text (it then is on no node).
    Cy_DomNode* AppendChild(Cy_DomNode* child);
    // A new object for the inserted node; the reference must have a parent.
    Cy_DomNode* InsertBefore(Cy_DomNode* newChild, Cy_DomNode* refChild);
    // The old child object, now unattached.
    Cy_DomNode* ReplaceChild(Cy_DomNode* newChild, Cy_DomNode* oldChild);
    // The child object, unlinked from wherever it was.
    Cy_DomNode* RemoveChild(Cy_DomNode* child);
    // An unattached copy in the same document (deep: with its subtree).
    Cy_DomNode* CloneNode(int deep) const;

    // The node's markup (formatted, the encoding unused); 1 when non-empty.
    virtual int SaveXml(Cy_XString& out, const Cy_XString& encoding) const;

protected:
    // Points the object at another node (a document's load).
    void Rebind(_xmlNode* node);

private:
    dom::NodeRef* m_ref = nullptr;
};

}  // namespace lumrt
