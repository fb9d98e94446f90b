// CDlgEditTextContents: the generic contents editor, one resizable XML code
// editor over a component's contents text (dialog 254). DoModal answers
// IDOK only when the user changed the text; GetContentsText then holds the
// editor's text. The dialog keeps its size and place between openings.
#pragma once

#include "lumide/contents/core/textcontents/TextContentsModel.h"
#include "lumide/wizards/base/QDResizeDialog.h"

#include "lumcodeedit/view/CLumcodeedit.h"

#include <string>

class CDlgEditTextContents : public CQDResizeDialog {
public:
    explicit CDlgEditTextContents(CWnd* pParent = nullptr);
    ~CDlgEditTextContents() override;

    // Text that does not parse leaves the editor empty.
    void SetContentsText(const std::string& text) { (void)m_model.SetContentsText(text); }
    const std::string& GetContentsText() const { return m_model.ContentsText(); }

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    CLumcodeedit& Editor() { return m_wndEditor; }

protected:
    void OnOK() override;

private:
    lumide::contents::TextContentsModel m_model;
    CLumcodeedit m_wndEditor;
};
