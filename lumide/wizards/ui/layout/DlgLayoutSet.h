// The layout list dialogs: CDlgLayoutSet edits the named layouts of a form
// (dialog 3063, "Layout List - '<form>'"), CDlgSubLayoutSet the sub layouts
// of one component (dialog 4045, "Sub Layout List - [<tag> : <id>]"). Each
// hosts a CDlgLayoutManager page over a copy of the list; OK writes the
// rows back into the form, one undo record per changed, added or removed
// `Layout`, closed into one undo step by the form's design view. Cancel
// discards the edits (the empty `Layouts` that opening may append to a
// newer form stays).
//
// What the dialogs need of the IDE around them (the project tree's
// selection, the active application, the form's design view, the sizes of
// the form and the component, the template picker) comes through a
// LayoutSetSite, which the IDE's assembly implements.
#pragma once

#include "lumide/wizards/base/QDResizeDialog.h"
#include "lumide/wizards/ui/layout/DlgLayoutManager.h"

#include "lumbase/xml/Cy_XmlDoc.h"

#include <memory>

class CTiFileItem;
class CTiObject;

class LayoutSetSite {
public:
    virtual ~LayoutSetSite() = default;
    // The project tree's selected item, null when nothing is selected.
    virtual CTiFileItem* SelectedFileItem() = 0;
    // The active application's definition element, or null.
    virtual _xmlNode* ActiveApplication() = 0;
    // Where the rows of a form (owner null) or of one of its components
    // are written: the form's design view, or a site without one.
    virtual std::unique_ptr<lumide::wizards::LayoutListWriteSite> WriteSite(CTiFileItem* form, CTiObject* component) = 0;
    // The form's size from its `position1`; false when it has none.
    virtual bool FormSize(CTiFileItem* form, int& width, int& height) = 0;
    // The component's current size; false when unknown.
    virtual bool ComponentSize(CTiObject* component, int& width, int& height) = 0;
    // Template: the screen template picker over the rows; true on OK.
    virtual bool RunTemplatePicker(CWnd* owner, lumide::wizards::LayoutListTable& rows) = 0;
};

class CDlgLayoutSet : public CQDResizeDialog {
public:
    explicit CDlgLayoutSet(CWnd* pParent = nullptr, LayoutSetSite* site = nullptr);
    ~CDlgLayoutSet() override;

    // The form; without one the project tree's selection is taken.
    void SetFileItem(CTiFileItem* item) { m_pFileItem = item; }
    CTiFileItem* GetFileItem() const { return m_pFileItem; }
    CDlgLayoutManager& GetPage() { return m_page; }

    BOOL OnInitDialog() override;

protected:
    void OnOK() override;
    void OnTemplate();
    LUM_DECLARE_MESSAGE_MAP()

private:
    LayoutSetSite* m_pSite;
    CTiFileItem* m_pFileItem = nullptr;
    CDlgLayoutManager m_page;
    Cy_ObjectPtrT<Cy_XmlDoc> m_copy;
};

class CDlgSubLayoutSet : public CQDResizeDialog {
public:
    explicit CDlgSubLayoutSet(CWnd* pParent = nullptr, LayoutSetSite* site = nullptr);
    ~CDlgSubLayoutSet() override;

    void SetObject(CTiObject* component) { m_pObject = component; }
    CDlgLayoutManager& GetPage() { return m_page; }

    BOOL OnInitDialog() override;

protected:
    void OnOK() override;

private:
    LayoutSetSite* m_pSite;
    CTiObject* m_pObject = nullptr;
    CDlgLayoutManager m_page;
    Cy_ObjectPtrT<Cy_XmlDoc> m_copy;
};
