// The design-time form object: its type, the message each surface hook
// sends the canvas host, when a selection is announced again, and the
// surface answers it changes for the IDE.
#include "tests/formdesigner/designform/FormObjectScene.h"

#include "lumdesignkit/designsurface/Cy_Tracker.h"
#include "lumdesignkit/designsurface/overlays/Cy_GridLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_StepLayout.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumuikit/resources/KitCursors.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace FormObjectTest {

// Checks the design-time form object by calling its hooks and reading back what the recording
// parent window received. Tests on the FormObject fixture start with a ready scene and an empty
// log, so Sent() shows only what the test itself caused, and a test with several stages clears the
// log between them. Where an answer depends on the frame, the test first fills in a callback of
// scene.sites. Text reads a message parameter that points to a Cy_XString, giving an empty string
// for null, and Order reads the buttons' stacking order back from the canvas.
std::string Text(WPARAM pointer)
{
    const auto* text = reinterpret_cast<const Cy_XString*>(pointer);
    return text && text->GetString() ? text->GetString() : "";
}

// Sent() gives the recorded message numbers in order of arrival, separated by spaces, such as
// "2125 2126"; an empty string means that nothing was sent.
struct FormObject : FormObjectFixture {
    std::string Sent() const { return scene.m_parent.Sequence(); }
};

// A bare form object, with neither engine nor window, is enough here: type names and default texts
// must be answered before Init. The texts are compared as empty strings, so a null pointer would
// fail.
TEST(FormObjectType, AnswersForItsChainOnly)
{
    Cy_ObjectPtrT<CQDPIDFormBase> form(new CQDPIDFormBase());
    EXPECT_STREQ(form->GetTypeName(), "QdForm");
    for (const char* name : {"QdForm", "QdLayoutObject", "PIDFormBase", "Component", "VisualObject"})
        EXPECT_TRUE(form->IsInstanceOf(name)) << name;
    EXPECT_FALSE(form->IsInstanceOf("Button"));
    EXPECT_STREQ(form->GetLayoutName(), "");
    EXPECT_STREQ(form->GetScreenId(), "");
    EXPECT_STREQ(form->GetDescription(), "");
    EXPECT_EQ(form->GetMeasurePen().GetColor(), Cy_Colorref(199, 199, 199));
}

// Without Init there is no window and so no host to send to. The notifying hooks then answer -1,
// while the two window queries answer 0, meaning no rectangle and no hit.
TEST(FormObjectType, WithoutWindowNothingIsSent)
{
    Cy_ObjectPtrT<CQDPIDFormBase> form(new CQDPIDFormBase());
    EXPECT_EQ(form->OnUpdateSelection(), -1);
    EXPECT_EQ(form->OnUndoPoint(), -1);
    EXPECT_EQ(form->OnDblClkdComponent(nullptr), -1);
    EXPECT_EQ(form->OnKeyDown(13), -1);
    EXPECT_EQ(form->OnDropDataset(nullptr, nullptr), -1);
    EXPECT_EQ(form->OnUpdateProperty(Cy_XString("a"), Cy_XString("b")), -1);
    Cy_Rect rect;
    EXPECT_EQ(form->GetHandledWndClientRect(rect), 0);
    EXPECT_EQ(form->PtInFormWindow(Cy_Point(0, 0)), 0);
}

// Makes its own scene instead of using the fixture, whose SetUp clears the log and would throw
// away the 3025 messages sent while the form was being made.
TEST(FormObjectCreated, TiesTheItemsAndAnnouncesTheForm)
{
    FormObjectScene scene;
    ASSERT_TRUE(scene.Ready());
    EXPECT_EQ(scene.FormItem()->GetObject(), scene.Form());
    EXPECT_EQ(scene.FormItem()->GetItemType(), QD_ITEM_FDL);
    // The scene never sets this item's object itself, as it does for the buttons; the tie has to
    // come from the form object during its initialisation and load.
    ASSERT_NE(scene.DatasetItem()->GetObject(), nullptr);
    EXPECT_STREQ(scene.DatasetItem()->GetObject()->GetName(), "ds1");
    EXPECT_EQ(scene.DatasetItem()->GetItemType(), 13);
    std::vector<unsigned> sent;
    for (const TiRecordedMessage& m : scene.m_parent.m_log)
        if (m.message == 3025) {
            EXPECT_EQ(m.wParam, reinterpret_cast<WPARAM>(scene.Form()));
            EXPECT_EQ(m.lParam, 0);
            sent.push_back(m.message);
        }
    // The surface creates the form once when initialised and again when
    // the definition loads.
    EXPECT_FALSE(sent.empty());
}

