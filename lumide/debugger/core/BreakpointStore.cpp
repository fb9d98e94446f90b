// The breakpoint store (BreakpointStore.h).
#include "lumide/debugger/core/BreakpointStore.h"

#include "lumbase/xml/Cy_XmlNode.h"
#include "lumide/base/IdeState.h"
#include "lumide/options/ConfigXml.h"

#include <libxml/tree.h>
#include <strings.h>

#include <algorithm>
#include <cstdlib>

namespace lumide::debugger {
namespace {

// Reads and edits the breakpoint elements directly in a libxml tree, with no list of its own, so a
// change is in the tree once the method returns. Lookups start at GetProjectNode, which finds the
// project's element and keeps it. FileNodes then collects one file's elements for the methods that
// change, remove or mark them. Only Add creates the project's element when it is missing.
bool SameNoCase(const char* a, const std::string& b)
{
    return ::strcasecmp(a ? a : "", b.c_str()) == 0;
}

int LineOf(_xmlNode* node)
{
    return std::atoi(AttrText(node, "line"));
}

} // namespace

_xmlNode* BreakpointStore::GetProjectNode(bool create)
{
    if (!m_root || m_folder.empty())
        return nullptr;
    // The pointer is kept after the first match, so the element must stay in the tree while this
    // store is used. A failed search is not remembered and runs again.
    if (m_project)
        return m_project;
    for (_xmlNode* child = m_root->children; child; child = child->next) {
        if (child->type == XML_ELEMENT_NODE && NameIsNoCase(child, "Project") &&
            SameNoCase(AttrText(child, "filename"), m_folder))
            return m_project = child;
    }
    if (!create)
        return nullptr;
    m_project = Cy_XmlNode(m_root).AppendChild("Project");
    Cy_XmlNode(m_project).SetAttrStr("filename", m_folder.c_str());
    return m_project;
}

std::vector<StoredBreakpoint> BreakpointStore::List()
{
    std::vector<StoredBreakpoint> list;
    _xmlNode* project = GetProjectNode(false);
    for (_xmlNode* child = project ? project->children : nullptr; child; child = child->next) {
        // Anything but the exact text "false" counts as enabled, "False" included.
        if (child->type == XML_ELEMENT_NODE && NameIsNoCase(child, "Breakpoint"))
            list.push_back({AttrText(child, "filename"), LineOf(child), std::string(AttrText(child, "enable")) != "false"});
    }
    return list;
}

void BreakpointStore::Add(const std::string& file, int line, bool enabled)
{
    _xmlNode* project = GetProjectNode(true);
    if (!project)
        return;
    Cy_XmlNode node(Cy_XmlNode(project).AppendChild("Breakpoint"));
    node.SetAttrStr("filename", file.c_str());
    node.SetAttrStr("line", std::to_string(line).c_str());
    node.SetAttrStr("enable", enabled ? "true" : "false");
}

// Returns the matches as a separate list in document order, so callers may free elements while
// looping; walking the siblings themselves would read the next pointer of a freed node.
std::vector<_xmlNode*> BreakpointStore::FileNodes(const std::string& file)
{
    std::vector<_xmlNode*> nodes;
    _xmlNode* project = GetProjectNode(false);
    for (_xmlNode* child = project ? project->children : nullptr; child; child = child->next) {
        if (child->type == XML_ELEMENT_NODE && NameIsNoCase(child, "Breakpoint") &&
            SameNoCase(AttrText(child, "filename"), file))
            nodes.push_back(child);
    }
    return nodes;
}

bool BreakpointStore::SetEnabled(const std::string& file, int line, bool enabled)
{
    for (_xmlNode* node : FileNodes(file)) {
        if (LineOf(node) == line) {
            Cy_XmlNode(node).SetAttrStr("enable", enabled ? "true" : "false");
            return true;
        }
    }
    return false;
}

bool BreakpointStore::Remove(const std::string& file, int line)
{
    for (_xmlNode* node : FileNodes(file)) {
        if (LineOf(node) == line) {
            // xmlFreeNode does not detach the node; without the unlink its parent and siblings
            // would keep pointers to freed memory.
            xmlUnlinkNode(node);
            xmlFreeNode(node);
            return true;
        }
    }
    return false;
}

void BreakpointStore::RemoveFile(const std::string& file)
{
    for (_xmlNode* node : FileNodes(file)) {
        xmlUnlinkNode(node);
        xmlFreeNode(node);
    }
}

std::vector<BreakpointMarker> BreakpointStore::MarkersFor(const std::string& file, int lineCount)
{
    std::vector<BreakpointMarker> markers;
    for (_xmlNode* node : FileNodes(file)) {
        const int line = LineOf(node);
        if (line <= lineCount) {
            markers.push_back({line, std::string(AttrText(node, "enable")) != "false"});
            continue;
        }
        if (IdeOutputLines* output = IdeState::Get().output) {
            const std::string text = "Cannot find line " + std::to_string(line) + " : \"" + file + "\"";
            output->AddMessage(0, 0, Cy_XString(text.c_str()));
        }
    }
    return markers;
}

void BreakpointStore::UpdateContents(const std::string& file, const std::vector<int>& markedLines)
{
    if (markedLines.empty()) {
        RemoveFile(file);
        return;
    }
    std::vector<_xmlNode*> ordered = FileNodes(file);
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](_xmlNode* a, _xmlNode* b) { return LineOf(a) < LineOf(b); });
    size_t next = 0;
    for (int line : markedLines) {
        if (next == ordered.size())
            break;
        Cy_XmlNode(ordered[next++]).SetAttrStr("line", std::to_string(line).c_str());
    }
}

} // namespace lumide::debugger
