// Cy_XmlNode and Cy_XmlAttr: cursors on one node and one attribute of a
// libxml2 tree held by a Cy_XmlDoc.
//
// A cursor is one pointer and owns nothing; it stays valid while the document
// lives and its node is not removed. Names and values come back as pointers
// into the tree (libxml2's UTF-8, valid until that node changes); names and
// values handed in are engine text and are stored as standard UTF-8.
//
// Rules every member keeps:
//   1. Child and sibling queries see element nodes only; text, CDATA, comment
//      and other nodes are skipped. Indexes count from 0.
//   2. Element names compare without regard to ASCII case; attribute names
//      and attribute namespace URIs compare byte for byte; element namespace
//      URIs without regard to case. A null name equals an empty one.
//   3. On a null cursor queries answer 0 or null and changes do nothing.
//      Attribute members and changes of a child list act on element nodes
//      only; an entity reference is never entered (its children belong to the
//      entity declaration).
//
// The binary members read and write the record of one node in the binary
// XML form (see Cy_XmlBinary.cpp for the byte layout).
#pragma once

#include "lumbase/text/Cy_XString.h"

#include <cstdint>

struct _xmlNode;
struct _xmlAttr;
struct Cy_NamedStr;
class Cy_Buffer;
class Cy_XStrHashArrayBase;

// Value modes of an element (GetValueMode, SetValue).
enum : int {
    CY_XML_VALUE_NONE = 0,
    CY_XML_VALUE_TEXT = 1,
    CY_XML_VALUE_CDATA = 2,
};

// Failures of the binary XML readers. Each is negative, and a failed
// Cy_XmlDoc::LoadBin leaves no document behind.
enum : int {
    CY_XMLBIN_E_MAGIC = -1,      // the data does not start with FE 21
    CY_XMLBIN_E_VERSION = -2,    // a version other than 4000
    CY_XMLBIN_E_TRUNCATED = -3,  // a field runs past the end of the data
    CY_XMLBIN_E_NAME = -4,       // empty, repeated or unknown name, or a name index outside the table
    CY_XMLBIN_E_DEPTH = -5,      // records nested deeper than Cy_XmlNode::kMaxBinDepth
    CY_XMLBIN_E_FAILED = -6,     // no node to decode into, or libxml2 could not build one
    CY_XMLBIN_E_VALUE = -7,      // a value holding a zero byte
};

class Cy_XmlNode {
public:
    // How many levels of child records may nest below the record being read
    // or written; the same bound as libxml2's text parser, so that every
    // binary document also reads and writes as text.
    static constexpr int kMaxBinDepth = 256;

    Cy_XmlNode() = default;
    explicit Cy_XmlNode(_xmlNode* node) : m_pNode(node) {}

    _xmlNode* GetNode() const { return m_pNode; }
    void SetNode(_xmlNode* node) { m_pNode = node; }
    bool IsNull() const { return m_pNode == nullptr; }

    void SetName(const Cy_XString& name);
    // The node's name as libxml2 holds it (no prefix); null without a node.
    const char* GetName() const;

    // --- element children and siblings ------------------------------------------
    int IsHaveChild() const;
    int GetChildCount() const;
    _xmlNode* GetChild(int index) const;
    _xmlNode* GetChild(const char* name, int index) const;
    _xmlNode* GetFirstChild() const;
    _xmlNode* GetNext() const;
    _xmlNode* GetRoot() const;
    // The parent as libxml2 links it: the document node above a root element.
    _xmlNode* GetParent() const;
    _xmlNode* GetNSChild(const char* name, const char* nsUri, int index) const;
    _xmlNode* GetFirstNSChild(const char* name, const char* nsUri) const;
    _xmlNode* GetNextNS(const char* name, const char* nsUri) const;

    // 1 and the cursor moved; 0 and a null cursor when there is nowhere to go.
    int MoveToChild();
    int MoveToNext();
    int MoveToPrev();
    int MoveToParent();

    // --- attributes (the element's own; defaults declared in a DTD are not
    // attributes of the tree) ---------------------------------------------------------
    int IsHaveAttr(const char* name) const;
    int GetAttrCount() const;
    _xmlAttr* GetFirstAttr() const;
    const char* GetAttrID(int index) const;
    // Value of the first attribute of that name; null when there is none or
    // it has no value node.
    const char* GetAttrStr(const char* name) const;
    // nsUri null: the first of that name without a namespace; else the first
    // of that name whose namespace URI equals nsUri.
    const char* GetNSAttrStr(const char* name, const char* nsUri) const;
    const char* GetAttrStr(int index) const;
    const char* GetAttrNS(int index) const;
    const char* GetAttrPrefix(int index) const;

