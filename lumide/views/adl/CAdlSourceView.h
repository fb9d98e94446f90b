// CAdlSourceView: the XML source of an application definition (item type
// 21) or of the global-variables file (11) in a code editor. While it is
// open it owns its file item's text:
//   1. the project tree shows one child "Source editor opened" under the
//      file, and the file item asks the view whether it is modified (1503);
//   2. the text shown is the file item's document serialised, not the
//      bytes on disk, which are only read to point at a load error;
//   3. a save parses the text back into the document, which changes only
//      when the text is well-formed;
//   4. closing drops unsaved text and has the tree rebuilt from the
//      document.
#pragma once

#include "lumide/views/base/CQDMDIView.h"

#include "lumcodeedit/view/CLumcodeedit.h"

class CAdlSourceView : public CQDMDIView {
    LUM_DECLARE_DYNCREATE(CAdlSourceView)
public:
    static constexpr UINT kEditorId = 1133;
    static constexpr int kItemGlobalVariables = 11;
    static constexpr int kItemApplication = 21;

    void InitControls() override;
    void UpdateControlState() override;
    BOOL WriteFile(const Cy_XString& path, const Cy_XString& text) override;
    BOOL IsModified() const override;
    BOOL SaveToFile(const CString& path, BOOL replace) override;
    BOOL OnCloseView() override;
    BOOL GetText(Cy_XString& out) override;
    CLumcodeedit* GetEditor(int) override { return &m_edit; }
    void ApplyOptions() override;
    void InitialiseView(const QDViewOpenArgs& args) override;

    // Opens the file item's source; errorCode is the code the item's load
    // stored (-1 none). FALSE when the item has no readable file.
    virtual BOOL OpenSource(CTiFileItem* fileItem, int errorCode = -1);
    // The caret to the first match-case occurrence of the text.
    BOOL FindAndShow(const Cy_XString& text);
    // The print title of the view's item type.
    CString PrintTitle() const;

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

protected:
    void OnSize(UINT type, int cx, int cy);
    void OnSetFocus(CWnd* old);
    LRESULT OnAskModified(WPARAM, LPARAM);
    LUM_DECLARE_MESSAGE_MAP()

private:
    void ShowLoadError(int errorCode);
    void MarkCaretLine();

    CLumcodeedit m_edit;
};
