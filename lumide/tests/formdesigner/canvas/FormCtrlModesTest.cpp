// The canvas host's design modes over a loaded design form: tab order,
// transformation, graphic path and resize flags begun, completed and
// cancelled; the end of pending edits with the user's answers; the place
// of the sub-edit bar; the selection marks refreshed; and a picture of the
// tab order numbers drawn over the form.
#include "tests/formdesigner/canvas/FormCtrlScene.h"
#include "tests/TiBoxAnswer.h"
#include "tests/designsurface/TiScreen.h"
#include "tests/controls/ControlScenes.h"

#include "lumdesignkit/designsurface/Cy_LayoutControl.h"
#include "lumdesignkit/designsurface/Cy_PIDFormBaseWnd.h"
#include "lumdesignkit/designsurface/Cy_Tracker.h"
#include "lumdesignkit/designsurface/overlays/Cy_GraphicPathLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_ResizeLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_RulerLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_SubEditLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_TabOrderLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_TransformLayout.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"
#include "platform/window/Headless.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinGdi.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace FormCtrlModesTest {

// The canvas with what it hears of the form and of its own modes: the
// property names of 2125, the undo points, and the sub-edit ends with
// their wParam.
class HearingCanvas : public CQDFormCtrl {
public:
    using CQDFormCtrl::CQDFormCtrl;
    // Holds one string per message, in order of arrival. The tests clear it just before the step
    // they check, so its front, back and count speak for that step alone.
    std::vector<std::string> heard;

protected:
    // Each message is noted before the base class handles it, so an entry stands ahead of whatever
    // the handling itself sends. The base result goes back unchanged, so listening does not alter
    // how the canvas behaves. A 2230 with wParam 1 becomes "2230(1)".
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The wParam of this message is a pointer to the property's name. Its characters are
        // copied into the entry, which therefore does not depend on how long the sender keeps the
        // string.
        if (message == QDFORM_MSG_PROPERTY)
            heard.push_back(std::string("property ") + reinterpret_cast<Cy_XString*>(wParam)->GetString());
        else if (message == QDFORM_MSG_UNDOPOINT)
            heard.push_back("undo point");
        else if (message == 2228 || message == 2230 || message == 2231)
            heard.push_back(std::to_string(message) + "(" + std::to_string(wParam) + ")");
        return CQDFormCtrl::WindowProc(message, wParam, lParam);
    }
};

// Reads a property as text. A null object or a non-zero answer from GetProperty gives "?", so a
// wrong path shows up as a failed text comparison instead of a crash.
std::string Text(Cy_Object* object, const char* name)
{
    Cy_Variant value;
    if (!object || object->GetProperty(Cy_XString(name), value) != 0)
        return "?";
    return value.Deref().ToString().GetString();
}

