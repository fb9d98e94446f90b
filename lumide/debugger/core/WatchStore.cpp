// The watch store (WatchStore.h).
#include "lumide/debugger/core/WatchStore.h"

#include "lumbase/xml/Cy_XmlNode.h"
#include "lumide/options/ConfigXml.h"

#include <libxml/tree.h>
#include <strings.h>

namespace lumide::debugger {
namespace {

// Loads and saves a project's watch expressions as child elements of an XML tree that the caller
// passes in. Both ways find the project's element by its folder, ignoring case, and leave out
// empty expressions; saving adds the element when there is none. Just the tree in memory is
// changed here.
_xmlNode* FindProject(_xmlNode* root, const std::string& folder)
{
    for (_xmlNode* child = root ? root->children : nullptr; child; child = child->next) {
        if (child->type == XML_ELEMENT_NODE && NameIsNoCase(child, "Project") &&
            ::strcasecmp(AttrText(child, "Filename"), folder.c_str()) == 0)
            return child;
    }
    return nullptr;
}

} // namespace

std::vector<std::string> LoadWatches(_xmlNode* watchesRoot, const std::string& projectFolder)
{
    std::vector<std::string> expressions;
    if (projectFolder.empty())
        return expressions;
    // A null root or an unknown folder gives no project element, so the loop does not run and the
    // result is empty.
    _xmlNode* project = FindProject(watchesRoot, projectFolder);
    for (_xmlNode* child = project ? project->children : nullptr; child; child = child->next) {
        if (child->type != XML_ELEMENT_NODE || !NameIsNoCase(child, "watchNode"))
            continue;
        const std::string value = AttrText(child, "Value");
        if (!value.empty())
            expressions.push_back(value);
    }
    return expressions;
}

void SaveWatches(_xmlNode* watchesRoot, const std::string& projectFolder, const std::vector<std::string>& expressions)
{
    if (!watchesRoot || projectFolder.empty())
        return;
    _xmlNode* project = FindProject(watchesRoot, projectFolder);
    if (!project) {
        project = Cy_XmlNode(watchesRoot).AppendChild("Project");
        Cy_XmlNode(project).SetAttrStr("Filename", projectFolder.c_str());
    }
    // The old children go first, so the new list replaces them instead of being added to them. An
    // empty list leaves the project element without watches.
    Cy_XmlNode(project).ClearChildList();
    for (const std::string& expression : expressions) {
        if (!expression.empty())
            Cy_XmlNode(Cy_XmlNode(project).AppendChild("watchNode")).SetAttrStr("Value", expression.c_str());
    }
}

std::string DroppedExpression(const std::string& text)
{
    // A line ends at a line feed or a carriage return; one at the very
    // start cuts nothing.
    const size_t end = text.find_first_of("\r\n");
    // "a.b\r\nc" gives "a.b", while "\na.b" comes back whole.
    return end == std::string::npos || end == 0 ? text : text.substr(0, end);
}

} // namespace lumide::debugger
