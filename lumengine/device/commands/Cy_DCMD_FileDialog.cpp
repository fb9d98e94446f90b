// The file dialog command: the dialog run on the windows' thread, its
// choice turned into one record (or a message without one when the dialog
// failed).
#include "lumengine/device/commands/Cy_DCMD_FileDialog.h"

#include "lumengine/device/Cy_DeviceAPIResult.h"
#include "platform/window/WinUser.h"

namespace lumrt {
namespace {

// Runs the open operation where the window's messages are handled.
class DialogRun : public Cy_WndMsgTarget {
public:
    explicit DialogRun(Cy_DCMD_FileDialog_Open& command, Cy_FileDialog& dialog) : m_command(command), m_dialog(dialog) {}
    int WindowMessageProc(unsigned int, Cy_WndMsgParam, Cy_WndMsgParam) override
    {
        Run();
        return 0;
    }
    void Run()
    {
        result = m_dialog.Open(m_command.m_title, m_command.m_type, m_command.m_initialPath, m_command.m_fileName,
                               m_command.m_result);
        ran = true;
    }
    int result = -1;
    bool ran = false;

private:
    Cy_DCMD_FileDialog_Open& m_command;
    Cy_FileDialog& m_dialog;
};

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
    if (!dialog || !window) {
        delete this;
        return 0;
    }
    dialog->SetOwnerWnd(m_owner);
    Cy_ObjectPtrT<DialogRun> run(new DialogRun(*this, *dialog));
    if (run) {
        if (window->hwnd && GetWindowThreadProcessId(window->hwnd, nullptr) == GetCurrentThreadId())
            run->Run();
        else
            window->SendWindowMessage(0, {}, {}, run.Get());
    }
    Cy_FileDialogEventInfo* record = nullptr;
    if (run && run->ran && run->result == 0) {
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
