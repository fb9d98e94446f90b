// The animation pane's property pages over the fixture form: what each
// page shows of a bound animation, a typed field written only when its
// text changed (focus moved away, or Enter for the ID), a list choice
// written even when it repeats the shown entry, and the transition page's
// list of changes written into the animation's element.
#include "tests/animation/ui/PaneFixture.h"

#include "tests/formdesigner/XmlNodeText.h"

#include "lumide/animation/ui/UiText.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Registry/Cy_UserInstanceCreator.h"
#include "lumdesignkit/controls/report/CTiReportControl.h"
#include "lumuikit/KitMessages.h"
#include "lumuikit/report/CXTPReportColumn.h"
#include "lumuikit/report/CXTPReportRow.h"
#include "lumuikit/report/XTPReportDefines.h"
#include "platform/window/WinControls.h"

#include <string>

namespace AnimationPagesTest {

using namespace animation_pane_test;
using formdesigner_test::NodeText;

// Helpers that work the pages by window messages and focus changes, so what a test checks comes
// out of the pages' own handlers rather than from direct setters.
class PagesFixture : public PaneFixture {
protected:
    // The cast is unchecked: the window passed in must be one of the pane's property pages.
    std::string Field(CWnd& page, int id) { return Narrow(static_cast<CDlgAniPropPage&>(page).FieldText(id)).GetString(); }
    // Types into a field and moves the focus away, as Tab does.
    void Type(CWnd& page, int id, const char16_t* text)
    {
        // A combo box takes its text in a child edit window, so the first child, when there is
        // one, gets the focus and the text; a plain edit has no child and is used itself.
        HWND field = page.GetDlgItem(id)->GetSafeHwnd();
        if (HWND edit = ::GetWindow(field, GW_CHILD))
            field = edit;
        ::SetFocus(field);
        // A null text only passes the focus through the field. That differs from an empty string,
        // which would clear it.
        if (text)
            ::SetWindowTextW(field, reinterpret_cast<LPCWSTR>(text));
        ::SetFocus(pane->GetSafeHwnd());
    }
    // Picks a list entry by its text. The ASSERT leaves only this helper when the entry is
    // missing; the calling test goes on and fails at its own checks.
    void Choose(CWnd& page, int id, const char16_t* entry)
    {
        CWnd* combo = page.GetDlgItem(id);
        // Searching from -1 covers the whole list, and a miss gives CB_ERR, which is -1, hence the
        // check for 0 or more.
        const LRESULT index = combo->SendMessage(CB_FINDSTRINGEXACT, WPARAM(-1), LPARAM(entry));
        ASSERT_GE(index, 0) << Narrow(CString(entry)).GetString();
        combo->SendMessage(CB_SETCURSEL, WPARAM(index));
        // CB_SETCURSEL does not notify the parent, so the selection change a user's click would
        // cause is sent by hand; without it the page would never hear of the choice.
        page.SendMessage(WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), LPARAM(combo->GetSafeHwnd()));
    }
    std::string Attr(const char* id, const char* name) { return Item(id)->GetAttrStr(name).GetString(); }
};

