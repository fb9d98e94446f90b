// ArchiveDialogHost: the shared parts of the archive makers' dialogs.
#include "lumide/archive/ArchiveDialogHost.h"

#include "lumide/controls/util/ArchiveHistory.h"
#include "lummfc/controls/CComboBox.h"

#include <filesystem>

namespace lumide::archive {

// Carries a build's questions and output lines to the dialog host, and moves paths between the
// dialogs' combo boxes and the host's histories. FillOutputCombo loads the output paths when there
// are some; SaveComboHistories puts the current text first, stores the lists and then has the host
// save them.
int BuildHostReporter::Box(BoxIcon icon, const std::string& caption, const std::string& text)
{
    switch (icon) {
    case BoxIcon::Question:
        return m_host.MessageBox(build::BoxKind::YesNoQuestion, caption, text);
    case BoxIcon::Warning:
        return m_host.MessageBox(build::BoxKind::Warning, caption, text);
    case BoxIcon::Error:
        break;
    }
    return m_host.MessageBox(build::BoxKind::Error, caption, text);
}

void BuildHostReporter::OutputLine(int kind, const std::string& text)
{
    m_host.AddOutputLine(kind, text);
}

std::string DialogItemText(CWnd& dialog, int id)
{
    CString text;
    dialog.GetDlgItemText(id, text);
    return text.ToUtf8();
}

void PushComboText(CComboBox& combo, int limit)
{
    CString text;
    combo.GetWindowText(text);
    if (text.IsEmpty())
        return;
    // Runs backwards so that a deletion does not shift the entries still to be compared. With A,
    // B, C and the text B, the list becomes B, A, C; a limit of 2 then drops C.
    for (int i = combo.GetCount() - 1; i >= 0; --i)
        if (combo.GetLBText(i) == text)
            combo.DeleteString(UINT(i));
    combo.InsertString(0, text.GetString());
    while (combo.GetCount() > limit)
        combo.DeleteString(UINT(combo.GetCount() - 1));
    combo.SetCurSel(0);
}

void FillOutputCombo(CComboBox& combo, ArchiveDialogHost& host)
{
    controls::FillArchiveOutputPathCombo(&combo, host.History(true, false));
    if (combo.GetCount() > 0) {
        combo.SetCurSel(0);
        return;
    }
    // With no history the field gets the configured output path, or the default folder when that
    // setting is empty.
    std::string folder = host.Build().Setting("outputpath");
    if (folder.empty())
        folder = host.Build().DefaultOutputFolder();
    combo.SetWindowText(CString::FromUtf8(folder));
}

std::string DefaultTargetPath(build::BuildHost& host)
{
    const std::string generate = host.Setting("outputpath");
    const std::string project = host.ProjectFilePath();
    // Both parts are needed, so an unset output path or no project gives an empty string.
    if (generate.empty() || project.empty())
        return {};
    // Only the file name without its last extension is passed on: "/work/shop.v2.prj" gives
    // "shop.v2".
    return controls::GetDefaultArchiveTargetPath(CString::FromUtf8(generate),
                                                 CString::FromUtf8(std::filesystem::path(project).stem().string()))
        .ToUtf8();
}

void SaveComboHistories(CComboBox* target, CComboBox& output, ArchiveDialogHost& host)
{
    // The target combo is optional; a null one leaves its history untouched.
    if (target)
        controls::SaveArchiveTargetPathCombo(target, CString::FromUtf8(DefaultTargetPath(host.Build())), CString(),
                                             host.History(false, true));
    // Must come before the save below, so that a path just typed is in the list being stored.
    PushComboText(output, controls::kArchiveOutputFillLimit);
    controls::SaveArchiveOutputPathCombo(&output, host.History(true, true));
    host.SaveHistories();
}

}  // namespace lumide::archive
