// The linked wizard page: moves over three linked pages A-B-C (refused at
// the ends, by the page, and without a neighbour), the order of showing and
// hiding seen by a recorder, OnShowPage on showing only, and no data
// exchange of its own.
#include "WizardHarness.h"

#include "lumide/wizards/base/DlgWizardPage.h"
#include "lummfc/dialog/CDialog.h"
#include "platform/window/WinUser.h"

#include <memory>
#include <string>
#include <vector>

using namespace wizardharness;

namespace DlgWizardPageTest {

constexpr UINT kHostId = 29211;
constexpr UINT kPageId = 29212;
constexpr int kEdit = 3001;

void RegisterTables()
{
    // The host is made visible and the pages are not: a child counts as visible only if its parent
    // is, and each test is to start with no page showing.
    lummfc::RegisterDialogTemplate(nullptr, kHostId, PixelDialog(133, 80, WS_POPUP | WS_CAPTION | WS_VISIBLE));
    DialogTemplate page = PixelDialog(89, 40, WS_CHILD);
    page.items = {PixelItem(u"Edit", kEdit, 9, 10, 90, 20, WS_VISIBLE | WS_TABSTOP)};
    lummfc::RegisterDialogTemplate(nullptr, kPageId, page);
}

// Records each OnShowPage with the other pages visible at that moment (the
// page itself turns visible once WM_SHOWWINDOW has been handled).
class RecordingPage : public CDlgWizardPage {
public:
    // The log and the list are kept as references. The fixture is still filling the list while it
    // makes the pages, so page A learns of B and C later; both objects must outlive the pages.
    RecordingPage(std::string name, std::vector<std::string>& log, const std::vector<RecordingPage*>& all)
        : CDlgWizardPage(kPageId), m_name(std::move(name)), m_log(log), m_all(all)
    {
    }
    int canGoNext = -1;  // -1: the base's answer

    // With A still showing, B writes "show B while A"; with no other page visible the entry ends
    // at "while", without a trailing space. This is how the order of showing and hiding becomes
    // testable.
    void OnShowPage() override
    {
        std::string entry = "show " + m_name + " while";
        for (RecordingPage* page : m_all)
            if (page != this && page->IsWindowVisible())
                entry += " " + page->m_name;
        m_log.push_back(entry);
    }
    // Three states: -1 asks the base, FALSE and TRUE replace its answer. That lets a test claim
    // TRUE on a page that has no next link.
    BOOL CanGoNext() override { return canGoNext < 0 ? CDlgWizardPage::CanGoNext() : canGoNext; }
    const std::string& Name() const { return m_name; }

private:
    std::string m_name;
    std::vector<std::string>& m_log;
    const std::vector<RecordingPage*>& m_all;
};

class DlgWizardPageSuite : public WizardTest {
protected:
    void SetUp() override
    {
        WizardTest::SetUp();
        RegisterTables();
        ASSERT_TRUE(m_host.Create(kHostId));
        for (const char* name : {"A", "B", "C"}) {
            m_owned.push_back(std::make_unique<RecordingPage>(name, m_log, m_pages));
            m_pages.push_back(m_owned.back().get());
            ASSERT_TRUE(m_pages.back()->Create(kPageId, &m_host));
        }
        // Linking waits until the three pages exist, since the middle one needs both neighbours. A
        // null link marks an end of the chain.
        m_pages[0]->SetPages(nullptr, m_pages[1]);
        m_pages[1]->SetPages(m_pages[0], m_pages[2]);
        m_pages[2]->SetPages(m_pages[1], nullptr);
    }
    void TearDown() override
    {
        // The pages are destroyed before the host, which is their parent window, and both before
        // the base's clean-up.
        m_owned.clear();
        m_host.DestroyWindow();
        WizardTest::TearDown();
    }
    RecordingPage* Page(char name) { return m_pages[name - 'A']; }
    // Names come in list order, so a move that forgot to hide the old page would show up as "AB"
    // where "B" is expected.
    std::string Visible()
    {
        std::string visible;
        for (RecordingPage* page : m_pages)
            if (page->IsWindowVisible())
                visible += page->Name();
        return visible;
    }