TEST_F(PagesFixture, PagesShowTheBoundAnimation)
{
    struct Row {
        const char* animation;
        int page;  // 0 common, 1 property, 2 transition
        int field;
        const char* shown;
    } rows[] = {
        {"ani1", 0, CDlgAniPropCommon::kIdId, "ani1"},
        {"ani1", 0, CDlgAniPropCommon::kIdDuration, "1000"},
        {"ani1", 0, CDlgAniPropCommon::kIdTarget, "b"},
        {"ani1", 0, CDlgAniPropCommon::kIdInterpolation, "Interpolation.linear"},
        {"ani4", 0, CDlgAniPropCommon::kIdTarget, "nosuch"},
        {"ani2", 1, CDlgAniPropProperty::kIdTargetProp, "color"},
        {"ani2", 1, CDlgAniPropProperty::kIdToValue, "#00ff00"},
        {"ani2", 1, CDlgAniPropProperty::kIdFromValue, ""},
        {"ani4", 2, CDlgAniPropTransition::kIdType, "fade"},
    };
    for (const Row& row : rows) {
        // Each row selects its animation anew, so the rows do not depend on their order.
        ASSERT_EQ(Select({Item(row.animation)}), 0);
        // The order here must match the page numbers used in the table, since Row::page indexes
        // this array.
        CWnd* pages[] = {&pane->CommonPage(), &pane->PropertyPage(), &pane->TransitionPage()};
        EXPECT_EQ(Field(*pages[row.page], row.field), row.shown) << row.animation << " " << row.field;
    }
    // The component list of the form, for the target box.
    ASSERT_EQ(Select({Item("ani1")}), 0);
    CWnd* targets = pane->CommonPage().GetDlgItem(CDlgAniPropCommon::kIdTarget);
    EXPECT_GE(targets->SendMessage(CB_FINDSTRINGEXACT, WPARAM(-1), LPARAM(u"e")), 0);
    // A component nested in another is listed by its dotted path, here inner within d.
    EXPECT_GE(targets->SendMessage(CB_FINDSTRINGEXACT, WPARAM(-1), LPARAM(u"d.inner")), 0);
    // The keyword lists, sorted.
    CWnd* modes = pane->PropertyPage().GetDlgItem(CDlgAniPropProperty::kIdEndingMode);
    ASSERT_EQ(modes->SendMessage(CB_GETCOUNT), 3);
    // CB_GETLBTEXT copies without a length limit, so the buffer has to hold the entry and its
    // terminator: "current" needs 8 of the 16 units.
    std::u16string first(16, u'\0');
    modes->SendMessage(CB_GETLBTEXT, 0, LPARAM(first.data()));
    // Building the string from c_str() cuts it at the terminator; the full 16-unit buffer with its
    // trailing zeros would not compare equal.
    EXPECT_EQ(std::u16string(first.c_str()), u"current");

    // An easing given as "undefined" is none.
    ASSERT_GE(Item("ani2")->GetObject()->SetProperty(Cy_XString("interpolation"), Cy_Variant(Cy_XString("undefined"))), 0);
    ASSERT_EQ(Select({Item("ani2")}), 0);
    EXPECT_EQ(Field(pane->CommonPage(), CDlgAniPropCommon::kIdInterpolation), "");
}

TEST_F(PagesFixture, TypedFieldsWriteOnlyWhatChanged)
{
    ASSERT_EQ(Select({Item("ani1")}), 0);
    CDlgAniPropCommon& common = pane->CommonPage();
    // The element's text before any focus change, to show that merely passing through the fields
    // leaves it as it was.
    const std::string before = NodeText(Item("ani1")->GetNode());
    Type(common, CDlgAniPropCommon::kIdId, nullptr);
    Type(common, CDlgAniPropCommon::kIdDuration, nullptr);
    EXPECT_EQ(UndoCount(), 0);
    EXPECT_EQ(host.undoPoints, 0);
    EXPECT_EQ(NodeText(Item("ani1")->GetNode()), before);

    // The field showed 1000, so this is a real change: one attribute written, one undo step and
    // one undo point.
    Type(common, CDlgAniPropCommon::kIdDuration, u"1200");
    EXPECT_EQ(Attr("ani1", "duration"), "1200");
    EXPECT_EQ(UndoCount(), 1);
    EXPECT_EQ(host.undoPoints, 1);

    // A new ID renames the item, its engine object and its element.
    Type(common, CDlgAniPropCommon::kIdId, u"slide");
    // Looked up by the new ID, then checked in each place that holds the name, as a rename
    // reaching only some of them would leave the form inconsistent.
    CTiObject* renamed = view->GetFDLItem()->FindObjectItem("slide");
    ASSERT_NE(renamed, nullptr);
    EXPECT_STREQ(renamed->GetObject()->GetName(), "slide");
    EXPECT_EQ(std::string(renamed->GetAttrStr("id").GetString()), "slide");
    EXPECT_EQ(host.undoPoints, 2);

    // Enter commits the ID where it is typed.
    HWND id = common.GetDlgItem(CDlgAniPropCommon::kIdId)->GetSafeHwnd();
    ::SetFocus(id);
    ::SetWindowTextW(id, reinterpret_cast<LPCWSTR>(u"again"));
    // The key message goes straight to the pane's filter. The focus stays in the field, so the
    // commit below can only come from Enter, not from leaving the field.
    MSG enter{};
    enter.hwnd = id;
    enter.message = WM_KEYDOWN;
    enter.wParam = VK_RETURN;
    // False means the key is not swallowed, although the ID has been committed by then.
    EXPECT_FALSE(pane->FilterKey(&common, &enter));
    EXPECT_NE(view->GetFDLItem()->FindObjectItem("again"), nullptr);
}

