// The choice of a component's serialiser by the script name of its class,
// one table for the form and the containers, and the walk over a layout's
// (or a container's) child elements that looks each child's class up,
// hands it its node of the merged layout and runs the chosen serialiser.
#pragma once

#include "lumemit/serialize/base/CSerializeVisibleComponent.h"
#include "lumemit/serialize/layout/LayoutNodeStructs.h"

#include <memory>

class Cy_ClassObjectBase;

namespace lumemit {

enum class ComponentKind {
    Container,  // Div, PopupDiv, Tab
    Tabpage,    // the pages of a Tab, written from its Tabpages element
    Grid,
    Chart,
    ChartSeriesSet,
    ChartSeries,
    ItemContainer,
    Applet,
    ActiveX,
    Plugin,
    Skipped,  // Objects: the invisible objects are the form's own step
    Visible,
};

// The kind for a class's script name, compared exactly.
ComponentKind ComponentKindOf(const Cy_XString& className);

// The serialiser of a kind that writes one element (not Skipped nor
// Tabpage, whose pages the walk writes itself).
std::unique_ptr<CSerializeVisibleComponent> CreateComponentSerializer(ComponentKind kind, Cy_PlatformGlobal* global);

// The class the engine holds for the tag (requested through the type
// definition when not loaded yet), or null.
Cy_ClassObjectBase* FindComponentClass(Cy_PlatformGlobal* global, const Cy_XString& tag);

// What the children of one holder are written with.
struct ChildWriteScope {
    Cy_PlatformGlobal* global = nullptr;
    Cy_XString parentExpr;
    Cy_XString* output = nullptr;
    Cy_XString* eventOutput = nullptr;
    Cy_XString* layoutFunctions = nullptr;
    Cy_XString* preload = nullptr;
    // Where each child's node is looked up; null gives none.
    CComponentLayoutNodeStruct* merged = nullptr;
    // The holder's own node, whose tab pages a Tab's pages are written
    // with; null when it has none.
    CComponentNodeStruct* ownerNode = nullptr;
    // The form: a line feed after every written child, and no Tabpages
    // element read as the pages of a Tab.
    bool form = false;
};

// Writes the holder's child elements in document order; nothing without
// an engine global or a holder.
void WriteComponentChildren(const Cy_XmlNode& holder, const ChildWriteScope& scope);

}  // namespace lumemit
