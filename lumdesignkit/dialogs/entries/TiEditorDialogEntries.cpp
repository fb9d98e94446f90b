// The editor dialogs behind the grid's entries (TiEditorDialogEntries.h).
#include "lumdesignkit/dialogs/entries/TiEditorDialogEntries.h"

#include "lumdesignkit/dialogs/collection/CTiDlgEditChart.h"
#include "lumdesignkit/dialogs/collection/CTiDlgEditItems.h"
#include "lumdesignkit/dialogs/font/CTiFontDialog.h"
#include "lumdesignkit/dialogs/ocx/CTiDlgChooseOcx.h"
#include "lumdesignkit/dialogs/string/CTiDlgEditString.h"
#include "lumdesignkit/propgrid/CTiPropGrid.h"
#include "lumdesignkit/propgrid/CTiPropGridItem.h"
#include "lumdesignkit/propgrid/dialogs/TiPropGridDialogs.h"
#include "platform/window/MessageBox.h"

namespace TiEditorDialogEntriesParts {

// The four inputs a collection editor takes from the grid that opens it.
void FillCollectionInputs(CTiDlgEditCollection& dialog, CTiPropGrid* grid, CTiPropGridItem* row)
{
    dialog.m_pOwnerGrid = grid;
    dialog.m_pItem = row;
    if (!grid)
        return;
    dialog.m_pTiObject = grid->m_pTiObject;
    for (int i = 0; i < 3; ++i)
        dialog.m_bModeFlags[i] = grid->GetModeFlag(i);
}

int RunCollectionEditor(CTiDlgEditCollection& dialog, CTiPropGrid* grid, CTiPropGridItem* row, int& count)
{
    FillCollectionInputs(dialog, grid, row);
    const int result = static_cast<int>(dialog.DoModal());
    count = result == IDOK && dialog.GetCollection() ? dialog.GetCollection()->GetCount() : 0;
    return result;
}

}  // namespace TiEditorDialogEntriesParts

namespace lumdesignkit {

void RegisterTiEditorDialogs()
{
    TiPropGridDialogs& entries = TiGridDialogs();
    // The font and the switch change only on OK.
    entries.chooseFont = [](CWnd* parent, LOGFONTW& font, int& antiAlias) {
        CTiFontDialog dialog(&font, CF_SCREENFONTS | CF_EFFECTS, nullptr, parent);
        dialog.m_bAntiAlias = antiAlias;
        const int result = static_cast<int>(dialog.DoModal());
        if (result == IDOK) {
            dialog.GetCurrentFont(&font);
            antiAlias = dialog.m_bAntiAlias;
        }
        return result;
    };
    // The chosen class id, empty when Insert found no selected row.
    entries.chooseOcx = [](CWnd* parent, CString& classId) {
        CTiDlgChooseOcx dialog(parent);
        const int result = static_cast<int>(dialog.DoModal());
        if (result != IDCANCEL)
            classId = dialog.m_strResult;
        return result;
    };
    // The name of a new user property, checked against the shown
    // component's properties and the grid's user property rows.
    entries.addUserProp = [](CWnd* parent, CTiPropGrid* grid, CString& name) {
        CTiDlgAddUserProp dialog(parent);
        if (grid != nullptr) {
            dialog.m_pObject = grid->m_pObject;
            if (CXTPPropertyGridItem* category = grid->GetCategoryItem(TI_CATEGORY_USER_PROPERTIES, false))
                dialog.m_pUserProps = static_cast<CTiPropGridItems*>(category->GetChilds());
        }
        const int result = static_cast<int>(dialog.DoModal());
        if (result == IDOK)
            name = dialog.m_strValue;
        return result;
    };
    // The collection editors: the number of elements after OK.
    entries.editItems = [](CWnd* parent, CTiPropGrid* grid, CTiPropGridItem* row, int& count) {
        CTiDlgEditItems dialog(parent);
        return TiEditorDialogEntriesParts::RunCollectionEditor(dialog, grid, row, count);
    };
    entries.editChart = [](CWnd* parent, CTiPropGrid* grid, CTiPropGridItem* row, bool pick, int& count) {
        CTiDlgEditChart dialog(parent);
        dialog.m_bSingleObject = pick ? 1 : 0;
        return TiEditorDialogEntriesParts::RunCollectionEditor(dialog, grid, row, count);
    };
}

}  // namespace lumdesignkit
