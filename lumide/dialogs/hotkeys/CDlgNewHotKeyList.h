// CDlgNewHotKeyList: "HotKey List", the hotkeys of a form's components
// and of its menus' items in one grid under the "FDL" row, edited in
// place; OK writes the changed ones (rules in model/HotKeyList.h) and,
// when the form changed, closes the canvas's undo step.
//
// CHotKeyGrid: the kit's property grid editing in the IDE's in-place
// edit, as the IDE's property grid does.
#pragma once

#include "lumide/dialogs/hotkeys/model/HotKeyList.h"
#include "lumide/wizards/base/QDResizeDialog.h"
#include "lumuikit/propgrid/CXTPPropertyGrid.h"

#include <functional>
#include <string>

class CTiFDLItem;
class CXTPPropertyGridItem;

class CHotKeyGrid : public CXTPPropertyGrid {
public:
    CHotKeyGrid();
};

class CDlgNewHotKeyList : public CQDResizeDialog {
public:
    // The form, the view's answers, the form's name and the shown named
    // layout's name ("" for the default layout).
    CDlgNewHotKeyList(CTiFDLItem* form, lumide::dialogs::HotKeyListSite& site, std::string formName,
                      std::string layoutName, CWnd* pParent);

    // Sent to the canvas once the form changed (it closes the undo step).
    void SetCloseUndoStep(std::function<void()> close) { m_closeUndoStep = std::move(close); }
    CHotKeyGrid& Grid() { return m_grid; }
    CXTPPropertyGridItem* RootRow() const { return m_root; }

    BOOL OnInitDialog() override;

protected:
    void OnOK() override;

private:
    void AddRows(CXTPPropertyGridItem* parent, const lumide::dialogs::HotKeyRow& rows);
    void TakeValues(CXTPPropertyGridItem* parent, lumide::dialogs::HotKeyRow& rows);

    lumide::dialogs::HotKeyList m_list;
    std::string m_formName;
    std::string m_layoutName;
    CHotKeyGrid m_grid;
    CXTPPropertyGridItem* m_root = nullptr;
    lumide::dialogs::HotKeyRow m_rows;
    std::function<void()> m_closeUndoStep;
    bool m_formChanged = false;
};
