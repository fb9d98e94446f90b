// Loading the layout trees from a definition's elements, with the member
// kinds from the node's class maps.
#include "lumemit/serialize/layout/LayoutNodeStructs.h"

#include "lumemit/engine/ClassQueries.h"
#include "lumemit/serialize/layout/NodeMerge.h"

#include <strings.h>

#include <cstring>
#include <string_view>
#include <utility>

namespace lumemit {

namespace {

// Turns definition elements into layout, component and tab-page nodes. A layout's load walks its
// children and has each component load itself, and a tab component then loads its pages, with the
// mode passed down unchanged. Components and pages share one attribute loader, which takes member
// kinds from the class maps pointer handed from node to node. Adding a property never looks for an
// existing name, so a repeated (tag, id) is loaded into a temporary node and merged from there.
bool ModeKeeps(int mode, int kind) { return mode == 0 || (mode == 1 && kind == 0) || (mode == 2 && kind == 1); }

// The common steps of the component and tab-page loads: tag, id and the
// attributes the mode keeps. 0 when nothing may be added.
template <typename Node>
int LoadAttributes(Node& node, const Cy_XmlNode& element, int mode)
{
    if (element.IsNull())
        return 0;
    node.tag = Cy_XString(element.GetName());
    node.id = Cy_XString(element.GetAttrStr("id"));
    // A plug-in's map names rows of the instance held here, so this holder has to outlive every
    // lookup in the loop below.
    HeldMemberMap held;
    if (node.classes)
        node.classes->MemberMap(node.tag, element, held);
    const Cy_ObjectMapPtr& map = held.map;
    // Modes 1 and 2 choose by kind and cannot do so without a map. The tag and id are already set
    // when this returns 0. Mode 0 carries on and keeps even an attribute of kind -1, which the
    // other two modes drop.
    if (!map && mode != 0)
        return 0;
    const int count = element.GetAttrCount();
    for (int i = 0; i < count; ++i) {
        const Cy_XString name(element.GetAttrID(i));
        const int kind = FlaggedPropertyState(map, name);
        if (ModeKeeps(mode, kind))
            (void)node.AddProperty(name, Cy_XString(element.GetAttrStr(i)), kind);
    }
    return 1;
}

template <typename Node>
int AppendProperty(Node& node, const Cy_XString& name, const Cy_XString& value, int kind)
{
    node.properties.push_back(PropertyEntry{name, value, kind});
    return int(node.properties.size()) - 1;
}

}  // namespace

bool IsElementNamed(const Cy_XmlNode& element, const char* name)
{
    const char* own = element.IsNull() ? nullptr : element.GetName();
    return own && strcasecmp(own, name) == 0;
}

bool SameNodeText(const Cy_XString& a, const Cy_XString& b)
{
    // Comparing lengths first keeps the byte compare within both texts. Case counts here, unlike
    // in IsElementNamed: "Tabpage" and "tabpage" are both loaded as pages but make two different
    // nodes.
    return a.GetLength() == b.GetLength() && std::memcmp(a.GetString(), b.GetString(), size_t(a.GetLength())) == 0;
}

CTabpageNodeStruct::CTabpageNodeStruct(LayoutClassMaps* classes, Cy_XString tag, Cy_XString id)
    : classes(classes), tag(std::move(tag)), id(std::move(id))
{
}

int CTabpageNodeStruct::Load(const Cy_XmlNode& element, int mode) { return LoadAttributes(*this, element, mode); }

int CTabpageNodeStruct::AddProperty(const Cy_XString& name, const Cy_XString& value, int kind)
{
    return AppendProperty(*this, name, value, kind);
}

CComponentNodeStruct::CComponentNodeStruct(LayoutClassMaps* classes, Cy_XString tag, Cy_XString id)
    : classes(classes), tag(std::move(tag)), id(std::move(id))
{
}

int CComponentNodeStruct::FindTabpage(const Cy_XString& pageTag, const Cy_XString& pageId) const
{
    return FindTabpageNode(tabpages, pageTag, pageId);
}

CTabpageNodeStruct* CComponentNodeStruct::GetTabpage(const Cy_XString& pageTag, const Cy_XString& pageId)
{
    const int index = FindTabpage(pageTag, pageId);
    // The pointer leads into the vector, so it must not be used after a page has been added.
    return index < 0 ? nullptr : &tabpages[size_t(index)];
}

int CComponentNodeStruct::Load(const Cy_XmlNode& element, int mode)
{
    // A 0 also skips the tab pages, so a tab component without a member map gets none in modes 1
    // and 2.
    if (!LoadAttributes(*this, element, mode))
        return 0;
    if (!IsElementNamed(element, "Tab"))
        return 1;
    const Cy_XmlNode holder(element.GetFirstChild());
    if (holder.IsNull())
        return 1;
    for (Cy_XmlNode child(holder.GetFirstChild()); !child.IsNull(); child.SetNode(child.GetNext())) {
        if (!IsElementNamed(child, "Tabpage"))
            continue;
        const Cy_XString pageTag(child.GetName());
        const Cy_XString pageId(child.GetAttrStr("id"));
        // Two pages with the same tag and the id "p1" end up as one node, at the position of the
        // first.
        if (const int index = FindTabpage(pageTag, pageId); index >= 0) {
            CTabpageNodeStruct loaded(classes);
            (void)loaded.Load(child, mode);
            MergeTabpageProperties(tabpages[size_t(index)], loaded);
        } else {
            // The node stays in the list even when its load returns 0, and then has its tag and id
            // but no properties.
            tabpages.emplace_back(classes, pageTag, pageId);
            (void)tabpages.back().Load(child, mode);
        }
    }
    return 1;
}

int CComponentNodeStruct::AddProperty(const Cy_XString& name, const Cy_XString& value, int kind)
{
    return AppendProperty(*this, name, value, kind);
}

CComponentLayoutNodeStruct::CComponentLayoutNodeStruct(LayoutClassMaps* classes, Cy_XString name)
    : classes(classes), name(std::move(name))
{
}

int CComponentLayoutNodeStruct::Load(const Cy_XmlNode& element, int mode)
{
    if (element.IsNull())
        return 0;
    // A second load replaces the name, while the components add to those already held.
    name = Cy_XString(element.GetAttrStr("name"));
    for (Cy_XmlNode child(element.GetFirstChild()); !child.IsNull(); child.SetNode(child.GetNext())) {
        const Cy_XString tag(child.GetName());
        const Cy_XString id(child.GetAttrStr("id"));
        if (const int index = FindComponent(tag, id); index >= 0) {
            CComponentNodeStruct loaded(classes);
            (void)loaded.Load(child, mode);
            // This merge also carries over the tab pages the repeated component brought along.
            MergeNodeProperties(components[size_t(index)], loaded);
        } else {
            components.emplace_back(classes, tag, id);
            (void)components.back().Load(child, mode);
        }
    }
    return 1;
}

int CComponentLayoutNodeStruct::FindComponent(const Cy_XString& tag, const Cy_XString& id) const
{
    return FindComponentNode(components, tag, id);
}

CComponentNodeStruct* CComponentLayoutNodeStruct::GetComponent(const Cy_XString& tag, const Cy_XString& id)
{
    const int index = FindComponent(tag, id);
    // Valid only until the component list grows, as with GetTabpage.
    return index < 0 ? nullptr : &components[size_t(index)];
}

}  // namespace lumemit
