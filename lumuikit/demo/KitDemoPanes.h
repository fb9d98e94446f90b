// The windows of the kit demonstration's three docking panes, each
// following the documents when the queue empties (KitDemoFrame::Follow):
// - DocumentsTree: a kit tree of the open documents, the active one
//   selected;
// - PropertiesGrid: a property grid of the active document's name, size,
//   category and priority; a value committed in it goes to the document;
// - LinesReport: a report of the active document's lines (number, text,
//   length), sorted by a click on a column's caption.
#pragma once

#include "lumuikit/controls/CXTPTreeCtrl.h"
#include "lumuikit/propgrid/CXTPPropertyGrid.h"
#include "lumuikit/report/CXTPReportControl.h"
#include "lummfc/demo/DemoDocument.h"

#include <vector>

namespace kitdemo {

class DocumentsTree : public CXTPTreeCtrl {
public:
    BOOL Make(CWnd* pParentWnd);
    // Lists the documents again when their titles or the active one changed.
    void Follow(const std::vector<CDocument*>& documents, CDocument* active);

private:
    std::vector<std::pair<CDocument*, CString>> m_shown;
    CDocument* m_shownActive = nullptr;
};

class PropertiesGrid : public CXTPPropertyGrid {
public:
    BOOL Make(CWnd* pParentWnd);
    // Shows the document's properties (rows made again for another
    // document, values set again for the same one).
    void Follow(demo::DemoDocument* document);
    LRESULT SendNotifyMessageW(WPARAM wParam, LPARAM lParam) override;

private:
    void Fill();
    void ShowValues();
    demo::DemoDocument* m_document = nullptr;
    demo::DocumentProperties m_shown;
    bool m_hasRows = false;
};

class LinesReport : public CXTPReportControl {
public:
    BOOL Make(CWnd* pParentWnd);
    // Shows the document's lines again when its text changed.
    void Follow(demo::DemoDocument* document);

private:
    demo::DemoDocument* m_document = nullptr;
    CString m_shownText;
    bool m_shownAny = false;
};

}  // namespace kitdemo