// Runs a table with one row per hook, each naming the exact message, both parameters and the
// return value. A new hook is covered by adding a row, provided its message number is also in the
// list given to m_parent.
TEST_F(FormObject, EachHookSendsItsMessage)
{
    Cy_Object* a = scene.Get("A");
    const auto self = reinterpret_cast<WPARAM>(form);
    const auto wa = reinterpret_cast<WPARAM>(a);
    struct Row {
        const char* hook;
        std::function<long()> call;
        unsigned message;
        WPARAM wParam;
        LPARAM lParam;
        long answer;
    };
    Cy_XmlNode node(nullptr);
    // The calls are lambdas so that none runs while the table is built. The three drop rows answer
    // 1 and carry the form as lParam; the others answer 0. In the wheel row the low word of wParam
    // holds the keys and the high word the delta: -120 as 16 bits is 0xFF88, so wParam is
    // 0xFF880008, and the point (300, 200) packs to 0x00C8012C.
    const Row rows[] = {
        {"created", [&] { return form->OnCreatedComponent(a, nullptr); }, 2026, wa, 0, 0},
        {"deleted", [&] { return form->OnDeletedComponent(a); }, 2027, wa, 0, 0},
        {"dblclk", [&] { return form->OnDblClkdComponent(a); }, 2028, wa, 40, 0},
        {"invcreated", [&] { return form->OnCreatedInvObject(a, nullptr); }, 2036, wa, 0, 0},
        {"invdeleted", [&] { return form->OnDeletedInvObject(a); }, 2037, wa, 40, 0},
        {"invdblclk", [&] { return form->OnDblClkdInvObject(a); }, 2038, wa, 40, 0},
        {"dataset", [&] { return long(form->OnDropDataset(a, form)); }, 2039, wa, LPARAM(self), 1},
        {"invdrop", [&] { return long(form->NotifyInvisibleDrop(a, form)); }, 2040, wa, LPARAM(self), 1},
        {"gesture", [&] { return long(form->NotifyGestureSetBinding(a, form)); }, 2041, wa, LPARAM(self), 1},
        {"undo", [&] { return form->OnUndoPoint(); }, 2127, 0, 0, 0},
        {"popup", [&] { return form->OnPopupMenu(CY_PIDLAYOUT_RULER, 7); }, 2128, 2, 7, 0},
        {"bind", [&] { return form->OnClickedBindInfo(a, 3); }, 2129, wa, 3, 0},
        {"zorder", [&] { return form->OnZOrderChanged(a, CYPIDORDER_BACK); }, 2130, wa, 2, 0},
        {"cancel", [&] { return form->OnCanceledInsertComp(); }, 2225, 0, 0, 0},
        {"scroll", [&] { return form->OnCanvasScrollChanged(); }, 2226, 0, 0, 0},
        {"wheel", [&] { return form->OnMouseWheel(8, -120, Cy_Point(300, 200)); }, 0x020A,
         MAKEWPARAM(8, uint16_t(-120)), MAKELPARAM(300, 200), 0},
    };
    for (const Row& row : rows) {
        // Clearing before each row ties the single logged message to that row's hook.
        scene.m_parent.m_log.clear();
        EXPECT_EQ(row.call(), row.answer) << row.hook;
        // An ASSERT, because the next line reads entry 0 and an empty log would make that invalid.
        ASSERT_EQ(scene.m_parent.m_log.size(), 1u) << row.hook;
        const TiRecordedMessage& sent = scene.m_parent.m_log[0];
        EXPECT_EQ(sent.message, row.message) << row.hook;
        EXPECT_EQ(sent.wParam, row.wParam) << row.hook;
        EXPECT_EQ(sent.lParam, row.lParam) << row.hook;
    }
    // The key hooks only tell the surface that a host is there.
    scene.m_parent.m_log.clear();
    // With a window the key hooks answer 0, against -1 without one; in neither case is a message
    // sent.
    EXPECT_EQ(form->OnKeyDown(13), 0);
    EXPECT_EQ(form->OnKeyUp(13), 0);
    EXPECT_EQ(Sent(), "");
}

