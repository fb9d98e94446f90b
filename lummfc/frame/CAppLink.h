// CAppLink: the application as the frames and documents see it. The
// application object lives in a folder above them, so they reach it
// through this small interface, which CWinApp implements and installs
// for its lifetime. Without an application every call answers as a
// program without one would: no main window, nothing to save, no profile.
#pragma once

#include "lumstrings/strings/CString.h"
#include "platform/window/WinDef.h"

#include <vector>

class CCmdTarget;
class CDocTemplate;
class CWnd;

class CAppLink {
public:
    virtual ~CAppLink() = default;

    // The end of command routing: the application's own map.
    virtual CCmdTarget* GetAppCmdTarget() = 0;
    virtual CWnd* GetMainWnd() = 0;
    // Called when the main window is destroyed.
    virtual void OnMainWndDestroyed(CWnd* mainWnd) = 0;
    virtual BOOL SaveAllModified() = 0;
    virtual void CloseAllDocuments(BOOL endSession) = 0;
    virtual void AddToRecentFileList(const char16_t* pathName) = 0;
    // Asks for a file name (the save-as question); FALSE when cancelled.
    virtual BOOL DoPromptFileName(CString& fileName, UINT titleId, DWORD flags, BOOL openFileDialog,
                                  CDocTemplate* templ) = 0;
    // The caption of the framework's message boxes.
    virtual CString GetAppName() = 0;
    virtual BOOL GetProfileBinary(const char16_t* section, const char16_t* entry, std::vector<BYTE>& data) = 0;
    virtual BOOL WriteProfileBinary(const char16_t* section, const char16_t* entry, const BYTE* data,
                                    UINT bytes) = 0;

    // The installed application, or null.
    static CAppLink* Get();
    // Installs one (null removes it); returns the previous.
    static CAppLink* Set(CAppLink* link);
};
