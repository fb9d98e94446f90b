// Writing the layout functions: one Layout object per layout whose
// function sets that layout's component values on its parameter p, and
// the value lines of the components and tab pages. Every value between
// double quotes is escaped, positions included; a named layout's size that
// is not a plain decimal number is written as the integer it reads as,
// with an error line, so that the script still compiles.
#include "lumemit/serialize/layout/CSerializeLayoutManager.h"

#include "lumemit/emit/FormEmitters.h"
#include "lumemit/engine/ClassQueries.h"
#include "lumemit/log/EmitLog.h"
#include "lumemit/serialize/style/TranslateStyle.h"
#include "lumemit/services/ServiceFolders.h"
#include "lumemit/text/TextEncoders.h"

#include <strings.h>

#include <array>
#include <string_view>
#include <vector>

namespace lumemit {

namespace {

std::string_view View(const Cy_XString& text) { return std::string_view(text.GetString(), size_t(text.GetLength())); }

bool IsOneOf(const Cy_XString& name, std::initializer_list<std::string_view> names)
{
    for (std::string_view candidate : names)
        if (View(name) == candidate)
            return true;
    return false;
}

bool IsOneOfTexts(const Cy_XString& name, const std::vector<Cy_XString>& names)
{
    for (const Cy_XString& candidate : names)
        if (SameNodeText(name, candidate))
            return true;
    return false;
}

Cy_XString Quoted(const Cy_XString& text)
{
    Cy_XString out("\"");
    out += text;
    out += "\"";
    return out;
}

Cy_XString Joined(const Cy_XString& a, const char* dot, const Cy_XString& b)
{
    Cy_XString out(a);
    out += dot;
    out += b;
    return out;
}

struct NodeText {
    Cy_XString lines;
    Cy_XString move;  // empty when no position was set
};

// The lines of one component or tab-page node, and its move line apart
// (a tab's pages come between). A tab page's move line names the page by
// "<path>.<id>", the move emitter having no prefix of its own.
NodeText NodeLines(LayoutClassMaps& classes, const Cy_XString& tag, const Cy_XString& id,
                     const PropertyEntries& entries, const Cy_XString* path)
{
    // The pages of a tab without an id stand where its own lines do, on p
    // itself: "p..<page>" would not compile.
    if (path && path->IsEmpty())
        path = nullptr;
    // The id is a member name in the lines: one the engine would refuse
    // writes no line (a tab's pages are left out with the tab).
    if (!id.IsEmpty() && !IsComponentId(id)) {
        LogMessage(kLogError, "Invalid component id. (%s : %s)\n", tag.GetString(), EscapeScriptString(id).GetString());
        return {};
    }
    const Cy_ObjectMapPtr map = classes.ClassMap(tag);
    LayoutTarget target;
    if (path) {
        target.second = 1;
        target.reference = *path;
    }
    const Cy_XString base = path ? Joined(Cy_XString("\t\tp."), "", *path) : Cy_XString("\t\tp");
    const Cy_XString styleObject = id.IsEmpty() ? base : Joined(base, ".", id);
    std::array<Cy_XString, 6> position;
    position.fill(Cy_XString("null"));
    bool moved = false;
    Cy_XString lines;
    for (const PropertyEntry& entry : entries) {
        if (entry.kind == -1 && !entry.name.IsEmpty()) {
            lines += LayoutGetSetter(id, entry.name, EscapeScriptString(entry.value), target);
            continue;
        }
        if (entry.kind != 0)
            continue;
        const Cy_XString& raw = entry.value;
        if (raw.GetLength() >= 2 && raw.GetString()[0] == '.' && raw.GetString()[1] == '.')
            LogMessage(kLogWarning, "Cannot applied to specified path. Outside the scope of project path. (%s : %s)\n",
                       entry.name.GetString(), raw.GetString());
        const Cy_XString value = ObjectValuedPropertyState(map, entry.name) == 1 ? ToFileUrl(raw, 0) : raw;
        const Cy_XString escaped = EscapeScriptString(value);
        if (IsOneOf(entry.name, {"url", "text"}))
            lines += LayoutSetterWithArgument(id, entry.name, escaped, Cy_XString("false"), target);
        else if (IsOneOf(entry.name, {"id", "formats"}))
            continue;
        else if (View(entry.name) == "style")
            lines += TranslateStyle(map, escaped, styleObject);
        else if (const int index = GeometryAttributeIndex(entry.name); index >= 0) {
            position[size_t(index)] = value.IsEmpty() ? Cy_XString("null") : Quoted(escaped);
            moved = true;
        } else if (map && PropertyState(map, entry.name) != -1)
            lines += LayoutSetter(id, entry.name, escaped, target);
    }
    Cy_XString moveName = path && !id.IsEmpty() ? Joined(*path, ".", id) : (path ? *path : id);
    Cy_XString move;
    if (moved)
        move = LayoutMove(moveName, position[0], position[1], position[2], position[3], position[4], position[5]);
    return {lines, move};
}

bool IsPositionName(const Cy_XString& name)
{
    return GeometryAttributeIndex(name) >= 0 || View(name) == "position";
}

bool IsSkippedLayoutAttribute(const Cy_XString& name)
{
    return IsOneOf(name, {"id", "name", "screenid"}) || IsPositionName(name);
}

// The property (function) and object (after the declaration) lines of an
// owner or layout attribute of kind 0.
void PropertyAttribute(const Cy_ObjectMapPtr& map, const Cy_XString& name, const Cy_XString& value,
                       Cy_XString& propertyText, Cy_XString& objectText)
{
    if (IsSkippedLayoutAttribute(name))
        return;
    const Cy_XString escaped = EscapeScriptString(value);
    if (View(name) == "style")
        propertyText += TranslateStyle(map, escaped, Cy_XString("\t\tp"));
    else if (IsOneOf(name, {"stepcount", "stepindex", "description"}))
        objectText += ScriptObjSetter(name, escaped, 0);
    else
        propertyText += LayoutSetter(Cy_XString(), name, escaped, LayoutTarget());
}

Cy_XString ScreenId(const Cy_XmlNode& layout)
{
    const Cy_XString id(layout.GetAttrStr("screenid"));
    return View(id) == "undefined" ? Cy_XString() : EscapeScriptString(id);
}

bool IsPlainDecimal(const Cy_XString& text)
{
    if (text.IsEmpty())
        return false;
    for (char ch : View(text))
        if (ch < '0' || ch > '9')
            return false;
    return true;
}

// A named layout's size goes into the script bare: a text that is not a
// plain number is written as the integer it reads as.
Cy_XString LayoutSize(const Cy_XString& layoutName, const Cy_XString& text)
{
    if (IsPlainDecimal(text))
        return text;
    LogMessage(kLogWarning, "Invalid layout size. (%s : %s)\n", layoutName.GetString(), text.GetString());
    Cy_XString number;
    number += text.ToInt32(0, 1);
    return number;
}

int ChildElementCount(const Cy_XmlNode& holder)
{
    int count = 0;
    for (Cy_XmlNode child(holder.GetFirstChild()); !child.IsNull(); child.SetNode(child.GetNext()))
        ++count;
    return count;
}

}  // namespace

Cy_XString CSerializeLayoutManager::WriteNodeValues(Cy_XString& output, const ComponentNodeList& nodes)
{
    Cy_XString text;
    for (const CComponentNodeStruct& node : nodes) {
        NodeText own = NodeLines(m_classes, node.tag, node.id, node.properties, nullptr);
        text += own.lines;
        if (strcasecmp(node.tag.GetString(), "Tab") == 0 && (node.id.IsEmpty() || IsComponentId(node.id))) {
            Cy_XString pages;
            text += WriteTabpageValues(pages, node.tabpages, node.id);
        }
        text += own.move;
    }
    output += text;
    return text;
}

Cy_XString CSerializeLayoutManager::WriteTabpageValues(Cy_XString& output, const TabpageNodeList& pages,
                                                      const Cy_XString& path)
{
    Cy_XString text;
    for (const CTabpageNodeStruct& page : pages) {
        NodeText own = NodeLines(m_classes, page.tag, page.id, page.properties, &path);
        text += own.lines;
        text += own.move;
    }
    output += text;
    return text;
}

void CSerializeLayoutManager::WriteLayoutFunctions(const Cy_XString& objectName, const Cy_XmlNode& element, int width,
                                                   int height, Cy_XString& output)
{
    if (m_defaultLayoutElement.IsNull() || element.IsNull())
        return;
    const Cy_XString ownerClass(element.GetName());
    if (ownerClass.IsEmpty())
        return;
    Cy_ObjectMapPtr map = m_classes.ClassMap(ownerClass);
    if (!map)
        return;
    Cy_XString widthText, heightText;
    widthText += int32_t(width);
    heightText += int32_t(height);
    const Cy_XmlNode holder(m_defaultLayoutElement.GetParent());

    Cy_XString initText;
    if (ChildElementCount(holder) >= 2) {
        Cy_XString ignored;
        initText = WriteNodeValues(ignored, m_defaultLayout.components);
    }
    Cy_XString propertyText, objectText;
    const int ownerCount = element.GetAttrCount();
    for (int i = 0; i < ownerCount; ++i) {
        const Cy_XString name(element.GetAttrID(i));
        const Cy_XString value(element.GetAttrStr(i));
        const int kind = FlaggedPropertyState(map, name);
        if (kind == -1)
            propertyText += LayoutGetSetter(Cy_XString(), name, EscapeScriptString(value), LayoutTarget());
        else if (kind == 0)
            PropertyAttribute(map, name, value, propertyText, objectText);
    }
    const int layoutCount = m_defaultLayoutElement.GetAttrCount();
    for (int i = 0; i < layoutCount; ++i)
        PropertyAttribute(map, Cy_XString(m_defaultLayoutElement.GetAttrID(i)),
                          Cy_XString(m_defaultLayoutElement.GetAttrStr(i)), propertyText, objectText);
    output += ScriptDefaultLayout(objectName, widthText, heightText, ScreenId(m_defaultLayoutElement), propertyText,
                                  initText, objectText);
    WriteNamedLayouts(objectName, holder, map, output);
}

void CSerializeLayoutManager::WriteNamedLayouts(const Cy_XString& objectName, const Cy_XmlNode& holder,
                                                Cy_ObjectMapPtr map, Cy_XString& output)
{
    const Cy_XString holderParentName(Cy_XmlNode(holder.GetParent()).GetName());
    // A name given again is ignored whole, as it was when loading: written
    // twice, the later block would replace the first at run time.
    std::vector<Cy_XString> written;
    for (Cy_XmlNode layout(holder.GetFirstChild()); !layout.IsNull(); layout.SetNode(layout.GetNext())) {
        if (!IsElementNamed(layout, "Layout") || layout.GetNode() == m_defaultLayoutElement.GetNode())
            continue;
        const Cy_XString name(layout.GetAttrStr("name"));
        if (name.IsEmpty() || IsOneOfTexts(name, written))
            continue;
        written.push_back(name);
        int index = FindLayoutByName(m_namedLayouts, name);
        if (index < 0) {
            index = AddLayout(m_namedLayouts, name);
            m_namedLayouts[size_t(index)].classes = &m_classes;
            (void)m_namedLayouts[size_t(index)].Load(layout, 0);
        }
        ComponentNodeList working;
        MergeNodeList(working, m_namedLayouts[size_t(index)].components);
        if (!holderParentName.IsEmpty())
            map = m_classes.ClassMap(holderParentName);
        Cy_XString initText;
        (void)WriteNodeValues(initText, working);
        const Cy_XString widthText(layout.GetAttrStr("width"));
        const Cy_XString heightText(layout.GetAttrStr("height"));
        if (widthText.IsEmpty() || heightText.IsEmpty())
            continue;
        Cy_XString propertyText, objectText;
        const int count = map && !holderParentName.IsEmpty() ? layout.GetAttrCount() : 0;
        for (int i = 0; i < count; ++i) {
            const Cy_XString attribute(layout.GetAttrID(i));
            const Cy_XString value(layout.GetAttrStr(i));
            const int kind = FlaggedPropertyState(map, attribute);
            if (kind == 0) {
                PropertyAttribute(map, attribute, value, propertyText, objectText);
            } else if (kind == -1 && !IsSkippedLayoutAttribute(attribute)) {
                if (IsOneOf(attribute, {"stepcount", "stepindex", "description"}))
                    objectText += ScriptObjSetter(attribute, EscapeScriptString(value), 0);
                else
                    propertyText += LayoutGetSetter(Cy_XString(), attribute, EscapeScriptString(value), LayoutTarget());
            }
        }
        output += ScriptNamedLayout(objectName, EscapeScriptString(name), LayoutSize(name, widthText),
                                    LayoutSize(name, heightText), ScreenId(layout), propertyText, initText, objectText);
    }
}

}  // namespace lumemit