TEST_F(FormObject, PropertyUpdatesCarryTheirTexts)
{
    std::string name, value;
    // The texts are copied while the message is being handled. Both parameters can point to
    // temporaries of the calling line, which are gone by the time the checks below it run.
    scene.m_parent.m_onMessage = [&](const TiRecordedMessage& m) {
        name = Text(m.wParam);
        // Message 2125 carries a second string pointer in lParam, while 2126 carries a plain
        // number there, so reading it as a string would follow an invalid pointer.
        value = m.message == 2125 ? Text(WPARAM(m.lParam)) : std::to_string(m.lParam);
    };
    EXPECT_EQ(form->OnUpdateProperty(Cy_XString("position1"), Cy_XString("10,20")), 0);
    EXPECT_EQ(name, "position1");
    EXPECT_EQ(value, "10,20");
    EXPECT_EQ(form->OnUpdateInvProperty(Cy_XString("id")), 0);
    EXPECT_EQ(name, "id");
    EXPECT_EQ(value, "40");
    EXPECT_EQ(Sent(), "2125 2126");
}

// The form is in sub-edit mode for both deletions, and only B's item carries the sub-layout mark.
// B is therefore refused with -1 and no message, while C, unmarked, is reported as usual; the mode
// alone does not silence a deletion.
TEST_F(FormObject, DeletionInASubEditedLayoutIsNotReported)
{
    ASSERT_EQ(form->SubEdit(scene.Get("A")), 1);
    ASSERT_EQ(form->IsSubEdit(), 1);
    scene.Item("B")->SetSubLayoutEdit(1);
    EXPECT_EQ(form->OnDeletedComponent(scene.Get("B")), -1);
    EXPECT_EQ(Sent(), "");
    EXPECT_EQ(form->OnDeletedComponent(scene.Get("C")), 0);
    EXPECT_EQ(Sent(), "2027");
}

// The first call is made with no callbacks set, so the parent does not count as a dialog and the
// hook answers -1. Once the parent's handle is recognised, the same call sends 2035.
TEST_F(FormObject, InvisibleSelectionGoesOnlyToTheResizeDialog)
{
    EXPECT_EQ(form->OnUpdateInvSelection(), -1);
    EXPECT_EQ(Sent(), "");
    TiRecordingWindow main{2035};
    scene.sites.isInvisiblePaneDialog = [&](HWND window) { return window == scene.m_parent.Handle(); };
    scene.sites.mainWindow = [&] { return main.Handle(); };
    EXPECT_EQ(form->OnUpdateInvSelection(), 0);
    EXPECT_EQ(Sent(), "2035");
    // The message carries the address of the form's own list, not a copy, so a receiver sees the
    // form's live selection.
    EXPECT_EQ(scene.m_parent.m_log[0].wParam, reinterpret_cast<WPARAM>(&form->GetSelectedInvItems()));
    EXPECT_EQ(scene.m_parent.m_log[0].lParam, 40);
    // The main window gets the message as well as the parent; both logs hold it exactly once.
    EXPECT_EQ(main.Sequence(), "2035");
}

