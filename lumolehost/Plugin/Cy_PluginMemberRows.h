// The plug-in component's members made from its control's type
// description: at every class load each property, event and method of the
// control whose name the component does not have yet becomes a row of the
// component's instance maps, in the formats of the static tables, so
// whatever lists or looks up the component's members sees the control's
// as the component's own.
//
//   property  kind 0x11, call form 1, no accessors (the bridge reads and
//             writes by name), index word the dispatch id, the word after
//             it the number of index parameters, group 8; flags and edit
//             type: hidden 0x20/37, settable without parameters 0 and the
//             edit type of its value type (an enumeration gets a keyword
//             table: "CY_ENUM_EX" 0xABCDEF, then its members numbered from
//             0), otherwise read-only 0x40/37; an object edit type (100)
//             without parameters says -1 parameters.
//   event     kind 0x13, call form 2 with the event-object getter, index
//             word the dispatch id, then the parameter count, flags 0x1000,
//             edit type 37, group 6, described "Name()"; each gets a control
//             event object in the host's event array.
//   method    kind 0x12, call form 1, no handler (the bridge calls by
//             name), a = dispatch id, b = parameter count, c = 1, d = 0,
//             help "Name()".
//
// Order of precedence: the component's own rows, then the control's
// properties, then its events, then list order; a member whose name is
// already taken gets no row (a property and an event of one name: only the
// property). Names compare exactly, letter case included. A name that is
// empty, longer than kMaxMemberName bytes or holds control characters is no
// usable name and gets no row either.
//
// The texts the rows name are copies the caller keeps (Cy_PluginRowTexts),
// so clearing the type description (an "install" does) leaves no row
// naming freed text. The blocks come from the host core (NewPropRows,
// NewMethodRows) and go with ClearClassInfo, which frees each keyword
// table with the row that holds it.
#pragma once

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"
#include "lumwidgets/ActiveX/Cy_AxTypeDesc.h"

#include <cstddef>
#include <cstdint>
#include <memory>

class Cy_AxHost;

namespace cy_plugin_rows {

inline constexpr uint32_t kEventRowKind = 0x13;
inline constexpr size_t kMaxMemberName = 255;
// The first keyword of every enumeration row's table.
inline constexpr const char* kEnumExName = "CY_ENUM_EX";
inline constexpr int32_t kEnumExValue = 0xABCDEF;

// Whether a member name from a type description may become a row.
bool IsUsableName(const Cy_XString& name);

}  // namespace cy_plugin_rows

// The texts the rows of one class load name. Replaced by the next load;
// freed with the component.
class Cy_PluginRowTexts {
public:
    Cy_PluginRowTexts() = default;
    Cy_PluginRowTexts(const Cy_PluginRowTexts&) = delete;
    Cy_PluginRowTexts& operator=(const Cy_PluginRowTexts&) = delete;

    // Drops everything held and makes room for size bytes of text: false
    // when memory ran out (then nothing is held).
    bool Reset(size_t size);
    // A lasting copy of text followed by suffix; null when the room made
    // by Reset is used up.
    const char* Copy(const Cy_XString& text, const char* suffix = "");
    void Clear();

private:
    std::unique_ptr<char[]> m_block;
    size_t m_size = 0;
    size_t m_used = 0;
};

// The source and target of one build.
struct Cy_PluginRowBuild {
    // The control's default interface (properties, methods) and its
    // events.
    const Cy_AxTypeInfo& members;
    const Cy_AxTypeInfo& events;
    // The component's own maps, the instance maps start as their copies.
    const Cy_ObjectMapPtr& classProperties;
    const Cy_ObjectMapPtr& classMethods;
    // The getter of the event rows: the event object of the row's name.
    CY_PROP_NAMED_GETTER eventGetter;
};

// Fills the host's rows blocks, counts, instance maps and control events
// from the description. The host holds none of them on entry (its class
// information was cleared); memory that runs out leaves the block in
// question without an instance map.
void CyBuildPluginMemberRows(Cy_AxHost& host, const Cy_PluginRowBuild& build, Cy_PluginRowTexts& texts);
