// CTiBoxPrompter: the design model's prompter (lumdesignmodel/util/
// TiPrompter.h) on the IDE's own message boxes, the text editor dialog,
// the shell's file and folder dialogs (util/CTiFileDialogs.h) and the
// application object (CTiApp). The library installs one as it loads,
// so every program that links it shows the model's messages in these boxes.
#pragma once

#include "lumdesignmodel/util/TiPrompter.h"

class CTiBoxPrompter : public TiPrompter {
public:
    bool LoadAppString(int id, CString& text) override;
    bool GetAppName(CString& name) override;
    int Ask(HWND owner, const CString& text, const CString& caption, UINT style) override;
    void AskWithList(const CString& text, const Cy_XStrArray& list, const CString& caption, UINT style) override;
    void TellPlain(const CString& text) override;
    bool EditText(CString& value, const CString& title) override;
    int ChooseFolder(HWND owner, const Cy_XString& title, Cy_XString& folder) override;
    int ChooseFilePath(const Cy_XString& title, const Cy_XString& filter, const Cy_XString& initialFolder,
                       Cy_XString& path, int open, int wantFilterIndex) override;

    // The library's own, installed as it loads.
    static CTiBoxPrompter& Installed();
};
