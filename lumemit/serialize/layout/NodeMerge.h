// Combining layout trees: the init values overlaid by the default layout,
// a component named twice in one layout folded into its first node, the
// form's attributes over its init values. Entries match by name, nodes by
// (tag, id), layouts by name, all byte for byte. Merging never removes an
// entry nor reorders the target's; new names follow in source order. A
// source "style" property (kind 0) goes in front of the target's style
// text, with a ";" between when its last declaration has none; every
// other value replaces the target's.
#pragma once

#include "lumemit/serialize/layout/LayoutNodeStructs.h"

namespace lumemit {

using ComponentNodeList = std::vector<CComponentNodeStruct>;
using TabpageNodeList = std::vector<CTabpageNodeStruct>;
using LayoutNodeList = std::vector<CComponentLayoutNodeStruct>;

void MergeProperties(PropertyEntries& target, const PropertyEntries& source);
void MergeNodeProperties(CComponentNodeStruct& target, const CComponentNodeStruct& source);
void MergeTabpageProperties(CTabpageNodeStruct& target, const CTabpageNodeStruct& source);
void MergeTabpageList(TabpageNodeList& target, const TabpageNodeList& source);
void MergeNodeList(ComponentNodeList& target, const ComponentNodeList& source);
// The target becomes as long as the source, node i a copy of source node i.
void CopyNodeList(ComponentNodeList& target, const ComponentNodeList& source);

int FindComponentNode(const ComponentNodeList& list, const Cy_XString& tag, const Cy_XString& id);
int FindTabpageNode(const TabpageNodeList& list, const Cy_XString& tag, const Cy_XString& id);
int AddComponentNode(ComponentNodeList& list, const Cy_XString& tag, const Cy_XString& id);
int AddTabpageNode(TabpageNodeList& list, const Cy_XString& tag, const Cy_XString& id);
int FindLayoutByName(const LayoutNodeList& list, const Cy_XString& name);
int AddLayout(LayoutNodeList& list, const Cy_XString& name);

}  // namespace lumemit