TEST_F(FormObject, ASelectionIsAnnouncedWhenItChanges)
{
    // Every window counts as a resize dialog from here until the callback is removed further down,
    // so the repeat rule can first be tried with focus as the only variable.
    scene.sites.isResizeDialog = [](HWND) { return true; };
    scene.Select({"A"});
    EXPECT_EQ(Sent(), "2025");
    EXPECT_EQ(scene.m_parent.m_log[0].wParam, reinterpret_cast<WPARAM>(&form->GetSelectedItems()));
    EXPECT_EQ(scene.m_parent.m_log[0].lParam, 40);
    ASSERT_EQ(form->GetSelectedItems().Get()->GetCount(), 1);
    // The list holds project tree items, not the live components, which is why it is compared with
    // Item("A") and not Get("A").
    EXPECT_EQ(form->GetSelectedItems().GetAt(0), scene.Item("A"));

    // The same component again: announced again only while the form
    // layout lacks the focus.
    scene.m_parent.m_log.clear();
    // Confirms the starting condition: if the form layout had lost the focus, the silence expected
    // next would prove nothing.
    ASSERT_EQ(form->IsFocusFormLayout(), 1);
    scene.Select({"A"});
    EXPECT_EQ(Sent(), "");
    form->SetFocusInvLayout();
    ASSERT_EQ(form->IsFocusFormLayout(), 0);
    scene.Select({"A"});
    EXPECT_EQ(Sent(), "2025");
    // Only a resize dialog hears it again.
    scene.m_parent.m_log.clear();
    scene.sites.isResizeDialog = nullptr;
    // The focus is moved away again, so that the missing callback is the only thing that can
    // account for the silence.
    form->SetFocusInvLayout();
    scene.Select({"A"});
    EXPECT_EQ(Sent(), "");

    // Another component of the same count always.
    scene.m_parent.m_log.clear();
    // The count stays at 1 when the selection goes from A to B, so comparing counts would miss
    // this change; the items themselves must be compared.
    scene.Select({"B"});
    EXPECT_EQ(Sent(), "2025");
    EXPECT_EQ(form->GetSelectedItems().GetAt(0), scene.Item("B"));

    // Two, in selection order.
    scene.m_parent.m_log.clear();
    scene.Select({"C", "A"});
    EXPECT_EQ(Sent(), "2025");
    ASSERT_EQ(form->GetSelectedItems().Get()->GetCount(), 2);
    EXPECT_EQ(form->GetSelectedItems().GetAt(0), scene.Item("C"));
    EXPECT_EQ(form->GetSelectedItems().GetAt(1), scene.Item("A"));
}

// With only the form's own tracker present there is no component to report, and the list must hold
// the form's item instead of being empty. A is selected first so that this is a real change.
TEST_F(FormObject, TheFormsSizeTrackerAloneSelectsTheFormItem)
{
    scene.Select({"A"});
    scene.m_parent.m_log.clear();
    form->SelectForm();
    ASSERT_EQ(form->GetTrackerCount(), 1);
    ASSERT_EQ(form->GetTracker(0)->GetTrackerType(), CYTRCK_FORM);
    // Cleared a second time, so that anything SelectForm sent by itself is not counted and the
    // 2025 below comes from the explicit update.
    scene.m_parent.m_log.clear();
    (void)form->OnUpdateSelection();
    ASSERT_EQ(form->GetSelectedItems().Get()->GetCount(), 1);
    EXPECT_EQ(form->GetSelectedItems().GetAt(0), scene.FormItem());
    EXPECT_EQ(Sent(), "2025");
}

TEST_F(FormObject, NothingSelectedTwiceSendsNothing)
{
    // No component and no form tracker either: both counts stay 0.
    while (form->GetTrackerCount() > 0)
        (void)form->ClearTracker(form->GetTracker(0));
    (void)form->OnUpdateSelection();
    (void)form->OnUpdateSelection();
    EXPECT_EQ(Sent(), "");
}

// The left and top edges belong to the form window, the right and bottom edges do not: with a
// width of w, x = w - 1 is inside and x = w is outside.
TEST_F(FormObject, FormWindowPointsAreHalfOpen)
{
    Cy_Rect client;
    ASSERT_EQ(form->GetHandledWndClientRect(client), 1);
    // An empty rectangle has no inside point, so the checks below need a real width.
    ASSERT_GT(client.right, 0);
    EXPECT_EQ(form->PtInFormWindow(Cy_Point(client.left, client.top)), 1);
    EXPECT_EQ(form->PtInFormWindow(Cy_Point(client.right - 1, client.bottom - 1)), 1);
    EXPECT_EQ(form->PtInFormWindow(Cy_Point(client.right, client.top)), 0);
    EXPECT_EQ(form->PtInFormWindow(Cy_Point(client.left, client.bottom)), 0);
}

