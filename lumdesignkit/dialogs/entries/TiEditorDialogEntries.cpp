// The editor dialogs behind the grid's entries (TiEditorDialogEntries.h).
#include "lumdesignkit/dialogs/entries/TiEditorDialogEntries.h"

#include "lumdesignkit/dialogs/font/CTiFontDialog.h"
#include "lumdesignkit/dialogs/ocx/CTiDlgChooseOcx.h"
#include "lumdesignkit/dialogs/string/CTiDlgEditString.h"
#include "lumdesignkit/propgrid/CTiPropGrid.h"
#include "lumdesignkit/propgrid/CTiPropGridItem.h"
#include "lumdesignkit/propgrid/dialogs/TiPropGridDialogs.h"
#include "platform/window/MessageBox.h"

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
}

}  // namespace lumdesignkit