// A base rectangle's centre in the design window's pixels.
Cy_Point WindowCentre(CQDPIDFormBase* form, Cy_Rect rect)
{
    // The conversion works in place. The rectangle was passed by value, so the overlay entry it
    // came from keeps its base coordinates. A result of left 40, right 140, top 40, bottom 80
    // gives the centre (90, 60).
    form->ConvertToBaseRect(rect, 0, 1);
    return Cy_Point((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
}

}  // namespace FormCtrlModesTest

using namespace FormCtrlModesTest;

// Loads one small form into a HearingCanvas for every test. A to D are numbered 0 to 3 on the
// form's own layout, and E sits in a layout of its own inside D, which gives the tests a second
// container to number and to sub-edit.
class FormCtrlModes : public FormCtrlFixture {
protected:
    std::string FormText() const override
    {
        // E's taborder 0 does not clash with A's, because numbers count within one container. P
        // has no taborder attribute and serves the graphic path test.
        return R"(<?xml version="1.0" encoding="utf-8"?>
<FDL version="1.3">
  <Form id="design" left="0" top="0" width="520" height="400">
    <Layout>
      <Button id="A" left="40" top="40" width="100" height="40" text="A" taborder="0"/>
      <Button id="B" left="160" top="40" width="100" height="40" text="B" taborder="1"/>
      <Button id="C" left="280" top="40" width="100" height="40" text="C" taborder="2"/>
      <Div id="D" left="40" top="140" width="300" height="200" taborder="3">
        <Layout>
          <Button id="E" left="10" top="10" width="80" height="30" text="E" taborder="0"/>
        </Layout>
      </Div>
      <GraphicPath id="P" left="400" top="40" width="100" height="100" data="M 10 10 L 50 50"/>
    </Layout>
  </Form>
</FDL>)";
    }

    void SetUp() override
    {
        // The base set-up runs first, as the steps below work with members that come from the
        // base: scene, frame, frameSites, view and item.
        FormCtrlFixture::SetUp();
        // The box answers and the record of shown boxes are not members of the fixture, so they
        // are cleared here. Tests that expect no box, or an exact count, rely on starting from
        // nothing.
        TiBoxAnswer::ResetBoxes();
        // The overlays' pictures (the tab-order digits) come from the
        // default engine.
        CQDPIDFormBase::Site().defaultGlobal = [this] { return scene->Global(); };
        // The raw pointer must be taken before the move, since the unique_ptr is null afterwards.
        // The canvas member owns the object, and hearing is a second view of it with the derived
        // type.
        auto made = std::make_unique<HearingCanvas>(&frame, frameSites.Sites());
        hearing = made.get();
        canvas = std::move(made);
        // A fatal failure inside SetUp makes gtest skip the test body, so the tests can use canvas
        // and form without checking them for null.
        ASSERT_TRUE(canvas->Create(QDFORMCTRL_DIALOG, &frame));
        canvas->SetView(&view);
        canvas->SetWindowPos(nullptr, 0, 0, 800, 600, SWP_NOZORDER | SWP_SHOWWINDOW);
        ASSERT_EQ(canvas->LoadForm(item.Get(), nullptr), 1);
        form = canvas->GetDesignForm();
        ASSERT_NE(form, nullptr);
        // Drops what loading the form has sent, so that a test starts with an empty record.
        hearing->heard.clear();
    }

    // A dot in the path steps into a container: "D.E" is the button E inside D.
    Cy_Object* Get(const char* path) { return form->GetObjectByIDList(Cy_XString(path)); }
    // Adds a mark to the selection and does not drop those already there, which is why tests clear
    // the trackers first when one component alone has to be selected. A failed ASSERT leaves this
    // helper only, and the calling test runs on.
    void Select(const char* path) { ASSERT_EQ(form->AddTracker(CYTRCK_COMPONENT, nullptr, Get(path), 0), 1); }
    // Clicks the tab-order mark of a component.
    void ClickNumber(const char* path)
    {
        // The click goes straight to the overlay's handler, at the centre of the component's mark.
        // Only the container being numbered has marks, so its component must be selected, or the
        // form itself, before the edit begins. Each click gives the next number, starting at 0.
        Cy_TabOrderLayout* overlay = form->GetTabOrderLayoutPtr();
        for (const Cy_TabOrderEntry& entry : overlay->GetEntries())
            if (entry.component == Get(path)) {
                overlay->OnLButtonDown(WindowCentre(form, entry.rect));
                return;
            }
        // Reached only when no entry matched. The names of the marks that do exist usually show at
        // once that another container is being numbered.
        std::string marks;
        for (const Cy_TabOrderEntry& entry : overlay->GetEntries())
            marks += std::string(entry.component->GetName()) + " ";
        ADD_FAILURE() << path << " has no tab-order mark among " << marks;
    }
    // Joins the numbers in the order A, B, C, D, so "2103" reads A 2, B 1, C 0, D 3. E is left
    // out, as it counts in its own container.
    std::string TabOrders()
    {
        return Text(Get("A"), "taborder") + Text(Get("B"), "taborder") + Text(Get("C"), "taborder") +
               Text(Get("D"), "taborder");
    }

    // Not owned: it points to the object that the canvas member holds, and SetUp fills it in.
    HearingCanvas* hearing = nullptr;
    CQDPIDFormBase* form = nullptr;
};

TEST_F(FormCtrlModes, WithoutADesignFormEveryOperationAnswersZero)
{
    // Constructed but neither created as a window nor given a form, so each call has to cope with
    // both being absent.
    CQDFormCtrl bare(&frame);
    const int answers[] = {bare.CanEditTabOrder(),         bare.BeginTabOrderEdit(),
                           bare.CompleteTabOrderEdit(),    bare.CancelTabOrderEdit(),
                           bare.EnlargeTabOrderMarks(),    bare.ToggleTabOrderView(),
                           bare.ToggleLockControls(),      bare.BeginTransformEdit(),
                           bare.FlipTransform(1, 0),       bare.BeginGraphicPathEdit(),
                           bare.ExecuteGraphicPathCommand(3), bare.BeginResizeEdit(),
                           bare.CompleteResizeEdit(),      bare.IsSubEditing(),
                           bare.SaveSubEdit(),             bare.PlaceSubEditBar(),
                           bare.UpdateTrackers(),          bare.EndPendingEdits(0)};
    for (int answer : answers)
        EXPECT_EQ(answer, 0);
}

