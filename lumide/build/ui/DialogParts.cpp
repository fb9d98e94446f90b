// The build windows' shared parts (DialogParts.h).
#include "lumide/build/ui/DialogParts.h"

#include "lumide/build/core/BuildFiles.h"

#include "lumdesignmodel/project/CTiFile.h"
#include "lummfc/window/CWnd.h"
#include "platform/window/WinControls.h"

#include <algorithm>
#include <cctype>

namespace lumide::build {

bool ChooseFolderInto(CWnd& dialog, int editId, const char* title)
{
    // The same string goes in as the starting folder and comes back as the choice. When the
    // chooser returns false the function leaves before the edit is written, so its text stays.
    CString text;
    dialog.GetDlgItemText(editId, text);
    Cy_XString folder(text.ToUtf8().c_str());
    if (!CTiFile::GetFolder(dialog.GetSafeHwnd(), Cy_XString(title), folder))
        return false;
    dialog.SetDlgItemText(editId, CString(folder.GetString() ? folder.GetString() : ""));
    return true;
}

void SelectAllIn(CWnd& dialog, int editId)
{
    if (CWnd* edit = dialog.GetDlgItem(editId)) {
        edit->SetFocus();
        edit->SendMessage(EM_SETSEL, 0, -1);
        edit->SendMessage(EM_SCROLLCARET, 0, 0);
    }
}

bool OptionIsTrue(const std::string& value, bool byDefault)
{
    // Only an empty text takes the default: "yes" or "0" gives false even when byDefault is true.
    if (value.empty())
        return byDefault;
    const std::string lower = LowerCase(value);
    return lower == "true" || lower == "1";
}

}  // namespace lumide::build