TEST_F(FormObject, SpecialActionsRunTheWindowCommands)
{
    std::string done;
    scene.sites.runCommand = [&](unsigned command) { done += std::to_string(command) + " "; };
    scene.sites.focusMenuBar = [&] { done += "menu "; };
    // Kind 1 runs command 32809, kind 3 runs 32807 and kind 2 focuses the menu bar. Kind 9 adds
    // nothing to the list yet still answers 0, so the return value does not tell whether an action
    // was known.
    for (int kind : {1, 3, 2, 9})
        EXPECT_EQ(form->ForwardSpecialAction(_CYPIDSPECACT(kind)), 0);
    EXPECT_EQ(done, "32809 32807 menu ");
}

TEST_F(FormObject, ProgramCursorsByKind)
{
    std::string asked;
    // Records each id asked for and supplies no cursor, which keeps this test independent of the
    // program's pictures.
    scene.sites.programCursor = [&](int id) {
        asked += std::to_string(id) + " ";
        return HCURSOR(nullptr);
    };
    // Of the 19 kinds only 8 to 17 ask the frame, which gives the ten ids in order: kind 8 asks
    // for 367, kind 17 for 372. The order of the list matters, since the ids do not rise with the
    // kinds.
    for (int kind = 0; kind <= 18; ++kind)
        EXPECT_EQ(form->OnChangeCursor(_CYPIDCURSORTYPE(kind)), 0);
    EXPECT_EQ(asked, "367 364 370 366 369 365 363 368 371 372 ");
    // The body and the resize handles show the kit's pictures; 2, 3 and
    // unknown kinds hide the cursor.
    using lumuikit::KitCursorShape;
    const struct {
        int kind;
        HCURSOR cursor;
    } rows[] = {
        {0, ::LoadCursorW(nullptr, IDC_ARROW)},
        {1, lumuikit::KitCursor(KitCursorShape::Move)},
        {2, nullptr},
        {4, lumuikit::KitCursor(KitCursorShape::SizeUpDown)},
        {5, lumuikit::KitCursor(KitCursorShape::SizeLeftRight)},
        {6, lumuikit::KitCursor(KitCursorShape::SizeDiagonalUp)},
        {7, lumuikit::KitCursor(KitCursorShape::SizeDiagonalDown)},
        {18, nullptr},
    };
    for (const auto& row : rows) {
        (void)form->OnChangeCursor(_CYPIDCURSORTYPE(row.kind));
        // GetCursor returns the thread's current cursor, so this checks what the hook really set
        // and not just its return value.
        EXPECT_EQ(::GetCursor(), row.cursor) << row.kind;
    }
}

TEST_F(FormObject, ResourceImagesAreRegisteredByNumber)
{
    std::vector<std::string> lines;
    scene.sites.addMessage = [&](const std::string& line) { lines.push_back(line); };
    // The fixture's scene leaves the default engine unset, and without one the lookup would end
    // before it reached findResource.
    scene.sites.defaultGlobal = [&] { return scene.Global(); };
    scene.sites.findResource = [](int, std::string&) { return false; };
    EXPECT_EQ(form->LoadMFCResourceImage(19904), nullptr);
    EXPECT_EQ(lines, std::vector<std::string>{"Fail to find resource."});
    // Without an engine nothing is asked and nothing reported.
    scene.sites.defaultGlobal = nullptr;
    EXPECT_EQ(form->LoadMFCResourceImage(19904), nullptr);
    // The count is still 1 from the failed lookup above, so the second call added no line.
    EXPECT_EQ(lines.size(), 1u);
}

