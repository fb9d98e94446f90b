// CTiApp: what the library's message and resource helpers ask of the IDE's
// application object: its name (the caption of confirmations), its string
// table and the window that owns its boxes. The IDE installs one for its
// lifetime; without one the resource-string boxes show nothing.
#pragma once

#include "lumstrings/strings/CString.h"
#include "platform/window/WinDef.h"

#include <map>

class CTiApp {
public:
    CString m_name;
    HWND m_safeOwner = nullptr;
    std::map<int, CString> m_strings;

    // 1 with the text of a string id, 0 when the table lacks it.
    int LoadString(int id, CString& text) const;

    static CTiApp* Get();
    // Installs the application (null removes it); returns the previous one.
    static CTiApp* Set(CTiApp* app);
};