// A target typed that names a user object of the form is written, and the
// output pane says that it cannot be animated; a component says nothing.
TEST_F(PagesFixture, AUserObjectTargetIsSpokenOfAndWritten)
{
    ASSERT_EQ(Select({Item("ani1")}), 0);
    CDlgAniPropCommon& common = pane->CommonPage();
    CTiObject* div = Item("d");
    // Keeps hold of the component while a user object stands in its place on the item, so that it
    // can be put back.
    Cy_ObjectPtrT<Cy_Object> component(div->GetObject());
    Cy_ObjectPtrT<Cy_UserInstanceCreator> user(new Cy_UserInstanceCreator);
    div->SetObject(user.Get(), div->GetItemType());
    Type(common, CDlgAniPropCommon::kIdTarget, u"d");
    // The message is produced while Type runs, so the component can return before the results are
    // checked.
    div->SetObject(component.Get(), div->GetItemType());
    EXPECT_EQ(host.output, (std::vector<std::string>{"The User-Object does not support Animation. : [d]"}));
    EXPECT_EQ(Attr("ani1", "targetcomp"), "d");
    Type(common, CDlgAniPropCommon::kIdTarget, u"e");
    EXPECT_EQ(Attr("ani1", "targetcomp"), "e");
    // Still the one message from the first target.
    EXPECT_EQ(host.output.size(), 1u);
}

TEST_F(PagesFixture, AListChoiceWritesEvenTheShownEntry)
{
    ASSERT_EQ(Select({Item("ani1")}), 0);
    // Linear is what ani1 already shows, yet the choice counts as a write and makes an undo step,
    // unlike a typed field left unchanged.
    Choose(pane->CommonPage(), CDlgAniPropCommon::kIdInterpolation, u"Interpolation.linear");
    EXPECT_EQ(UndoCount(), 1);
    EXPECT_EQ(host.undoPoints, 1);
    Choose(pane->CommonPage(), CDlgAniPropCommon::kIdInterpolation, u"Interpolation.sineIn");
    EXPECT_EQ(Attr("ani1", "interpolation"), "Interpolation.sineIn");
    EXPECT_EQ(UndoCount(), 2);

    ASSERT_EQ(Select({Item("ani2")}), 0);
    Choose(pane->PropertyPage(), CDlgAniPropProperty::kIdEndingMode, u"to");
    EXPECT_EQ(Attr("ani2", "endingmode"), "to");
    Type(pane->PropertyPage(), CDlgAniPropProperty::kIdFromValue, u"#0000ff");
    EXPECT_EQ(Attr("ani2", "fromvalue"), "#0000ff");

    ASSERT_EQ(Select({Item("ani4")}), 0);
    Choose(pane->TransitionPage(), CDlgAniPropTransition::kIdDirection, u"top");
    EXPECT_EQ(Attr("ani4", "direction"), "top");
}

