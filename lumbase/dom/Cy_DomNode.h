// Cy_DomNode: the script object bound to one libxml2 node, base of every DOM
// node class, with the members all nodes share (tree navigation and edits,
// names, values, namespaces, source text), and the wildcard comparison
// cy_strpatcmp the DOM searches use.
//
// A node object stores no copy of node data; every read and write goes to
// the libxml2 tree. Binding (constructor with a node, or Set): the node's
// _private points to the object, and the object notes the Cy_DomDocument of
// the node's document. Node objects are created by their document only
// (Cy_DomDocument::CreateDomNodeObject), which keeps one reference to each;
// when the document goes, or libxml2 frees the node, the object forgets its
// node and answers empty results from then on.
#pragma once

#include "lumbase/dom/Cy_DomNodeList.h"
#include "lumbase/object/Cy_Object.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"

#include <cstdint>

struct _xmlNode;
class Cy_DomDocument;

// 0 when text matches the wildcard pattern ('*' any run, '?' one byte, other
// bytes themselves, case-sensitive), 1 otherwise. Null texts read as empty.
int cy_strpatcmp(const char* pattern, const char* text);

class Cy_DomNode : public Cy_Object {
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_DomNode() = default;
    explicit Cy_DomNode(_xmlNode* node);
    ~Cy_DomNode() override;
    Cy_DomNode(const Cy_DomNode&) = delete;
    Cy_DomNode& operator=(const Cy_DomNode&) = delete;

    const char* GetTypeName() const override;
    Cy_Object* GetRunBaseObject() const override;
    void SetRunBaseObject(Cy_Object* base) override;
    const char* GetName() const override;
    void SetName(const char* name) override;

    // The object of a libxml2 node (created through its document on first
    // use), or null.
    static Cy_DomNode* FromXmlNode(_xmlNode* node);

    _xmlNode* GetXmlNode() const { return m_pNode; }
    Cy_DomDocument* GetOwnerDomDocument() const { return m_pOwnerDoc; }
    // Forgets the node without touching it (its storage is gone or going).
    void ForgetNode();

    // --- native operations ----------------------------------------------------------------
    int GetNodeType() const;
    int GetLineNumber() const;
    Cy_XString GetNodeName() const;
    Cy_XString GetNodeValue() const;
    void SetNodeValue(const Cy_XString& value);
    Cy_XString GetTextContent() const;
    void SetTextContent(const Cy_XString& text);
    Cy_XString GetNodePath() const;
    Cy_XString GetNodeSource() const;
    Cy_XString GetSourceContent() const;
    Cy_XString GetNamespaceURI() const;
    void SetNamespaceURI(const Cy_XString& uri);
    Cy_XString GetNamespacePrefix() const;
    void SetNamespacePrefix(const Cy_XString& prefix);
    Cy_XString LookupNamespaceURI(const Cy_XString& prefix) const;
    Cy_XString LookupPrefix(const Cy_XString& uri) const;
    Cy_DomNode* GetParent() const;
    Cy_DomNode* GetFirstChild() const;
    Cy_DomNode* GetLastChild() const;
    Cy_DomNode* GetNextSibling() const;
    Cy_DomNode* GetPrevSibling() const;
    Cy_DomDocument* GetOwnerDocument() const;
    bool HasAttributes() const;
    bool HasChildNodes() const;
    // Tree edits: the node inserted or removed, or null when refused (see
    // the source for the rules).
    Cy_DomNode* AppendChild(Cy_DomNode* newChild);
    Cy_DomNode* InsertBefore(Cy_DomNode* newChild, Cy_DomNode* refChild);
    Cy_DomNode* ReplaceChild(Cy_DomNode* newChild, Cy_DomNode* oldChild);
    Cy_DomNode* RemoveChild(Cy_DomNode* child);
    Cy_DomNode* CloneNode(bool deep);
    // A new snapshot list of the child objects; null when memory runs out.
    Cy_DomNodeArrayObject* GetChilds() const;

    // --- script members --------------------------------------------------------------------
    int32_t get_childNodes(Cy_Variant& out) const;
    int32_t get_firstChild(Cy_Variant& out) const;
    int32_t get_lastChild(Cy_Variant& out) const;
    int32_t get_namespaceURI(Cy_Variant& out) const;
    int32_t set_namespaceURI(const Cy_Variant& value);
    int32_t get_nextSibling(Cy_Variant& out) const;
    int32_t get_nodeName(Cy_Variant& out) const;
    int32_t get_nodePath(Cy_Variant& out) const;
    int32_t get_nodeType(Cy_Variant& out) const;
    int32_t get_nodeValue(Cy_Variant& out) const;
    int32_t set_nodeValue(const Cy_Variant& value);
    int32_t get_ownerDocument(Cy_Variant& out) const;
    int32_t get_parentNode(Cy_Variant& out) const;
    int32_t get_prefix(Cy_Variant& out) const;
    int32_t set_prefix(const Cy_Variant& value);
    int32_t get_previousSibling(Cy_Variant& out) const;
    int32_t get_textContent(Cy_Variant& out) const;
    int32_t set_textContent(const Cy_Variant& value);
    int32_t get_sourceContent(Cy_Variant& out) const;
    int32_t get_source(Cy_Variant& out) const;

    int32_t method_appendChild(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_cloneNode(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_hasAttributes(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_hasChildNodes(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_insertBefore(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_lookupNamespaceURI(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_lookupPrefix(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_removeChild(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_replaceChild(const Cy_Variant* args, int argc, Cy_Variant& result);

    // Binds to node: its _private points here and the owner document is
    // taken from its document. A null node only clears the fields.
    virtual void Set(_xmlNode* node);

protected:
    void OnDestroy() override;
    // Appends the objects of node's children to list; false when memory
    // runs out.
    [[nodiscard]] static bool GetChildNodeList(_xmlNode* node, Cy_DomNodeArrayObject* list);
    // The result of an insertion: node's object (and its subtree's) moved to
    // the document the node now belongs to.
    static void AfterMove(Cy_DomNode* moved, Cy_DomDocument* oldDoc);

    Cy_XString m_name;
    _xmlNode* m_pNode = nullptr;
    Cy_DomDocument* m_pOwnerDoc = nullptr;
    Cy_Object* m_pRunBase = nullptr;
};

// The node object of node when it is an instance of the type code, else null.
Cy_DomNode* CyDomLookup(_xmlNode* node, uintptr_t typeCode);
