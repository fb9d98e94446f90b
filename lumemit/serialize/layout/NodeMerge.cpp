// The merge, copy, find and add operations on the layout trees.
#include "lumemit/serialize/layout/NodeMerge.h"

#include <string_view>

namespace lumemit {

namespace {

// Overlays one layout tree on another, level by level. Merging a component list pairs nodes by
// (tag, id), merges the properties of each pair and then does the same for their tab pages, so one
// call covers the whole depth. One set of templates does the finding, adding and pairing for both
// node types. Lookups are linear and return the first match or -1, and adding does not check for a
// duplicate, so callers search first.
bool IsStyleName(const Cy_XString& name) { return std::string_view(name.GetString(), size_t(name.GetLength())) == "style"; }

// A style text put in front of another must end its last declaration, or
// the two would run together ("color:red" + "font:bold" reading as one
// value "redfont:bold").
bool NeedsStyleSeparator(const Cy_XString& front, const Cy_XString& back)
{
    // With nothing behind it, the front text needs no separator.
    if (back.IsEmpty())
        return false;
    const std::string_view text(front.GetString(), size_t(front.GetLength()));
    const size_t last = text.find_last_not_of(" \t\r\n");
    // Trailing blanks are skipped: "color:red; " ends in ';' and needs nothing, while "color:red "
    // ends in 'd' and does. A blank front text has no declaration to close.
    return last != std::string_view::npos && text[last] != ';' && text[last] != '}';
}

template <typename Node>
int FindNode(const std::vector<Node>& list, const Cy_XString& tag, const Cy_XString& id)
{
    for (size_t i = 0; i < list.size(); ++i)
        if (SameNodeText(list[i].tag, tag) && SameNodeText(list[i].id, id))
            return int(i);
    return -1;
}

template <typename Node>
int AddNode(std::vector<Node>& list, const Cy_XString& tag, const Cy_XString& id)
{
    // Nodes added here carry no class maps, so loading one later in mode 1 or 2 would add no
    // properties.
    list.emplace_back(nullptr, tag, id);
    return int(list.size()) - 1;
}

// Each source node merged into the target's node of its (tag, id), which
// is appended empty when missing.
template <typename Node, typename Merge>
void MergeList(std::vector<Node>& target, const std::vector<Node>& source, Merge merge)
{
    for (const Node& node : source) {
        int index = FindNode(target, node.tag, node.id);
        if (index < 0)
            index = AddNode(target, node.tag, node.id);
        // The node is reached by index because the append above may have moved the list's storage.
        merge(target[size_t(index)], node);
    }
}

}  // namespace

// Merging [a=2, b=3] into [a=1] gives [a=2, b=3]. Where the target holds a name twice, only its
// first entry is changed.
void MergeProperties(PropertyEntries& target, const PropertyEntries& source)
{
    for (const PropertyEntry& entry : source) {
        PropertyEntry* found = nullptr;
        for (PropertyEntry& own : target)
            if (SameNodeText(own.name, entry.name)) {
                found = &own;
                break;
            }
        if (!found) {
            target.push_back(entry);
            continue;
        }
        if (IsStyleName(entry.name) && entry.kind == 0) {
            // Source "font:bold" over target "color:red" gives "font:bold;color:red". The target's
            // text comes last, so in ordinary CSS order its declaration wins when both set the
            // same property.
            Cy_XString joined(entry.value);
            if (NeedsStyleSeparator(entry.value, found->value))
                joined += ";";
            joined += found->value;
            found->value = joined;
        } else {
            found->value = entry.value;
        }
        // The kind follows the source even when the style texts were joined.
        found->kind = entry.kind;
    }
}

void MergeNodeProperties(CComponentNodeStruct& target, const CComponentNodeStruct& source)
{
    MergeProperties(target.properties, source.properties);
    MergeTabpageList(target.tabpages, source.tabpages);
}

void MergeTabpageProperties(CTabpageNodeStruct& target, const CTabpageNodeStruct& source)
{
    MergeProperties(target.properties, source.properties);
}

void MergeTabpageList(TabpageNodeList& target, const TabpageNodeList& source)
{
    MergeList(target, source, MergeTabpageProperties);
}

void MergeNodeList(ComponentNodeList& target, const ComponentNodeList& source)
{
    MergeList(target, source, MergeNodeProperties);
}

// Unlike a merge, this discards what the target held, and the copied nodes keep the source's class
// maps pointers.
void CopyNodeList(ComponentNodeList& target, const ComponentNodeList& source) { target = source; }

int FindComponentNode(const ComponentNodeList& list, const Cy_XString& tag, const Cy_XString& id)
{
    return FindNode(list, tag, id);
}

int FindTabpageNode(const TabpageNodeList& list, const Cy_XString& tag, const Cy_XString& id)
{
    return FindNode(list, tag, id);
}

int AddComponentNode(ComponentNodeList& list, const Cy_XString& tag, const Cy_XString& id)
{
    return AddNode(list, tag, id);
}

int AddTabpageNode(TabpageNodeList& list, const Cy_XString& tag, const Cy_XString& id) { return AddNode(list, tag, id); }

int FindLayoutByName(const LayoutNodeList& list, const Cy_XString& name)
{
    for (size_t i = 0; i < list.size(); ++i)
        if (SameNodeText(list[i].name, name))
            return int(i);
    return -1;
}

int AddLayout(LayoutNodeList& list, const Cy_XString& name)
{
    // The layout starts without class maps, and a name already in the list is not looked for.
    list.emplace_back(nullptr, name);
    return int(list.size()) - 1;
}

}  // namespace lumemit
