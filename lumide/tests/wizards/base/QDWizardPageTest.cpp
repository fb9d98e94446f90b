// The wizard page with lazy creation: the completeness chain, the full
// check from either end, GoNext refused by the page's check, pages made on
// the place of the page before with one Init each, a template that cannot
// be made, InitChain, the base's empty Init and the page image's life.
#include "WizardHarness.h"

#include "lumide/resources/IdeResources.h"
#include "lumide/wizards/base/QDWizardPage.h"
#include "lummfc/dialog/CDialog.h"
#include "lummfc/gdi/GdiCalls.h"
#include "platform/window/WinUser.h"

#include <memory>
#include <string>
#include <vector>

using namespace wizardharness;

namespace QDWizardPageTest {

// Drives a linked chain of four wizard pages on a plain host dialog, with no wizard frame around
// them. SetUp registers the dialog tables, makes the host and gives a window to the first page
// alone; the tests then move along the chain or create further windows by hand. The recording
// pages answer as a test sets them and append their calls to one shared log, so a test clears the
// log, makes its call and compares what was called and in which order. Visibility, focus and
// rectangles are read back from the windows themselves.
constexpr UINT kHostId = 29221;
constexpr UINT kPageId = 29222;
constexpr UINT kMissingId = 29229;  // never registered
constexpr int kEdit = 3101;

void RegisterTables()
{
    lummfc::RegisterDialogTemplate(nullptr, kHostId, PixelDialog(133, 80, WS_POPUP | WS_CAPTION | WS_VISIBLE));
    // At 9 x 20 base units, 89 x 40 dialog units come to about 200 x 100 pixels, the size a page
    // has until it is moved.
    DialogTemplate page = PixelDialog(89, 40, WS_CHILD);
    page.items = {PixelItem(u"Edit", kEdit, 9, 10, 90, 20, WS_VISIBLE | WS_TABSTOP)};
    lummfc::RegisterDialogTemplate(nullptr, kPageId, page);
}

// A page whose answers are set by the test and whose calls go to a log.
class RecordingPage : public CQDWizardPage {
public:
    RecordingPage(std::string name, std::vector<std::string>& log, UINT templateId = kPageId)
        : CQDWizardPage(templateId), m_name(std::move(name)), m_log(log)
    {
    }
    BOOL complete = TRUE;
    BOOL valid = TRUE;
    BOOL validUncreated = TRUE;
    int inits = 0;

