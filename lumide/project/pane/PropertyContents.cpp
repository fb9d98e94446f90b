// The contents editor of a row (message 0x405): a component of the form
// designer edits its own contents when it can; otherwise the text editor
// opens on the value (an empty value as an empty "Contents" element), and
// the edited text, once it parses, replaces the children of the object's
// "Contents" element and becomes the property's value. Text that does not
// parse changes nothing. Menus and trays of an application have their
// views' own editors.
#include "lumide/project/pane/CBarProperty.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumuikit/propgrid/CXTPPropertyGridInplaceButton.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

using namespace lumide::project;

namespace property_contents {

constexpr int kContentsEditType = 121;
constexpr UINT kOwnEditorButton = 401;

// The element's "Contents" child, appended when missing.
_xmlNode* ContentsElement(_xmlNode* element)
{
    for (_xmlNode* child = xmlFirstElementChild(element); child; child = xmlNextElementSibling(child))
        if (xmlStrcmp(child->name, BAD_CAST "Contents") == 0)
            return child;
    return xmlNewChild(element, nullptr, BAD_CAST "Contents", nullptr);
}

// The parsed root's children copied into contents, in place of its own.
bool ReplaceContents(_xmlNode* contents, xmlDocPtr parsed)
{
    while (contents->children) {
        _xmlNode* old = contents->children;
        xmlUnlinkNode(old);
        xmlFreeNode(old);
    }
    _xmlNode* root = xmlDocGetRootElement(parsed);
    for (_xmlNode* child = root ? root->children : nullptr; child; child = child->next) {
        _xmlNode* copy = xmlDocCopyNode(child, contents->doc, 1);
        if (!copy || !xmlAddChild(contents, copy)) {
            xmlFreeNode(copy);
            return false;
        }
    }
    return true;
}

}  // namespace property_contents

LRESULT CBarProperty::OnEditContents(WPARAM wParam, LPARAM lParam)
{
    using namespace property_contents;
    auto* row = reinterpret_cast<CTiPropGridItem*>(lParam);
    CTiObject* project = m_grid.m_pTiObject;
    Cy_Object* object = m_grid.m_pObject;
    // A form design view shows its components without their project
    // objects: the form finds its own to edit the contents, the text
    // editor below needs the project object.
    const bool formDesign = Host().GetViewKind(m_pLinkedView) == PropertyViewKind::kFormDesign;
    if (!row || !object || (project && project->GetObject() != object) || (!project && !formDesign))
        return -1;
    const CString caption = row->GetCaption();
    const std::string name = caption.ToUtf8();
    Cy_Variant value;
    if (object->GetProperty(Cy_XString(name.c_str()), value) < 0)
        return -1;
    if (!formDesign) {
        Host().EditViewContents(m_pLinkedView, project);
        return 0;
    }
    const auto* button = reinterpret_cast<CXTPPropertyGridInplaceButton*>(wParam);
    const bool ownEditor = row->GetEditType() == kContentsEditType && button && button->GetID() == kOwnEditorButton;
    if (!ownEditor && Host().EditComponentContents(m_pLinkedView, object, name))
        return 0;
    if (!project)
        return -1;
    std::string text = value.ToString().GetString();
    if (text.empty())
        text = "<Contents>\n</Contents>";
    if (!Host().RunTextContentsEditor(text))
        return 0;
    xmlDocPtr parsed =
        xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR);
    if (!parsed)
        return 0;
    _xmlNode* element = project->GetNode();
    _xmlNode* contents = element ? ContentsElement(element) : nullptr;
    const bool replaced = contents && ReplaceContents(contents, parsed);
    xmlFreeDoc(parsed);
    if (!replaced)
        return -1;
    if (!SetObjectProperty(project, name.c_str(), Cy_Variant(Cy_XString(text.c_str()))))
        return -1;
    RefreshProperty(caption, 1);
    return 0;
}
