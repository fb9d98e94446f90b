// The file dialog command: the dialog run on the windows' thread, its
// choice turned into one record (or a message without one when the dialog
// failed).
#include "lumengine/device/commands/Cy_DCMD_FileDialog.h"

#include "lumengine/device/Cy_DeviceAPIResult.h"

namespace lumrt {
namespace {

// Runs one file dialog and reports its choice to the script. Execute waits while the dialog runs
// on the window's thread, copies the result into a record according to the kind of dialog,
// delivers it and deletes the command. Chosen files pass through AddEntry, which skips a null
// file, so a record can carry a reason and an empty list.
void AddEntry(Cy_FileDialogEventInfo& record, const Cy_ObjectPtrT<Cy_VirtualFile>& file)
{
    if (!file)
        return;
    Cy_FileDialogEventInfo::Entry entry;
    entry.file = file.Get();
    file->GetFileName(entry.filename);
    file->GetPath(entry.path);
    file->GetFullPath(entry.fullpath);
    record.files.push_back(entry);
}

}  // namespace

int Cy_DCMD_FileDialog_Open::Execute(int sync)
{
    auto* dialog = dynamic_cast<Cy_FileDialog*>(m_targetObject.Get());
    Cy_Window* window = m_targetWindow;
    // Without a dialog or a window nothing is delivered, so neither callback runs.
    if (!dialog || !window) {
        delete this;
        return 0;
    }
    dialog->SetOwnerWnd(m_owner);
    int opened = -1;
    // opened keeps -1 when the window refuses the work, and the delivery below then carries no
    // record. The locals can be captured by reference because the call returns only once the work
    // has run or been refused.
    CyRunOnWindowThread(window, [&] { opened = dialog->Open(m_title, m_type, m_initialPath, m_fileName, m_result); });
    Cy_FileDialogEventInfo* record = nullptr;
    if (opened == 0) {
        record = new Cy_FileDialogEventInfo(dialog);
        if (record) {
            switch (m_result.kind) {
            case Cy_FileDialog::kOpen:
            case Cy_FileDialog::kSave:
                record->reason = m_result.kind;
                AddEntry(*record, m_result.file);
                break;
            case Cy_FileDialog::kOpenMultiple:
                record->reason = m_result.kind;
                for (const auto& file : m_result.files)
                    AddEntry(*record, file);
                break;
            case Cy_FileDialog::kFolder:
                record->reason = m_result.kind;
                record->path = m_result.folder;
                break;
            default:
                record->reason = 0;
                break;
            }
        }
    }
    CyDeliverDeviceResult(window, dialog, record, sync);
    delete this;
    return 0;
}

}  // namespace lumrt
