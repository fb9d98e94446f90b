// CQDMEEmbeddedFrame: the frame the application-menu view embeds to edit a
// menu in place. It owns the editor's command bars (held in customise
// mode) and their menu bar, reads the menu component's dataset onto the
// bars, writes the bars back as the dataset, runs the editor's keys and
// passes what the items and bars report on to the view (its parent):
//   1025 show this item (after a move), 1029 nothing selected, 1030 a
//   dropped copy, 1031 an item removed, 1032 the menu changed (rewrite the
//   dataset), 1033 an item's context menu (LPARAM 1 on the menu bar).
// The view rewrites the dataset on 1032 only: a mere load changes nothing
// stored.
#pragma once

#include "lumide/controls/menueditor/MenuDataset.h"
#include "lumide/controls/menueditor/MenuEditorBars.h"
#include "lumuikit/commandbars/CXTPMDIFrameWnd.h"

namespace lumide::menueditor {

enum MenuEditorViewMessage : uint32_t {
    kViewShowItem = 1025,
    kViewNothingSelected = 1029,
    kViewCopyDropped = 1030,
    kViewItemRemoved = 1031,
    kViewMenuChanged = 1032,
    kViewContextMenu = 1033,
};

class CQDMEEmbeddedFrame : public CXTPMDIFrameWnd {
    LUM_DECLARE_DYNCREATE(CQDMEEmbeddedFrame)
public:
    CQDMEEmbeddedFrame();
    ~CQDMEEmbeddedFrame() override;

    // Reads the menu element's dataset onto the bars (see MenuDataset for
    // where a malformed one stops).
    MenuReadResult LoadMenuDataset(const Cy_XmlNode& menuElement);
    // The dataset of the bars as they are: 1, or 0 for an empty element.
    int WriteDataset(Cy_XmlNode dataset);
    void SetReadOnly(int readOnly);
    int GetReadOnly() const { return m_readOnly; }
    BOOL RemoveItem(CQDMEControlPopup* item);
    // A dropped copy's data and levels (the clone already carries the data).
    void CopyItemData(CQDMEControlPopup* source, CQDMEControlPopup* clone);
    void SetLevels(CQDMEControlPopup* item);
    int GetItemDepth(const CQDMEControlPopup* item) const { return item ? item->GetDepth() : 0; }
    CQDMEMenuBar* GetMenuBar() const { return m_menuBar; }

    BOOL PreTranslateMessage(MSG* pMsg) override;
    // The "[Click here To Add]" entries are enabled while writable: inside
    // an application their id has no handler, which would gray them.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

protected:
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
    LRESULT OnAddClicked(WPARAM wParam, LPARAM lParam);
    LRESULT OnBarClicked(WPARAM wParam, LPARAM lParam);
    LRESULT OnCopyDropped(WPARAM wParam, LPARAM lParam);
    LRESULT OnItemRemoved(WPARAM wParam, LPARAM lParam);
    LRESULT OnContextMenu(WPARAM wParam, LPARAM lParam);
    LRESULT OnFocusControl(WPARAM wParam, LPARAM lParam);
    LRESULT OnDragMoved(WPARAM wParam, LPARAM lParam);
    LUM_DECLARE_MESSAGE_MAP()

private:
    void ToView(UINT message, WPARAM wParam, LPARAM lParam);

    CQDMEMenuBar* m_menuBar = nullptr;
    MenuDataset m_dataset;
    int m_readOnly = 0;
};

} // namespace lumide::menueditor
