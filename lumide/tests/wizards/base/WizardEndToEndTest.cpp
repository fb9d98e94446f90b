// The four-page test wizard end to end on the headless back end, driven by
// injected input: page 2 refuses an empty edit with a message box and
// keeps the focus on it; typed values reach OnFinish; a run finished from
// page 1 judges the pages never shown by their defaults, silently. The
// frame on page 1 is compared with its reference picture, pixel for pixel
// (drawn with the bundled font set).
#include "TestWizard.h"
#include "WizardHarness.h"

#include "lumide/resources/IdeResources.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/WinUser.h"

#include <string>

using namespace wizardharness;
using namespace testwizard;

namespace WizardEndToEndTest {

void ClickControl(HWND dlg, int id)
{
    RECT r{};
    GetWindowRect(GetDlgItem(dlg, id), &r);
    plat::headless::Click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

void TypeOnPage(TestWizardPage& page, const std::u16string& text)
{
    CWnd* edit = page.GetDlgItem(kPageEdit);
    RECT r{};
    edit->GetWindowRect(&r);
    plat::headless::Click(r.left + 5, (r.top + r.bottom) / 2);
    plat::headless::Characters(text);
}

class WizardEndToEndSuite : public WizardTest {};

TEST_F(WizardEndToEndSuite, RefusedEmptyPageThenFinishedWithTheFourValues)
{
    TestWizard wizard;
    auto current = [&] { return wizard.GetCurrentPage(); };
    plat::headless::ScriptWhenBlocked([&] {
        ExpectReferencePicture(wizard.GetSafeHwnd(), "wizard-page1");
        TypeOnPage(wizard.pages[0], u"one");
        ClickControl(wizard.GetSafeHwnd(), lumide::kIdWizardNext);
    });
    plat::headless::ScriptWhenBlocked([&] {
        ASSERT_EQ(current(), &wizard.pages[1]);
        plat::headless::AnswerMessageBox(IDOK);
        ClickControl(wizard.GetSafeHwnd(), lumide::kIdWizardNext);
    });
    plat::headless::ScriptWhenBlocked([&] {
        const auto boxes = plat::headless::MessageBoxesShown();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, u"Please type a value on page 2.");
        EXPECT_EQ(boxes[0].answer, IDOK);
        EXPECT_EQ(current(), &wizard.pages[1]) << "page 2 stays";
        EXPECT_TRUE(wizard.pages[1].IsWindowVisible());
        EXPECT_EQ(GetFocus(), wizard.pages[1].GetDlgItem(kPageEdit)->GetSafeHwnd());
        plat::headless::Characters(u"two");
        ClickControl(wizard.GetSafeHwnd(), lumide::kIdWizardNext);
    });
    plat::headless::ScriptWhenBlocked([&] {
        EXPECT_EQ(current(), &wizard.pages[2]);
        ClickControl(wizard.GetSafeHwnd(), lumide::kIdWizardNext);
    });
    plat::headless::ScriptWhenBlocked([&] {
        EXPECT_EQ(current(), &wizard.pages[3]);
        ClickControl(wizard.GetSafeHwnd(), IDOK);
    });
    EXPECT_EQ(wizard.DoModal(), IDOK);
    EXPECT_EQ(wizard.finished, (std::vector<CString>{u"one", u"two", u"three", u"four"}));
    EXPECT_EQ(plat::headless::MessageBoxesShown().size(), 1u);
    for (const TestWizardPage& page : wizard.pages)
        EXPECT_EQ(page.inits, 1);
}

TEST_F(WizardEndToEndSuite, FinishedFromPageOneJudgesTheRestByTheirDefaults)
{
    TestWizard wizard;
    plat::headless::ScriptWhenBlocked([&] {
        TypeOnPage(wizard.pages[0], u"one");
        ClickControl(wizard.GetSafeHwnd(), IDOK);
    });
    EXPECT_EQ(wizard.DoModal(), IDOK);
    EXPECT_EQ(wizard.finished, (std::vector<CString>{u"one", u"", u"three", u"four"}));
    EXPECT_TRUE(plat::headless::MessageBoxesShown().empty());
    std::vector<std::string> checks;
    for (const std::string& entry : wizard.log)
        if (entry.rfind("page", 0) == 0 || entry.rfind("uncreated", 0) == 0)
            checks.push_back(entry);
    EXPECT_EQ(checks, (std::vector<std::string>{"page P1", "uncreated P2", "uncreated P3", "uncreated P4"}));
}

}  // namespace WizardEndToEndTest