TEST_F(FormCtrlModes, TabOrderEditToggleCompleteAndCancel)
{
    EXPECT_EQ(canvas->CanEditTabOrder(), 1);
    canvas->SetReadOnly(1);
    EXPECT_EQ(canvas->CanEditTabOrder(), 0) << "a read-only form";
    canvas->SetReadOnly(0);

    // Twice: the form overlay has the input again.
    ASSERT_EQ(canvas->BeginTabOrderEdit(), 1);
    EXPECT_EQ(form->GetTabOrderLayoutPtr()->IsLayoutFocus(), 1);
    EXPECT_EQ(form->IsFocusFormLayout(), 0);
    ASSERT_EQ(canvas->BeginTabOrderEdit(), 1);
    EXPECT_EQ(form->IsFocusFormLayout(), 1);
    // Leaving the mode without a click writes nothing, so the numbers from the form's text are
    // still there.
    EXPECT_EQ(TabOrders(), "0123");

    // The view flag is saved, hidden while numbering and restored.
    ASSERT_EQ(canvas->ToggleTabOrderView(), 1);
    ASSERT_EQ(canvas->IsTabOrderViewShown(), 1);
    Select("B");
    // Selecting B may already have been heard. Clearing here leaves only the messages of the edit
    // for the exact comparison below.
    hearing->heard.clear();
    ASSERT_EQ(canvas->BeginTabOrderEdit(), 1);
    EXPECT_EQ(canvas->IsTabOrderViewShown(), 0);
    // The clicks count up from 0: C gets 0, B gets 1, A gets 2. D is not clicked and keeps 3,
    // which makes "2103".
    ClickNumber("C");
    ClickNumber("B");
    ClickNumber("A");
    ASSERT_EQ(canvas->CompleteTabOrderEdit(), 1);
    EXPECT_EQ(TabOrders(), "2103");
    EXPECT_EQ(form->IsFocusFormLayout(), 1);
    EXPECT_EQ(canvas->IsTabOrderViewShown(), 1);
    // The overlay reports again when the focus leaves it, with nothing
    // left to write.
    std::string all;
    for (const std::string& heard : hearing->heard)
        all += heard + "; ";
    // Joined into one string so that order and number of the messages are both checked, and a
    // failure prints the whole sequence.
    EXPECT_EQ(all, "property taborder; undo point; property taborder; undo point; ");
    EXPECT_EQ(form->GetSelectedCompCount(), 0) << "the form, as the edit selected its container";

    // Numbering inside the Div selects the Div; completing selects it again.
    form->ClearTracker(nullptr);
    // The selected component decides which container is numbered. With E selected the marks are
    // those of D's children, and ClickNumber can find "D.E".
    Select("D.E");
    ASSERT_EQ(canvas->BeginTabOrderEdit(), 1);
    ClickNumber("D.E");
    ASSERT_EQ(canvas->CompleteTabOrderEdit(), 1);
    ASSERT_EQ(form->GetSelectedCompCount(), 1);
    EXPECT_EQ(form->GetSelectedComp(0), Get("D")) << "the first selected component when it completed";
    EXPECT_EQ(Text(Get("D.E"), "taborder"), "0");

    // Cancelled: no number reaches a component.
    form->SelectForm();
    // The view flag was left at 1 by the completed edit, so this toggle turns it off. The check
    // after cancelling then shows that the saved value comes back, 0 here, and not simply 1.
    canvas->ToggleTabOrderView();
    ASSERT_EQ(canvas->BeginTabOrderEdit(), 1);
    ClickNumber("D");
    ClickNumber("A");
    ASSERT_EQ(canvas->CancelTabOrderEdit(), 1);
    // Written, the two clicks would have made D 0 and A 1.
    EXPECT_EQ(TabOrders(), "2103");
    EXPECT_EQ(canvas->IsTabOrderViewShown(), 0);
    EXPECT_EQ(form->IsFocusFormLayout(), 1);
}

