// The Add Layout and Add Sub Layout popups run modally headless: their
// tables, the proposed name, the size lists and start sizes, OK writing
// the element in order after the name and size checks, and Cancel or
// Escape removing the element the caller appended.
#include "lumide/wizards/ui/layout/DlgNewLayoutPopup.h"

#include "tests/wizards/base/WizardHarness.h"
#include "tests/wizards/layout/LayoutDialogFixture.h"
#include "tests/TiBoxAnswer.h"
#include "lumide/options/ConfigFile.h"
#include "lumide/resources/LayoutPopupResources.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumdesignmodel/util/TiFdlXml.h"
#include "platform/window/Headless.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace LayoutPopupsTest {

using layoutdialogfixture::Find;

// A form with the given layouts, its owner object, and the empty `Layout`
// a caller appends before opening a popup.
struct Owner {
    // The order in here matters: parse, wrap the form in its object, remember the text, and only
    // then append the new element.
    explicit Owner(const std::string& layouts)
        : doc(new Cy_XmlDoc())
    {
        std::string text = R"(<FDL version="1.5"><Form id="f"><Layouts>)" + layouts + "</Layouts></Form></FDL>";
        EXPECT_TRUE(doc->LoadXML(text.c_str(), -1));
        object = new CTiObject(Find(doc->GetRootNode(), "Form"), nullptr, nullptr, "f", 40, nullptr, 0);
        // Has to be taken before the append. It is the state that cancelling must bring back.
        before = Text();
        // The new element has no attributes, so it reads <Layout/> until OK fills it. Having no
        // name, it takes no number away from the proposed names.
        added = Cy_XmlNode(Find(object->GetNode(), "Layouts")).AppendChild("Layout");
    }
    std::string Text() const
    {
        Cy_XString text;
        Cy_XmlNode(object->GetNode()).SaveXML_NODECL(text, 0);
        return text.GetString();
    }
    std::string Added() const
    {
        Cy_XString text;
        Cy_XmlNode(added).SaveXML_NODECL(text, 0);
        return text.GetString();
    }
    Cy_ObjectPtrT<Cy_XmlDoc> doc;
    // Members are destroyed in reverse order, so the object goes before the document whose form
    // element it was built on.
    Cy_ObjectPtrT<CTiObject> object;
    std::string before;
    // Cancelling removes this element from the form, so Added() is meant for popups closed with
    // OK. The cancel test compares Text() instead.
    _xmlNode* added = nullptr;
};

CString TextOf(HWND dialog, int id)
{
    char16_t text[256] = {};
    GetWindowTextW(GetDlgItem(dialog, id), text, 256);
    return CString(text);
}

// Setting the text does not move the focus, so the rewrite done on kill-focus does not run until a
// test sends that notification itself.
void SetText(HWND dialog, int id, const char16_t* text)
{
    SetWindowTextW(GetDlgItem(dialog, id), text);
}

// CB_GETLBTEXT is given no buffer length, so an entry has to fit into 64 characters with its
// terminator. A failing count is negative and gives an empty list.
std::vector<std::string> ListOf(HWND dialog, int id)
{
    std::vector<std::string> items;
    HWND combo = GetDlgItem(dialog, id);
    const int count = int(SendMessageW(combo, CB_GETCOUNT, 0, 0));
    for (int index = 0; index < count; ++index) {
        char16_t text[64] = {};
        SendMessageW(combo, CB_GETLBTEXT, WPARAM(index), LPARAM(text));
        items.push_back(CString(text).ToUtf8());
    }
    return items;
}

using LayoutPopups = layoutdialogfixture::LayoutDialogTest;

