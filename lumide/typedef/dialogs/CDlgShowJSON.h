// CDlgShowJSON: the read-only viewer of a module file's text (dialog
// 4100): the file's name as the caption and its text in a code editor
// over placeholder 2325. Escape closes it; Enter does not.
#pragma once

#include "lumide/wizards/base/QDResizeDialog.h"

#include "lumcodeedit/view/CLumcodeedit.h"

#include <string>

class CDlgShowJSON : public CQDResizeDialog {
public:
    CDlgShowJSON(std::string title, std::string text, CWnd* pParent = nullptr);
    ~CDlgShowJSON() override;

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    CLumcodeedit& Editor() { return m_wndEditor; }

protected:
    void OnOK() override {}

private:
    std::string m_title;
    std::string m_text;
    CLumcodeedit m_wndEditor;
};
