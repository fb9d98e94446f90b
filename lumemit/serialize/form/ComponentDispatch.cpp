// The class-name table and the walk over a holder's children.
#include "lumemit/serialize/form/ComponentDispatch.h"

#include "lumemit/serialize/components/ChartSerializers.h"
#include "lumemit/serialize/components/GridSerializer.h"
#include "lumemit/serialize/components/HostedSerializers.h"
#include "lumemit/serialize/components/ItemContainerSerializer.h"
#include "lumemit/serialize/components/PluginSerializer.h"
#include "lumemit/serialize/form/ContainerSerializer.h"
#include "lumemit/serialize/form/TabPageSerializer.h"

#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumdesignmodel/util/TiObjectMaps.h"

#include <cstring>

namespace lumemit {

namespace {

struct KindRow {
    const char* className;
    ComponentKind kind;
};

// Names are compared whole, so the order of the rows does not matter and Chart does not catch
// ChartSeries. A class without a row is written as a plain visible component.
constexpr KindRow kKindRows[] = {
    {"Div", ComponentKind::Container},
    {"PopupDiv", ComponentKind::Container},
    {"Tab", ComponentKind::Container},
    {"Tabpage", ComponentKind::Tabpage},
    {"Grid", ComponentKind::Grid},
    {"Chart", ComponentKind::Chart},
    {"ChartSeriesSet", ComponentKind::ChartSeriesSet},
    {"ChartSeries", ComponentKind::ChartSeries},
    {"Calendar", ComponentKind::ItemContainer},
    {"Combo", ComponentKind::ItemContainer},
    {"ListBox", ComponentKind::ItemContainer},
    {"Menu", ComponentKind::ItemContainer},
    {"PopupMenu", ComponentKind::ItemContainer},
    {"Radio", ComponentKind::ItemContainer},
    {"AppletComp", ComponentKind::Applet},
    {"ActiveX", ComponentKind::ActiveX},
    {"Plugin", ComponentKind::Plugin},
    {"Objects", ComponentKind::Skipped},
};

// The node of the child in the merged layout, or null.
CComponentNodeStruct* ChildNode(const ChildWriteScope& scope, const Cy_XString& tag, const Cy_XString& id)
{
    return scope.merged ? scope.merged->GetComponent(tag, id) : nullptr;
}

// Shared by the page serialiser and the component serialisers, which take the same three settings.
// It must run before Serialize, which writes to these outputs.
template <typename Serializer>
void Prepare(Serializer& serializer, const ChildWriteScope& scope)
{
    serializer.SetParentExpr(scope.parentExpr);
    serializer.SetOutput(scope.output);
    serializer.SetEventOutput(scope.eventOutput);
}

// Every Tabpage child of the Tabpages element, each with its record in the
// Tab's node.
void WriteTabpages(const Cy_XmlNode& pages, const ChildWriteScope& scope)
{
    for (Cy_XmlNode page(pages.GetFirstChild()); !page.IsNull(); page.SetNode(page.GetNext())) {
        if (!IsElementNamed(page, "Tabpage"))
            continue;
        // A new serialiser for each page keeps one page's state out of the next.
        CSerializeTabPage serializer(scope.global);
        Prepare(serializer, scope);
        serializer.SetLayoutFunctions(scope.layoutFunctions);
        serializer.SetPreload(scope.preload);
        // The record is looked up by element name and id; without an owner node the page gets a
        // null record.
        serializer.SetTabpage(scope.ownerNode ? scope.ownerNode->GetTabpage(Cy_XString(page.GetName()),
                                                                            Cy_XString(page.GetAttrStr("id")))
                                              : nullptr);
        (void)serializer.Serialize(page);
    }
}

// Writes one child in three steps: find its class, choose the kind from that class, then set up
// the matching serialiser and run it. A child whose tag has no class is dropped without a message.
void WriteChild(const Cy_XmlNode& child, const ChildWriteScope& scope)
{
    const Cy_XString tag(child.GetName());
    // Tabpages is a holder, so outside a form its class is looked up as Tabpage. The element then
    // gets the kind Tabpage and its pages are written by WriteTabpages, without a serialiser for
    // the holder itself.
    const bool pages = !scope.form && IsElementNamed(child, "Tabpages");
    Cy_ClassObjectBase* classObject = FindComponentClass(scope.global, pages ? Cy_XString("Tabpage") : tag);
    if (!classObject)
        return;
    // The kind follows the name the class object reports, not the element's tag.
    ComponentKind kind = ComponentKindOf(GetObjectClassName(classObject, 1));
    if (kind == ComponentKind::Skipped)
        return;
    if (kind == ComponentKind::Tabpage) {
        // Pages stand only inside a Tab's Tabpages element.
        if (pages) {
            WriteTabpages(child, scope);
            return;
        }
        // A Tabpage that stands on its own, with no Tabpages element around it, is handled like
        // any visible component.
        kind = ComponentKind::Visible;
    }
    // The lookup uses the element's own tag and id. Without a merged layout or a matching node,
    // the serialiser is given a null property list.
    CComponentNodeStruct* node = ChildNode(scope, tag, Cy_XString(child.GetAttrStr("id")));
    std::unique_ptr<CSerializeVisibleComponent> serializer = CreateComponentSerializer(kind, scope.global);
    Prepare(*serializer, scope);
    // This points into the node and copies nothing here, so the merged layout must outlive the
    // Serialize call below.
    serializer->SetPropertyList(node ? &node->properties : nullptr);
    // Only containers take the layout functions, the preload text and the whole node, since they
    // have children of their own to write. All of it has to be set before Serialize.
    if (auto* container = dynamic_cast<CSerializeContainer*>(serializer.get())) {
        container->SetLayoutFunctions(scope.layoutFunctions);
        container->SetPreload(scope.preload);
        container->SetNode(node);
    }
    (void)serializer->Serialize(child);
    // The extra line feed follows each component written with a form scope; children written for
    // other holders get none here.
    if (scope.form && scope.output)
        *scope.output += "\n";
}

}  // namespace

// The first equal row wins and case counts: "Div" gives Container, while "div" matches no row and
// gives Visible.
ComponentKind ComponentKindOf(const Cy_XString& className)
{
    for (const KindRow& row : kKindRows)
        if (className.Compare(row.className) == 0)
            return row.kind;
    return ComponentKind::Visible;
}

// The result is never null, so WriteChild uses it unchecked. A new kind needs a case here as well
// as a row in the table, or it falls to the default.
std::unique_ptr<CSerializeVisibleComponent> CreateComponentSerializer(ComponentKind kind, Cy_PlatformGlobal* global)
{
    switch (kind) {
    case ComponentKind::Container:
        return std::make_unique<CSerializeContainer>(global);
    case ComponentKind::Grid:
        return std::make_unique<CSerializeGrid>(global);
    case ComponentKind::Chart:
        return std::make_unique<CSerializeChart>(global);
    case ComponentKind::ChartSeriesSet:
        return std::make_unique<CSerializeChartSeriesSet>(global);
    case ComponentKind::ChartSeries:
        return std::make_unique<CSerializeChartSeries>(global);
    case ComponentKind::ItemContainer:
        return std::make_unique<CSerializeItemContainer>(global);
    case ComponentKind::Applet:
        return std::make_unique<CSerializeApplet>(global);
    case ComponentKind::ActiveX:
        return std::make_unique<CSerializeActiveX>(global);
    case ComponentKind::Plugin:
        return std::make_unique<CSerializePlugin>(global);
    // Visible ends here, and so would Tabpage and Skipped, but WriteChild deals with those two
    // before it calls this.
    default:
        return std::make_unique<CSerializeVisibleComponent>(global);
    }
}

Cy_ClassObjectBase* FindComponentClass(Cy_PlatformGlobal* global, const Cy_XString& tag)
{
    // The engine is needed for its type definition name, so a null one is caught first. The null
    // result makes WriteChild pass over the element.
    if (!global || tag.IsEmpty())
        return nullptr;
    return GetClassObjectBase(tag.GetString(), global->GetTypeDefinitionName().GetString(), global, 1);
}

// Children are written in document order into the outputs of the scope. Without an engine or a
// holder nothing is written.
void WriteComponentChildren(const Cy_XmlNode& holder, const ChildWriteScope& scope)
{
    if (!scope.global || holder.IsNull())
        return;
    for (Cy_XmlNode child(holder.GetFirstChild()); !child.IsNull(); child.SetNode(child.GetNext()))
        WriteChild(child, scope);
}

}  // namespace lumemit
