// The in-memory trees a form or container definition's layouts are read
// into before any script is written: one layout holds component nodes, a
// component node holds its attributes as property entries and, for a tab
// control, its tab pages. Nodes are identified by (tag, id), compared byte
// for byte; an absent id is an empty one.
//
// Load(element, mode) adds to what a node holds (loading twice merges):
// mode 0 keeps every attribute, 1 only properties (kind 0), 2 only events
// (kind 1). The member kinds come from the class maps the node was made
// with (LayoutClassMaps); without them or a known class every attribute
// but "id" is of kind -1.
#pragma once

#include "lumemit/serialize/layout/LayoutClassMaps.h"
#include "lumemit/serialize/layout/PropertyEntry.h"

#include "lumbase/xml/Cy_XmlNode.h"

#include <vector>

namespace lumemit {

// True when the two texts hold the same bytes.
bool SameNodeText(const Cy_XString& a, const Cy_XString& b);
// True when the element is named so, without regard to case.
bool IsElementNamed(const Cy_XmlNode& element, const char* name);

class CTabpageNodeStruct {
public:
    explicit CTabpageNodeStruct(LayoutClassMaps* classes = nullptr, Cy_XString tag = {}, Cy_XString id = {});
    virtual ~CTabpageNodeStruct() = default;
    CTabpageNodeStruct(const CTabpageNodeStruct&) = default;
    CTabpageNodeStruct& operator=(const CTabpageNodeStruct&) = default;
    CTabpageNodeStruct(CTabpageNodeStruct&&) = default;
    CTabpageNodeStruct& operator=(CTabpageNodeStruct&&) = default;

    // 1; 0 for a null element, or without a member map in modes 1 and 2.
    virtual int Load(const Cy_XmlNode& element, int mode);
    // Appends even when the name is there already; the new index.
    int AddProperty(const Cy_XString& name, const Cy_XString& value, int kind);

    LayoutClassMaps* classes;
    Cy_XString tag;
    Cy_XString id;
    PropertyEntries properties;
};

class CComponentNodeStruct {
public:
    explicit CComponentNodeStruct(LayoutClassMaps* classes = nullptr, Cy_XString tag = {}, Cy_XString id = {});
    virtual ~CComponentNodeStruct() = default;
    CComponentNodeStruct(const CComponentNodeStruct&) = default;
    CComponentNodeStruct& operator=(const CComponentNodeStruct&) = default;
    CComponentNodeStruct(CComponentNodeStruct&&) = default;
    CComponentNodeStruct& operator=(CComponentNodeStruct&&) = default;

    // The first tab page of that tag and id, or -1.
    virtual int FindTabpage(const Cy_XString& tag, const Cy_XString& id) const;
    virtual CTabpageNodeStruct* GetTabpage(const Cy_XString& tag, const Cy_XString& id);
    // The attributes, then for a "Tab" element (any case) the "Tabpage"
    // children (any case) of its first child element.
    virtual int Load(const Cy_XmlNode& element, int mode);
    int AddProperty(const Cy_XString& name, const Cy_XString& value, int kind);

    LayoutClassMaps* classes;
    Cy_XString tag;
    Cy_XString id;
    PropertyEntries properties;
    std::vector<CTabpageNodeStruct> tabpages;
};

class CComponentLayoutNodeStruct {
public:
    explicit CComponentLayoutNodeStruct(LayoutClassMaps* classes = nullptr, Cy_XString name = {});
    virtual ~CComponentLayoutNodeStruct() = default;
    CComponentLayoutNodeStruct(const CComponentLayoutNodeStruct&) = default;
    CComponentLayoutNodeStruct& operator=(const CComponentLayoutNodeStruct&) = default;
    CComponentLayoutNodeStruct(CComponentLayoutNodeStruct&&) = default;
    CComponentLayoutNodeStruct& operator=(CComponentLayoutNodeStruct&&) = default;

    // The name and one node per direct child (tag, id), a repeated pair
    // merged into its first node. 1, or 0 for a null element.
    virtual int Load(const Cy_XmlNode& element, int mode);
    virtual int FindComponent(const Cy_XString& tag, const Cy_XString& id) const;
    virtual CComponentNodeStruct* GetComponent(const Cy_XString& tag, const Cy_XString& id);

    LayoutClassMaps* classes;
    Cy_XString name;
    std::vector<CComponentNodeStruct> components;
};

}  // namespace lumemit
