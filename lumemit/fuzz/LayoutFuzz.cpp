// Hunts crashes, leaks, unbounded growth and stray lines in the layout
// trees and the layout manager over any XML, with a member map of fixed
// rows for every class: a layout loaded from the root, then the manager's
// load and write of the root as an owner. No list may hold more nodes
// than the document has elements, nor a node more entries than the
// document has attributes; every written line begins with "\t", "//--",
// "obj", ");" or the owner's expression.
#include "lumemit/serialize/layout/CSerializeLayoutManager.h"
#include "lumemit/serialize/sources/ComponentSource.h"

#include "SerializerRows.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

using namespace lumemit;

struct Counts {
    size_t elements = 0;
    size_t attributes = 0;
};

void CountAll(const Cy_XmlNode& element, Counts& counts)
{
    for (Cy_XmlNode child(element.GetFirstChild()); !child.IsNull(); child.SetNode(child.GetNext())) {
        ++counts.elements;
        counts.attributes += size_t(child.GetAttrCount());
        CountAll(child, counts);
    }
}

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

void CheckNodes(const ComponentNodeList& nodes, const Counts& counts)
{
    Require(nodes.size() <= counts.elements);
    for (const CComponentNodeStruct& node : nodes) {
        Require(node.properties.size() <= counts.attributes);
        Require(node.tabpages.size() <= counts.elements);
        for (const CTabpageNodeStruct& page : node.tabpages)
            Require(page.properties.size() <= counts.attributes);
    }
}

void CheckLines(std::string_view text, std::string_view object)
{
    Require(text.empty() || text.back() == '\n');
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end + 1);
        Require(line.empty() || line.starts_with("\t") || line.starts_with("//--") || line.starts_with("obj") ||
                line.starts_with(");") || line.starts_with(object));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ComponentSource source;
    if (!source.LoadXml(Cy_XString(reinterpret_cast<const char*>(data), int(size))))
        return 0;
    // The root counts as an element and its attributes as entries.
    Counts counts{1, size_t(source.Element().GetAttrCount())};
    CountAll(source.Element(), counts);

    LayoutClassMaps classes = LayoutClassMaps::Fixed(FuzzRowsMap());
    CComponentLayoutNodeStruct layout(&classes);
    Require(layout.Load(source.Element(), int(size % 3)) == 1);
    CheckNodes(layout.components, counts);

    const std::string_view object = size % 2 ? "this" : "this.div00";
    CSerializeLayoutManager manager(LayoutClassMaps::Fixed(FuzzRowsMap()));
    manager.LoadLayouts(source.Element());
    Cy_XString output;
    manager.WriteLayoutFunctions(Cy_XString(object.data(), int(object.size())), source.Element(), 1024, 768, output);
    CheckNodes(manager.MergedNode().components, counts);
    Require(manager.NamedLayouts().size() <= counts.elements);
    for (const CComponentLayoutNodeStruct& named : manager.NamedLayouts())
        CheckNodes(named.components, counts);
    CheckLines(std::string_view(output.GetString(), size_t(output.GetLength())), object);
    return 0;
}
