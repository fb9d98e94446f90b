// CQDFormCtrl (CQDFormCtrl.h) and ContentsEditors.h: a double-click on a
// component (or an invisible object) opens what edits its contents.
//
// OpenContentsEditor tries, in this order:
//   1. nothing on the source page, without a design form or a form view;
//   2. a name alone is looked up, components first, then invisible
//      objects, whose match wins and is selected;
//   3. a component with a `contents` property of an editable form edits
//      them itself; a changed text replaces the `contents` element and the
//      property;
//   4. a grid, splitter or chart opens its formats editor (read-only on a
//      read-only form); OK with a changed text replaces the `Formats`
//      element and the "formats" property in one undo group. Older
//      splitters and charts get their former children moved under
//      `Formats`/`Format id="default"` first, also when cancelled; the
//      group of a confirmed edit undoes that move too;
//   5. a normal dataset shows in the dataset pane;
//   6. a container with a `url` offers to open the linked form (a missing
//      file: nothing asked), without one starts its sub layout edit;
//   7. a component with an inner-kind dataset property, asked for a
//      property, opens the inner-dataset editor.
// Results that do not parse leave every element as it was.
#include "lumide/formdesigner/canvas/ContentsEditors.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Registry/Cy_UserInstanceCreator.h"
#include "lumdata/Cy_Dataset.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"
#include "lumdesignmodel/util/TiFdlXml.h"
#include "lumdesignmodel/util/TiObjectMaps.h"
#include "lumide/formdesigner/canvas/CQDFormCtrl.h"
#include "lumide/formdesigner/designform/CQDPIDFormBase.h"
#include "lumide/formdesigner/edits/EditHelpers_p.h"
#include "lumide/formdesigner/canvas/SubLayoutTabs.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinUser.h"

#include <libxml/tree.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace lumide::formedits {

namespace {

constexpr int kSourcePage = 1;
constexpr int kInnerDatasetType = 107;

bool IsNamed(_xmlNode* node, const char* name)
{
    return node && node->type == XML_ELEMENT_NODE && node->name &&
           std::string(reinterpret_cast<const char*>(node->name)) == name;
}

_xmlNode* ChildNamed(_xmlNode* element, const char* name)
{
    for (_xmlNode* child = element ? element->children : nullptr; child; child = child->next)
        if (IsNamed(child, name))
            return child;
    return nullptr;
}

_xmlNode* AppendChild(_xmlNode* element, const char* name)
{
    return xmlNewChild(element, nullptr, BAD_CAST name, nullptr);
}

// The element's attributes and children become copies of the root's; the
// element keeps its own name.
void ReplaceContents(_xmlNode* element, _xmlNode* root)
{
    Cy_XmlNode(element).Clear(element);
    for (xmlAttr* attr = root->properties; attr; attr = attr->next) {
        xmlChar* value = xmlNodeGetContent(reinterpret_cast<xmlNode*>(attr));
        (void)xmlSetProp(element, attr->name, value);
        xmlFree(value);
    }
    for (_xmlNode* child = root->children; child; child = child->next)
        if (_xmlNode* copy = xmlDocCopyNode(child, element->doc, 1))
            (void)xmlAddChild(element, copy);
}

Cy_XString TextOf(_xmlNode* element)
{
    Cy_XString text;
    if (element)
        (void)Cy_XmlNode(element).SaveXML_NODECL(text, 0);
    return text;
}

Cy_XString Trimmed(const Cy_XString& text)
{
    std::string value = Text(text);
    const size_t first = value.find_first_not_of(" \t\r\n");
    const size_t last = value.find_last_not_of(" \t\r\n");
    return Cy_XString(first == std::string::npos ? "" : value.substr(first, last - first + 1).c_str());
}

Cy_XString PropertyText(CTiObject* item, const char* name)
{
    Cy_Variant value;
    if (item->GetProperty(name, value, "") < 0)
        return Cy_XString();
    return value.Deref().ToString();
}

// An older splitter keeps its items under the component, a chart its
// settings: they go into a new `Formats` as its `Format id="default"`.
// The `Formats` element, made when missing (made then says so and moved
// lists the children it took in).
_xmlNode* FormatsOf(_xmlNode* element, bool chart, bool& made, std::vector<_xmlNode*>& moved)
{
    made = false;
    if (_xmlNode* formats = ChildNamed(element, "Formats"))
        return formats;
    _xmlNode* formats = AppendChild(element, "Formats");
    if (!formats)
        return nullptr;
    made = true;
    for (_xmlNode* child = element->children; child; child = child->next) {
        if (child == formats || child->type != XML_ELEMENT_NODE)
            continue;
        if (chart || IsNamed(child, "SplitterItems"))
            moved.push_back(child);
    }
    if (moved.empty())
        return formats;
    _xmlNode* format = AppendChild(formats, "Format");
    (void)xmlSetProp(format, BAD_CAST "id", BAD_CAST "default");
    for (_xmlNode* child : moved) {
        xmlUnlinkNode(child);
        (void)xmlAddChild(format, child);
    }
    return formats;
}

}  // namespace

}  // namespace lumide::formedits

