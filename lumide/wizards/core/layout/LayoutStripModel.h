// The tabs of a form's layout strip without its windows: "Default" first,
// then one tab for every other `Layout` of the form in element order, then
// "+". Each tab keeps the element it was built from, so activating,
// selecting by name, captioning and deleting a tab all reach the layout the
// tab shows, whatever the order of the elements (a default layout that is
// not the first `Layout`, a second unnamed element shown as an invalid
// layout).
//
// The model holds element pointers into the form definition; after the
// document changes other than through the model, Rebuild it.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "lumstrings/strings/CString.h"

#include <vector>

struct _xmlNode;

namespace lumide::wizards {

enum class LayoutTabKind {
    Default,  // the form's default layout (element null when it has none)
    Named,    // a named layout
    Invalid,  // a further unnamed `Layout`
    Add,      // "+", the last tab
};

struct LayoutTab {
    LayoutTabKind kind = LayoutTabKind::Default;
    _xmlNode* element = nullptr;
};

class LayoutStripModel {
public:
    // The element that holds a form's `Layout` elements: its `Layouts`
    // child, or the form element itself.
    static _xmlNode* LayoutListOf(_xmlNode* form);

    // Builds the tabs of a form element. false when it has fewer than two
    // `Layout` elements: then only Default (over the one there may be) and
    // "+" remain and the strip is not wanted. The current tab stays when it
    // still exists, else becomes Default.
    bool Rebuild(_xmlNode* form);
    // Forgets the form: Default and "+" over no element.
    void Forget();

    int TabCount() const { return static_cast<int>(m_tabs.size()); }
    // The tab at index; an Add tab over no element past either end.
    LayoutTab Tab(int index) const;
    // The element a tab shows; null for "+" and outside the tabs.
    _xmlNode* ElementOfTab(int index) const { return Tab(index).element; }
    // The tab of an element; -1 when none shows it.
    int TabOfElement(_xmlNode* element) const;
    // The tab of a named layout (case-sensitive); 0 for the empty name, -1
    // when no layout has it.
    int TabOfName(const Cy_XString& name) const;
    int AddTabIndex() const { return TabCount() - 1; }

    _xmlNode* ListElement() const { return m_list; }
    _xmlNode* DefaultElement() const { return m_default; }

    // The current tab. Select takes Default or a layout's tab and answers
    // false (nothing changed) for "+" and outside the tabs.
    int CurrentIndex() const { return m_current; }
    bool Select(int index);
    // Selects the tab of a named layout, Default for the empty name; a name
    // no layout has keeps the current tab and answers false.
    bool SelectByName(const Cy_XString& name);
    // The element of the current tab when it is not Default, else null.
    _xmlNode* CurrentNamedElement() const;
    bool IsNamedCurrent() const { return m_current > 0; }

    // Gives a `Layout` just added to the list element its tab, in front of
    // "+"; its index, or -1 when the element is null or already shown.
    int AddElementTab(_xmlNode* element);
    // Drops a layout's tab (not Default nor "+"); the current tab becomes
    // Default. The element stays in the document: the caller removes it.
    bool RemoveTab(int index);
    // Appends to the list element a full copy of the tab's layout named
    // "<name>_copy<n>" (the first free n from 0) and gives it its tab;
    // null for Default, "+" and outside the tabs.
    _xmlNode* CopyLayout(int index);

    // The tooltip of a tab: "Default Layout", "Add Layout", "Invalid
    // Layout", or the layout's caption.
    static CString TooltipOf(LayoutTabKind kind, const CString& caption);

private:
    void Reset();

    _xmlNode* m_list = nullptr;
    _xmlNode* m_default = nullptr;
    std::vector<LayoutTab> m_tabs;
    int m_current = 0;
};

}  // namespace lumide::wizards