TEST_F(PagesFixture, ChangesListWrittenIntoTheElement)
{
    ASSERT_EQ(Select({Item("ani4")}), 0);
    CDlgAniPropTransition& page = pane->TransitionPage();
    // The first change is added through the button's command, the later ones by calling AddChange
    // directly.
    page.SendMessage(WM_COMMAND, MAKEWPARAM(CDlgAniPropTransition::kIdAdd, BN_CLICKED),
                     LPARAM(page.GetDlgItem(CDlgAniPropTransition::kIdAdd)->GetSafeHwnd()));
    // Adding the first change creates the surrounding items element, and a row without a name is
    // already written as an empty item.
    EXPECT_EQ(NodeText(Item("ani4")->GetNode()),
              "<TransitionAnimation id=\"ani4\" duration=\"400\" targetcomp=\"nosuch\" type=\"fade\">"
              "<TransitionPropItems id=\"items\"><TransitionPropItem/></TransitionPropItems></TransitionAnimation>");
    EXPECT_EQ(page.Changes().GetRowCount(), 1);
    EXPECT_EQ(host.undoPoints, 1);

    // Three more, named through the report's cell edits.
    for (int i = 0; i < 3; ++i)
        page.AddChange();
    ASSERT_EQ(page.Changes().GetRowCount(), 4);
    CXTPReportColumn* propid = page.Changes().GetColumns()->GetAt(0);
    for (int row = 0; row < 4; ++row) {
        // Rows 0 to 3 become p1 to p4.
        const std::u16string name = u"p" + std::u16string(1, char16_t(u'1' + row));
        page.Changes().SetCellData(row, 0, name.c_str());
        // Stands for the report's own notice after a cell edit; the page is told the row, column
        // and item that changed, and fields not set here stay zero.
        XTP_NM_REPORTRECORDITEM edited{};
        edited.hdr.hwndFrom = page.Changes().GetSafeHwnd();
        edited.hdr.idFrom = CDlgAniPropTransition::kIdChanges;
        edited.hdr.code = XTP_NM_REPORT_VALUECHANGED;
        edited.pRow = page.Changes().GetRows()->GetAt(row);
        edited.pColumn = propid;
        edited.pItem = page.Changes().GetCellItem(row, 0);
        page.SendMessage(WM_NOTIFY, CDlgAniPropTransition::kIdChanges, LPARAM(&edited));
    }
    EXPECT_NE(NodeText(Item("ani4")->GetNode()).find("<TransitionPropItem propid=\"p4\"/>"), std::string::npos)
        << NodeText(Item("ani4")->GetNode());

    // Rows 2 and 4 go; the list keeps p1 and p3 in order.
    page.Changes().SetSelectedRowItems(1, FALSE);
    // Indexes 1 and 3 are p2 and p4. TRUE keeps the earlier selection, so both rows go.
    page.Changes().SetSelectedRowItems(3, TRUE);
    ASSERT_TRUE(page.HasSelectedChanges());
    // Removing p2 moves p4 from index 3 to index 2, so a deletion working from stale indexes would
    // miss it or take the wrong row.
    page.DeleteChanges();
    EXPECT_EQ(page.Changes().GetRowCount(), 2);
    const std::string text = NodeText(Item("ani4")->GetNode());
    EXPECT_NE(text.find("<TransitionPropItems id=\"items\"><TransitionPropItem propid=\"p1\"/>"
                        "<TransitionPropItem propid=\"p3\"/></TransitionPropItems>"),
              std::string::npos)
        << text;

    // Delete in the report takes the selected row too, not the animation.
    page.Changes().SetSelectedRowItems(0, FALSE);
    ::SetFocus(page.Changes().GetSafeHwnd());
    MSG del{};
    del.hwnd = page.Changes().GetSafeHwnd();
    del.message = WM_KEYDOWN;
    del.wParam = VK_DELETE;
    // True means the key is used up here, so it does not travel on to delete the animation.
    EXPECT_TRUE(pane->FilterKey(&page, &del));
    EXPECT_EQ(page.Changes().GetRowCount(), 1);
    // Asserted before the item is used again below: the animation has to survive the key.
    ASSERT_NE(Item("ani4"), nullptr);
    EXPECT_NE(NodeText(Item("ani4")->GetNode()).find("<TransitionPropItems id=\"items\"><TransitionPropItem "
                                                     "propid=\"p3\"/></TransitionPropItems>"),
              std::string::npos)
        << NodeText(Item("ani4")->GetNode());
}

}  // namespace AnimationPagesTest
