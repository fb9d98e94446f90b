// CDlgAddAppProp: "Add Application Property", every property of the
// application object in a grid, filled with the values a screen already
// carries; the properties the user changes are collected (rules in
// model/AppPropChanges.h). The caller sets the screen's project object
// and the application's engine object before DoModal and, after IDOK,
// takes the (name, value) pairs to store on the screen.
#pragma once

#include "lumide/dialogs/appprop/model/AppPropChanges.h"
#include "lumide/wizards/base/QDResizeDialog.h"
#include "lumdesignkit/controls/button/CTiButtonControl.h"
#include "lumdesignkit/propgrid/CTiPropGrid.h"

class CTiObject;
class Cy_Object;

class CDlgAddAppProp : public CQDResizeDialog {
public:
    explicit CDlgAddAppProp(CWnd* pParent);

    void SetTarget(CTiObject* target) { m_target = target; }
    void SetApplication(Cy_Object* application) { m_application = application; }
    // The sort buttons' icons (optional).
    void SetSortIcons(HICON grouped, HICON alphabetic)
    {
        m_groupIcon = grouped;
        m_alphabetIcon = alphabetic;
    }
    // The grid's show modes, as the IDE's other grids have them.
    void SetModeGrid(const CTiPropGrid* modes) { m_modeGrid = modes; }
    std::vector<std::pair<std::string, std::string>> TakeChanges() { return m_changes.Take(); }
    CTiPropGrid& Grid() { return m_grid; }

    BOOL OnInitDialog() override;

protected:
    void OnGroupSort();
    void OnAlphabetSort();
    LRESULT OnGridNotify(WPARAM wParam, LPARAM lParam);
    LUM_DECLARE_MESSAGE_MAP()

private:
    void ShowSort(bool grouped);
    void FillValues();

    CTiPropGrid m_grid;
    CTiButtonControl m_groupSort;
    CTiButtonControl m_alphabetSort;
    CTiObject* m_target = nullptr;
    Cy_Object* m_application = nullptr;
    const CTiPropGrid* m_modeGrid = nullptr;
    HICON m_groupIcon = nullptr;
    HICON m_alphabetIcon = nullptr;
    lumide::dialogs::AppPropChanges m_changes;
};
