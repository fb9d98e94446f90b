// What the adaptor's dialogs share (DialogCommon.h).
#include "dialogs/repository/DialogCommon.h"

#include "lumdesignkit/util/TiWindowHelpers.h"
#include "lummfc/window/CWnd.h"
#include "platform/window/WinUser.h"

namespace lumvcssvn {

// Offers two helpers for the dialogs, one lining up OK with Cancel when both exist, the other
// blanking a text.
void PlaceOkLeftOfCancel(CWnd& dialog)
{
    HWND ok = nullptr;
    HWND cancel = nullptr;
    dialog.GetDlgItem(IDOK, &ok);
    dialog.GetDlgItem(IDCANCEL, &cancel);
    if (ok && cancel)
        AlignButton(dialog.GetSafeHwnd(), {cancel, ok}, 1);
}

void WipeText(CString& text)
{
    // Overwrites the characters before Empty, which by itself only drops the text.
    for (int i = 0; i < text.GetLength(); ++i)
        text.SetAt(i, u'\0');
    text.Empty();
}

}  // namespace lumvcssvn
