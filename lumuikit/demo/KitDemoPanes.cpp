// The panes' windows and how they follow the documents.
#include "lumuikit/demo/KitDemoPanes.h"

#include "lumuikit/KitMessages.h"
#include "lumuikit/demo/KitDemoIds.h"
#include "lumuikit/propgrid/CXTPPropertyGridItem.h"
#include "lumuikit/report/CXTPReportColumn.h"
#include "lumuikit/report/CXTPReportRecord.h"
#include "lumuikit/report/CXTPReportRecordItem.h"
#include "platform/window/WinControls.h"

#include <cwchar>

namespace kitdemo {

using demo::DemoDocument;
using demo::DocumentProperties;

namespace {

// The pane windows start as hidden children of the frame; the panes take
// them over and place them.
constexpr DWORD kPaneChild = WS_CHILD | WS_CLIPCHILDREN;

// Takes plain decimal digits only and gives the fallback for anything else. With the limits 8 and
// 36, "12" gives 12, while "40", "-5", "1a" and an empty text keep the old value.
int ParseInt(const CString& text, int fallback, int low, int high)
{
    const std::u16string s = text.str();
    // Six digits reach at most 999999, so the sum below can't overflow an int.
    if (s.empty() || s.size() > 6)
        return fallback;
    int value = 0;
    for (char16_t c : s) {
        if (c < u'0' || c > u'9')
            return fallback;
        value = value * 10 + (c - u'0');
    }
    return value < low || value > high ? fallback : value;
}

CString Number(int value)
{
    CString text;
    text.Format(u"%d", value);
    return text;
}

}  // namespace

// ---- the documents' tree ----

BOOL DocumentsTree::Make(CWnd* pParentWnd)
{
    // TVS_SHOWSELALWAYS keeps the active document marked while the focus is in a view and not in
    // the tree.
    return Create(kPaneChild | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS, CRect(0, 0, 10, 10), pParentWnd,
                  IDC_DOCUMENTS_TREE);
}

// Called over and over, so it compares titles, order and active document with what it last showed
// and returns if nothing differs. Without that test the tree would be emptied and refilled on each
// call.
void DocumentsTree::Follow(const std::vector<CDocument*>& documents, CDocument* active)
{
    std::vector<std::pair<CDocument*, CString>> now;
    for (CDocument* doc : documents)
        now.emplace_back(doc, doc->GetTitle());
    if (now == m_shown && active == m_shownActive)
        return;
    m_shown = std::move(now);
    m_shownActive = active;
    DeleteAllItems();
    for (const auto& [doc, title] : m_shown) {
        HTREEITEM item = InsertItem(title.GetString());
        if (doc == active)
            SelectItem(item);
    }
}

// ---- the active document's properties ----

BOOL PropertiesGrid::Make(CWnd* pParentWnd)
{
    if (!Create(CRect(0, 0, 10, 10), pParentWnd, IDC_PROPERTIES_GRID))
        return FALSE;
    // This Create call takes no style, so the grid is hidden afterwards to start like the other
    // pane windows.
    ShowWindow(SW_HIDE);
    return TRUE;
}

void PropertiesGrid::Follow(DemoDocument* document)
{
    if (document != m_document || !m_hasRows) {
        m_document = document;
        Fill();
        return;
    }
    // Catches changes made to the document from outside the grid; m_shown holds the values last
    // read from it.
    if (document != nullptr && !(document->GetProperties() == m_shown))
        ShowValues();
}

void PropertiesGrid::Fill()
{
    ResetContent();
    m_hasRows = m_document != nullptr;
    if (!m_hasRows) {
        RedrawControl();
        return;
    }
    CXTPPropertyGridItem* category = AddCategory(u"Document");
    // The ids are how ShowValues finds a row and how SendNotifyMessageW knows which field was
    // edited.
    category->AddChildItem(new CXTPPropertyGridItem(u"Name"))->SetID(IDG_NAME);
    category->AddChildItem(new CXTPPropertyGridItem(u"Size"))->SetID(IDG_SIZE);
    CXTPPropertyGridItem* kind = category->AddChildItem(new CXTPPropertyGridItem(u"Category"));
    kind->SetID(IDG_CATEGORY);
    kind->SetFlags(xtpGridItemHasComboButton);
    // The choices come from the same table that turns a category number into its name, so a picked
    // name can be matched back to its index.
    for (const char16_t* name : demo::kCategoryNames)
        kind->GetConstraints()->AddConstraint(name);
    category->AddChildItem(new CXTPPropertyGridItem(u"Priority"))->SetID(IDG_PRIORITY);
    category->Expand();
    ShowValues();
}

// Needs a document: each caller has tested m_document, or the pointer it equals, before coming
// here. Values are read afresh, so m_shown matches the document afterwards.
void PropertiesGrid::ShowValues()
{
    m_shown = m_document->GetProperties();
    const auto set = [this](UINT id, const CString& value) {
        // A row that already shows the value is left alone, and a missing row is skipped.
        if (CXTPPropertyGridItem* row = FindItem(id); row != nullptr && row->GetValue() != value)
            row->SetValue(value);
    };
    set(IDG_NAME, m_shown.name);
    set(IDG_SIZE, Number(m_shown.size));
    // A category outside the table shows the first name, which keeps the index within the array.
    const bool known = m_shown.category >= 0 && m_shown.category < demo::kCategoryCount;
    set(IDG_CATEGORY, demo::kCategoryNames[known ? m_shown.category : 0]);
    set(IDG_PRIORITY, Number(m_shown.priority));
}

LRESULT PropertiesGrid::SendNotifyMessageW(WPARAM wParam, LPARAM lParam)
{
    if (wParam == XTP_PGN_ITEMVALUE_CHANGED && m_document != nullptr && lParam != 0) {
        const auto* row = reinterpret_cast<CXTPPropertyGridItem*>(lParam);
        // Starts from the document's present values so that only the edited field changes.
        DocumentProperties changed = m_document->GetProperties();
        const CString value = row->GetValue();
        switch (row->GetID()) {
        case IDG_NAME:
            changed.name = value;
            break;
        case IDG_SIZE:
            changed.size = ParseInt(value, changed.size, 8, 36);
            break;
        case IDG_CATEGORY:
            // A text that matches no name leaves the category as it was.
            for (int i = 0; i < demo::kCategoryCount; ++i)
                if (value == demo::kCategoryNames[i])
                    changed.category = i;
            break;
        case IDG_PRIORITY:
            changed.priority = ParseInt(value, changed.priority, 0, 10);
            break;
        default:
            break;
        }
        m_document->SetProperties(changed);
        // A value the document refused shows what it keeps.
        ShowValues();
    }
    // The base class gets every notification, including the ones handled above.
    return CXTPPropertyGrid::SendNotifyMessageW(wParam, lParam);
}

// ---- the active document's lines ----

BOOL LinesReport::Make(CWnd* pParentWnd)
{
    if (!Create(kPaneChild | WS_TABSTOP, CRect(0, 0, 10, 10), pParentWnd, IDC_LINES_REPORT))
        return FALSE;
    // The column numbers 0, 1 and 2 follow the order in which Follow adds items to a record.
    AddColumn(new CXTPReportColumn(0, u"Line", 50, FALSE));
    AddColumn(new CXTPReportColumn(1, u"Text", 220, TRUE));
    AddColumn(new CXTPReportColumn(2, u"Length", 70, FALSE));
    SetNoItemsText(u"No document");
    return TRUE;
}

void LinesReport::Follow(DemoDocument* document)
{
    const CString text = document != nullptr ? document->GetText() : CString();
    // The first call always goes on: with no document, the pointer and the empty text would
    // otherwise equal the initial members and Populate would never run.
    if (m_shownAny && document == m_document && text == m_shownText)
        return;
    m_shownAny = true;
    m_document = document;
    m_shownText = text;
    ResetContent(FALSE);
    const std::u16string& all = text.str();
    size_t start = 0;
    int number = 0;
    // Splits at each newline: "a\n\nb" gives "a", an empty line and "b", with lengths 1, 0 and 1.
    // A newline at the very end adds no empty record.
    while (start < all.size()) {
        size_t end = all.find(u'\n', start);
        // The last line may have no newline; end is then the text's size, and start passes it,
        // which ends the loop.
        if (end == std::u16string::npos)
            end = all.size();
        const std::u16string line = all.substr(start, end - start);
        auto* record = new CXTPReportRecord;
        record->AddItem(new CXTPReportRecordItemNumber(++number));
        record->AddItem(new CXTPReportRecordItemText(line.c_str()));
        // The length counts UTF-16 units, so a character stored as a surrogate pair counts as two.
        record->AddItem(new CXTPReportRecordItemNumber(static_cast<double>(line.size())));
        AddRecord(record);
        start = end + 1;
    }
    Populate();
}

}  // namespace kitdemo
