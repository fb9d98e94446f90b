// CLumcodeeditControl: the kit edit that refuses control characters (all
// below 32 but tab, line feed and carriage return), however they come in
// (typed or pasted), and selects everything on Ctrl+A.
#pragma once

#include "lumuikit/controls/CXTPEdit.h"

class CLumcodeeditControl : public CXTPEdit {
    LUM_DECLARE_DYNCREATE(CLumcodeeditControl)

public:
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // The text without its control characters; whether any went.
    static bool DropControlCharacters(CString& text);

protected:
    void OnChange();
    LUM_DECLARE_MESSAGE_MAP()
};