namespace fe = lumide::formedits;

int CQDFormCtrl::OpenContentsEditor(const Cy_XString& name, Cy_Object* component, const Cy_XString& property)
{
    FormCtrlPageView* view = m_pView ? m_pView->GetPageView() : nullptr;
    if (!m_pDesignForm || !m_pFDLItem || !view || view->GetCurrentPage() == fe::kSourcePage)
        return 0;
    lumide::ContentsEditorSite& site = m_contentsSite;

    // 2. A name alone: the component, else the invisible object, of it.
    if (!component) {
        Cy_PVOIDArray all;
        m_pDesignForm->GetAllVisualComponents(Cy_PIDFormBase::GetCanvas(m_pDesignForm.Get()), all);
        for (int i = 0; i < all.GetCount() && !component; ++i) {
            auto* object = static_cast<Cy_Object*>(all.GetAt(i));
            if (object && object->GetName() && Cy_XString(object->GetName()).CompareNoCase(name) == 0)
                component = object;
        }
        for (int i = 0; i < m_pDesignForm->GetInvisibleObjectCount(); ++i) {
            Cy_Object* object = m_pDesignForm->GetInvisibleObject(i);
            if (object && object->GetName() && Cy_XString(object->GetName()).CompareNoCase(name) == 0) {
                (void)m_pDesignForm->SetInvSelection(i);
                component = object;
                break;
            }
        }
        if (!component)
            return 0;
        if (m_pDesignForm->GetInvisibleObjectPos(component) < 0) {
            (void)m_pDesignForm->ClearTracker();
            (void)m_pDesignForm->AddTracker(CYTRCK_COMPONENT, nullptr, component, 0);
            (void)m_pDesignForm->OnUpdateSelection();
        }
    }

    // 3. Its project object; a part of a component (a chart's series or
    // legend, which the canvas hands over from under the mouse) is edited
    // as that component.
    CTiObject* item = m_pFDLItem->FindObjectItem(component);
    for (Cy_Object* up = component->GetParentObject(); !item && up && up != m_pDesignForm.Get();
         up = up->GetParentObject())
        if ((item = m_pFDLItem->FindObjectItem(up)) != nullptr)
            component = up;
    if (!item || item->GetObject() != component)
        return 0;
    const bool readOnly = IsReadOnly() != 0;
    _xmlNode* element = item->GetNode();

    // 4. Contents the component edits itself.
    auto* own = dynamic_cast<Cy_Component*>(component);
    if (own && !readOnly && IsExistProperty(component, "contents", 0)) {
        const Cy_XString before = fe::PropertyText(item, "contents");
        Cy_XString edited = before;
        if (own->EditContents(GetSafeHwnd(), edited) >= 0) {
            if (fe::Trimmed(edited) != fe::Trimmed(before) && element) {
                Cy_ObjectPtrT<Cy_XmlDoc> parsed(new Cy_XmlDoc());
                const std::string text = fe::Text(edited);
                _xmlNode* root = parsed->LoadXML(text.c_str(), int(text.size())) ? parsed->GetRootNode() : nullptr;
                if (root) {
                    _xmlNode* contents = fe::ChildNamed(element, "contents");
                    if (!contents)
                        contents = fe::AppendChild(element, "contents");
                    fe::ReplaceContents(contents, root);
                }
                if (!site.SetProperty(item, "contents", edited))
                    return 0;
                m_sites.pane.RefreshRow("contents");
            }
            return 1;
        }
    }

    // 5. A user-class instance is edited as its class's component.
    Cy_Object* target = component;
    if (dynamic_cast<Cy_UserInstanceCreator*>(component))
        for (Cy_Object* super = target->GetSuperObject(); super; super = super->GetSuperObject())
            target = super;

    const bool grid = target->IsInstanceOf("Grid");
    const bool splitter = target->IsInstanceOf("Splitter");
    const bool chart = target->IsInstanceOf("Chart");
    if ((grid || splitter || chart) && element) {
        // 6. A grid needs the form's layout node.
        if (grid && !GetChildLayoutNode(m_pFDLItem->GetNode(), 0))
            return 0;
        fe::ContentsEditorRequest request;
        request.item = item;
        request.component = target;
        bool madeFormats = false;
        std::vector<_xmlNode*> moved;
        request.formats = fe::FormatsOf(element, chart, madeFormats, moved);
        request.formatId = fe::PropertyText(item, "formatid");
        request.readOnly = readOnly;
        CString title;
        view->GetTitle(title, FALSE);
        request.caption = Cy_XString(title.ToUtf8().c_str());
        if (grid) {
            const Cy_XString bound = fe::PropertyText(item, "binddataset");
            request.dataset = bound.IsEmpty() ? nullptr : m_pDesignForm->GetDatasetObject(bound);
            Cy_Variant position;
            if (item->GetProperty("position1", position, "") >= 0)
                request.position = position.Deref().ToObject();
        }
        const Cy_XString remembered = fe::TextOf(request.formats);
        Cy_XString edited = remembered;
        const bool confirmed = grid       ? site.EditGrid(request, edited)
                               : splitter ? site.EditSplitter(request, edited)
                                          : site.EditChart(request, edited);
        if (!confirmed || readOnly)
            return 1;
        if (!grid && edited == remembered)
            return 1;
        Cy_ObjectPtrT<Cy_XmlDoc> parsed(new Cy_XmlDoc());
        const std::string text = fe::Text(edited);
        _xmlNode* root = parsed->LoadXML(text.c_str(), int(text.size())) ? parsed->GetRootNode() : nullptr;
        if (!root)
            return 0;
        if (!grid && madeFormats) {
            // Undo takes the made `Formats` away and puts the former
            // children back under the component: the form as it was read.
            (void)m_pUndoItem->Add(__qd_act_area(1), __qd_action_design(6), component, 0, nullptr, root);
            for (_xmlNode* former : moved) {
                Cy_ObjectPtrT<Cy_XmlDoc> kept;
                (void)m_pUndoItem->Add(__qd_act_area(1), __qd_action_design(6), component, 0,
                                       fe::CopyOf(former, kept), nullptr);
            }
        } else if (!grid) {
            Cy_ObjectPtrT<Cy_XmlDoc> keptBefore;
            _xmlNode* before = fe::CopyOf(request.formats, keptBefore);
            (void)m_pUndoItem->Add(__qd_act_area(1), __qd_action_design(6), component, 0, before, root);
        }
        fe::ReplaceContents(request.formats, root);
        (void)item->SetProperty("formats", Cy_Variant(edited), m_pUndoItem, 1, "", nullptr);
        (void)CommitUndoGroup();
        m_sites.pane.RefreshRow("formats");
        view->UpdateSourceFromDesign();
        return 1;
    }

    // 7. A dataset shows in the dataset pane.
    if (target->IsInstanceOf("Dataset")) {
        if (!CyObjectAs<Cy_NormalDataset>(item->GetObject()))
            return 0;
        // The double-click's handler shows it in the dataset pane.
        (void)SendMessage(QDFORM_MSG_INVDBLCLKD, reinterpret_cast<WPARAM>(target), 0);
        return 1;
    }

    // 8. A container: its linked form, or its sub layouts.
    if (target->IsInstanceOf("Div") || target->IsInstanceOf("PopupDiv") || target->IsInstanceOf("Tabpage")) {
        const Cy_XString url = item->GetAttrStr("url");
        if (url.IsEmpty()) {
            if (SubLayoutTabs* tabs = view->GetSubLayoutTabs())
                (void)tabs->StartSubLayoutEdit(target, 1);
            return 1;
        }
        std::filesystem::path path(std::string(fe::Text(m_sites.engine.ResolveServiceUrl(url))));
        if (path.is_relative() && !FormFilePath().IsEmpty())
            path = std::filesystem::path(std::string(fe::Text(FormFilePath()))).parent_path() / path;
        std::error_code error;
        if (!std::filesystem::is_regular_file(path, error))
            return 1;
        const std::optional<int> asked = m_sites.pane.Ask(Cy_XString(fe::kOpenLinkedFormQuestion),
                                                          Cy_XString("Confirm"), MB_YESNO | MB_ICONQUESTION);
        const int answer = asked.value_or(IDNO);
        if (answer == IDYES)
            site.OpenFile(Cy_XString(path.string().c_str()));
        return 1;
    }

    // 9. An inner-kind dataset property, when one is named.
    if (!property.IsEmpty()) {
        const Cy_ObjectMapPtr map = GetDerivedPropertyMap(target);
        for (int i = 0; i < CyObjMapCount(map); ++i)
            if (const _MAP_OBJPROP_INFO* row = CyObjMapPropAt(map, i); row && row->info.typeCode == fe::kInnerDatasetType) {
                if (const std::optional<int> answer = site.EditInnerDataset(target, property))
                    return *answer;
                return EditInnerDataset(target, property);
            }
    }
    return 0;
}

