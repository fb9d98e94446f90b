// The shared four-page wizard (TestWizard.h).
#include "TestWizard.h"


#include "lummfc/resource/DialogTemplate.h"
#include "platform/window/MessageBox.h"

namespace testwizard {

// Supplies a four-page wizard whose behaviour a test steers through public fields. The wizard's
// constructor registers the page table and sets the defaults, InitPages links the pages and shows
// the first, and OnFinish runs the chain's check before it copies the values. A page's value goes
// into its edit in Init and comes back in ValidatePage, while a page without a window keeps its
// default. Pages and wizard write to one log.
void RegisterPageTable()
{
    DialogTemplate page;
    page.style = DWORD(WS_CHILD) | DWORD(DS_CONTROL);
    page.cx = 375;
    page.cy = 171;
    page.items = {
        {u"Static", kPageLabel, u"Value:", 10, 12, 60, 10, WS_VISIBLE, 0},
        {u"Edit", kPageEdit, u"", 10, 24, 200, 14, WS_VISIBLE | WS_TABSTOP | WS_BORDER, 0},
    };
    lummfc::RegisterDialogTemplate(nullptr, kPageTemplate, page);
}

TestWizardPage::TestWizardPage(int number, std::vector<std::string>& log)
    : CQDWizardPage(kPageTemplate), m_number(number), m_log(log)
{
}

void TestWizardPage::Init()
{
    ++inits;
    m_log.push_back("init P" + std::to_string(m_number));
    SetDlgItemText(kPageEdit, value);
    CString label;
    label.Format(u"Value %d:", m_number);
    SetDlgItemText(kPageLabel, label);
}

BOOL TestWizardPage::IsPageComplete()
{
    // needsText counts only once the page has a window; before that, the page's own part is judged
    // by `complete` alone.
    if (!complete || (needsText && GetSafeHwnd() && GetDlgItem(kPageEdit)->GetWindowTextLength() == 0))
        return FALSE;
    return CQDWizardPage::IsPageComplete();
}

BOOL TestWizardPage::ValidatePage()
{
    m_log.push_back("page P" + std::to_string(m_number));
    // The text is stored before it is judged, so a refused page holds the empty value too.
    GetDlgItemText(kPageEdit, value);
    if (refusesEmpty && value.IsEmpty()) {
        MessageBoxW(m_hWnd, u"Please type a value on page 2.", u"Test wizard", MB_OK | MB_ICONWARNING);
        // Set after the message box has closed, so that the focus ends on the edit.
        GetDlgItem(kPageEdit)->SetFocus();
        return FALSE;
    }
    return TRUE;
}

BOOL TestWizardPage::ValidateUncreated()
{
    m_log.push_back("uncreated P" + std::to_string(m_number));
    return TRUE;
}

void TestWizardPage::SetSolidImage(COLORREF colour)
{
    // Packs blue lowest and alpha highest: RGB(1, 2, 3) becomes 0xFF010203.
    std::vector<uint32_t> pixels(size_t(570) * 81, 0xFF000000u | GetBValue(colour) | GetGValue(colour) << 8 |
                                                       uint32_t(GetRValue(colour)) << 16);
    // Releases the picture of an earlier call before a new one is attached.
    m_bmpPage.DeleteObject();
    m_bmpPage.CreateBitmap(570, 81, 1, 32, pixels.data());
}

BOOL TestWizardPage::LoadHeaderImage() { return LoadPageImage(913); }

TestWizard::TestWizard(CWnd* parent)
    : CDlgWizardBase(parent), pages{{1, log}, {2, log}, {3, log}, {4, log}}
{
    RegisterPageTable();
    // The index is one below the page number: this is page 2.
    pages[1].refusesEmpty = true;
    pages[2].value = u"three";
    pages[3].value = u"four";
}

BOOL TestWizard::OnInitDialog() { return initAnswer = CDlgWizardBase::OnInitDialog(); }

void TestWizard::InitPages()
{
    if (linkPages)
        for (int i = 0; i < 4; ++i)
            pages[i].SetPages(i ? &pages[i - 1] : nullptr, i < 3 ? &pages[i + 1] : nullptr);
    ShowPage(&pages[0], u"Test wizard");
}

BOOL TestWizard::OnFinish()
{
    log.push_back("finish");
    // Asked of the last page, but the walk starts at the first. It also fetches the edits' texts
    // into `value`, so the copying must come after it.
    if (!pages[3].ValidateAll())
        return FALSE;
    // Keeps a second finish from adding to the first one's values.
    finished.clear();
    for (TestWizardPage& page : pages)
        finished.push_back(page.value);
    return finishAnswer;
}

}  // namespace testwizard
