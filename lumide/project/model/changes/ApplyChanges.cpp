// A saved application's change list brought into the live application
// object and the open form designers: only widgets act. Deleted widgets
// leave the widget table (the form that showed one loses its background),
// edited ones are built again from their element (a changed url or image
// moves the background), added ones are built.
#include "lumide/project/model/changes/ChangeLists.h"
#include "lumide/project/model/paths/CBarProjectModel.h"

#include "lumide/project/model/lookup/ProjectXml.h"
#include "lumide/project/model/ports/FormDesignViews.h"

#include "lumbase/text/Cy_CompareStr.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"
#include "lumdesignmodel/project/CTiADLItem.h"
#include "lumdesignmodel/undo/CTiUndoItemList.h"

#include <libxml/tree.h>

#include <string>

namespace lumide::project {

namespace apply_changes {

// Ids are compared ignoring case. A null layout, or one without a matching direct child, gives
// null, and the callers then skip that entry.
_xmlNode* WidgetElement(_xmlNode* layout, const std::string& id)
{
    for (_xmlNode* child = layout ? layout->children : nullptr; child; child = child->next)
        if (child->type == XML_ELEMENT_NODE && CompareStr(reinterpret_cast<const char*>(child->name), "Widget") == 0 &&
            CompareStrNoCase(AttributeOf(child, "id").c_str(), id.c_str()) == 0)
            return child;
    return nullptr;
}

// An empty id or one the widget table does not hold leaves the application unchanged, so callers
// may pass an absent "_oldid" straight in.
void RemoveWidget(Cy_ApplicationObject* application, const std::string& id)
{
    if (id.empty())
        return;
    if (Cy_Object* widget = application->GetWidgets().Lookup(id.c_str()))
        application->RemoveObject(widget);
}

// Lets the three loops pass over text nodes, entries of other object kinds and widgets recorded
// without an id.
bool IsWidgetEntry(_xmlNode* entry)
{
    return entry->type == XML_ELEMENT_NODE && CompareStr(reinterpret_cast<const char*>(entry->name), "Widget") == 0 &&
           !AttributeOf(entry, "id").empty();
}

} // namespace apply_changes

// Without designers, with an empty url or with a url that does not resolve, the call does nothing.
// An empty image clears the background and draws none, which is how the deleted and changed-url
// cases use it.
void CBarProjectModel::SetFormWidgetBackground(const char* url, const char* image)
{
    Cy_XString path;
    if (!m_formViews || !url || !*url || !ResolveServiceUrl(url, &path, nullptr))
        return;
    // Clearing comes first even when an image follows, so the new background is not drawn on top
    // of the old one.
    m_formViews->UnSetWidgetBackground(path);
    if (image && *image)
        m_formViews->SetWidgetBackground(path, image);
}

// Deletions run before anything is built: if widget w1 was deleted and a new w1 added, the old one
// leaves the table first and the lookup by id cannot hit the new one.
int CBarProjectModel::ApplyApplicationChangeList(CTiADLItem* item, _xmlNode* root, Cy_ApplicationObject* application)
{
    _xmlNode* added = FirstChildNamed(root, "Added");
    _xmlNode* edited = FirstChildNamed(root, "Edited");
    _xmlNode* deleted = FirstChildNamed(root, "Deleted");
    // All checks come before the first change, so a 0 means neither the application nor a designer
    // was touched.
    if (!item || !application || !added || !edited || !deleted || !item->GetDocument())
        return 0;
    _xmlNode* layout = item->GetLayoutNode();
    for (_xmlNode* entry = deleted->children; entry; entry = entry->next) {
        if (!apply_changes::IsWidgetEntry(entry))
            continue;
        std::string id = AttributeOf(entry, "_oldid");
        if (id.empty())
            id = AttributeOf(entry, "id");
        // The id at the last save is what the live table still knows the widget by, hence "_oldid"
        // ahead of "id".
        apply_changes::RemoveWidget(application, id);
        // The deleted element is no longer in the layout, so its url has to come from the entry
        // itself.
        const std::string url = AttributeOf(entry, "url");
        if (!url.empty())
            SetFormWidgetBackground(url.c_str(), "");
    }
    for (_xmlNode* entry = edited->children; entry; entry = entry->next) {
        if (!apply_changes::IsWidgetEntry(entry))
            continue;
        // The entry's "id" is the one after any rename, which is the id the current layout uses.
        // An entry with no such element is skipped and the result is still 1.
        _xmlNode* element = apply_changes::WidgetElement(layout, AttributeOf(entry, "id"));
        if (!element)
            continue;
        // The entry holds the values the widget had at the last save.
        const std::string oldUrl = AttributeOf(entry, "url"), newUrl = AttributeOf(element, "url");
        const std::string newImage = AttributeOf(element, "background_image");
        // An entry carries a property's attribute if that property changed, even when the saved
        // value was empty, so presence is tested before the values are compared. For a url changed
        // from a to b, a's form is cleared and b's form gets the current image.
        if (xmlHasProp(entry, reinterpret_cast<const xmlChar*>("url")) &&
            CompareStrNoCase(oldUrl.c_str(), newUrl.c_str()) != 0) {
            SetFormWidgetBackground(oldUrl.c_str(), "");
            SetFormWidgetBackground(newUrl.c_str(), newImage.c_str());
        } else if (xmlHasProp(entry, reinterpret_cast<const xmlChar*>("background_image")) &&
                   AttributeOf(entry, "background_image") != newImage) {
            // Reached when the url is the same apart from case: one form is involved, and it is
            // redrawn with the new image or just cleared if that is empty.
            SetFormWidgetBackground(newUrl.c_str(), newImage.c_str());
        }
        // For a widget renamed from w1 to w2 this removes w1 before w2 is built. Without a rename
        // "_oldid" is empty and nothing is removed here.
        apply_changes::RemoveWidget(application, AttributeOf(entry, "_oldid"));
        Cy_XmlNode node(element);
        application->BuildWidget(&node);
    }
    for (_xmlNode* entry = added->children; entry; entry = entry->next) {
        if (!apply_changes::IsWidgetEntry(entry))
            continue;
        _xmlNode* element = apply_changes::WidgetElement(layout, AttributeOf(entry, "id"));
        if (!element)
            continue;
        Cy_XmlNode node(element);
        application->BuildWidget(&node);
        const std::string url = AttributeOf(element, "url");
        if (!url.empty())
            SetFormWidgetBackground(url.c_str(), AttributeOf(element, "background_image").c_str());
    }
    return 1;
}

} // namespace lumide::project