// The width given is that of one step, not of the whole: with 360 and a count of 3, each step is
// 360 wide, not 120. The same numbers must reach the grid, the step overlay and the form's own
// width and height properties.
TEST_F(FormObject, LayoutSizeSetsTheOverlaysAndTheFormSize)
{
    form->SetLayoutSize(360, 640, 3, 1);
    EXPECT_EQ(form->GetGridLayoutPtr()->GetFormRect(), Cy_Rect(0, 0, 360, 640));
    Cy_StepLayout* steps = form->GetStepLayoutPtr();
    EXPECT_EQ(steps->GetFormLeft(), 0);
    EXPECT_EQ(steps->GetStepWidth(), 360);
    EXPECT_EQ(steps->GetStepHeight(), 640);
    EXPECT_EQ(steps->GetStepCount(), 3);
    EXPECT_EQ(form->GetStepcount(0), 3);
    EXPECT_EQ(form->GetLayoutWidth(0), 360);
    Cy_Variant width, height;
    // GetProperty answers 0 on success; the ASSERT keeps the checks below from reading a variant
    // that was never filled.
    ASSERT_EQ(form->GetProperty(Cy_XString("width"), width), 0);
    ASSERT_EQ(form->GetProperty(Cy_XString("height"), height), 0);
    EXPECT_EQ(width.ToInt32(), 360);
    EXPECT_EQ(height.ToInt32(), 640);
    ASSERT_GE(form->GetTrackerCount(), 1);
    // Setting the size also leaves the form itself as the main selection.
    EXPECT_EQ(form->GetMainTracker()->GetTrackerType(), CYTRCK_FORM);
}

TEST_F(FormObject, CopiesTakeTheNextIdAndTheSourcesRectangle)
{
    Cy_Object* a = scene.Get("A");
    // While step editing is locked, a copy must have no effect at all: no object, input mode 0 and
    // no message. The lock is lifted again below to show that the same call then works.
    form->SetStepEditLock(1);
    EXPECT_EQ(form->CopyCreateComponent(a, nullptr), nullptr);
    EXPECT_EQ(form->GetInputMode(), 0);
    EXPECT_EQ(Sent(), "");
    form->SetStepEditLock(0);
    Cy_Object* copy = form->CopyCreateComponent(a, nullptr);
    ASSERT_NE(copy, nullptr);
    EXPECT_STRNE(copy->GetName(), "A");
    EXPECT_EQ(Cy_PIDFormBase::GetRect(copy), scene.RectOf("A"));
    // Making a copy can send other messages too, so this looks for 2029 anywhere, and the checks
    // below then require it to be the last, with the source in wParam and the new component in
    // lParam.
    EXPECT_NE(Sent().find("2029"), std::string::npos);
    const TiRecordedMessage& last = scene.m_parent.m_log.back();
    EXPECT_EQ(last.message, 2029u);
    EXPECT_EQ(last.wParam, reinterpret_cast<WPARAM>(a));
    EXPECT_EQ(last.lParam, reinterpret_cast<LPARAM>(copy));
    EXPECT_EQ(form->CopyCreateComponent(nullptr, nullptr), nullptr);
}

// Each button stands for one case: A has all three parts of a bind, B lacks the property and C
// lacks the dataset, so only A counts as bound. The form holds no ds1 object, so the answer rests
// on the bind item's texts. Buttons with these three ids are also what the scene needs to be
// ready.
TEST(FormObjectBind, ASimpleBindNeedsComponentPropertyAndDataset)
{
    FormObjectScene scene(R"(<FDL version="1.3"><Form id="f" left="0" top="0" width="400" height="300"><Layout>
<Button id="A" left="0" top="0" width="50" height="20"/><Button id="B" left="0" top="30" width="50" height="20"/>
<Button id="C" left="0" top="60" width="50" height="20"/></Layout>
<Bind><BindItem compid="A" propid="text" datasetid="ds1"/><BindItem compid="B" propid="" datasetid="ds1"/>
<BindItem compid="C" propid="text" datasetid=""/></Bind></Form></FDL>)");
    ASSERT_TRUE(scene.Ready());
    CQDPIDFormBase* form = scene.Form();
    // Only a resize dialog with a form item answers.
    EXPECT_EQ(form->HasBoundSimpleBind(scene.Get("A")), 0);
    // The first query for A answered 0 with the same form and bind; this callback alone turns the
    // answer to 1.
    scene.sites.isFormItemDialog = [](HWND) { return true; };
    EXPECT_EQ(form->HasBoundSimpleBind(scene.Get("A")), 1);
    EXPECT_EQ(form->HasBoundSimpleBind(scene.Get("B")), 0);
    EXPECT_EQ(form->HasBoundSimpleBind(scene.Get("C")), 0);
    EXPECT_EQ(form->HasBoundSimpleBind(nullptr), 0);
}