LRESULT CQDFormCtrl::OnInvObjectDoubleClicked(WPARAM wParam, LPARAM)
{
    auto* object = reinterpret_cast<Cy_Object*>(wParam);
    if (!object || !m_pFDLItem || !m_pFDLItem->GetNode())
        return 0;
    lumide::ContentsEditorSite& site = m_contentsSite;
    if (object->IsInstanceOf("Animation") || object->IsInstanceOf("CompositeAnimation"))
        return 0;
    if (CyObjectAs<Cy_NormalDataset>(object)) {
        // The pane shows the dataset double-clicked.
        site.ShowDatasetItem(object);
        if (!site.IsDatasetContentsFocused())
            site.ShowDatasetContentsPane();
        return 0;
    }
    if (object->IsInstanceOf("GestureSet")) {
        if (site.IsShownInPropertyPane(object))
            site.PressItemsButton();
        return 0;
    }
    if (object->IsInstanceOf("SQLStatement") || object->IsInstanceOf("LiteDBStatement")) {
        site.OpenSqlStatement(object);
        return 0;
    }
    if (object->IsInstanceOf("SQLConnection") || object->IsInstanceOf("LiteDBConnection")) {
        site.OpenSqlConnection(object, FormFilePath());
        return 0;
    }
    (void)OpenContentsEditor(Cy_XString(object->GetName() ? object->GetName() : ""), object, Cy_XString());
    return 0;
}
