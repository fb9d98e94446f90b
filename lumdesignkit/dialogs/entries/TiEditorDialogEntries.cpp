// The editor dialogs behind the grid's entries (TiEditorDialogEntries.h).
#include "lumdesignkit/dialogs/entries/TiEditorDialogEntries.h"

#include "lumdesignkit/dialogs/font/CTiFontDialog.h"
#include "lumdesignkit/dialogs/ocx/CTiDlgChooseOcx.h"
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
}

}  // namespace lumdesignkit