    void Init() override
    {
        ++inits;
        m_log.push_back("init " + m_name);
    }
    BOOL IsPageComplete() override
    {
        m_log.push_back("complete " + m_name);
        // A complete page still hands the question to the base, which goes on to the previous
        // page. A FALSE here ends the walk, so earlier pages leave no entry in the log.
        return complete ? CQDWizardPage::IsPageComplete() : FALSE;
    }
    BOOL ValidatePage() override
    {
        m_log.push_back("page " + m_name);
        // Needs the page's window, so this check is for created pages; a page without one is
        // judged by ValidateUncreated.
        if (!valid)
            GetDlgItem(kEdit)->SetFocus();
        return valid;
    }
    BOOL ValidateUncreated() override
    {
        m_log.push_back("uncreated " + m_name);
        return validUncreated;
    }
    using CQDWizardPage::LoadPageImage;

private:
    std::string m_name;
    // Held by reference, so the log must outlive the page. In the suite m_log is declared before
    // m_pages and is therefore destroyed after it.
    std::vector<std::string>& m_log;
};

class QDWizardPageSuite : public WizardTest {
protected:
    void SetUp() override
    {
        WizardTest::SetUp();
        RegisterTables();
        ASSERT_TRUE(m_host.Create(kHostId));
        for (int i = 1; i <= 4; ++i)
            m_pages.push_back(std::make_unique<RecordingPage>("P" + std::to_string(i), m_log));
        Link();
        // The host makes and places the first page, as the frame does.
        ASSERT_TRUE(P(1)->Create(kPageId, &m_host));
        // 180 x 70 differs from the template's own size, so a later page that takes over this
        // place can be told from one left at its template size.
        P(1)->SetWindowPos(nullptr, 10, 20, 180, 70, SWP_NOZORDER);
        P(1)->ShowWindow(SW_SHOW);
    }
    void TearDown() override
    {
        // The pages go while their parent window still exists.
        m_pages.clear();
        m_host.DestroyWindow();
        WizardTest::TearDown();
    }
    // Gives the pages plain pointers to their neighbours, null at both ends: P1 gets (null, P2),
    // P4 gets (P3, null). It must run after the last page is added, because the vector's size
    // decides which page is last.
    void Link()
    {
        for (size_t i = 0; i < m_pages.size(); ++i)
            m_pages[i]->SetPages(i ? m_pages[i - 1].get() : nullptr,
                                 i + 1 < m_pages.size() ? m_pages[i + 1].get() : nullptr);
    }
    // Counts from 1, like the names in the log; n must be 1 to 4.
    RecordingPage* P(int n) { return m_pages[n - 1].get(); }
    void Create(int n)
    {
        ASSERT_TRUE(P(n)->Create(kPageId, &m_host));
    }
    // Lists the visible pages in chain order, each with a leading space: " P1" means P1 alone, and
    // an empty string means none. The number is the element's offset in the vector plus one.
    std::string Visible()
    {
        std::string visible;
        for (auto& page : m_pages)
            if (page->GetSafeHwnd() && page->IsWindowVisible())
                visible += " P" + std::to_string(&page - &m_pages[0] + 1);
        return visible;
    }

