// The layout strip's tabs of LayoutStripModel.h.
#include "lumide/wizards/core/layout/LayoutStripModel.h"

#include "lumide/wizards/core/layout/LayoutNames.h"

#include "lumbase/xml/Cy_XmlNode.h"

#include <string>

namespace lumide::wizards {

namespace {

bool IsNamed(const char* name, const char* wanted)
{
    return name && Cy_XString(name).CompareNoCase(wanted) == 0;
}

std::string NameOf(_xmlNode* layout)
{
    const char* name = layout ? Cy_XmlNode(layout).GetAttrStr("name") : nullptr;
    return name ? name : "";
}

}  // namespace

_xmlNode* LayoutStripModel::LayoutListOf(_xmlNode* form)
{
    if (!form)
        return nullptr;
    for (_xmlNode* child = Cy_XmlNode(form).GetFirstChild(); child; child = Cy_XmlNode(child).GetNext())
        if (IsNamed(Cy_XmlNode(child).GetName(), "Layouts"))
            return child;
    return form;
}

void LayoutStripModel::Reset()
{
    m_tabs.assign({LayoutTab{LayoutTabKind::Default, m_default}, LayoutTab{LayoutTabKind::Add, nullptr}});
}

void LayoutStripModel::Forget()
{
    m_list = nullptr;
    m_default = nullptr;
    m_current = 0;
    Reset();
}

bool LayoutStripModel::Rebuild(_xmlNode* form)
{
    _xmlNode* keep = CurrentNamedElement();
    m_list = LayoutListOf(form);
    m_default = nullptr;
    m_current = 0;
    std::vector<_xmlNode*> layouts;
    for (_xmlNode* child = m_list ? Cy_XmlNode(m_list).GetFirstChild() : nullptr; child;
         child = Cy_XmlNode(child).GetNext())
        if (IsNamed(Cy_XmlNode(child).GetName(), "Layout"))
            layouts.push_back(child);
    for (_xmlNode* layout : layouts)
        if (layouts::IsUnnamedLayoutNode(Cy_XmlNode(layout))) {
            m_default = layout;
            break;
        }
    Reset();
    if (layouts.size() < 2)
        return false;
    m_tabs.pop_back();
    for (_xmlNode* layout : layouts)
        if (layout != m_default)
            m_tabs.push_back({layouts::IsUnnamedLayoutNode(Cy_XmlNode(layout)) ? LayoutTabKind::Invalid
                                                                               : LayoutTabKind::Named,
                              layout});
    m_tabs.push_back({LayoutTabKind::Add, nullptr});
    if (int kept = keep ? TabOfElement(keep) : -1; kept > 0)
        m_current = kept;
    return true;
}

LayoutTab LayoutStripModel::Tab(int index) const
{
    if (index < 0 || index >= TabCount())
        return {LayoutTabKind::Add, nullptr};
    return m_tabs[index];
}

int LayoutStripModel::TabOfElement(_xmlNode* element) const
{
    if (!element)
        return -1;
    for (int index = 0; index < TabCount(); ++index)
        if (m_tabs[index].element == element)
            return index;
    return -1;
}

int LayoutStripModel::TabOfName(const Cy_XString& name) const
{
    if (name.IsEmpty())
        return 0;
    for (int index = 1; index < AddTabIndex(); ++index)
        if (m_tabs[index].kind == LayoutTabKind::Named && NameOf(m_tabs[index].element) == name.GetString())
            return index;
    return -1;
}

bool LayoutStripModel::Select(int index)
{
    if (index < 0 || index >= AddTabIndex())
        return false;
    m_current = index;
    return true;
}

bool LayoutStripModel::SelectByName(const Cy_XString& name)
{
    return Select(TabOfName(name));
}

_xmlNode* LayoutStripModel::CurrentNamedElement() const
{
    return m_current > 0 ? ElementOfTab(m_current) : nullptr;
}

int LayoutStripModel::AddElementTab(_xmlNode* element)
{
    if (!element || TabOfElement(element) >= 0)
        return -1;
    const int index = AddTabIndex();
    m_tabs.insert(m_tabs.begin() + index,
                  {layouts::IsUnnamedLayoutNode(Cy_XmlNode(element)) ? LayoutTabKind::Invalid : LayoutTabKind::Named,
                   element});
    return index;
}

bool LayoutStripModel::RemoveTab(int index)
{
    if (index <= 0 || index >= AddTabIndex())
        return false;
    m_tabs.erase(m_tabs.begin() + index);
    m_current = 0;
    return true;
}

_xmlNode* LayoutStripModel::CopyLayout(int index)
{
    _xmlNode* copied = index > 0 && index < AddTabIndex() ? m_tabs[index].element : nullptr;
    if (!copied || !m_list)
        return nullptr;
    Cy_XString name = layouts::MakeCopyLayoutName(m_list, Cy_XString(NameOf(copied).c_str()));
    _xmlNode* copy = Cy_XmlNode(m_list).AppendChild("Layout");
    if (!copy)
        return nullptr;
    Cy_XmlNode target(copy);
    Cy_XmlNode(copied).CopyAllTo(&target);
    Cy_XmlNode(copy).SetAttrStr("name", name.GetString());
    AddElementTab(copy);
    return copy;
}

CString LayoutStripModel::TooltipOf(LayoutTabKind kind, const CString& caption)
{
    switch (kind) {
    case LayoutTabKind::Default:
        return u"Default Layout";
    case LayoutTabKind::Add:
        return u"Add Layout";
    case LayoutTabKind::Invalid:
        return u"Invalid Layout";
    case LayoutTabKind::Named:
        break;
    }
    return caption;
}

}  // namespace lumide::wizards