TEST_F(FormObject, WithoutASizeTheFormsPositionIsTheLayout)
{
    // Makes sure the form has a width, or the comparison below could pass with two empty
    // rectangles.
    ASSERT_GT(Cy_PIDFormBase::GetRect(form).right, Cy_PIDFormBase::GetRect(form).left);
    // A width and height of 0 mean that no size is given, so the overlays take the form's current
    // rectangle; the step count of 2 is still used as passed.
    form->SetLayoutSize(0, 0, 2, 0);
    EXPECT_EQ(form->GetGridLayoutPtr()->GetFormRect(), Cy_PIDFormBase::GetRect(form));
    EXPECT_EQ(form->GetStepLayoutPtr()->GetStepCount(), 2);
    EXPECT_EQ(form->GetStepLayoutPtr()->GetStepWidth(), Cy_PIDFormBase::GetRect(form).right -
                                                            Cy_PIDFormBase::GetRect(form).left);
}

// Lists the names of the buttons by child index, which is their stacking order. Children without
// an object and those that are not buttons are skipped, so a position in the result need not equal
// the canvas index. A null container gives an empty list.
std::vector<std::string> Order(Cy_Canvas* container)
{
    std::vector<std::string> names;
    for (int i = 0; container && i < container->GetChildCount(); ++i) {
        Cy_Canvas* child = container->GetChildCanvas(i);
        Cy_Object* object = child ? child->GetAttachedObject() : nullptr;
        if (object && object->IsInstanceOf("Button"))
            names.emplace_back(object->GetName());
    }
    return names;
}

TEST_F(FormObject, OrderChangesReachTheSelection)
{
    using Names = std::vector<std::string>;
    ASSERT_EQ(Order(form->GetComponentCanvas()), (Names{"A", "B", "C"}));
    // Takes index 0 each time because the list shrinks with every removal; counting an index
    // upwards would skip trackers.
    while (form->GetTrackerCount() > 0)
        (void)form->ClearTracker(form->GetTracker(0));
    EXPECT_EQ(form->ChangeOrder(1), 0);  // nothing selected
    EXPECT_EQ(Order(form->GetComponentCanvas()), (Names{"A", "B", "C"}));
    scene.Select({"A"});
    scene.m_parent.m_log.clear();
    // 1 moves the selected component to the end of the child order: A, B, C becomes B, C, A.
    EXPECT_EQ(form->ChangeOrder(1), 0);
    EXPECT_EQ(Order(form->GetComponentCanvas()), (Names{"B", "C", "A"}));
    // The move, then the end of the user action: one undo group.
    ASSERT_EQ(Sent(), "2130 2127");
    EXPECT_EQ(scene.m_parent.m_log[0].wParam, reinterpret_cast<WPARAM>(scene.Get("A")));
    // 2 moves it back to the start. A needs no new selection, as the first move left it selected.
    EXPECT_EQ(form->ChangeOrder(2), 0);
    EXPECT_EQ(Order(form->GetComponentCanvas()), (Names{"A", "B", "C"}));
}

TEST_F(FormObject, OneComponentsRectangleIsRepaintedAlone)
{
    HWND window = form->GetWindowHandle();
    // Waiting paint messages are served first and what is left is validated, so the update region
    // starts empty and later holds only what the one call adds.
    FormObjectScene::Pump();
    (void)::ValidateRect(window, nullptr);
    form->InvalidateCompRect(scene.Get("B"));
    RECT update{};
    // GetUpdateRect answers zero when nothing needs painting, so this also proves that the call
    // invalidated something. FALSE keeps it from erasing the background.
    ASSERT_TRUE(::GetUpdateRect(window, &update, FALSE));
    RECT client{};
    ASSERT_TRUE(::GetClientRect(window, &client));
    // B is 100 x 40 on the form: far less than the window.
    EXPECT_LE(update.right - update.left, 120);
    // The limits 120 and 60 allow 20 pixels more than B's 100 x 40, room for a margin around the
    // component but not for a neighbour as well.
    EXPECT_LE(update.bottom - update.top, 60);
    EXPECT_LT(update.right - update.left, client.right - client.left);
}

}  // namespace FormObjectTest
