// CDlgTypeDefinition: the modal, resizable editor of a project's type
// definition (dialog 1772) over its model CQDTypedefEdit: the tab control
// 2008 with the Modules, Objects, Services and Update pages, OK and
// Cancel, and the recovery timer 4097.
//
// The model is opened by its maker (the lock taken, the tabs loaded);
// without one the editor shows no pages, OK does nothing and Cancel closes.
// OK and Cancel go to the model, which decides whether the editor closes.
#pragma once

#include "lumide/controls/tab/QdTabCtrl.h"
#include "lumide/typedef/dialogs/CDlgTDModules.h"
#include "lumide/typedef/dialogs/CDlgTDObjects.h"
#include "lumide/typedef/dialogs/CDlgTDServices.h"
#include "lumide/typedef/dialogs/CDlgTDUpdate.h"
#include "lumide/wizards/base/QDResizeDialog.h"

class CQDTypedefEdit;

class CDlgTypeDefinition : public CQDResizeDialog {
public:
    enum : int { kModulesTab = 0, kObjectsTab = 1, kServicesTab = 2, kUpdateTab = 3 };

    CDlgTypeDefinition(CQDTypedefEdit* edit, CWnd* pParent = nullptr);
    ~CDlgTypeDefinition() override;

    void SetInitialTab(int tab) { m_nInitialTab = tab; }
    bool IsReadOnly() const;
    CQDTypedefEdit* Edit() const { return m_pEdit; }

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // ---- what the tests and the driver read ----
    CQdTabCtrl& Tabs() { return m_wndTabs; }
    CDlgTDModules& ModulesPage() { return m_modules; }
    CDlgTDObjects& ObjectsPage() { return m_objects; }
    CDlgTDServices& ServicesPage() { return m_services; }
    CDlgTDUpdate& UpdatePage() { return m_update; }
    // The tab shown, as a click on its label makes it.
    void ShowTab(int tab);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCancel() override;
    void OnTimer(UINT_PTR nIDEvent);
    void OnTabChanged(NMHDR* header, LRESULT* result);
    LUM_DECLARE_MESSAGE_MAP()

private:
    void StartRecoveryTimer();

    CQDTypedefEdit* m_pEdit;
    CQdTabCtrl m_wndTabs;
    CDlgTDModules m_modules;
    CDlgTDObjects m_objects;
    CDlgTDServices m_services;
    CDlgTDUpdate m_update;
    int m_nInitialTab = kObjectsTab;
};