TEST_F(FormCtrlModes, TransformationRoundTripsAndCompletes)
{
    EXPECT_EQ(canvas->FlipTransform(1, 0), 0) << "not transforming";
    Select("A");
    ASSERT_EQ(canvas->BeginTransformEdit(), 1);
    ASSERT_EQ(form->IsTransforming(), 1);
    Cy_TransformLayout* overlay = form->GetTransformLayoutPtr();
    // A copy taken once, before all the rows. Each row must therefore end exactly where it began,
    // or the following rows fail as well.
    const Cy_TransformValues before = overlay->GetValues();

    // The steps are plain function pointers. The lambdas in the table capture nothing, so they
    // convert to them, and the canvas is passed in as an argument.
    struct Row {
        const char* what;
        void (*first)(CQDFormCtrl&);
        void (*second)(CQDFormCtrl&);
    };
    // In each row the second step is the inverse of the first: 90 and -90 add up to 0, and 2.0
    // times 0.5 is exactly 1.0 in binary floating point, so the values can be compared without a
    // tolerance.
    const Row rows[] = {
        {"Flip Vertical twice", [](CQDFormCtrl& c) { c.FlipTransform(1, 0); },
         [](CQDFormCtrl& c) { c.FlipTransform(1, 0); }},
        {"Flip Horizontal twice", [](CQDFormCtrl& c) { c.FlipTransform(0, 1); },
         [](CQDFormCtrl& c) { c.FlipTransform(0, 1); }},
        {"Rotate CW90, CCW90", [](CQDFormCtrl& c) { c.RotateTransform(90); },
         [](CQDFormCtrl& c) { c.RotateTransform(-90); }},
        {"Scale double, half", [](CQDFormCtrl& c) { c.ScaleTransform(2.0, 2.0); },
         [](CQDFormCtrl& c) { c.ScaleTransform(0.5, 0.5); }},
    };
    for (const Row& row : rows) {
        row.first(*canvas);
        const Cy_TransformValues between = overlay->GetValues();
        // Without this check a call that did nothing would pass the round trip. It is enough that
        // one of the four values differs.
        EXPECT_FALSE(between.flipVertical == before.flipVertical && between.flipHorizontal == before.flipHorizontal &&
                     between.rotate == before.rotate && between.scaleX == before.scaleX)
            << row.what << ": the first step changes something";
        row.second(*canvas);
        const Cy_TransformValues after = overlay->GetValues();
        EXPECT_EQ(after.flipVertical, before.flipVertical) << row.what;
        EXPECT_EQ(after.flipHorizontal, before.flipHorizontal) << row.what;
        EXPECT_EQ(after.rotate, before.rotate) << row.what;
        EXPECT_EQ(after.scaleX, before.scaleX) << row.what;
        EXPECT_EQ(after.scaleY, before.scaleY) << row.what;
    }

    // Completing tells the host "style" changed; the transformation stays.
    canvas->RotateTransform(180);
    // The component already carries the new text while the edit is still open. The rows above
    // cancelled out, so the 180 degrees stand alone in it.
    const std::string turned = Text(Get("A"), "transformation");
    EXPECT_EQ(turned, "0,0 [rotate 180]");
    hearing->heard.clear();
    ASSERT_EQ(canvas->CompleteTransformEdit(), 1);
    EXPECT_EQ(form->IsTransforming(), 0);
    EXPECT_EQ(form->IsFocusFormLayout(), 1);
    ASSERT_FALSE(hearing->heard.empty());
    // Only the first message is fixed here; others may follow it.
    EXPECT_EQ(hearing->heard[0], "property style");
    EXPECT_EQ(Text(Get("A"), "transformation"), turned);

    // Cancelled: the text from before the edit comes back.
    ASSERT_EQ(canvas->BeginTransformEdit(), 1);
    // This second edit begins from the completed 180 degrees, so cancelling has to return to
    // "rotate 180" and not to an untransformed component.
    canvas->RotateTransform(90);
    ASSERT_EQ(canvas->CancelTransformEdit(), 1);
    EXPECT_EQ(Text(Get("A"), "transformation"), turned);
    EXPECT_EQ(canvas->CancelTransformEdit(), 0) << "no longer transforming";
}

TEST_F(FormCtrlModes, GraphicPathCommandsNeedTheEditingFlag)
{
    // Collects the five values each dialog call was handed, in call order. The callback captures
    // by reference, so setting answerOk later changes what the installed dialog answers.
    std::vector<std::array<int, 5>> asked;
    bool answerOk = false;
    frameSites.editEllipticalArc = [&](std::array<int, 5>& values) {
        asked.push_back(values);
        if (answerOk)
            values = {30, 20, 45, 1, 0};
        return answerOk;
    };
    Cy_GraphicPathLayout* path = form->GetGraphicpathLayoutPtr();
    Select("P");
    EXPECT_EQ(canvas->ExecuteGraphicPathCommand(3), 0) << "not editing";
    ASSERT_EQ(canvas->BeginGraphicPathEdit(), 1);
    ASSERT_EQ(path->IsEditing(), 1);
    // Copied into a std::string, so it keeps the starting path while the commands below change the
    // overlay's own value.
    const std::string start = path->GetPathValue().GetString();

    // The arc dialog cancelled changes nothing; the unused ids do nothing.
    EXPECT_EQ(canvas->ExecuteGraphicPathCommand(6), 0);
    EXPECT_EQ(path->GetPathValue().GetString(), start);
    // 0 and 13 lie just outside the kinds 1 to 12 of the table at the end of this test. 29503 is a
    // popup id given where a kind is expected.
    for (int kind : {0, 13, 29503})
        EXPECT_EQ(canvas->ExecuteGraphicPathCommand(kind), 0) << kind;

    // Line To, then an arc from the dialog, then its values edited.
    ASSERT_EQ(canvas->ExecuteGraphicPathCommand(4), 1);
    EXPECT_NE(path->GetPathValue().GetString(), start);
    answerOk = true;
    ASSERT_EQ(canvas->ExecuteGraphicPathCommand(6), 1);
    const std::string withArc = path->GetPathValue().GetString();
    // The five values 30, 20, 45, 1, 0 appear in the order the dialog returned them, with the
    // angle printed to six decimals.
    EXPECT_NE(withArc.find("a 30,20 45.000000 1,0"), std::string::npos) << withArc;
    frameSites.editEllipticalArc = [&](std::array<int, 5>& values) {
        // Recorded before the values are overwritten, so the entry shows what the dialog was
        // opened with.
        asked.push_back(values);
        values = {40, 25, 0, 0, 1};
        return true;
    };
    ASSERT_EQ(canvas->ExecuteGraphicPathCommand(10), 1);
    // One call cancelled, one accepted and one to edit the arc. The size is asserted first because
    // the next line reads the third entry.
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[2], (std::array<int, 5>{30, 20, 45, 1, 0})) << "the dialog starts with the current arc";
    EXPECT_NE(std::string(path->GetPathValue().GetString()).find("a 40,25 0.000000 0,1"), std::string::npos);

    // Completing tells the host "data" changed and ends the edit.
    hearing->heard.clear();
    // Kind 1 completes the edit; afterwards even Line To, which worked above, answers 0.
    ASSERT_EQ(canvas->ExecuteGraphicPathCommand(1), 1);
    EXPECT_EQ(path->IsEditing(), 0);
    ASSERT_FALSE(hearing->heard.empty());
    EXPECT_EQ(hearing->heard[0], "property data");
    EXPECT_EQ(canvas->ExecuteGraphicPathCommand(4), 0) << "the flag is gone";

    // The popup's ids and their kinds; the unused ids have none.
    const std::pair<UINT, int> ids[] = {{29501, 3},  {29502, 4},  {29503, 0},  {29504, 0}, {29505, 5},
                                        {29506, 0},  {29507, 0},  {29508, 0},  {29509, 6}, {29510, 7},
                                        {29511, 1},  {29512, 2},  {29513, 8},  {29514, 9}, {29515, 10},
                                        {29516, 11}, {29517, 12}, {29500, 0},  {29518, 0}};
    for (const auto& [id, kind] : ids)
        EXPECT_EQ(CQDFormCtrl::GraphicPathCommandKind(id), kind) << id;
}

