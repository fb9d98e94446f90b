// CDlgEditChart: the modal "Chart Contents Editor" (dialog 4021) over the
// chart formats model:
//
//   2046  the format tabs, one per format and "+" last; a right click
//         opens the format menu (243);
//   2044  the main tabs over the format tabs' display area: "Controls"
//         and "Seriesset" (two items pages, 4020, over the format's live
//         chart objects) and "Source" (the Formats XML, 1133, shown with
//         the main tabs moved up over the format tabs' strip).
//
// The pages' objects are the model's and live while their format is
// shown; each page is emptied before a model call that may release them.
// After IDOK the caller reads GetFormatsText().
#pragma once

#include "lumide/contents/core/ChartFormatsModel.h"
#include "lumide/contents/core/ContentsHost.h"
#include "lumide/contents/ui/DlgEditItems.h"
#include "lumide/contents/ui/SourcePageRoad.h"
#include "lumide/controls/tab/QdTabCtrl.h"
#include "lumide/wizards/base/QDResizeDialog.h"

#include "lumcodeedit/view/CLumcodeedit.h"
#include "lummfc/controls/CComboBox.h"

#include <string>
#include <vector>

class CDlgEditChart;
class CTiObject;

// One items page of the chart editor: the controls of the format, or its
// series (which may be added, deleted and renamed).
class CDlgEditChartControls : public CDlgEditItems {
public:
    CDlgEditChartControls(CDlgEditChart& owner, bool series);
    ~CDlgEditChartControls() override;

    BOOL OnInitDialog() override;
    void SetResizeAnchors() override;
    void RecalcPanes() override;
    const char16_t* ListTitle() const override { return m_bSeries ? u" Chart Series" : u" Chart Controls"; }
    bool ApplyItemValue(CXTPPropertyGridItem* row) override;
    // The list again from the model's current format.
    void Reload();
    // The list and the grid emptied, before the model lets the objects go.
    void Release();
    void SetReadOnlyMode(bool readOnly);
    Cy_Object* SelectedObject();
    void Select(int index);

    CComboBox m_wndStatus;

protected:
    LRESULT OnDeleteSeries(WPARAM wParam, LPARAM lParam);
    LRESULT OnRenamedSeries(WPARAM wParam, LPARAM lParam);
    void OnSelectionChanged();
    void OnStatusChanged();
    LUM_DECLARE_MESSAGE_MAP()

private:
    _xmlNode* SelectedElement();
    void FillStatusCombo(Cy_Object* object);
    std::string ChosenState();

    CDlgEditChart& m_owner;
    bool m_bSeries;
};

class CDlgEditChart : public CQDResizeDialog, public lumide::contents::ContentsHost {
public:
    static constexpr int kControlsPage = 0;
    static constexpr int kSeriesPage = 1;
    static constexpr int kSourcePage = 2;

    CDlgEditChart(CWnd* pParent, Cy_PlatformGlobal* global, Cy_Object* chart);
    ~CDlgEditChart() override;

    // The chart's object item: its id goes into the title.
    void SetDesignObject(CTiObject* object) { m_pDesignObject = object; }
    // The chart's Formats text as it is, and its formatid.
    void SetFormatsText(const std::string& text) { m_strFormats = text; }
    void SetFormatId(const std::string& id) { m_strFormatId = id; }
    void SetReadOnly(int readOnly) { m_model.SetReadOnly(readOnly != 0); }
    const std::string& GetFormatsText() const { return m_strFormats; }

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    // ---- what the pages, the tests and the driver use ----
    lumide::contents::ChartFormatsModel& Model() { return m_model; }
    CQdTabCtrl& FormatTabs() { return m_wndFormatTabs; }
    CQdTabCtrl& MainTabs() { return m_wndMainTabs; }
    CDlgEditChartControls& ControlsPage() { return m_pageControls; }
    CDlgEditChartControls& SeriesPage() { return m_pageSeries; }
    CLumcodeedit& SourceEditor() { return m_wndSource; }
    int ShownPage() const { return m_nPage; }
    void ChangePage(int page);
    void ChooseFormatTab(int tab);
    void OnRenameFormat();
    void OnAddFormat();
    void OnDeleteFormat();
    void OnCopyAndAddFormat();
    void ShowFormatMenu(CPoint client, UINT message);

    // ---- ContentsHost ----
    bool AskOkCancel(const std::string& text, const std::string& caption) override;
    void Beep() override;
    void ShowMessage(const std::string& text, const std::string& caption, unsigned icon) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCancel() override;
    void OnFormatTabChanged(NMHDR* header, LRESULT* result);
    void OnMainTabChanged(NMHDR* header, LRESULT* result);
    LRESULT OnAskPageSwitch(WPARAM wParam, LPARAM lParam);
    LRESULT OnAddSeries(WPARAM wParam, LPARAM lParam);
    LRESULT OnItemsEnter(WPARAM wParam, LPARAM lParam);
    LRESULT OnItemsEscape(WPARAM wParam, LPARAM lParam);
    LUM_DECLARE_MESSAGE_MAP()

private:
    void SyncFormatTabs();
    template <typename Change>
    void WithPagesReleased(Change change);
    lumide::contents::SourcePageRoad PageRoad();

    lumide::contents::ChartFormatsModel m_model;
    CTiObject* m_pDesignObject = nullptr;
    std::string m_strFormats;
    std::string m_strFormatId;
    CQdTabCtrl m_wndMainTabs;
    CQdTabCtrl m_wndFormatTabs;
    CLumcodeedit m_wndSource;
    CDlgEditChartControls m_pageControls;
    CDlgEditChartControls m_pageSeries;
    int m_nPage = kControlsPage;
};