    // --- building -----------------------------------------------------------------
    _xmlNode* AppendChild(const char* name);
    int AddChild(const char* name);
    int AddAndMoveToChild(const char* name);
    // A new element before the element child at index; null (nothing
    // inserted) when index is not that of an existing element child.
    _xmlNode* InsertChild(int index, const char* name);
    int InsertAndMoveToChild(int index, const char* name);
    // Only a child whose parent is the cursor.
    int RemoveChild(_xmlNode* child);
    int RemoveChild(int index);
    // node, or the cursor when node is null: 0 when it had nothing to free.
    int RemoveAllChild(_xmlNode* node);
    void ClearChildList();
    _xmlAttr* AddAttrStr(const char* name, const char* value);
    _xmlAttr* AddAttrItem(const Cy_NamedStr& item);
    _xmlAttr* SetAttrStr(const char* name, const char* value);
    int RemoveAttribute(const char* name);
    int RemoveAllAttribute(_xmlNode* node);
    void ClearAttrList();
    // Attributes, then children of node (the cursor when null).
    void Clear(_xmlNode* node);

    // --- the element's value ------------------------------------------------------
    // Over the children in order, blank text skipped: the first text gives
    // CY_XML_VALUE_TEXT, the first CDATA section CY_XML_VALUE_CDATA.
    int GetValueMode() const;
    // The raw content of that child; null when there is none.
    const char* GetValue() const;
    // Every text and CDATA child's content joined in order, blank text
    // included (out is emptied first); false when there is no such child.
    bool GetText(Cy_XString& out) const;
    // CY_XML_VALUE_TEXT or CY_XML_VALUE_CDATA: the child list becomes one text
    // or CDATA node holding value; any other mode does nothing.
    void SetValue(const char* value, int mode);

    // --- text form ------------------------------------------------------------------
    // The cursor's subtree without an XML declaration; an empty encoding is
    // UTF-8. 0 when there is no cursor or libxml2 cannot write it.
    int SaveXML_NODECL(Cy_XString& out, const Cy_XString& encoding, int format) const;
    int SaveXML_NODECL(Cy_XString& out, int format) const;

    // --- copying ---------------------------------------------------------------------
    // Name (with prefix), attributes, prefixed namespace declarations and value
    // of the cursor's node onto dest's node. 0 when either is null or they are
    // the same node.
    int CopyTo(Cy_XmlNode* dest);
    // CopyTo, then element and comment children, all the way down. 0 as
    // CopyTo, and when dest lies inside the cursor's subtree.
    int CopyAllTo(Cy_XmlNode* dest);

    // --- binary form --------------------------------------------------------------------
    // Adds the distinct non-empty names of node's subtree (the cursor's when
    // null) to names in pre-order; the table's size, or -1 when memory ran out.
    int MakeBinHeader(Cy_XStrHashArrayBase& names, const _xmlNode* node) const;
    // Appends the record of node (the cursor's when null) and of its counted
    // children; the offset just past it, or -1 (out may hold a partial record)
    // when there is no node, the tree nests deeper than kMaxBinDepth, a count
    // or name does not fit its field, or memory runs out.
    int SaveBin(Cy_Buffer& out, const Cy_XStrHashArrayBase& names, const _xmlNode* node);
    // Decodes one record, children included, into node (the cursor's when
    // null), replacing its attributes and children: the bytes consumed, or a
    // CY_XMLBIN_E_ code (the node then holds what was decoded before it).
    int LoadBin(const unsigned char* data, int length, const Cy_XStrHashArrayBase& names, _xmlNode* node);

private:
    _xmlNode* m_pNode = nullptr;
};

class Cy_XmlAttr {
public:
    Cy_XmlAttr() = default;
    explicit Cy_XmlAttr(_xmlAttr* attr) : m_pAttr(attr) {}

    _xmlAttr* GetAttr() const { return m_pAttr; }
    void SetAttr(_xmlAttr* attr) { m_pAttr = attr; }

    // 1 and the cursor moved; 0 and the cursor kept when there is none.
    int MoveToNext();
    int MoveToPrev();

private:
    _xmlAttr* m_pAttr = nullptr;
};