    CDialog m_host;
    std::vector<std::string> m_log;
    std::vector<RecordingPage*> m_pages;
    std::vector<std::unique_ptr<RecordingPage>> m_owned;
};

struct MoveRow {
    const char* what;
    char from;
    bool next;           // GoNext, else GoBack
    int canGoNext;       // the page's answer, -1 the base's
    bool unlinkNext;     // the page's next link taken away first
    char answer;         // 0: null
    const char* visible;
    std::vector<std::string> shows;
};

TEST_F(DlgWizardPageSuite, MovesTable)
{
    const MoveRow rows[] = {
        {"back on the first page", 'A', false, -1, false, 0, "A", {}},
        {"next on the last page", 'C', true, -1, false, 0, "C", {}},
        {"next from A shows B before hiding A", 'A', true, -1, false, 'B', "B", {"show B while A"}},
        {"back from B", 'B', false, -1, false, 'A', "A", {"show A while B"}},
        {"the page refuses next", 'A', true, FALSE, false, 0, "A", {}},
        {"TRUE without a next link is refused", 'C', true, TRUE, false, 0, "C", {}},
        {"TRUE with the link taken away", 'A', true, TRUE, true, 0, "A", {}},
    };
    // In the two rows that claim TRUE without a neighbour, GoNext must still give null and keep
    // the page showing: CanGoNext alone does not permit a move.
    for (const MoveRow& row : rows) {
        SCOPED_TRACE(row.what);
        for (RecordingPage* page : m_pages)
            page->ShowWindow(SW_HIDE);
        RecordingPage* from = Page(row.from);
        from->ShowWindow(SW_SHOW);
        from->canGoNext = row.canGoNext;
        // Read before the link is taken away, so that the end of the row can put both back; the
        // rows share the same three pages.
        CDlgWizardPage* const prev = from->GetPrevPage();
        CDlgWizardPage* const next = from->GetNextPage();
        if (row.unlinkNext)
            from->SetPages(prev, nullptr);
        // Showing the starting page above has itself made an entry, which must not be counted as
        // part of the move.
        m_log.clear();

        CDlgWizardPage* answer = row.next ? from->GoNext() : from->GoBack();
        EXPECT_EQ(answer, row.answer ? Page(row.answer) : nullptr);
        EXPECT_EQ(Visible(), row.visible);
        EXPECT_EQ(m_log, row.shows);
        EXPECT_EQ(from->GetNextPage(), row.unlinkNext ? nullptr : next) << "moves keep the links";
        from->SetPages(prev, next);
        from->canGoNext = -1;
    }
}

TEST_F(DlgWizardPageSuite, OnShowPageRunsOnShowingOnly)
{
    Page('A')->ShowWindow(SW_SHOW);
    m_log.clear();
    Page('A')->ShowWindow(SW_HIDE);
    EXPECT_TRUE(m_log.empty());
    // A was hidden before, so B finds no other page visible and the entry names none. Its being
    // the sole entry also confirms that hiding A wrote nothing.
    Page('B')->ShowWindow(SW_SHOW);
    EXPECT_EQ(m_log, std::vector<std::string>{"show B while"});
}

TEST_F(DlgWizardPageSuite, ExchangesNoDataAndIsKnownByItsRecord)
{
    RecordingPage* page = Page('A');
    // The text goes straight into the control. An exchange that wrote a member back on
    // UpdateData(FALSE) would overwrite it, so finding it unchanged shows that the edit is left
    // alone both ways.
    page->SetDlgItemText(kEdit, u"typed");
    EXPECT_TRUE(page->UpdateData(TRUE));
    EXPECT_TRUE(page->UpdateData(FALSE));
    CString text;
    page->GetDlgItemText(kEdit, text);
    EXPECT_EQ(text, CString(u"typed"));

    const CRuntimeClass* record = CDlgWizardPage::GetThisClass();
    EXPECT_STREQ(record->m_lpszClassName, "CDlgWizardPage");
    EXPECT_EQ(record->GetBaseClass(), CPropertyPage::GetThisClass());
    // A null answer means that the class cannot be created from its name; pages are built by their
    // owner with a template id.
    EXPECT_EQ(CRuntimeClass::CreateObject("CDlgWizardPage"), nullptr);
    // RecordingPage declares no record of its own, so it is known by the one it inherits.
    EXPECT_TRUE(page->IsKindOf(record));
}

}  // namespace DlgWizardPageTest
