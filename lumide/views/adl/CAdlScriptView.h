// CAdlScriptView: the script of an application definition (the CDATA text
// of the root's "Script" element) in the script panel's code editor. Every
// modification notification writes the whole text back into the file
// item's document and records it as one undo step (area 19, action 7), so
// undo walks the edits as they came; the view is modified while the file
// item's undo list is off its save point. The project tree's script items
// are rebuilt once per burst of notifications: the rebuild is posted, and
// a notification that finds one pending posts no second one.
#pragma once

#include "lumide/views/base/CQDMDIView.h"
#include "lumide/views/script/CScriptEditor.h"

#include "lumcodeedit/view/CLumcodeedit.h"

#include <memory>

class CAdlScriptView : public CQDMDIView {
    LUM_DECLARE_DYNCREATE(CAdlScriptView)
public:
    static constexpr UINT kEditorId = 1133;
    static constexpr int kItemScript = 43;
    // Posted to the view itself: the tree's script items rebuilt.
    static constexpr UINT kMsgRebuildScriptItems = WM_APP + 0x233;

    CAdlScriptView();
    ~CAdlScriptView() override;

    void InitControls() override;
    void UpdateControlState() override;
    BOOL IsModified() const override;
    BOOL SaveToFile(const CString& path, BOOL replace) override;
    CLumcodeedit* GetEditor(int) override { return &m_edit; }
    void ApplyOptions() override;
    void InitialiseView(const QDViewOpenArgs& args) override;

    // Attaches the view to the file item and loads its script: 0 for no
    // item, else 1.
    virtual int LoadScript(CTiFileItem* fileItem);
    // The editor's text written back into the document (one undo step when
    // it changed).
    void SaveScriptToAdl();
    // "<path> :: ADL Script".
    CString PrintTitle() const;
    CScriptEditor* GetPanel() const { return m_panel.get(); }
    int GetTreeRebuildCount() const { return m_treeRebuilds; }

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void OnSize(UINT type, int cx, int cy);
    void OnSetFocus(CWnd* old);
    LRESULT OnAskModified(WPARAM, LPARAM);
    LRESULT OnRebuildScriptItems(WPARAM, LPARAM);
    LUM_DECLARE_MESSAGE_MAP()

private:
    void LoadScriptText();

    CLumcodeedit m_edit;
    std::unique_ptr<CScriptEditor> m_panel;
    bool m_rebuildPosted = false;
    int m_treeRebuilds = 0;
};