TEST_F(FormCtrlModes, ResizeCompletionIsFramedBy2230And2228)
{
    EXPECT_EQ(canvas->CompleteResizeEdit(), 0) << "not resizing";
    ASSERT_EQ(canvas->BeginResizeEdit(), 1);
    ASSERT_EQ(form->IsResizing(), 1);
    Cy_ResizeLayout* overlay = form->GetResizeLayoutPtr();
    // A reference into the overlay, not a copy, so the loop after the click reads the changed
    // flag.
    const auto& entries = overlay->GetEntries();
    ASSERT_FALSE(entries.empty());
    // The fixed flag of B toggled by a click.
    for (const auto& entry : entries)
        if (entry.component == Get("B"))
            overlay->OnLButtonDown(WindowCentre(form, entry.rect));
    // Counts the entries that are B and fixed. Exactly one is expected: 0 would mean that the
    // click missed or that the flag went the other way.
    int fixed = 0;
    for (const auto& entry : entries)
        fixed += entry.component == Get("B") && entry.fixed == 1;
    EXPECT_EQ(fixed, 1) << "B's flag toggled by the click";
    hearing->heard.clear();
    ASSERT_EQ(canvas->CompleteResizeEdit(), 1);
    // With at least two entries, front and back are different messages, so one alone cannot pass
    // for both. The wParam is 1 here, while the ends of a sub-edit carry 0.
    ASSERT_GE(hearing->heard.size(), 2u);
    EXPECT_EQ(hearing->heard.front(), "2230(1)");
    EXPECT_EQ(hearing->heard.back(), "2228(1)");
    EXPECT_EQ(form->IsResizing(), 0);
    EXPECT_EQ(form->IsFocusFormLayout(), 1);

    // Cancelled: nothing is told.
    ASSERT_EQ(canvas->BeginResizeEdit(), 1);
    for (const auto& entry : overlay->GetEntries())
        if (entry.component == Get("B"))
            overlay->OnLButtonDown(WindowCentre(form, entry.rect));
    hearing->heard.clear();
    ASSERT_EQ(canvas->CancelResizeEdit(), 1);
    EXPECT_EQ(form->IsFocusFormLayout(), 1);
    // Other messages may be heard on cancelling; only the pair that frames a completion is ruled
    // out.
    for (const std::string& heard : hearing->heard)
        EXPECT_TRUE(heard != "2230(1)" && heard != "2228(1)") << heard;
}

