// The entry points of the script DOM: Cy_DomParser turns text into a
// document ("parseFromString") and reports parse problems to a script
// handler ("onParseError"); Cy_DomDocument owns one libxml2 tree, creates
// the node objects for it and offers the factory and search methods;
// Cy_DomDocumentType shows a document's internal subset.
//
// The tree belongs to the Cy_DomDocument. When the document is destroyed or
// given another tree it detaches every node object it created (they forget
// their nodes and answer empty results), frees the detached nodes and then
// the tree. Node objects do not keep their document alive.
#pragma once

#include "lumbase/dom/Cy_DomNode.h"
#include "lumbase/dom/Cy_DomNodeList.h"
#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/text/Cy_Buffer.h"

#include <cstdint>

struct _xmlDoc;
struct _xmlDtd;

class Cy_DomDocument;
class Cy_DomElement;
class Cy_DomDocumentType;

class Cy_DomParser : public Cy_Object {
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_DomParser();
    ~Cy_DomParser() override;
    Cy_DomParser(const Cy_DomParser&) = delete;
    Cy_DomParser& operator=(const Cy_DomParser&) = delete;

    const char* GetTypeName() const override;
    Cy_Object* GetRunBaseObject() const override;
    void SetRunBaseObject(Cy_Object* base) override;
    Cy_Object* GetDerivedObject() const override;
    void SetDerivedObject(const Cy_Object* derived) override;
    const char* GetName() const override;
    void SetName(const char* name) override;

    // A new document (count 0) over the parsed tree, or null. Mime types
    // "text/xml" and "text/html" (any case) parse; others give null.
    Cy_DomDocument* ParseFromString(const Cy_XString& text, const Cy_XString& mimeType);

    int32_t get_onParseError(Cy_Variant& out) const;
    int32_t set_onParseError(const Cy_Variant& value);
    int32_t method_parseFromString(const Cy_Variant* args, int argc, Cy_Variant& result);

protected:
    // Wraps a parsed tree; derived parsers make derived documents.
    virtual Cy_DomDocument* CreateDomDocumentObject(_xmlDoc* doc);

private:
    Cy_XString m_name;
    Cy_XString m_preparedText;
    Cy_ObjectPtrT<Cy_EventObject> m_errorEvent;
    Cy_Object* m_pRunBase = nullptr;
    Cy_Object* m_pDerived = nullptr;
};

class Cy_DomDocument : public Cy_DomNode {
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_DomDocument() = default;
    // Takes ownership of doc.
    explicit Cy_DomDocument(_xmlDoc* doc);
    ~Cy_DomDocument() override;

    const char* GetTypeName() const override;
    Cy_Object* GetDerivedObject() const override;
    void SetDerivedObject(const Cy_Object* derived) override;

    _xmlDoc* GetXmlDoc() const { return reinterpret_cast<_xmlDoc*>(m_pNode); }

    // Parses buffer (decoded from codePage; 0 is UTF-8) into this document:
    // this, or null (nothing changed) for an empty buffer. A failed parse
    // leaves the document empty.
    Cy_DomDocument* FromXmlBuffer(Cy_Buffer buffer, uint32_t codePage);
    Cy_DomDocument* FromHtmlBuffer(Cy_Buffer buffer, uint32_t codePage);

    Cy_DomElement* GetDocumentElement() const;
    Cy_DomDocumentType* GetDocType() const;
    Cy_DomNode* CreateAttribute(const Cy_XString& name);
    Cy_DomNode* CreateCDATASection(const Cy_XString& data);
    Cy_DomNode* CreateComment(const Cy_XString& data);
    Cy_DomNode* CreateDocumentFragment();
    Cy_DomNode* CreateElement(const Cy_XString& name);
    Cy_DomNode* CreateTextNode(const Cy_XString& text);

    // The object for node by its type, bound and registered; null for
    // document nodes and for nodes of another document.
    virtual Cy_DomNode* CreateDomNodeObject(_xmlNode* node);

    // --- searches (Cy_DomSearch.cpp) -----------------------------------------------------
    Cy_DomNodeArrayObject* GetElementsByTagName(const Cy_XString& name);
    Cy_DomNodeArrayObject* GetElementsByTagNameNS(const Cy_XString& ns, const Cy_XString& name);
    Cy_DomNodeArrayObject* GetElementsByMatchedTagValue(const Cy_XString& name, const Cy_XString& pattern,
                                                        const Cy_XString& flags);
    Cy_DomNodeArrayObject* GetElementsByTagAttribute(const Cy_XString& name, const Cy_XString& attrId,
                                                     const Cy_XString& attrValue);
    Cy_DomNodeArrayObject* GetElementsByTagAttributeNS(const Cy_XString& ns, const Cy_XString& name,
                                                       const Cy_XString& attrId, const Cy_XString& attrValue);
    Cy_DomNodeArrayObject* GetElementsByTagPath(const Cy_XString& path);
    Cy_DomNode* GetElementById(const Cy_XString& idValue);
    Cy_DomNode* FindParentElement(Cy_DomNode* node, const char* tag, int skip);
    Cy_DomNode* FindChildElement(Cy_DomNode* node, const char* tag, int& skip, int recursively);
    Cy_DomNode* FindPrevElement(Cy_DomNode* node, const char* tag, int skip);
    Cy_DomNode* FindNextElement(Cy_DomNode* node, const char* tag, int skip);

    // --- script members --------------------------------------------------------------------
    int32_t get_doctype(Cy_Variant& out) const;
    int32_t get_documentElement(Cy_Variant& out) const;
    int32_t method_createAttribute(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_createCDATASection(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_createComment(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_createDocumentFragment(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_createElement(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_createTextNode(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_findParentElement(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_findChildElement(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_findPrevElement(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_findNextElement(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getElementById(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getElementsByTagName(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getElementsByTagNameNS(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getElementsByMatchedTagValue(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getElementsByTagAttribute(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getElementsByTagAttributeNS(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getElementsByPath(const Cy_Variant* args, int argc, Cy_Variant& result);

    // The registry: one reference to every node object of this document.
    Cy_DomNodeArray& Registry() { return m_registry; }

protected:
    // Detaches every node object, frees the current tree, then holds doc.
    virtual void Set(_xmlDoc* doc);
    using Cy_DomNode::Set;
    void OnDestroy() override;

private:
    void DetachAllNodes();

    Cy_DomNodeArray m_registry;
    Cy_Object* m_pDerived = nullptr;
};

class Cy_DomDocumentType : public Cy_DomNode {
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    using Cy_DomNode::Cy_DomNode;
    ~Cy_DomDocumentType() override;
    const char* GetTypeName() const override;

    static Cy_DomDocumentType* FromXmlDtd(_xmlDtd* dtd);

    Cy_XString GetDocTypeName() const;
    Cy_XString GetSystemId() const;
    Cy_DomNamedNodeMap* GetEntities() const { return nullptr; }

    int32_t get_entities(Cy_Variant& out) const;
    int32_t get_name(Cy_Variant& out) const;
    int32_t get_systemId(Cy_Variant& out) const;

protected:
    void Set(_xmlDtd* dtd);
    using Cy_DomNode::Set;
    void OnDestroy() override;
};

// A type identity only: the library creates no instance.
class Cy_DomParseException : public Cy_Object {
    CY_DECLARE_TYPE()
};
