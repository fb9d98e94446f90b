// CDlgEditSplitter: the modal dialog in which the form designer edits a
// Splitter's contents (dialog 473) over a SplitterContentsModel:
//
//   2046  the format tabs, one per format and "+" last; a right click
//         opens the format menu (243);
//   2044  the page tabs over the format tabs' display area: "EditItems"
//         (the items page, 476) and "Source" (the XML editor 1133, shown
//         with the page tabs moved up over the format tabs' strip).
//
// The items page's objects live in the model only while their format is
// shown; the page is emptied before every model call that may release
// them and filled again after it. After IDOK the caller reads
// GetContentsText(); the dialog writes nothing to the component.
#pragma once

#include "lumide/contents/core/ContentsHost.h"
#include "lumide/contents/core/splitter/SplitterContentsModel.h"
#include "lumide/contents/ui/DlgEditItems.h"
#include "lumide/contents/ui/SourcePageRoad.h"
#include "lumide/controls/tab/QdTabCtrl.h"
#include "lumide/wizards/base/QDResizeDialog.h"

#include "lumcodeedit/view/CLumcodeedit.h"

#include <string>

class CTiObject;

class CDlgEditSplitter : public CQDResizeDialog, public lumide::contents::ContentsHost {
public:
    static constexpr int kItemsPage = 0;
    static constexpr int kSourcePage = 1;

    // The component is the Splitter's engine object; global gives the item
    // class.
    CDlgEditSplitter(CWnd* pParent, Cy_PlatformGlobal* global, Cy_Object* component);
    ~CDlgEditSplitter() override;

    // The component's design object: its id goes into the title.
    void SetDesignObject(CTiObject* object) { m_pDesignObject = object; }
    // A copy of the component's `Formats`; false when none could be made.
    bool LoadContents(_xmlNode* formats) { return m_model.LoadContents(formats); }
    void SetFormatId(const std::string& id) { m_model.SetFormatId(id); }
    void SetReadOnly(int readOnly) { m_model.SetReadOnly(readOnly != 0); }
    const std::string& GetContentsText() const { return m_model.ContentsText(); }

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    // ---- what the tests and the driver read ----
    lumide::contents::SplitterContentsModel& Model() { return m_model; }
    CQdTabCtrl& FormatTabs() { return m_wndFormatTabs; }
    CQdTabCtrl& PageTabs() { return m_wndPageTabs; }
    CDlgEditItems& ItemsPage() { return m_page; }
    CLumcodeedit& SourceEditor() { return m_wndSource; }
    int ShownPage() const { return m_nPage; }
    // The page change as a click on the page tab does it.
    void ChangePage(int page);

    // ---- ContentsHost ----
    bool AskOkCancel(const std::string& text, const std::string& caption) override;
    void Beep() override;
    void ShowMessage(const std::string& text, const std::string& caption, unsigned icon) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCancel() override;
    void OnFormatTabChanged(NMHDR* header, LRESULT* result);
    void OnPageTabChanged(NMHDR* header, LRESULT* result);
    LRESULT OnItemsEnter(WPARAM wParam, LPARAM lParam);
    LRESULT OnItemsEscape(WPARAM wParam, LPARAM lParam);
    LRESULT OnAskPageSwitch(WPARAM wParam, LPARAM lParam);
    LRESULT OnAddItem(WPARAM wParam, LPARAM lParam);
    void OnRenameFormat();
    void OnAddFormat();
    void OnDeleteFormat();
    void OnCopyAndAddFormat();
    LUM_DECLARE_MESSAGE_MAP()

private:
    int CreateSourceEditor();
    // The format tabs as the model has them.
    void SyncFormatTabs();
    // Empties the items page, runs the model call, shows the model's items.
    template <typename Change>
    void WithItemsReleased(Change change);
    void ShowFormatMenu(CPoint client, UINT message);
    lumide::contents::SourcePageRoad PageRoad();

    lumide::contents::SplitterContentsModel m_model;
    CTiObject* m_pDesignObject = nullptr;
    CQdTabCtrl m_wndPageTabs;
    CQdTabCtrl m_wndFormatTabs;
    CDlgEditItems m_page;
    CLumcodeedit m_wndSource;
    int m_nPage = kItemsPage;
};
