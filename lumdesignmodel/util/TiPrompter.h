// TiPrompter: how the model's messages and questions reach the user. The
// model words its messages (TiMessages.h) and hands them to the prompter
// the window side installs; the widget kit installs its message boxes
// (lumdesignkit/dialogs/messagebox/CTiBoxPrompter.h) as it loads, tests may
// install a scripted answerer. With none installed nothing is shown: the
// strings of the application are missing, questions answer IDCANCEL (2),
// and an edit of a text or a choice of a file or folder is cancelled.
#pragma once

#include "lumstrings/strings/CString.h"
#include "platform/window/WinDef.h"

class Cy_XStrArray;
class Cy_XString;

class TiPrompter {
public:
    // The application's string `id`; false without an application or
    // without the string.
    virtual bool LoadAppString(int id, CString& text) = 0;
    // The application's name (the caption of confirmations); false without
    // an application.
    virtual bool GetAppName(CString& name) = 0;
    // A message box over the owner (null: the application's window); the
    // button that answered it (IDOK, IDYES, ...).
    virtual int Ask(HWND owner, const CString& text, const CString& caption, UINT style) = 0;
    // A message box with a list of texts below the message.
    virtual void AskWithList(const CString& text, const Cy_XStrArray& list, const CString& caption, UINT style) = 0;
    // The window layer's own box with an OK button, the application's name
    // as caption (only asked while there is an application).
    virtual void TellPlain(const CString& text) = 0;
    // A text edited in a dialog under the title; false when cancelled.
    virtual bool EditText(CString& value, const CString& title) = 0;
    // The folder chooser and the open and save dialogs, as
    // CTiFile::GetFolder and CTiFile::GetFilePath answer them.
    virtual int ChooseFolder(HWND owner, const Cy_XString& title, Cy_XString& folder) = 0;
    virtual int ChooseFilePath(const Cy_XString& title, const Cy_XString& filter, const Cy_XString& initialFolder,
                               Cy_XString& path, int open, int wantFilterIndex) = 0;

protected:
    ~TiPrompter() = default;
};

// The installed prompter, or null.
TiPrompter* TiGetPrompter();
// Installs a prompter (null removes it); the previous one.
TiPrompter* TiSetPrompter(TiPrompter* prompter);
