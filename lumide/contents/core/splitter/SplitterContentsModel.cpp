// The splitter contents editor's model (see the header for the XML).
#include "lumide/contents/core/splitter/SplitterContentsModel.h"

#include "lumide/contents/core/ChartFormatsModel.h"
#include "lumide/contents/core/ContentsHost.h"
#include "lumide/contents/core/ContentsXml_p.h"
#include "lumide/contents/core/PropertyRows_p.h"
#include "lumide/contents/core/SaveXmlDocText.h"
#include "lumide/formdesigner/edits/FormClipboard.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumdesignmodel/util/TiFdlXml.h"
#include "lumdesignmodel/util/TiNames.h"
#include "lumdesignmodel/util/TiObjectMaps.h"

#include <algorithm>

namespace lumide::contents {

using namespace xml;

namespace {

constexpr const char* kAddTab = "+";

}  // namespace

void WriteSplitterItemElement(_xmlNode* element, Cy_Object* item, const std::string& name)
{
    if (!element || !item)
        return;
    SetAttr(element, "id", name);
    const Cy_ObjectMapPtr& map = item->GetObjPropertyMap();
    for (int i = 0; i < CyObjMapCount(map); ++i) {
        const _MAP_OBJPROP_INFO* row = CyObjMapPropAt(map, i);
        const char* rowName = row ? CyPropInfoName(&row->info) : nullptr;
        // A row called "id" would take the item's name from the element.
        if (!rowName || std::string(rowName) == "id" || !isVisibleProp(&row, false) || isVisibleStyleProp(&row, true))
            continue;
        Cy_Variant value;
        if (item->GetProperty(Cy_XString(rowName), value) < 0 || value.Deref().IsEmptyOrNull())
            continue;
        const Cy_XString text = value.ToString();
        const std::string written = text.GetString() ? text.GetString() : "";
        if (!written.empty() && written != (row->info.defaultText ? row->info.defaultText : ""))
            SetAttr(element, rowName, written);
    }
    SetAttr(element, "style", MakeStyleText(item));
}

SplitterContentsModel::SplitterContentsModel(ContentsHost& host, Cy_PlatformGlobal* global, Cy_Object* component)
    : m_host(host), m_global(global), m_component(component)
{
}

SplitterContentsModel::~SplitterContentsModel()
{
    ClearItems();
    if (m_doc)
        xmlFreeDoc(m_doc);
}

bool SplitterContentsModel::HasDocument() const { return Root() != nullptr; }

_xmlNode* SplitterContentsModel::Root() const { return m_doc ? xmlDocGetRootElement(m_doc) : nullptr; }

std::string SplitterContentsModel::Serialise() const { return SaveXmlDocText(Root()); }

bool SplitterContentsModel::LoadContents(_xmlNode* formats)
{
    ClearItems();
    if (m_doc)
        xmlFreeDoc(m_doc);
    m_doc = xmlNewDoc(X("1.0"));
    m_text.clear();
    _xmlNode* root = m_doc ? xmlNewDocNode(m_doc, nullptr, X("root"), nullptr) : nullptr;
    if (root)
        (void)xmlDocSetRootElement(m_doc, root);
    Cy_XmlNode target(root);
    if (!root || !formats || formclipboard::DocumentDepth(formats, kMaxFdlDepth) > kMaxFdlDepth || !Cy_XmlNode(formats).CopyAllTo(&target)) {
        if (m_doc)
            xmlFreeDoc(m_doc);
        m_doc = nullptr;
        return false;
    }
    m_text = Serialise();
    return true;
}

void SplitterContentsModel::Open()
{
    m_current = m_componentFormatId;
    if (_xmlNode* root = Root(); root && !FirstChild(root, "Format")) {
        SetAttr(xmlNewChild(root, nullptr, X("Format"), nullptr), "id", "default");
        m_text = Serialise();
    }
    BuildTabs();
    LoadItems();
}

_xmlNode* SplitterContentsModel::FormatNamed(const std::string& id) const
{
    for (_xmlNode* format = FirstChild(Root(), "Format"); format; format = NextNamed(format, "Format"))
        if (Attr(format, "id") == id)
            return format;
    return nullptr;
}

void SplitterContentsModel::BuildTabs()
{
    _xmlNode* root = Root();
    if (!root)
        return;
    m_tabs.clear();
    int remembered = -1;
    int i = 0;
    for (_xmlNode* format = FirstChild(root, "Format"); format; format = NextNamed(format, "Format"), ++i) {
        m_tabs.push_back(Attr(format, "id"));
        if (m_current.empty()) {
            m_current = m_tabs.back();
            remembered = i;
        } else if (m_tabs.back() == m_current) {
            remembered = i;  // with duplicate ids the last one wins
        }
    }
    m_tabs.push_back(kAddTab);
    if (remembered < 0) {
        m_current = Attr(FirstChild(root, "Format"), "id");
        remembered = 0;
    }
    m_selectedTab = remembered;
}

void SplitterContentsModel::ChooseTab(int tab)
{
    if (tab < 0 || tab >= int(m_tabs.size()))
        return;
    m_selectedTab = tab;
    if (m_readOnly)
        return;
    if (tab == int(m_tabs.size()) - 1) {
        if (_xmlNode* root = Root())
            NewFormat(xmlNewChild(root, nullptr, X("Format"), nullptr));
        return;
    }
    m_current = m_tabs[size_t(tab)];
    LoadItems();
}

bool SplitterContentsModel::PrepareFormatMenu(int tab)
{
    if (m_readOnly || tab < 0 || tab >= int(m_tabs.size()) - 1)
        return false;
    m_selectedTab = tab;
    m_current = m_tabs[size_t(tab)];
    LoadItems();
    return true;
}

void SplitterContentsModel::NewFormat(_xmlNode* format)
{
    if (!format)
        return;
    m_tabs.pop_back();
    const std::string name = NumberedName("format", m_tabs);
    SetAttr(format, "id", name);
    m_tabs.push_back(name);
    m_tabs.push_back(kAddTab);
    m_selectedTab = int(m_tabs.size()) - 2;
    m_current = name;
    LoadItems();
}

void SplitterContentsModel::AddFormat()
{
    if (_xmlNode* root = Root())
        NewFormat(xmlNewChild(root, nullptr, X("Format"), nullptr));
}

void SplitterContentsModel::CopyAndAddFormat()
{
    _xmlNode* root = Root();
    _xmlNode* current = FormatNamed(m_current);
    if (!root || !current)
        return;
    _xmlNode* copy = xmlNewChild(root, nullptr, X("Format"), nullptr);
    Cy_XmlNode target(copy);
    if (copy)
        (void)Cy_XmlNode(current).CopyAllTo(&target);
    NewFormat(copy);
}

bool SplitterContentsModel::DeleteFormat()
{
    _xmlNode* current = FormatNamed(m_current);
    if (!current || m_selectedTab < 0)
        return false;
    if (m_current == m_componentFormatId &&
        !m_host.AskOkCancel("This format is being used. Do you want to delete?", "Confirm"))
        return false;
    ClearItems();
    xmlUnlinkNode(current);
    xmlFreeNode(current);
    m_tabs.erase(m_tabs.begin() + m_selectedTab);
    m_selectedTab = 0;
    m_current = m_tabs.size() > 1 ? m_tabs[0] : std::string();
    LoadItems();
    return true;
}

std::string SplitterContentsModel::RenameFormat(const std::string& name)
{
    if (m_current.empty())
        return "no format";
    std::string message;
    if (name.empty()) {
        message = "ID is empty. Enter ID.";
        m_host.ShowMessage(message, "Warning", 0x30);
        return message;
    }
    CString check;
    if (!CheckValidIDString(CString(name.c_str()), &check, 0)) {
        message = check.ToUtf8();
        m_host.ShowMessage(message, "Error", 0x10);
        return message;
    }
    if (std::find(m_tabs.begin(), m_tabs.end() - 1, name) != m_tabs.end() - 1) {
        m_host.Beep();
        message = "ID '" + name + "' is already exist.";
        m_host.ShowMessage(message, "Error", 0x10);
        return message;
    }
    _xmlNode* current = FormatNamed(m_current);
    m_current = name;
    if (m_selectedTab >= 0)
        m_tabs[size_t(m_selectedTab)] = name;
    SetAttr(current, "id", name);
    return std::string();
}

Cy_Object* SplitterContentsModel::Item(int index) const
{
    return index >= 0 && index < int(m_items.size()) ? m_items[size_t(index)].object.Get() : nullptr;
}

Cy_Object* SplitterContentsModel::MakeItem() const
{
    Cy_ClassObjectBase* classObject = GetClassObjectBase("SplitterItem", nullptr, m_global, 1);
    return classObject ? classObject->CreateInstanceObject() : nullptr;
}

void SplitterContentsModel::ClearItems()
{
    m_items.clear();
    m_selectedItem = -1;
    m_selectedElement = nullptr;
}

void SplitterContentsModel::LoadItems()
{
    ClearItems();
    m_container = nullptr;
    _xmlNode* format = Root() ? FormatNamed(m_current) : nullptr;
    if (!format)
        return;
    m_container = format;
    for (_xmlNode* each = xmlFirstElementChild(xmlFirstElementChild(format)); each; each = xmlNextElementSibling(each)) {
        Cy_ObjectPtrT<Cy_Object> item(MakeItem());
        if (!item)
            return;
        Cy_XmlNode node(each);
        (void)item->LoadObject(m_component, node);
        m_items.push_back({Attr(each, "id"), item});
    }
}

int SplitterContentsModel::AddItem()
{
    // Without a format there is nothing to hold the item.
    if (!m_container)
        return -1;
    Cy_ObjectPtrT<Cy_Object> item(MakeItem());
    if (!item)
        return -1;
    std::vector<std::string> taken;
    for (const Row& row : m_items)
        taken.push_back(row.name);
    const std::string name = NumberedName("item", taken);
    item->SetName(name.c_str());
    _xmlNode* items = FirstChild(m_container, "SplitterItems");
    if (!items) {
        items = xmlNewChild(m_container, nullptr, X("SplitterItems"), nullptr);
        SetAttr(items, "id", "items");
    }
    if (items)
        WriteSplitterItemElement(xmlNewChild(items, nullptr, X("SplitterItem"), nullptr), item.Get(), name);
    m_items.push_back({name, item});
    SelectItem(int(m_items.size()) - 1);
    return m_selectedItem;
}

_xmlNode* SplitterContentsModel::ElementOf(const std::string& name) const
{
    for (_xmlNode* each = xmlFirstElementChild(xmlFirstElementChild(m_container)); each; each = xmlNextElementSibling(each))
        if (Attr(each, "id") == name)
            return each;
    return nullptr;
}

void SplitterContentsModel::SelectItem(int index)
{
    if (index < 0 || index >= int(m_items.size())) {
        m_selectedItem = -1;
        m_selectedElement = nullptr;
        return;
    }
    m_selectedItem = index;
    // A row no element names receives no changes.
    m_selectedElement = ElementOf(m_items[size_t(index)].name);
}

void SplitterContentsModel::DeleteSelectedItem()
{
    if (m_selectedItem < 0)
        return;
    const int deleted = m_selectedItem;
    _xmlNode* element = m_selectedElement;
    if (element) {
        xmlUnlinkNode(element);
        xmlFreeNode(element);
    }
    m_items.erase(m_items.begin() + deleted);
    // The next row takes the place; the last row's place goes to the one
    // before it.
    SelectItem(m_items.empty() ? -1 : std::min(deleted, int(m_items.size()) - 1));
}

bool SplitterContentsModel::ApplyItemValue(const std::string& name, const std::string& value)
{
    Cy_Object* item = Item(m_selectedItem);
    if (!item || name.empty())
        return false;
    SetAttr(m_selectedElement, name.c_str(), value);
    return item->SetProperty(Cy_XString(name.c_str()), Cy_Variant(Cy_XString(value.c_str()))) >= 0;
}

void SplitterContentsModel::RenameSelectedItem(const std::string& name)
{
    if (m_selectedItem < 0)
        return;
    m_items[size_t(m_selectedItem)].name = name;
    SetAttr(m_selectedElement, "id", name);
}

std::string SplitterContentsModel::EnterSource()
{
    ClearItems();
    m_text = Serialise();
    return m_text;
}

bool SplitterContentsModel::TestSource(const std::string& text)
{
    std::string message;
    _xmlDoc* parsed = ParseContentsText(text, &message);
    if (!parsed) {
        m_host.ShowMessage(message, "Error", 0x10);
        return false;
    }
    xmlFreeDoc(parsed);
    return true;
}

bool SplitterContentsModel::LeaveSource(const std::string& text)
{
    std::string message;
    _xmlDoc* parsed = ParseContentsText(text, &message);
    if (!parsed) {
        m_host.ShowMessage(message, "Error", 0x10);
        return false;
    }
    ClearItems();
    if (m_doc)
        xmlFreeDoc(m_doc);
    m_doc = parsed;
    m_text = text;
    BuildTabs();
    LoadItems();
    return true;
}

bool SplitterContentsModel::Finish(bool onSource, const std::string& editorText)
{
    ClearItems();
    if (onSource) {
        if (!TestSource(editorText))
            return false;
        m_text = editorText;
        return true;
    }
    if (!HasDocument()) {
        m_text.clear();
        return false;
    }
    m_text = Serialise();
    return true;
}

}  // namespace lumide::contents
