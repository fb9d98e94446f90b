// CDlgCSSNewSelector: the dialog in which the user composes new selectors
// for the CSS view: an element (a component class of the design engine,
// or in child mode a sub-control of the selected object), an optional id
// and any number of pseudo states, each checked state giving one
// selector. The texts come from CssNewSelector; the window reads the
// engine's classes and the states of an instance made for the reading.
//
// The caller sets the mode (and, for the descendant and child modes, the
// selected object and the rule's selector) before DoModal; after IDOK it
// reads the selectors, in pseudo-list order, and the chosen type.
#pragma once

#include "lumide/views/css/CssNewSelector.h"
#include "lumide/wizards/base/QDResizeDialog.h"

#include "lumbase/object/Cy_Object.h"
#include "lumdesignkit/controls/checklist/CTiCheckListCtrl.h"
#include "lumdesignkit/controls/lists/CTiTooltipListCtrl.h"
#include "lummfc/gdi/CGdiObject.h"

#include <vector>

class Cy_ClassObjectBase;
class Cy_PlatformGlobal;

class CDlgCSSNewSelector : public CQDResizeDialog {
public:
    static constexpr UINT kTemplateId = 3064;
    static constexpr UINT kPromptId = 1405;
    static constexpr UINT kSelectorEditId = 1247;
    static constexpr UINT kElementListId = 1245;
    static constexpr UINT kIdCheckId = 1651;
    static constexpr UINT kIdEditId = 1124;
    static constexpr UINT kPseudoListId = 1246;
    static constexpr UINT kOptionsGroupId = 1252;

    CDlgCSSNewSelector(Cy_PlatformGlobal* engine, CWnd* parent);

    void SetMode(lumide::css::NewSelectorMode mode) { m_mode = mode; }
    // The selected item's object and its rule's selector (descendant and
    // child modes).
    void SetBase(Cy_Object* object, const CString& text);

    // A child of a form that is no frame lists the classes: the mode then
    // reads Child.
    lumide::css::NewSelectorMode GetMode() const { return m_mode; }
    const std::vector<CString>& GetSelectors() const { return m_selectors; }
    const CString& GetTypeName() const { return m_typeName; }

    CTiTooltipListCtrl& Elements() { return m_elements; }
    CTiCheckListCtrl& PseudoStates() { return m_pseudo; }

    BOOL OnInitDialog() override;
    // The space key neither types into the edits nor ticks a box.
    BOOL PreTranslateMessage(MSG* msg) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

protected:
    void OnOK() override;
    void OnIdCheck();
    void OnIdChanged();
    LRESULT OnPseudoChecked(WPARAM, LPARAM);
    HBRUSH OnCtlColor(CDC* dc, CWnd* window, UINT kind);
    LUM_DECLARE_MESSAGE_MAP()

private:
    // What an element row stands for: a class, or a sub-control's object
    // when it has no class of its own.
    struct Element {
        CString name;
        Cy_ClassObjectBase* classObject = nullptr;
        Cy_ObjectPtr object;
        bool bare = false;
    };
    void FillClasses();
    void FillSubControls();
    void AddElement(Element element);
    void FillPseudoStates();
    void Compose();
    void EnableAdd();
    const Element* SelectedElement() const;
    CString ItemText(HWND list, int row) const;

    Cy_PlatformGlobal* m_engine;
    lumide::css::NewSelectorMode m_mode = lumide::css::NewSelectorMode::New;
    Cy_ObjectPtr m_baseObject;
    CString m_baseText;
    CTiTooltipListCtrl m_elements;
    CTiCheckListCtrl m_pseudo;
    CFont m_groupFont;
    std::vector<Element> m_rows;
    std::vector<CString> m_selectors;
    CString m_typeName;
};
