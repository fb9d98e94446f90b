// The cursors on a parsed document's nodes and attributes (see
// Cy_XmlDoc.h). A child element is a child node of element kind; the child
// operations skip text, comments and the other kinds. Element names are
// compared without ASCII case, attribute names exactly.
#pragma once

#include "lumengine/LumEngineExport.h"
#include "lumv8base/io/Cy_Buffer.h"
#include "lumv8base/text/Cy_XString.h"

#include <string>

struct _xmlNode;
struct _xmlAttr;

namespace lumrt {

class LUMRT_API Cy_XmlNode {
public:
    Cy_XmlNode() = default;
    Cy_XmlNode(_xmlNode* node) : m_node(node) {}

    static const Cy_XmlNode _NullNode;

    _xmlNode* GetNode() const { return m_node; }
    bool IsNull() const { return m_node == nullptr; }

    void SetName(const Cy_XString& name);
    void SetName(const char16_t* name);
    void SetName(const char* name);
    // 0 when equal (ASCII case ignored), else the sign of the comparison
    // of tag and name; -1 without a node.
    int CompareTag(const char16_t* tag) const;

    int IsHaveChild() const;
    int GetChildCount() const;
    _xmlNode* GetChild(int index) const;
    _xmlNode* GetChild(const char* name, int nth) const;
    _xmlNode* GetChild(const char16_t* name, int nth) const;
    _xmlNode* GetFirstChild() const;
    _xmlNode* GetNext() const;
    _xmlNode* GetRoot() const;
    _xmlNode* GetParent() const;
    _xmlNode* GetNSChild(const char* name, const char* uri, int nth) const;
    _xmlNode* GetFirstNSChild(const char* name, const char* uri) const;
    _xmlNode* GetNextNS(const char* name, const char* uri) const;

    // Each move returns 1; a failed one leaves the cursor on no node, 0.
    int MoveToChild();
    int MoveToNext();
    int MoveToPrev();
    int MoveToParent();

    int IsHaveAttr(const char* name) const;
    int IsHaveAttr(const char16_t* name) const;
    int GetAttrCount() const;
    _xmlAttr* GetFirstAttr() const;
    const char* GetAttrID(int index) const;
    const char* GetAttrStr(int index) const;
    const char* GetAttrNS(int index) const;
    const char* GetAttrPrefix(int index) const;
    // The value of the attribute so named (exactly); null when absent.
    const char* GetAttrStr(const char* name) const;
    // The same into out; out keeps what it held when absent.
    void GetAttrStr(const char16_t* name, Cy_XString& out) const;
    const char* GetNSAttrStr(const char* name, const char* uri) const;
    void GetNSAttrStr(const char16_t* name, const char16_t* uri, Cy_XString& out) const;

    _xmlNode* AppendChild(const char* name);
    _xmlNode* AppendChild(const char16_t* name);
    int AddChild(const char* name);
    int AddAndMoveToChild(const char* name);
    // In front of the child element at index; null when there is none.
    _xmlNode* InsertChild(int index, const char* name);
    int InsertAndMoveToChild(int index, const char* name);
    int RemoveChild(_xmlNode* child);
    int RemoveChild(int index);
    int RemoveAllChild(_xmlNode* target);
    void ClearChildList() { (void)RemoveAllChild(nullptr); }

    _xmlAttr* AddAttrStr(const char* name, const char* value);
    _xmlAttr* AddAttrStr(const char16_t* name, const char16_t* value);
    _xmlAttr* SetAttrStr(const char* name, const char* value);
    _xmlAttr* SetAttrStr(const char16_t* name, const char16_t* value);
    int RemoveAttribute(const char* name);
    int RemoveAllAttribute(_xmlNode* target);
    void ClearAttrList() { (void)RemoveAllAttribute(nullptr); }
    void Clear(_xmlNode* target);

    // 1 text, 2 CDATA section, 0 no value: the first text child holding
    // more than blanks, or the first CDATA section, whichever comes first.
    int GetValueMode() const;
    const char* GetValue() const;
    // Replaces every child by one text node (type 1) or CDATA section (2).
    void SetValue(const char* text, int type);
    void SetValue(const char16_t* text, int type);

    int SaveXML_NODECL(Cy_XString& out, const char* encoding, int format) const;
    int SaveXML_NODECL(std::string& out, const char* encoding, int format) const;
    int SaveXML_NODECL(Cy_Buffer& out, const char* encoding, int format) const;
    int SaveXML_NODECL(Cy_Buffer& out, int format) const { return SaveXML_NODECL(out, "utf-8", format); }
    int SaveXML_NODECL(Cy_XString& out, int format) const { return SaveXML_NODECL(out, "utf-8", format); }

    int CopyTo(Cy_XmlNode target) const;
    int CopyAllTo(Cy_XmlNode target) const;

private:
    _xmlNode* m_node = nullptr;
};

class LUMRT_API Cy_XmlAttr {
public:
    Cy_XmlAttr() = default;
    Cy_XmlAttr(_xmlAttr* attr) : m_attr(attr) {}
    _xmlAttr* GetAttr() const { return m_attr; }
    // 1 on a move; 0, the cursor staying, at the end.
    int MoveToNext();
    int MoveToPrev();
    int CompareTag(const char16_t* tag) const;

private:
    _xmlAttr* m_attr = nullptr;
};

}  // namespace lumrt