TEST_F(FormCtrlModes, EndPendingEditsAsksWhereAnEditWouldBeLost)
{
    // Nothing pending: 1, the pointer tool back, no question.
    view.command = 21004;
    // The answer 1 means that nothing stands in the way any more, 0 that the user chose to stay in
    // the edit.
    EXPECT_EQ(canvas->EndPendingEdits(0), 1);
    EXPECT_EQ(view.command, 21000);
    EXPECT_TRUE(TiBoxAnswer::BoxesShown().empty());

    struct Row {
        const char* button;
        int result;
        bool transforming;      // still transforming afterwards
        const char* transform;  // the component's transformation afterwards: "turned" or "before"
    };
    const Row rows[] = {
        {"Yes", 1, false, "turned"},
        {"No", 1, false, "before"},
        {"Cancel", 0, true, "turned"},
    };
    // Runs parallel to the rows by index, so both must keep the same order. The texts are the
    // button labels, with the mnemonic sign where a button has one.
    const char16_t* buttons[] = {u"&Yes", u"&No", u"Cancel"};
    for (size_t i = 0; i < std::size(rows); ++i) {
        const Row& row = rows[i];
        SCOPED_TRACE(row.button);
        form->ClearTracker(nullptr);
        Select("C");
        // Read again in every row, because Yes leaves C turned and the next row starts from there.
        // "before" therefore means before this row's edit, not the state as loaded.
        const std::string before = Text(Get("C"), "transformation");
        ASSERT_EQ(canvas->BeginTransformEdit(), 1);
        canvas->RotateTransform(90);
        const std::string turned = Text(Get("C"), "transformation");
        // If both texts were equal, the final comparison could not tell a kept edit from a dropped
        // one.
        ASSERT_NE(turned, before);
        TiBoxAnswer::ResetBoxes();
        // The answer has to be set before the call, which returns only after the box has been
        // answered.
        TiBoxAnswer::AnswerBox(buttons[i]);
        EXPECT_EQ(canvas->EndPendingEdits(0), row.result);
        ASSERT_EQ(TiBoxAnswer::BoxesShown().size(), 1u);
        EXPECT_EQ(TiBoxAnswer::BoxesShown()[0].text, u"Save changes?");
        EXPECT_EQ(TiBoxAnswer::BoxesShown()[0].caption, u"Confirm");
        EXPECT_EQ(TiBoxAnswer::BoxesShown()[0].type, UINT(MB_YESNOCANCEL | MB_ICONQUESTION));
        EXPECT_EQ(form->IsTransforming(), row.transforming ? 1 : 0);
        EXPECT_EQ(Text(Get("C"), "transformation"), std::string(row.transform) == "turned" ? turned : before);
        // After Cancel the edit is still open. It is closed here so that the tab-order part below
        // starts from the form's normal mode.
        if (form->IsTransforming())
            canvas->CancelTransformEdit();
    }

    // Tab-order editing: Yes writes the numbers.
    form->ClearTracker(nullptr);
    ASSERT_EQ(canvas->BeginTabOrderEdit(), 1);
    ClickNumber("D");
    TiBoxAnswer::ResetBoxes();
    TiBoxAnswer::AnswerBox(u"&Yes");
    EXPECT_EQ(canvas->EndPendingEdits(0), 1);
    EXPECT_EQ(TiBoxAnswer::BoxesShown().size(), 1u);
    EXPECT_EQ(Text(Get("D"), "taborder"), "0");
    EXPECT_EQ(form->IsFocusFormLayout(), 1);

    // Resize editing: No drops the flags.
    ASSERT_EQ(canvas->BeginResizeEdit(), 1);
    TiBoxAnswer::ResetBoxes();
    TiBoxAnswer::AnswerBox(u"&No");
    EXPECT_EQ(canvas->EndPendingEdits(0), 1);
    EXPECT_EQ(TiBoxAnswer::BoxesShown().size(), 1u);
    EXPECT_EQ(form->IsResizing(), 0);
}

TEST_F(FormCtrlModes, EndPendingEditsOfASubEdit)
{
    // Gives the canvas an undo list for the sub-edit that the test can fill, since the contents of
    // that list decide whether the user is asked.
    struct SubEditView : FormCtrlSceneDetail::RecordingView {
        CTiUndoItemList* GetSubEditUndoList() override { return &subUndo; }
        CTiUndoItemList subUndo;
    } subView;
    canvas->SetView(&subView);

    // Without an undo item: completed without a question.
    ASSERT_EQ(form->SubEdit(Get("D")), 1);
    ASSERT_EQ(canvas->IsSubEditing(), 1);
    // The flag 1 ends what is pending but leaves the container open. The same call with 0 further
    // down closes it.
    EXPECT_EQ(canvas->EndPendingEdits(1), 1);
    EXPECT_EQ(canvas->IsSubEditing(), 1) << "flag 1 keeps sub-editing";
    hearing->heard.clear();
    EXPECT_EQ(canvas->EndPendingEdits(0), 1);
    EXPECT_EQ(canvas->IsSubEditing(), 0);
    EXPECT_TRUE(TiBoxAnswer::BoxesShown().empty());
    ASSERT_FALSE(hearing->heard.empty());
    EXPECT_EQ(hearing->heard.front(), "2230(0)") << "completed, not cancelled";

    // With an undo item the user decides: Cancel keeps it, No cancels it.
    auto* undoItem = new CTiUndoItem();
    // Records a change of E's text from "E" to "F". The component itself is not changed; the item
    // in the list is what brings up the question.
    undoItem->Add(1, __qd_action_design(3), Get("D.E"), Cy_XString("text"), Cy_XString("E"), Cy_XString("F"),
                  Cy_XString(""));
    (void)subView.subUndo.AddUndoItem(undoItem, 1);
    ASSERT_EQ(subView.subUndo.Count(), 1);
    ASSERT_EQ(form->SubEdit(Get("D")), 1);
    TiBoxAnswer::AnswerBox(u"Cancel");
    EXPECT_EQ(canvas->EndPendingEdits(0), 0);
    EXPECT_EQ(canvas->IsSubEditing(), 1);
    hearing->heard.clear();
    TiBoxAnswer::AnswerBox(u"&No");
    EXPECT_EQ(canvas->EndPendingEdits(0), 1);
    EXPECT_EQ(canvas->IsSubEditing(), 0);
    ASSERT_FALSE(hearing->heard.empty());
    // Cancelling a sub-edit is told as 2231, completing it as 2230.
    EXPECT_EQ(hearing->heard.front(), "2231(0)");
    // The boxes are not reset in this test: Cancel and No account for one each, and the two calls
    // without an undo item add none.
    EXPECT_EQ(TiBoxAnswer::BoxesShown().size(), 2u);
    // subView is a local object and is destroyed when the test returns. The canvas outlives it and
    // must not be left with its address.
    canvas->SetView(&view);
}