    CDialog m_host;
    std::vector<std::string> m_log;
    std::vector<std::unique_ptr<RecordingPage>> m_pages;
};

TEST_F(QDWizardPageSuite, CompletenessAsksBackwardsAndStopsAtTheFirstNo)
{
    struct Row {
        BOOL p1, p2, p3;
        BOOL answer;
        std::vector<std::string> asked;
    } rows[] = {
        {TRUE, TRUE, TRUE, TRUE, {"complete P3", "complete P2", "complete P1"}},
        {FALSE, TRUE, TRUE, FALSE, {"complete P3", "complete P2", "complete P1"}},
        {TRUE, FALSE, TRUE, FALSE, {"complete P3", "complete P2"}},
        {TRUE, TRUE, FALSE, FALSE, {"complete P3"}},
    };
    for (const Row& row : rows) {
        P(1)->complete = row.p1;
        P(2)->complete = row.p2;
        P(3)->complete = row.p3;
        m_log.clear();
        // Asking P3 leaves P4 out of the log, as the walk goes backwards. In the third row P2 says
        // no, so P1 is not asked.
        EXPECT_EQ(P(3)->IsPageComplete(), row.answer);
        EXPECT_EQ(m_log, row.asked);
    }
    // The base alone: complete without a previous page.
    CQDWizardPage plain(kPageId);
    EXPECT_TRUE(plain.IsPageComplete());
}

TEST_F(QDWizardPageSuite, ValidateAllWalksFromTheFirstPageWhicheverPageIsAsked)
{
    Create(2);  // P1 and P2 were made; P3 and P4 never were
    struct Row {
        const char* what;
        int failing;  // 0: none
        bool uncreatedFails;
        BOOL answer;
        std::vector<std::string> calls;
    } rows[] = {
        {"all pass", 0, false, TRUE, {"page P1", "page P2", "uncreated P3", "uncreated P4"}},
        {"P2's check fails", 2, false, FALSE, {"page P1", "page P2"}},
        {"P3's defaults fail", 3, true, FALSE, {"page P1", "page P2", "uncreated P3"}},
        {"P1 fails first", 1, false, FALSE, {"page P1"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        for (int n = 1; n <= 4; ++n) {
            // A row fails either the window check or the defaults, not both. For {2, false} only
            // P2's valid turns FALSE; for {3, true} every valid stays TRUE and only P3's
            // validUncreated turns FALSE.
            P(n)->valid = n != row.failing || row.uncreatedFails;
            P(n)->validUncreated = !(n == row.failing && row.uncreatedFails);
        }
        // P4 has no window and P1 is the first page, yet both must give the same answer and the
        // same calls.
        for (int asked : {4, 1}) {
            m_log.clear();
            EXPECT_EQ(P(asked)->ValidateAll(), row.answer) << "asked of P" << asked;
            EXPECT_EQ(m_log, row.calls) << "asked of P" << asked;
        }
    }
}

TEST_F(QDWizardPageSuite, NextRefusedByThePagesCheckKeepsThePageAndItsFocus)
{
    P(1)->valid = FALSE;
    m_log.clear();
    EXPECT_EQ(P(1)->GoNext(), nullptr);
    EXPECT_EQ(Visible(), " P1");
    EXPECT_EQ(GetFocus(), P(1)->GetDlgItem(kEdit)->GetSafeHwnd());
    EXPECT_EQ(P(2)->GetSafeHwnd(), nullptr) << "the next page is not made";
    // One entry also shows that P2's Init did not run.
    EXPECT_EQ(m_log, std::vector<std::string>{"page P1"});
    // A page without a window refuses too, without asking its check.
    m_log.clear();
    EXPECT_EQ(P(3)->GoNext(), nullptr);
    EXPECT_TRUE(m_log.empty());
}

TEST_F(QDWizardPageSuite, NextMakesThePageOnThePlaceOfThePageBeforeOnce)
{
    // P2 has no window yet, so this initialises P1 alone; it is the one Init counted for P1 at the
    // end.
    P(1)->InitChain();
    const CRect place = RectInParent(P(1)->GetSafeHwnd());
    // Right and bottom are 10 + 180 and 20 + 70.
    ASSERT_EQ(place, CRect(10, 20, 190, 90));
    m_log.clear();
    ASSERT_EQ(P(1)->GoNext(), P(2));
    ASSERT_NE(P(2)->GetSafeHwnd(), nullptr);
    EXPECT_EQ(P(2)->GetParent(), &m_host);
    EXPECT_EQ(RectInParent(P(2)->GetSafeHwnd()), place);
    EXPECT_EQ(Visible(), " P2");
    // The old page is checked before the new one is initialised.
    EXPECT_EQ(m_log, (std::vector<std::string>{"page P1", "init P2"}));

    // Back and forth five times, then on to P3: one Init a page.
    for (int i = 0; i < 5; ++i) {
        // P2 keeps its window when hidden, so coming back to it must not run Init again.
        ASSERT_EQ(P(2)->GoBack(), P(1));
        EXPECT_EQ(Visible(), " P1");
        ASSERT_EQ(P(1)->GoNext(), P(2));
        EXPECT_EQ(Visible(), " P2");
    }
    // Back takes no check.
    P(2)->valid = FALSE;
    EXPECT_EQ(P(2)->GoBack(), P(1));
    P(2)->valid = TRUE;
    ASSERT_EQ(P(1)->GoNext(), P(2));
    ASSERT_EQ(P(2)->GoNext(), P(3));
    EXPECT_EQ(RectInParent(P(3)->GetSafeHwnd()), place);
    EXPECT_EQ(P(1)->inits, 1);
    EXPECT_EQ(P(2)->inits, 1);
    EXPECT_EQ(P(3)->inits, 1);
    // P4 is still unvisited at this point; the GoNext below is what makes it.
    EXPECT_EQ(P(4)->inits, 0);
    // The ends of the chain.
    EXPECT_EQ(P(1)->GoBack(), nullptr);
    ASSERT_EQ(P(3)->GoNext(), P(4));
    EXPECT_EQ(P(4)->GoNext(), nullptr);
    EXPECT_EQ(Visible(), " P4");
    EXPECT_EQ(P(1)->ShowPage(nullptr), nullptr);
}

TEST_F(QDWizardPageSuite, ATemplateThatCannotBeMadeShowsAndHidesNothing)
{
    RecordingPage broken("broken", m_log, kMissingId);
    P(1)->SetPages(nullptr, &broken);
    m_log.clear();
    // The answer is the page asked for even though it got no window, so the return value alone
    // does not tell that a page is shown. P1 must stay visible, or the user would face an empty
    // frame.
    EXPECT_EQ(P(1)->ShowPage(&broken), &broken);
    EXPECT_EQ(broken.GetSafeHwnd(), nullptr);
    EXPECT_EQ(broken.inits, 0);
    EXPECT_EQ(Visible(), " P1");
    EXPECT_EQ(P(1)->GoNext(), &broken);
    EXPECT_EQ(Visible(), " P1");
}

TEST_F(QDWizardPageSuite, InitChainStopsAtTheFirstPageWithoutAWindow)
{
    Create(2);
    Create(4);
    m_log.clear();
    // P3 has no window, so the walk ends there and P4 is left out although it has one.
    P(1)->InitChain();
    EXPECT_EQ(m_log, (std::vector<std::string>{"init P1", "init P2"}));
}

// A page keeping the base's Init, with an edit anchored to all sides.
class AnchoredPage : public CQDWizardPage {
public:
    AnchoredPage() : CQDWizardPage(kPageId) {}

protected:
    BOOL OnInitDialog() override
    {
        const BOOL result = CQDWizardPage::OnInitDialog();
        // Top left fixed, bottom right moving with the page: the edit would grow if the resizing
        // were in force.
        SetResize(kEdit, CXTPResizePoint(0, 0), CXTPResizePoint(1, 1));
        return result;
    }
};

TEST_F(QDWizardPageSuite, TheBasesInitLeavesTheKitsResizeUnset)
{
    AnchoredPage page;
    ASSERT_TRUE(page.Create(kPageId, &m_host));
    page.Init();
    const CRect edit = ChildRect(page.GetSafeHwnd(), kEdit);
    // The page grows from about 200 x 100 to 250 x 120. With active anchors the edit would gain
    // about 50 and 20 pixels; here it must stay as it was.
    page.SetWindowPos(nullptr, 0, 0, 250, 120, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(ChildRect(page.GetSafeHwnd(), kEdit), edit);
}

TEST_F(QDWizardPageSuite, PageImageAndRecord)
{
    // Kept outside the inner block so that the handle value can still be tested after the page is
    // gone.
    HBITMAP image = nullptr;
    {
        RecordingPage page("image", m_log);
        EXPECT_EQ(page.GetPageImage(), nullptr);
        EXPECT_EQ(page.GetTemplateId(), kPageId);
        EXPECT_FALSE(page.HasPrevPage());
        EXPECT_FALSE(page.HasNextPage());
        EXPECT_FALSE(page.LoadPageImage(kMissingId));
        EXPECT_EQ(page.GetPageImage(), nullptr);
        ASSERT_TRUE(page.LoadPageImage(lumide::kIdWizardHeaderBitmap));
        ASSERT_NE(page.GetPageImage(), nullptr);
        image = *page.GetPageImage();
        // Shows that the handle was live, without which the zero after the block would prove
        // nothing.
        EXPECT_NE(GetObjectType(image), 0u);
    }
    EXPECT_EQ(GetObjectType(image), 0u) << "released with its page";
    EXPECT_TRUE(P(2)->HasPrevPage());
    EXPECT_TRUE(P(2)->HasNextPage());
    EXPECT_FALSE(P(4)->HasNextPage());

    const CRuntimeClass* record = CQDWizardPage::GetThisClass();
    EXPECT_STREQ(record->m_lpszClassName, "CQDWizardPage");
    EXPECT_EQ(record->GetBaseClass(), CXTPPropertyPage::GetThisClass());
    // The class has a runtime record but cannot be made by its name.
    EXPECT_EQ(CRuntimeClass::CreateObject("CQDWizardPage"), nullptr);
}

}  // namespace QDWizardPageTest
