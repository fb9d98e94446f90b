// The file dialog's device command. It always runs on the device-API
// thread, synchronous flag or not; the dialog itself, modal and bound to
// the windows' thread, is run there by a message the device-API thread
// sends to the platform window and waits on.
#pragma once

#include "lumengine/LumEngineExport.h"
#include "lumengine/device/Cy_DeviceAPIManager.h"
#include "lumengine/device/file/Cy_FileDialog.h"
#include "lumengine/window/Cy_Window.h"

namespace lumrt {

class LUMRT_API Cy_DCMD_FileDialog_Open : public Cy_DeviceAPICommand {
public:
    Cy_DCMD_FileDialog_Open(Cy_Window* window, Cy_FileDialog* dialog, const Cy_XString& title, int type,
                            const Cy_XString& initialPath, const Cy_XString& fileName, HWND owner)
        : m_title(title), m_type(type), m_initialPath(initialPath), m_fileName(fileName), m_owner(owner)
    {
        m_targetWindow = window;
        m_targetObject = dialog;
    }
    int Execute(int sync) override;
    bool IgnoresSync() const override { return true; }

    Cy_XString m_title;
    int m_type;
    Cy_XString m_initialPath;
    Cy_XString m_fileName;
    Cy_FileDialogResult m_result;
    HWND m_owner;
};

}  // namespace lumrt
