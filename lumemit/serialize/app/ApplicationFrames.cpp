// The application's main frame and the frame tree under it: the main
// frame's creation and settings, the body function's text that builds the
// frames at run time, each frame's handlers (registered on its path of ids
// below the application) and the list of the forms the frames open.
//
// Frame variables: "obj" for a root child frame, else "frame<N>" from the
// frame counter in the order the frames are written. A frame set holds its
// frames in a Frames element; frames standing directly in the set, as the
// runtime reads a definition, are taken the same way.
#include "lumemit/serialize/app/ApplicationSerializer.h"

#include "lumemit/emit/ApplicationEmitters.h"
#include "lumemit/engine/ClassQueries.h"
#include "lumemit/engine/EngineStart.h"
#include "lumemit/engine/WidgetClassMaps.h"
#include "lumemit/serialize/base/CSerializeVisibleComponent.h"
#include "lumemit/serialize/layout/LayoutNodeStructs.h"
#include "lumemit/serialize/SerializeText.h"
#include "lumemit/serialize/style/TranslateStyle.h"
#include "lumemit/services/ServiceFolders.h"
#include "lumemit/text/TextEncoders.h"

#include "lumdesignmodel/project/CTiFile.h"

#include <cstring>

namespace lumemit {

namespace {

constexpr const char* kFrameSetNames[] = {"FrameSet", "VFrameSet", "HFrameSet", "TileFrameSet", "TabFrame"};

bool IsFrameSetElement(const Cy_XmlNode& element)
{
    for (const char* name : kFrameSetNames)
        if (IsElementNamed(element, name))
            return true;
    return false;
}

// The frames that put their id on a handler's path (exact names).
bool IsPathStep(const char* name)
{
    for (const char* step : {"FrameSet", "VFrameSet", "HFrameSet", "TileFrameSet", "ChildFrame"})
        if (std::strcmp(name, step) == 0)
            return true;
    return false;
}

bool IsFrameElement(const Cy_XmlNode& element)
{
    return IsElementNamed(element, "ChildFrame") || IsFrameSetElement(element);
}

// The static map of the frame class named exactly so, or null.
Cy_ObjectMapPtr FrameClassMap(const Cy_XString& name)
{
    static constexpr const char* kFrameClasses[] = {"ChildFrame", "FrameSet",  "VFrameSet",   "HFrameSet",
                                                    "TileFrameSet", "TabFrame", "TabFramePage"};
    for (const char* frameClass : kFrameClasses)
        if (name.Compare(frameClass) == 0)
            return WidgetClassMap(frameClass);
    return Cy_ObjectMapPtr();
}

Cy_XString FrameAttribute(const Cy_XmlNode& element, const char* name)
{
    return Cy_XString(element.GetAttrStr(name));
}

bool IsSkippedAttribute(const Cy_XString& name) { return name.Compare("id") == 0 || IsGeometryAttribute(name, 1); }

}  // namespace

Cy_XString FrameEventPath(const Cy_XmlNode& frame)
{
    Cy_XString path;
    for (Cy_XmlNode node = frame; !node.IsNull(); node.SetNode(node.GetParent())) {
        const char* name = node.GetName();
        if (!name)
            break;
        const Cy_XString id = FrameAttribute(node, "id");
        if (std::strcmp(name, "MainFrame") == 0) {
            Cy_XString full = id;
            full += path;
            return full;
        }
        if (IsPathStep(name)) {
            Cy_XString step(".");
            step += id;
            step += path;
            path = step;
        }
    }
    return path;
}

Cy_XString CSerializeApplication::GetFrameVariable()
{
    Cy_XString variable("frame");
    variable += Cy_XString::FromInteger(m_frameCounter++);
    return variable;
}

Cy_ObjectMapPtr CSerializeApplication::FrameMemberList(const Cy_XString& className)
{
    return m_givenFrameMemberList ? m_givenFrameMemberList : GetClassPropertyMap(EngineGlobal(m_context), className);
}

void CSerializeApplication::SerializeMainFrame()
{
    const Cy_XmlNode mainFrame = ChildElementNamed(m_unit->Layout(), "MainFrame");
    if (mainFrame.IsNull())
        return;
    m_mainFrame += ScriptCreateMainFrame(EscapeScriptString(FrameAttribute(mainFrame, "id")),
                                         ElementPositionArguments(mainFrame));
    SerializeMainFrameAttributes(mainFrame);
    m_mainFrame += ScriptMainFrameBodyHook();

    m_frameCounter = 0;
    const Cy_XmlNode root(mainFrame.GetFirstChild());
    const Cy_XString self("this");
    if (IsElementNamed(root, "ChildFrame"))
        m_frameTree = SerializeChildFrame(root, self);
    else if (IsFrameSetElement(root))
        m_frameTree = SerializeFrameSet(root, self);
    // The frames' handlers are registered once the whole tree stands: the
    // init text runs before the main frame shows and builds its frames.
    // The body function runs on the main frame, so the frames and the
    // handlers are reached through the application.
    m_frameTree += m_frameEvents;
    m_frameEvents = Cy_XString();
    if (!m_preload.IsEmpty())
        m_preload = Cy_XString(m_preload.GetString(), m_preload.GetLength() - 2);
}

void CSerializeApplication::SerializeMainFrameAttributes(const Cy_XmlNode& mainFrame)
{
    const Cy_ObjectMapPtr members = FrameMemberList(Cy_XString("MainFrame"));
    const Cy_ObjectMapPtr kinds = WidgetClassMap("MainFrame");
    const Cy_XString variable("mainframe");
    const int count = mainFrame.GetAttrCount();
    for (int i = 0; i < count; ++i) {
        const Cy_XString name(mainFrame.GetAttrID(i));
        const Cy_XString value = CheckedValue(name, Cy_XString(mainFrame.GetAttrStr(i)));
        if (IsSkippedAttribute(name))
            continue;
        const int kind = FlaggedPropertyState(kinds, name);
        // The handler is registered on the main frame the text above has
        // just made: the init text runs before it exists.
        if (kind == 1) {
            WriteHandler(m_mainFrame, variable, name, value);
            continue;
        }
        if (kind != 0)
            continue;
        if (name.Compare("titletext") == 0)
            m_mainFrameTitle = value;
        if (name.Compare("style") == 0)
            m_mainFrame += TranslateStyle(members, EscapeScriptString(value), variable);
        else if (members && PropertyState(members, name) != -1)
            m_mainFrame += ScriptSetter(variable, name, EscapeScriptString(value), 0);
    }
}

void CSerializeApplication::WriteFrameAttributes(const Cy_XmlNode& element, const Cy_ObjectMapPtr& kinds,
                                                 const Cy_ObjectMapPtr& members, const Cy_XString& variable,
                                                 Cy_XString& text)
{
    const Cy_XString path = FrameEventPath(element);
    const int count = element.GetAttrCount();
    for (int i = 0; i < count; ++i) {
        const Cy_XString name(element.GetAttrID(i));
        if (IsSkippedAttribute(name))
            continue;
        const Cy_XString value(element.GetAttrStr(i));
        const int kind = kinds ? FlaggedPropertyState(kinds, name) : -1;
        if (kind == 1)
            WriteHandler(m_frameEvents, path, name, value, true);
        else if (kind == 0 && name.Compare("style") == 0)
            text += TranslateStyle(members, EscapeScriptString(value), variable);
        else if (kind == 0 && members && PropertyState(members, name) != -1)
            text += ScriptSetter(variable, name, EscapeScriptString(value), 0);
    }
}

void CSerializeApplication::AddPreloadEntry(const Cy_XmlNode& frame)
{
    const Cy_XString url = FrameAttribute(frame, "formurl");
    const Cy_XString path = ResolveServiceFolder(url, Cy_XString(), m_context.Scope());
    if (path.IsEmpty() || !m_context.MayRead(path, url, m_context.application.path))
        return;
    Cy_XString absolute = path, relative;
    if (CTiFile::GetRelativePath(m_context.application.path, absolute, relative, 0) == -2)
        return;
    const std::string trimmed = TrimmedText(StdText(ToFileUrl(relative, 0)));
    if (trimmed.empty())
        return;
    Cy_XString entry("\"");
    entry += EscapeScriptString(XText(trimmed + ".js"));
    entry += "\"";
    if (m_preload.Find(entry.GetString()) >= 0)
        return;
    m_preload += " ";
    m_preload += entry;
    m_preload += ",\n";
}

Cy_XString CSerializeApplication::SerializeChildFrame(const Cy_XmlNode& element, const Cy_XString& parent)
{
    const bool root = parent.Compare("this") == 0;
    Cy_XString text(root ? "" : "\n");
    const Cy_XString tag(element.GetName());
    const Cy_ObjectMapPtr members = FrameMemberList(tag);
    AddPreloadEntry(element);
    const Cy_XString variable = root ? Cy_XString("obj") : GetFrameVariable();
    Cy_XString further("\"");
    further += EscapeScriptString(FrameAttribute(element, "formurl"));
    further += "\", ";
    further += parent;
    text += ScriptNewObjectVar(variable, Cy_XString("ChildFrame"), EscapeScriptString(FrameAttribute(element, "id")),
                               ElementPositionArguments(element), further);
    text += ScriptAddChild(parent, Cy_XString(), variable);
    if (root) {
        text += ScriptSetBodyFrame(variable);
        text += "\n";
    }
    WriteFrameAttributes(element, WidgetClassMap("ChildFrame"), members, variable, text);
    if (root)
        text += ScriptReleaseVariable(variable);
    return text;
}

Cy_XString CSerializeApplication::SerializeFrameSet(const Cy_XmlNode& element, const Cy_XString& parent)
{
    const bool root = parent.Compare("this") == 0;
    const Cy_XString variable = GetFrameVariable();
    const Cy_XString tag(element.GetName());
    Cy_XString text = ScriptNewObjectVar(variable, tag, EscapeScriptString(FrameAttribute(element, "id")),
                                         ElementPositionArguments(element), parent);
    text += ScriptAddChild(parent, Cy_XString(), variable);
    if (root)
        text += ScriptSetBodyFrame(variable);
    const Cy_ObjectMapPtr map = FrameClassMap(tag);
    WriteFrameAttributes(element, map, map, variable, text);
    text += "\n";

    const Cy_XmlNode first(element.GetFirstChild());
    if (IsElementNamed(first, "TabFramePages")) {
        text += "// TabFramePages : not supported yet\n";
        return text;
    }
    const bool held = IsElementNamed(first, "Frames");
    for (Cy_XmlNode child(held ? first.GetFirstChild() : first.GetNode()); !child.IsNull();
         child.SetNode(child.GetNext())) {
        if (IsElementNamed(child, "ChildFrame"))
            text += SerializeChildFrame(child, variable);
        else if (held || IsFrameElement(child))
            text += SerializeFrameSet(child, variable);
    }
    return text;
}

}  // namespace lumemit