// Tab-order editing inside an open container: Enter and Esc belong to the
// tab-order edit, which goes back to the sub-edit; the next Enter ends that.
TEST_F(FormCtrlModes, EnterInTabOrderEditingDuringASubEditWritesTheNumbers)
{
    // Each row opens the container, numbers E and then presses the key. The second row builds on
    // the first, so their order matters.
    struct Row {
        unsigned key;
        int next;  // the number the click gives
        const char* taborder;
    };
    // Esc follows Enter's row, so "1" is what Enter wrote.
    for (const Row row : {Row{13, 1, "1"}, Row{27, 2, "1"}}) {
        SCOPED_TRACE(row.key);
        ASSERT_EQ(form->SubEdit(Get("D")), 1);
        Select("D.E");
        ASSERT_EQ(canvas->BeginTabOrderEdit(), 1);
        // Key 38 is the Up arrow, which raises the next number by one. From 0, one press makes the
        // click give 1, and two presses make it give 2.
        for (int i = 0; i < row.next; ++i) {
            // The handler takes the key by reference, so each press gets a fresh variable.
            unsigned up = 38;
            ASSERT_EQ(form->OnFormKeyDown(up), 0);
        }
        ClickNumber("D.E");
        hearing->heard.clear();
        unsigned key = row.key;
        (void)form->OnFormKeyDown(key);
        // Enter writes the 1. Esc drops the 2, so the 1 of the first row is still there; a "2"
        // would mean that Esc had written it.
        EXPECT_EQ(Text(Get("D.E"), "taborder"), row.taborder);
        EXPECT_EQ(form->GetTabOrderLayoutPtr()->IsLayoutFocus(), 0);
        EXPECT_EQ(canvas->IsSubEditing(), 1) << "the container stays open";
        EXPECT_EQ(std::count(hearing->heard.begin(), hearing->heard.end(), "2230(0)"), 0);

        // The numbering is over, so the same key now reaches the sub-edit and closes the
        // container.
        unsigned enter = 13;
        (void)form->OnFormKeyDown(enter);
        EXPECT_EQ(canvas->IsSubEditing(), 0);
        EXPECT_EQ(Text(Get("D.E"), "taborder"), row.taborder) << "ending the sub-edit keeps the numbers";
    }
}

TEST_F(FormCtrlModes, TheSubEditBarSitsOnTopOfTheContainerClippedAtTheRulers)
{
    CWnd* bar = canvas->GetSubEditBar();
    ASSERT_TRUE(bar && bar->GetSafeHwnd());
    // The bar exists as a window before any sub-edit, but there is no container yet to place it
    // on.
    EXPECT_EQ(canvas->PlaceSubEditBar(), 0) << "not sub-editing";
    ASSERT_EQ(form->SubEdit(Get("D")), 1);

    struct Row {
        int scrollX, scrollY;
    };
    for (const Row row : {Row{0, 0}, Row{60, 130}}) {
        SCOPED_TRACE(row.scrollX);
        // The first argument chooses the bar: 0 is horizontal, 1 is vertical. D's top is at 140,
        // so scrolling by 130 pushes the bar above it up under the ruler.
        form->SetScrollPos(0, row.scrollX, 0);
        form->SetScrollPos(1, row.scrollY, 0);
        ASSERT_EQ(canvas->PlaceSubEditBar(), 1);
        CRect client;
        bar->GetClientRect(&client);
        const int height = client.Height();
        Cy_Rect r = form->GetRectRoot(Get("D"), CYGETRECT_ROOT, CYGETSTEPRECT_NONE);
        form->ConvertToBaseRect(r, 0, 1);
        CRect placed;
        bar->GetWindowRect(&placed);
        canvas->ScreenToClient(&placed);
        // The bar is as wide as the container and its bottom edge touches the container's top. For
        // a container at (40, 140, 340, 340) and a bar 20 high that is (40, 120, 340, 140).
        EXPECT_EQ(placed, CRect(r.left, r.top - height, r.right, r.top));

        const Cy_Point rulers = form->GetRulerLayoutPtr()->GetRulerPos();
        const Cy_Rect base = form->GetBaseRect();
        // GetWindowRgn copies into a region that must already exist, hence the empty one. It
        // returns 0 when the window has no region, so the assertion also shows that one was set.
        HRGN region = ::CreateRectRgn(0, 0, 0, 0);
        ASSERT_NE(::GetWindowRgn(bar->GetSafeHwnd(), region), 0);
        RECT box{};
        ::GetRgnBox(region, &box);
        ::DeleteObject(region);
        // A window region counts from the window's own top left corner, so the ruler's position is
        // taken relative to the bar. With the ruler at 20 and the bar at -20, the first 40 pixels
        // are cut; a bar clear of the ruler gives 0.
        const int left = std::max(0, int(rulers.x) - placed.left);
        const int top = std::max(0, int(rulers.y) - placed.top);
        EXPECT_EQ(box.left, left);
        EXPECT_EQ(box.top, top);
        // The right edge is the nearer of the form area's end and the bar's own width, but never
        // left of the left edge, so a bar wholly out of view gives an empty box and not an
        // inverted one.
        EXPECT_EQ(box.right, std::max(left, std::min(int(base.right) - placed.left, placed.Width())));
        EXPECT_EQ(box.bottom, std::max(top, std::min(int(base.bottom) - placed.top, height)));
        if (row.scrollY)
            EXPECT_GT(box.top, 0) << "scrolled under the ruler, the top is cut away";
    }
}

