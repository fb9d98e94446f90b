// The project pane's explorer toolbar and find box in the IDE
// (PaneExplorerBar.h).
#include "lumide/assembly/PaneExplorerBar.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumdesignmodel/project/CTiTypedefItem.h"
#include "lumide/project/model/lookup/ProjectXml.h"
#include "lumide/project/pane/CBarProject.h"
#include "lumuikit/commandbars/CXTPControlComboBox.h"

#include <libxml/tree.h>

namespace lumide {

// The pane owns the bar, so the raw pointer is taken before the move empties the unique_ptr. The
// bar keeps this object as its site for the service prefixes, so this object has to stay alive
// while the bar may still ask.
PaneExplorerBar::PaneExplorerBar(CBarProject& pane) : m_pane(pane)
{
    auto bar = std::make_unique<CQDExplorerToolBar>();
    m_bar = bar.get();
    m_bar->SetSite(this);
    m_pane.UseExplorerToolBar(std::move(bar));
}

// Two empty answers differ here: nullopt means no Services element could be reached, while an
// empty vector means the element is there and holds no child elements.
std::optional<std::vector<CString>> PaneExplorerBar::GetServicePrefixes()
{
    CTiTypedefItem* typedefItem = m_pane.GetModel().GetTypedefItem();
    Cy_XmlDoc* document = typedefItem != nullptr ? typedefItem->GetDocument() : nullptr;
    _xmlNode* root = document != nullptr ? xmlDocGetRootElement(document->GetDocument()) : nullptr;
    _xmlNode* services = project::FirstChildNamed(root, "Services");
    if (services == nullptr)
        return std::nullopt;
    std::vector<CString> prefixes;
    // The children of a libxml2 element include the text between the tags, so other node kinds are
    // skipped. Document order and duplicate prefixes are kept.
    for (_xmlNode* child = services->children; child != nullptr; child = child->next)
        if (child->type == XML_ELEMENT_NODE)
            prefixes.push_back(CString::FromUtf8(project::AttributeOf(child, "prefixid")));
    return prefixes;
}

std::string ExplorerPaneHost::TakeFindText()
{
    CString text;
    (void)m_bar.Bar().GetSearchText(text, TRUE);
    return text.ToUtf8();
}

bool ExplorerPaneHost::IsFindBoxFocused()
{
    const HWND bar = m_bar.Bar().GetSafeHwnd();
    // The focus may sit in a child window of the bar, so the chain of parents is climbed. A bar
    // without a window ends the loop at once.
    for (HWND focus = ::GetFocus(); focus != nullptr && bar != nullptr; focus = ::GetParent(focus))
        if (focus == bar)
            return true;
    return false;
}

void ExplorerPaneHost::FocusFindBox()
{
    if (CXTPControlComboBox* search = m_bar.Bar().GetSearchCombo(); search != nullptr && m_bar.Bar().GetSafeHwnd())
        search->SetFocused(TRUE);
}

int ExplorerPaneHost::GetFindScope(std::string* text)
{
    CString scope;
    const int index = m_bar.Bar().GetServiceGroup(scope);
    if (text != nullptr)
        *text = scope.ToUtf8();
    return index;
}

void ExplorerPaneHost::SetFilteredState(bool filtered)
{
    m_bar.Bar().SetFilterChecked(filtered ? TRUE : FALSE);
}

void RefillExplorerServiceGroups(CBarProject* pane)
{
    // The pointer form of the cast gives null for a toolbar of another class, where the reference
    // form would throw.
    if (auto* bar = pane != nullptr ? dynamic_cast<CQDExplorerToolBar*>(&pane->GetExplorerToolBar()) : nullptr)
        bar->FillServiceGroups();
}

}  // namespace lumide