// Numbers 00 and 02 are taken, so the proposal has to fill the gap with Layout01 instead of
// counting on from the highest number.
TEST_F(LayoutPopups, AddLayoutShowsItsTableTheProposalTheSizesAndTheScreens)
{
    Owner owner(R"(<Layout/><Layout name="Layout00"/><Layout name="Layout02"/>)");
    CDlgNewLayoutPopup dlg;
    dlg.SetOwner(owner.object.Get());
    dlg.SetNewLayout(owner.added);
    // Passed in the order Tablet, Phone on purpose: the list is expected sorted, Phone first.
    dlg.SetScreenNames({u"Tablet", u"Phone"});
    // The script has to be set before DoModal, which does not return while the popup is open. It
    // runs inside the modal loop, where the window and its controls exist.
    plat::headless::ScriptWhenBlocked([&] {
        HWND hwnd = dlg.GetSafeHwnd();
        EXPECT_EQ(TextOf(hwnd, IDOK).ToUtf8(), "OK");
        char16_t caption[64] = {};
        GetWindowTextW(hwnd, caption, 64);
        EXPECT_EQ(CString(caption).ToUtf8(), "Add Layout");
        std::vector<std::string> labels;
        // Walks the direct children in their window order and keeps only the static controls, so
        // the list proves the labels' texts and their order. The class name is compared without
        // regard to case.
        for (HWND child = GetWindow(hwnd, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            char16_t text[64] = {};
            char16_t kind[32] = {};
            GetClassNameW(child, kind, 32);
            GetWindowTextW(child, text, 64);
            if (CString(kind).CompareNoCase(u"Static") == 0)
                labels.push_back(CString(text).ToUtf8());
        }
        EXPECT_EQ(labels, (std::vector<std::string>{"Name\t:", "Screen\t:", "Width\t:", "Height\t:"}));
        EXPECT_EQ(TextOf(hwnd, lumide::kIdLayoutName).ToUtf8(), "Layout01");
        DWORD start = 0;
        DWORD end = 0;
        // The selection from 0 to 8 covers all of "Layout01", so typing replaces the proposed name
        // at once.
        SendMessageW(GetDlgItem(hwnd, lumide::kIdLayoutName), EM_GETSEL, WPARAM(&start), LPARAM(&end));
        EXPECT_EQ(start, 0u);
        EXPECT_EQ(end, 8u);
        const std::vector<std::string> sizes = {
            "240",  "320",  "360",  "384",  "400",  "480",  "512",  "540",  "600",  "640",
            "720",  "768",  "800",  "854",  "960",  "1024", "1050", "1080", "1280", "1536",
            "1600", "1920", "2048", "2100", "2400", "2560", "2800", "3200"};
        EXPECT_EQ(ListOf(hwnd, lumide::kIdLayoutWidth), sizes);
        EXPECT_EQ(ListOf(hwnd, lumide::kIdLayoutHeight), sizes);
        // No start size was set on this popup, so these are its own defaults.
        EXPECT_EQ(TextOf(hwnd, lumide::kIdLayoutWidth).ToUtf8(), "800");
        EXPECT_EQ(TextOf(hwnd, lumide::kIdLayoutHeight).ToUtf8(), "600");
        EXPECT_EQ(ListOf(hwnd, lumide::kIdLayoutScreen), (std::vector<std::string>{"Phone", "Tablet"}));
        // The screens are listed but none is chosen in advance, so a layout gets a screen only
        // when the user picks one.
        EXPECT_EQ(SendMessageW(GetDlgItem(hwnd, lumide::kIdLayoutScreen), CB_GETCURSEL, 0, 0), CB_ERR);
        EXPECT_EQ(TextOf(hwnd, lumide::kIdLayoutScreen).ToUtf8(), "");
        // OK directly left of Cancel.
        RECT ok{};
        RECT cancel{};
        GetWindowRect(GetDlgItem(hwnd, IDOK), &ok);
        GetWindowRect(GetDlgItem(hwnd, IDCANCEL), &cancel);
        // Adding 1 turns the strict comparison into "not beyond": the buttons may touch but not
        // overlap.
        EXPECT_LT(ok.right, cancel.left + 1);
        EXPECT_EQ(ok.top, cancel.top);
        // Ends the modal loop. Without this call DoModal below would not return and the test would
        // hang.
        dlg.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

TEST_F(LayoutPopups, TheProposalTakesTheFirstFreeNumberOfItsPrefix)
{
    std::string ten;
    // A fixed zero before a single digit gives Layout00 to Layout09. With all ten taken, the next
    // name is Layout10, so the number has at least two digits and can grow.
    for (int n = 0; n < 10; ++n)
        ten += "<Layout name=\"Layout0" + std::to_string(n) + "\"/>";
    Owner full(ten);
    EXPECT_STREQ(CDlgNewLayoutPopup::MakeUniqueLayoutName(full.object.Get(), "Layout").GetString(), "Layout10");
    // Layout00 exists here, yet SubLayout00 is still free, because numbers are counted separately
    // for each prefix.
    Owner sub(R"(<Layout/><Layout name="Layout00"/>)");
    CDlgNewSubLayoutPopup dlg;
    dlg.SetOwner(sub.object.Get());
    dlg.SetNewLayout(sub.added);
    // Has to come before DoModal, since the fields are filled when the popup opens. It replaces
    // the default start size.
    dlg.SetStartSize(120, 90);
    plat::headless::ScriptWhenBlocked([&] {
        HWND hwnd = dlg.GetSafeHwnd();
        char16_t caption[64] = {};
        GetWindowTextW(hwnd, caption, 64);
        EXPECT_EQ(CString(caption).ToUtf8(), "Add Sub Layout");
        EXPECT_EQ(GetDlgItem(hwnd, lumide::kIdLayoutScreen), nullptr);
        EXPECT_EQ(TextOf(hwnd, lumide::kIdLayoutName).ToUtf8(), "SubLayout00");
        EXPECT_EQ(TextOf(hwnd, lumide::kIdLayoutWidth).ToUtf8(), "120");
        EXPECT_EQ(TextOf(hwnd, lumide::kIdLayoutHeight).ToUtf8(), "90");
        dlg.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

// Four refused attempts come first, all in the same open popup, then one that succeeds. The boxes
// are compared at the end, in the order in which they were shown.
TEST_F(LayoutPopups, OkWritesNameScreenWidthHeightInOrderAfterTheChecks)
{
    Owner owner(R"(<Layout/><Layout name="Wide"/>)");
    CDlgNewLayoutPopup dlg;
    dlg.SetOwner(owner.object.Get());
    dlg.SetNewLayout(owner.added);
    // SendMessageW returns only after the popup has handled the click, so the effect of each OK
    // can be checked on the next line.
    auto ok = [&] { SendMessageW(dlg.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0); };
    plat::headless::ScriptWhenBlocked([&] {
        HWND hwnd = dlg.GetSafeHwnd();
        // A refused name and a refused size each keep the popup open.
        SetText(hwnd, lumide::kIdLayoutName, u"Wide");
        // The answer is arranged before the click, because the message box opens inside the
        // click's handler and would wait there for a user.
        TiBoxAnswer::AnswerBox(u"OK");
        ok();
        SetText(hwnd, lumide::kIdLayoutName, u"");
        TiBoxAnswer::AnswerBox(u"OK");
        ok();
        SetText(hwnd, lumide::kIdLayoutName, u"Phone");
        // The text starts with letters, so it reads as 0 and falls below the floor of 50.
        SetText(hwnd, lumide::kIdLayoutWidth, u"px320");
        TiBoxAnswer::AnswerBox(u"OK");
        ok();
        // Digits followed by letters read as the number, so the width passes as 360. The height of
        // 49, one below the floor, is what gets refused.
        SetText(hwnd, lumide::kIdLayoutWidth, u"360px");
        SetText(hwnd, lumide::kIdLayoutHeight, u"49");
        TiBoxAnswer::AnswerBox(u"OK");
        ok();
        // Nothing has been written after four refusals, not even the name and width that had
        // passed. The element is filled only once all checks succeed.
        EXPECT_EQ(owner.Added(), "<Layout/>");
        // A kill-focus rewrites the text with %d.
        SetText(hwnd, lumide::kIdLayoutHeight, u"0640");
        // The notification is sent by hand, with the control's id and the code packed into the
        // first parameter and the control's handle in the second.
        SendMessageW(hwnd, WM_COMMAND, MAKEWPARAM(lumide::kIdLayoutHeight, CBN_KILLFOCUS),
                     LPARAM(GetDlgItem(hwnd, lumide::kIdLayoutHeight)));
        EXPECT_EQ(TextOf(hwnd, lumide::kIdLayoutHeight).ToUtf8(), "640");
        ok();
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // The screen attribute is written even when empty, because no screen was chosen. The width
    // typed as "360px" is stored as the plain number 360.
    EXPECT_EQ(owner.Added(), R"(<Layout name="Phone" screenid="" width="360" height="640"/>)");
    std::vector<TiBoxAnswer::BoxShown> boxes = TiBoxAnswer::BoxesShown();
    // Four boxes for five clicks, so the last OK raised none. The check stops the test here,
    // because the lines below index into the list.
    ASSERT_EQ(boxes.size(), 4u);
    // In the order of the attempts: duplicate name, empty name, width that is no number, height
    // below the floor. The last two share one message.
    const char16_t* texts[] = {u"The name 'Wide' is already exist.", u"Name is Empty. Enter Name.",
                               u"Enter a size larger than 50x50.", u"Enter a size larger than 50x50."};
    const char16_t* captions[] = {u"Error", u"Warning", u"Error", u"Error"};
    for (size_t n = 0; n < boxes.size(); ++n) {
        EXPECT_EQ(CString(boxes[n].text).ToUtf8(), CString(texts[n]).ToUtf8()) << n;
        EXPECT_EQ(CString(boxes[n].caption).ToUtf8(), CString(captions[n]).ToUtf8()) << n;
    }
    EXPECT_NE(boxes[1].type & MB_ICONEXCLAMATION, 0u);
}

TEST_F(LayoutPopups, TheSubLayoutPopupWritesNoScreenAndWordsItsWarningApart)
{
    Owner owner(R"(<Layout/>)");
    CDlgNewSubLayoutPopup dlg;
    dlg.SetOwner(owner.object.Get());
    dlg.SetNewLayout(owner.added);
    plat::headless::ScriptWhenBlocked([&] {
        HWND hwnd = dlg.GetSafeHwnd();
        SetText(hwnd, lumide::kIdLayoutName, u"");
        TiBoxAnswer::AnswerBox(u"OK");
        SendMessageW(hwnd, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        SetText(hwnd, lumide::kIdLayoutName, u"Narrow");
        // 50x50 is the smallest size accepted. No box answer is arranged for this second OK, since
        // none is expected.
        SetText(hwnd, lumide::kIdLayoutWidth, u"50");
        SetText(hwnd, lumide::kIdLayoutHeight, u"50");
        SendMessageW(hwnd, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // The screen attribute is absent altogether here, whereas the Add Layout popup writes it
    // empty.
    EXPECT_EQ(owner.Added(), R"(<Layout name="Narrow" width="50" height="50"/>)");
    ASSERT_EQ(TiBoxAnswer::BoxesShown().size(), 1u);
    EXPECT_EQ(CString(TiBoxAnswer::BoxesShown()[0].text).ToUtf8(), "Name is empty. Enter Name.");
}

TEST_F(LayoutPopups, CancelAndEscapeRemoveTheAppendedElement)
{
    for (bool escape : {false, true}) {
        Owner owner(R"(<Layout/><Layout name="Wide" width="800"/>)");
        // Makes sure the appended element shows in the text. Otherwise the comparison after
        // cancelling would hold even if nothing had been removed.
        ASSERT_NE(owner.Text(), owner.before);
        CDlgNewLayoutPopup dlg;
        dlg.SetOwner(owner.object.Get());
        dlg.SetNewLayout(owner.added);
        plat::headless::ScriptWhenBlocked([&] {
            if (escape) {
                // Escape goes in as a key press with no window named, so it takes the keyboard's
                // way to the popup, unlike the click below, which is sent to the dialog directly.
                plat::headless::KeyDown(VK_ESCAPE);
                plat::headless::KeyUp(VK_ESCAPE);
            } else {
                SendMessageW(dlg.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
            }
        });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL) << escape;
        // The whole form is compared, so this also proves that the layouts already there were left
        // as they were.
        EXPECT_EQ(owner.Text(), owner.before) << escape;
    }
}

}  // namespace LayoutPopupsTest

namespace LayoutPopupsTest {

TEST_F(LayoutPopups, BothPopupsAsDrawn)
{
    Owner owner(R"(<Layout/><Layout name="Layout00"/>)");
    CDlgNewLayoutPopup add;
    add.SetOwner(owner.object.Get());
    add.SetNewLayout(owner.added);
    add.SetScreenNames({u"Phone", u"Tablet"});
    plat::headless::ScriptWhenBlocked([&] {
        // Redraws the popup with all its children at once. The messages still waiting are then
        // handled, so the picture is compared only when drawing has finished.
        RedrawWindow(add.GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        wizardharness::Pump();
        wizardharness::ExpectReferencePicture(add.GetSafeHwnd(), "layout-popup-add");
        // Closes with IDOK directly, without sending the OK command as the tests above do.
        add.EndDialog(IDOK);
    });
    EXPECT_EQ(add.DoModal(), IDOK);
    CDlgNewSubLayoutPopup sub;
    // This popup gets neither an owner nor an element, only a size, so it has to open and draw
    // without them.
    sub.SetStartSize(320, 240);
    plat::headless::ScriptWhenBlocked([&] {
        RedrawWindow(sub.GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        wizardharness::Pump();
        wizardharness::ExpectReferencePicture(sub.GetSafeHwnd(), "layout-popup-sub");
        sub.EndDialog(IDOK);
    });
    EXPECT_EQ(sub.DoModal(), IDOK);
}

}  // namespace LayoutPopupsTest