TEST_F(FormCtrlModes, UpdateTrackersFollowsMovedComponents)
{
    Select("A");
    Cy_Tracker* tracker = form->FindTracker(Get("A"));
    ASSERT_NE(tracker, nullptr);
    const Cy_Rect before = tracker->GetTrackerRect();
    // A goes from left 40, top 40 to left 100, top 60 and keeps its size of 100 by 40.
    Cy_PIDFormBase::MovePosition(Get("A"), Cy_Rect(100, 60, 200, 100));
    EXPECT_EQ(tracker->GetTrackerRect().left, before.left) << "the mark has not moved by itself";
    ASSERT_EQ(canvas->UpdateTrackers(), 1);
    // The move of 60 is in form units, the mark in pixels, and the zoom is a percentage: at 100
    // the mark moves by 60, at 50 by 30.
    EXPECT_EQ(tracker->GetTrackerRect().left - before.left, form->GetZoom() * 60 / 100);
}

TEST_F(FormCtrlModes, ToggleLockControls)
{
    // Pairs of the value set and the value expected after the toggle. Only 1 turns into 0;
    // anything else, 2 and -1 included, turns into 1, so this is not a plain logical negation.
    const int rows[][2] = {{0, 1}, {1, 0}, {2, 1}, {-1, 1}};
    for (const auto& row : rows) {
        form->SetLockComponents(row[0]);
        ASSERT_EQ(canvas->ToggleLockControls(), 1);
        EXPECT_EQ(form->GetLockComponents(), row[1]) << row[0];
    }
}

// The tab order numbers drawn over the form while it is numbered, as the
// screen shows it: the picture is written and its red marks counted.
TEST_F(FormCtrlModes, PictureOfTheTabOrderNumbers)
{
    if (TiScreen::OnGtk())
        GTEST_SKIP() << "the composed picture is the headless back end's";
    ASSERT_EQ(canvas->BeginTabOrderEdit(), 1);
    // Two of the four marks are clicked, so the picture holds marks both with and without a number
    // given in this edit.
    ClickNumber("C");
    ClickNumber("A");
    TiScreen::Screen screen(form->GetWindowHandle());
    // RDW_UPDATENOW paints before the call returns, and RDW_ALLCHILDREN takes in the form's window
    // inside the canvas. The image fetched below therefore shows the clicks.
    canvas->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    (void)TiScreen::Repainted(form->GetFormBaseWnd(), screen);
    plat::headless::Image shown;
    ASSERT_TRUE(plat::headless::GetComposedImage(canvas->GetSafeHwnd(), &shown));
    // The form window's part against its reference: the pane's caption
    // below depends on which string tables the run registered.
    RECT formRect{};
    ::GetWindowRect(form->GetWindowHandle(), &formRect);
    POINT bottom{0, formRect.bottom};
    ::ScreenToClient(canvas->GetSafeHwnd(), &bottom);
    plat::headless::Image top = shown;
    // The rows are stored from the top without padding, four bytes per pixel, so shortening the
    // buffer cuts off the lower rows. The height must be set first, as the new size is computed
    // from it; the minimum covers a form window that reaches below the image.
    top.height = std::min(shown.height, int(bottom.y));
    top.bgra.resize(size_t(top.width) * size_t(top.height) * 4);
    controlscenes::ExpectReference(top, "canvas/canvas-taborder");
    // The normal marks are filled with (158, 11, 15).
    int marks = 0;
    // The bytes of a pixel come as blue, green, red, alpha, so (158, 11, 15) is matched as 15, 11,
    // 158. Alpha is not compared.
    for (size_t i = 0; i + 3 < shown.bgra.size(); i += 4)
        marks += shown.bgra[i] == 15 && shown.bgra[i + 1] == 11 && shown.bgra[i + 2] == 158;
    EXPECT_GT(marks, 4 * 20) << "a mark on each of the form's four components";
    canvas->CancelTabOrderEdit();
}
