// CTiFileDialogs: the folder chooser and the open and save dialogs, with
// the project's paths as engine text; the model asks for them through its
// prompter (CTiFile::GetFolder, CTiFile::GetFilePath).
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "platform/window/WinDef.h"

class CTiFileDialogs {
public:
    // The folder chooser, opened at folder when it is not empty; 1 with the
    // chosen folder in folder, 0 on cancel.
    static int GetFolder(HWND owner, const Cy_XString& title, Cy_XString& folder);
    // An open (open non-zero) or save dialog; filter pairs are written
    // "description|pattern|...". 0 on cancel (path unchanged); on OK the
    // chosen path, and the chosen filter from 1 with wantFilterIndex, else 1.
    static int GetFilePath(const Cy_XString& title, const Cy_XString& filter, const Cy_XString& initialFolder,
                           Cy_XString& path, int open, int wantFilterIndex);
};
