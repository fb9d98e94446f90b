// The style-type table and the style map.
#include "lumemit/style/StyleMap.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumdesignmodel/util/TiObjectMaps.h"
#include "lumemit/engine/ClassQueries.h"
#include "lumemit/text/ExpressionRewrites.h"

#include <string_view>

namespace lumemit {

namespace {

constexpr int32_t kStyleGroup = 5;
constexpr uint32_t kStyleViewOnly = 0x1000;

// The view borrows the characters, so the text must outlive it. Passing the length makes it
// compare all bytes without looking for a terminating zero.
std::string_view StyleNameView(const Cy_XString& text) { return std::string_view(text.GetString(), size_t(text.GetLength())); }

// Several types may share one style name, as three do with "align" and two with "line", so a style
// name does not lead back to one type.
constexpr const char* kStyleTypePairs[][2] = {
    {"Accessibility", "accessibility"},
    {"Align", "align"},
    {"ImageTextAlign", "align"},
    {"ItemAlign", "align"},
    {"Background", "background"},
    {"Blur", "blur"},
    {"Border", "border"},
    {"BorderType", "bordertype"},
    {"Color", "color"},
    {"FillBrush", "fillbrush"},
    {"Font", "font"},
    {"Glow", "glow"},
    {"Gradations", "gradation"},
    {"Hatch", "hatch"},
    {"Line", "line"},
    {"LineType", "line"},
    {"Margin", "margin"},
    {"Padding", "padding"},
    {"PointColor", "pointColor"},
    {"Shadow", "shadow"},
    {"Stroke", "strokepen"},
};

Cy_NamedStrArrayObject* MakeStyleTypeNames()
{
    // Passed by address: the array returned is the one AddNamedString puts here.
    Cy_NamedStrArrayObject* table = nullptr;
    for (const auto& pair : kStyleTypePairs)
        (void)AddNamedString(pair[0], &table, pair[1]);
    return table;
}

// The table lives for the process; it is released by the holder at exit.
struct StyleTypeNamesHolder {
    StyleTypeNamesHolder() { g_StyleTypeNames = MakeStyleTypeNames(); }
    ~StyleTypeNamesHolder()
    {
        if (g_StyleTypeNames)
            g_StyleTypeNames->Release();
        // A lookup that comes later during exit then finds null and gets "" instead of reading a
        // released table.
        g_StyleTypeNames = nullptr;
    }
};

void RecordPair(const Cy_XString& name, const Cy_XString& type)
{
    int first = -1;
    int same = -1;
    // The scan stops at the first entry with the same name and type; until then it remembers where
    // the name first appeared.
    for (size_t i = 0; i < g_StyleMap.size() && same < 0; ++i) {
        if (StyleNameView(g_StyleMap[i].propertyName) != StyleNameView(name))
            continue;
        if (first < 0)
            first = int(i);
        if (StyleNameView(g_StyleMap[i].typeName) == StyleNameView(type))
            same = int(i);
    }
    StyleMapEntry entry{name, type, 0};
    // The name is known, but not with this type. If "Color" is recorded and "FillBrush" follows
    // for the same property, the first entry is overwritten with -1 and the pair is also appended.
    // No later call sets that first entry back to 0.
    if (first >= 0 && same < 0) {
        entry.ambiguous = -1;
        g_StyleMap[size_t(first)] = entry;
    }
    g_StyleMap.push_back(entry);
}

}  // namespace

Cy_NamedStrArrayObject* g_StyleTypeNames = nullptr;
std::vector<StyleMapEntry> g_StyleMap;

namespace {
// Defined behind the table pointer and the map, so it is built after both and destroyed before
// them.
const StyleTypeNamesHolder g_styleTypeNamesHolder;
}  // namespace

void RecordStyleRows(const Cy_ObjectMapPtr& map)
{
    const int count = CyObjMapCount(map);
    for (int i = 0; i < count; ++i) {
        const _MAP_OBJPROP_INFO* row = CyObjMapPropAt(map, i);
        // An exact comparison: a row with 0x1000 and further flags is still recorded.
        if (!row || row->info.flags == kStyleViewOnly)
            continue;
        const Cy_XString type(row->info.typeName ? row->info.typeName : "");
        if (type.IsEmpty() || row->info.category != kStyleGroup)
            continue;
        RecordPair(Cy_XString(row->item.name ? row->item.name : ""), type);
    }
}

int BuildStyleMapOf(const Cy_ObjectArray& classes)
{
    if (!classes.Get())
        return 0;
    for (int i = 0; i < classes.GetCount(); ++i) {
        // The cast is unchecked, so the list may hold class objects only.
        auto* classObject = static_cast<Cy_ClassObjectBase*>(classes.GetAt(i));
        if (!classObject)
            continue;
        // The rows are added to what the map already holds; a fresh build needs ClearStyleMap
        // first.
        RecordStyleRows(GetObjPropertyMap(classObject));
    }
    return 1;
}

int BuildStyleMap(Cy_PlatformGlobal* global) { return BuildStyleMapOf(ListVisibleComponentClasses(global)); }

void ClearStyleMap() { g_StyleMap.clear(); }

Cy_XString GetStyleNameOfType(const Cy_XString& typeName)
{
    if (!g_StyleTypeNames)
        return Cy_XString("");
    return g_StyleTypeNames->GetValue(typeName.GetString());
}

bool IsStyleName(const Cy_XString& name)
{
    // Reads the constant pairs and not g_StyleTypeNames, so the answer does not depend on that
    // table being alive.
    for (const auto& pair : kStyleTypePairs)
        if (StyleNameView(name) == pair[1])
            return true;
    return false;
}

Cy_XString GetStyleNameOfProperty(const Cy_XString& propertyName)
{
    for (const StyleMapEntry& entry : g_StyleMap) {
        if (StyleNameView(entry.propertyName) != StyleNameView(propertyName))
            continue;
        // The first entry of the name decides, since RecordPair keeps the ambiguity mark there;
        // later entries may still say 0.
        return entry.ambiguous ? Cy_XString("") : GetStyleNameOfType(entry.typeName);
    }
    return Cy_XString("");
}

}  // namespace lumemit
