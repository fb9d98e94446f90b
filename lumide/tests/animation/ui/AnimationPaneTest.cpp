// The animation pane over the fixture form's animations: the groups each
// page type shows, the Templates group collapsed at creation, the binding
// of a selection (one animation, two, a non-animation object, nothing),
// the lock and bound bits on the groups and graphs, a duration edit
// written with its undo record, and the keyboard filter's Delete in a
// combo box's edit.
#include "tests/animation/ui/PaneFixture.h"

#include "lumide/assembly/AnimationAssembly.h"
#include "lumide/panes/CQDPaneManager.h"

#include "tests/formdesigner/XmlNodeText.h"
#include "tests/wizards/base/WizardHarness.h"

#include "lumcore/PlatformLib/Animation/Cy_CompositeAnimation.h"
#include "lumcore/PlatformLib/Animation/Cy_TransitionAnimation.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinMessages.h"

#include <gtest/gtest.h>

#include <string>

namespace AnimationPaneTest {

using namespace animation_pane_test;
using formdesigner_test::NodeText;

// Each test drives the pane owned by PaneFixture and reads its state back. Select sends a
// selection to the pane and hands back the pane's answer; the bound item, the shown groups and the
// enabled state are then compared. Edits are checked further down the line, in the text of the
// item's XML node and in the undo record kept by the fixture's host. The host also records guarded
// keys and preview stops, so a test can see which calls left the pane.
TEST_F(PaneFixture, GroupsAtCreation)
{
    const char16_t* captions[] = {u"Preview",
                                  u"Composite Animation Properties",
                                  u"Interpolation Graph (Composite Animation)",
                                  u"Composite Animation Items",
                                  u"Templates",
                                  u"Common Properties",
                                  u"Interpolation Graph",
                                  u"Transition Animation Properties",
                                  u"Property Animation Properties"};
    // The captions stand in group index order, so a group that is added or moved has to change at
    // the same place in this table. The count is asserted first because the loop indexes by it.
    ASSERT_EQ(pane->TaskPanel().GetGroupCount(), CBarAnimation::kGroupCount);
    for (int i = 0; i < CBarAnimation::kGroupCount; ++i) {
        EXPECT_EQ(pane->GroupAt(i)->GetCaption(), CString(captions[i])) << i;
        EXPECT_EQ(pane->GroupAt(i)->IsExpanded(), i != CBarAnimation::kGroupTemplates) << i;
    }
    EXPECT_EQ(pane->TaskPanel().GetCurrentTheme(), 17);
    // Before a selection arrives the main body is hidden, the page type is -1 and the bound item
    // is null.
    EXPECT_FALSE(pane->GetDlgItem(CBarAnimation::kMainBodyId)->IsWindowVisible());
    EXPECT_EQ(pane->GetPageTypeShown(), -1);
    EXPECT_EQ(pane->GetCurrentItem(), nullptr);
    EXPECT_FALSE(Enabled());
}

TEST_F(PaneFixture, PageTypesShowTheirGroups)
{
    // The digits are group positions counted from one in the order of the captions above: "15678"
    // is Preview, Templates, Common, Interpolation Graph and Transition. Types 3 and 4 join the
    // composite's "1234" to the sets of types 0 and 1.
    struct Row {
        int pageType;
        const char* groups;
    } rows[] = {{0, "15678"}, {1, "15679"}, {2, "1234"}, {3, "12345678"}, {4, "12345679"}, {5, "1567"}};
    for (const Row& row : rows) {
        pane->ShowPages(row.pageType);
        EXPECT_EQ(Shown(), row.groups) << row.pageType;
        EXPECT_EQ(pane->GetPageTypeShown(), row.pageType);
    }
    // The second argument tells whether the object is taken as a composite's member. A transition
    // then moves from 0 to 3 and a property animation from 1 to 4, while the move animation, the
    // composite and the button keep their number.
    struct Kind {
        const char* id;
        int plain, asItem;
    } kinds[] = {{"ani1", 5, 5}, {"ani2", 1, 4}, {"ani4", 0, 3}, {"ani5", 2, 2}, {"b", -1, -1}};
    for (const Kind& kind : kinds) {
        EXPECT_EQ(CBarAnimation::GetPageType(Item(kind.id)->GetObject(), 0), kind.plain) << kind.id;
        EXPECT_EQ(CBarAnimation::GetPageType(Item(kind.id)->GetObject(), 1), kind.asItem) << kind.id;
    }
    EXPECT_EQ(CBarAnimation::GetPageType(nullptr, 0), -1);
}

// The selections follow one another on the same pane, so a step also shows that what the former
// one bound has been let go.
TEST_F(PaneFixture, SelectionBindsOneAnimationOnly)
{
    EXPECT_EQ(Select({Item("ani4")}), 0);
    EXPECT_EQ(pane->GetCurrentItem(), Item("ani4"));
    EXPECT_EQ(pane->GetCurrentAnimation(), Item("ani4")->GetObject());
    EXPECT_EQ(pane->GetOwnerKind(), kOwnerForm);
    EXPECT_EQ(Shown(), "15678");
    EXPECT_TRUE(Enabled());
    EXPECT_TRUE(pane->InterpolationPage().Graph().GetGraphEnabled());
    // The picture of a bound transition animation.
    pane->SetWindowPos(nullptr, 0, 0, 320, 560, SWP_NOZORDER | SWP_NOACTIVATE);
    // RDW_UPDATENOW paints within the call, so the picture can be taken without running a message
    // loop.
    pane->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    wizardharness::ExpectReferencePicture(pane->GetSafeHwnd(), "../animation/ui/expected/animation-pane-transition");

    // Two animations: nothing can be edited.
    EXPECT_EQ(Select({Item("ani1"), Item("ani2")}), 0);
    EXPECT_FALSE(Enabled());
    EXPECT_EQ(pane->GetCurrentItem(), nullptr);
    EXPECT_FALSE(pane->InterpolationPage().Graph().GetGraphEnabled());

    // A button is spoken of but not bound.
    EXPECT_EQ(Select({Item("ani1")}), 0);
    // Binding ani1 again gives the button something to clear; after the pair the current item was
    // null already.
    EXPECT_EQ(Shown(), "1567");
    EXPECT_EQ(Select({Item("b")}), 0);
    // A current animation that is not null therefore does not mean that something can be edited;
    // the current item tells that.
    EXPECT_EQ(pane->GetCurrentAnimation(), Item("b")->GetObject());
    EXPECT_EQ(pane->GetCurrentItem(), nullptr);
    EXPECT_FALSE(Enabled());
    EXPECT_FALSE(pane->GroupAt(CBarAnimation::kGroupPreview)->GetEnabled());

    // An empty selection is answered with -1, unlike the pair and the button, which give 0. The
    // bare message with a zero first parameter gets the same answer.
    EXPECT_EQ(Select({}), -1);
    EXPECT_EQ(pane->SendMessage(CBarAnimation::kSelectionChanged, 0, 40), -1);
}

// Item and animation stay those of the composite while a member is edited; the member is held
// apart as the sub item. Writing needs both, since the member's XML lies inside the composite's
// node.
TEST_F(PaneFixture, CompositeMemberKeepsTheComposite)
{
    ASSERT_EQ(Select({Item("ani5")}), 0);
    EXPECT_EQ(Shown(), "1234");
    auto* composite = static_cast<Cy_CompositeAnimation*>(Item("ani5")->GetObject());
    // The design model leaves a composite's members to the editor; one is
    // added here as the items page adds it.
    Cy_ObjectPtrT<Cy_TransitionAnimation> transition(new Cy_TransitionAnimation);
    // The name becomes the id attribute that the written XML is searched for at the end.
    transition->SetName("TransitionAnimation00");
    transition->OnCreated();
    ASSERT_GE(composite->AddItem(transition.Get()), 0);
    Cy_Object* member = transition.Get();
    // The 1 binds the object as a member: the same transition bound alone would show "15678",
    // without the composite's groups.
    pane->Bind(member, 1);
    EXPECT_EQ(Shown(), "12345678");
    EXPECT_EQ(pane->GetCurrentItem(), Item("ani5"));
    EXPECT_EQ(pane->GetCurrentAnimation(), composite);
    EXPECT_EQ(pane->GetCurrentSubItem(), member);
    EXPECT_EQ(pane->IsEditingSubItem(), 1);
    // A member's edit rewrites the composite's items.
    EXPECT_EQ(pane->SetAnimationProperty("duration", "250", &pane->InterpolationPage()), 1);
    // The search is on plain text, so the attribute order counts. The direction was not set here:
    // the element carries more of the member than the edited value.
    EXPECT_NE(NodeText(Item("ani5")->GetNode()).find("<TransitionAnimation id=\"TransitionAnimation00\" direction=\"left\" duration=\"250\""),
              std::string::npos)
        << NodeText(Item("ani5")->GetNode());
}

// The lock lies over the enabled state and leaves the binding alone, so a selection made under it
// is in force once it is lifted.
TEST_F(PaneFixture, LockBitDisablesEverything)
{
    ASSERT_EQ(Select({Item("ani1")}), 0);
    ASSERT_TRUE(Enabled());
    pane->SetStatusBit100(1);
    for (int i = 0; i < CBarAnimation::kGroupCount; ++i)
        EXPECT_FALSE(pane->GroupAt(i)->GetEnabled()) << i;
    EXPECT_FALSE(pane->InterpolationPage().Graph().GetGraphEnabled());
    EXPECT_FALSE(pane->CompositeInterpolationPage().Graph().GetGraphEnabled());
    // A new selection under the lock still binds but enables nothing.
    ASSERT_EQ(Select({Item("ani2")}), 0);
    EXPECT_EQ(pane->GetCurrentItem(), Item("ani2"));
    EXPECT_FALSE(Enabled());
    pane->SetStatusBit100(0);
    // No new selection is sent here: clearing the bit is enough to enable what was bound under the
    // lock.
    EXPECT_TRUE(Enabled());
    EXPECT_TRUE(pane->InterpolationPage().Graph().GetGraphEnabled());
}

TEST_F(PaneFixture, PropertyEditWritesWithUndo)
{
    ASSERT_EQ(Select({Item("ani1")}), 0);
    EXPECT_EQ(pane->SetAnimationProperty("duration", "700", nullptr), 1);
    // The whole element is compared, so a lost or additional attribute would show as well as a
    // wrong duration.
    EXPECT_EQ(NodeText(Item("ani1")->GetNode()),
              "<MoveAnimation id=\"ani1\" duration=\"700\" targetcomp=\"b\" interpolation=\"Interpolation.linear\"/>");
    Cy_XString undo;
    host.undo.SaveXML(undo);
    // The record has to hold the old duration, 1000, as the new 700 alone could not restore it.
    EXPECT_NE(std::string(undo.GetString()).find("1000"), std::string::npos) << undo.GetString();
    EXPECT_EQ(pane->GetUndoManager(), &host.undo);
    // The rename comes last because the checks above name the item ani1.
    EXPECT_EQ(pane->RenameAnimation("id", "moved", nullptr), 1);
    // The pane ends its own preview; the host's is never asked.
    EXPECT_EQ(host.stops, 0);
}

TEST_F(PaneFixture, DeleteInAComboEditStaysThere)
{
    CComboBox combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWN, CRect(0, 0, 120, 100), pane.operator->(), 555));
    combo.SetWindowText(u"abc");
    // A CBS_DROPDOWN combo keeps its edit as a child window, and the key message must name that
    // window rather than the combo.
    HWND edit = ::GetWindow(combo.GetSafeHwnd(), GW_CHILD);
    ASSERT_NE(edit, nullptr);
    ::SetFocus(edit);
    ::SendMessageW(edit, EM_SETSEL, 0, 1);
    // With an animation selected, a Delete taken as the pane's own command would have something to
    // remove; ani1 is looked up afterwards for that reason.
    ASSERT_EQ(Select({Item("ani1")}), 0);
    MSG msg{};
    msg.hwnd = edit;
    msg.message = WM_KEYDOWN;
    msg.wParam = VK_DELETE;
    // The message goes straight to the filter, with no dispatch after it. As the text has still
    // changed from "abc" to "bc", the filter itself handed the key to the edit.
    EXPECT_TRUE(pane->FilterKey(pane.operator->(), &msg));
    CString text;
    combo.GetWindowText(text);
    EXPECT_EQ(text, CString(u"bc"));
    EXPECT_NE(Item("ani1"), nullptr);
    // The frame's guard is asked first; what it takes edits nothing.
    EXPECT_EQ(host.guarded, (std::vector<unsigned>{WM_KEYDOWN}));
    // With the guard taking the key, the selected "b" must survive; a key that still reached the
    // edit would leave "c".
    host.guarding = true;
    ::SendMessageW(edit, EM_SETSEL, 0, 1);
    EXPECT_TRUE(pane->FilterKey(pane.operator->(), &msg));
    combo.GetWindowText(text);
    EXPECT_EQ(text, CString(u"bc"));
    // The combo is a local object, so its window is destroyed before the object goes out of scope.
    combo.DestroyWindow();
}

TEST(AnimationPaneFactory, InstalledForItsPane)
{
    // The registry outlives a single test, so an entry left from elsewhere is removed first;
    // otherwise the check could pass without the installation.
    lumide::RemovePaneFactory(CBarAnimation::kPaneId);
    lumide::InstallAnimationPane();
    EXPECT_TRUE(lumide::HasPaneFactory(CBarAnimation::kPaneId));
    lumide::RemovePaneFactory(CBarAnimation::kPaneId);
}

}  // namespace AnimationPaneTest
