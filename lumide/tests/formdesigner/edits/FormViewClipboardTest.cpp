// The form clipboard over real form views: a component copied in one
// view and pasted into another view's form, the commands' enabling by the
// design form's focus, the in-place editor's text commands, Paste Special,
// the bind state command and the canvas host's bind-item removal undone in
// its place.
#include "tests/formdesigner/view/FormViewScene.h"
#include "tests/formdesigner/bindings/FormTreeViewScene.h"
#include "tests/wizards/base/WizardHarness.h"

#include "lumdesignkit/designsurface/Cy_LayoutControl.h"
#include "lumdesignkit/designsurface/overlays/Cy_BindLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_GraphicPathLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_InplaceEditorLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_InvCompLayout.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumide/formdesigner/bindings/BindItemsList.h"
#include "lumide/formdesigner/canvas/CQDFormCtrl.h"
#include "lumide/formdesigner/edits/FormClipboard.h"
#include "lumide/formdesigner/view/FormViewClipboardDialog.h"
#include "lumide/formdesigner/view/FormViewCommands.h"
#include "lumide/options/COptDesign.h"
#include "lumide/options/ConfigFile.h"
#include "lummfc/controls/CMenu.h"
#include "lummfc/dialog/DialogManager.h"
#include "platform/window/Headless.h"
#include "platform/window/WinMenu.h"

#include <gtest/gtest.h>
#include <libxml/tree.h>

#include <string>

namespace form_view_clipboard_test {

using namespace form_design_view_test;
namespace fc = lumide::formclipboard;
namespace fb = lumide::formbindings;

namespace {

// Button00 has one bind item and one initial value, so a copy of it has both to carry along. B
// brings the bind ids up to item2, which makes item3 the next free one for a paste.
constexpr char kLayouts[] =
    "    <Layout>\n"
    "      <Button id=\"Button00\" left=\"10\" top=\"200\" width=\"80\" height=\"30\" text=\"Hello\"/>\n"
    "      <Button id=\"B\" left=\"146\" top=\"30\" width=\"100\" height=\"40\" text=\"B\"/>\n"
    "    </Layout>\n"
    "    <Objects>\n"
    "      <Dataset id=\"ds1\"/>\n"
    "    </Objects>\n"
    "    <InitValue>\n"
    "      <Button id=\"Button00\" text=\"init\"/>\n"
    "    </InitValue>\n"
    "    <Bind>\n"
    "      <BindItem id=\"item0\" compid=\"Button00\" propid=\"text\" datasetid=\"ds1\" columnid=\"\"/>\n"
    "      <BindItem id=\"item1\" compid=\"B\" propid=\"text\" datasetid=\"ds1\" columnid=\"\"/>\n"
    "      <BindItem id=\"item2\" compid=\"B\" propid=\"tooltiptext\" datasetid=\"ds1\" columnid=\"\"/>\n"
    "    </Bind>\n";

// Dumps the node without added formatting, so that markup can be compared exactly. The text is
// copied out before the buffer that owns it is freed. A null node gives an empty string.
std::string NodeText(_xmlNode* node)
{
    if (!node)
        return "";
    xmlBufferPtr buffer = xmlBufferCreate();
    xmlNodeDump(buffer, node->doc, node, 0, 0);
    std::string text(reinterpret_cast<const char*>(xmlBufferContent(buffer)));
    xmlBufferFree(buffer);
    return text;
}

// Finds the first child element of that name, passing over text nodes. A null parent gives null,
// so calls can be nested without a check.
_xmlNode* Child(_xmlNode* parent, const char* name)
{
    for (_xmlNode* child = parent ? xmlFirstElementChild(parent) : nullptr; child; child = xmlNextElementSibling(child))
        if (std::string(reinterpret_cast<const char*>(child->name)) == name)
            return child;
    return nullptr;
}

// A clipboard that cannot be read and an empty one both give an empty string here.
std::string ClipboardText()
{
    Cy_XString text;
    return fc::GetClipboardText(text) && text.GetString() ? text.GetString() : "";
}

std::string EditorValue(Cy_Object* editor)
{
    Cy_Variant value;
    if (!editor || editor->GetProperty(Cy_XString("value"), value) != 0)
        return "<none>";
    return value.Deref().ToString().GetString() ? value.Deref().ToString().GetString() : "";
}

// A canvas host whose bind popup picks an entry instead of tracking.
class PickingCanvas : public CQDFormCtrl {
public:
    PickingCanvas(CWnd* parent, const lumide::CanvasSites& sites) : CQDFormCtrl(parent, sites) {}
    // The entry to choose, counted from 0 as an offset from the first bind command.
    int pick = 0;
    std::vector<std::string> shown;

protected:
    // Replaces the tracking of a real popup, which would wait for a user. It notes the captions in
    // menu order and then sends the owner the command of the chosen entry. SendMessage returns
    // only after the command is handled, so its effect can be checked as soon as the popup call is
    // back.
    UINT TrackBindInfoMenu(CMenu& menu, int, int, CWnd* owner) override
    {
        for (UINT i = 0; i < menu.GetMenuItemCount(); ++i) {
            CString text;
            (void)menu.GetMenuString(i, text, MF_BYPOSITION);
            shown.push_back(text.ToUtf8());
        }
        const UINT command = fb::kBindInfoFirstCommand + UINT(pick);
        (void)owner->SendMessage(WM_COMMAND, command, 0);
        return command;
    }
};

// Puts the canvas host above into a real view, through the view's own factory method.
class PickingView : public CFormDesignView {
public:
    explicit PickingView(const lumide::CanvasSites& sites) : CFormDesignView(sites) {}
    // Only a way in for the tests; the unique_ptr handed to the view owns the host. Null until the
    // view has made it.
    PickingCanvas* canvas = nullptr;

protected:
    std::unique_ptr<CQDFormCtrl> MakeCanvasHost() override
    {
        auto made = std::make_unique<PickingCanvas>(this, GetCanvasSites());
        // Taken before the return, which moves the pointer out of made.
        canvas = made.get();
        return made;
    }
};

}  // namespace

class FormViewClipboard : public FormViewFixture {
protected:
    std::string FormText() const override { return FormWith("FDL", "1.5", kLayouts); }

    void SetUp() override
    {
        FormViewFixture::SetUp();
        // A fatal assertion in the base only ends the base's own SetUp, so without this check the
        // code below would go on with a scene that was never set up.
        if (HasFatalFailure())
            return;
        // The six paste options on, as the design options default them.
        COptPasteSpecial& options = GetOptionItems().pasteSpecial;
        // Set here because the tests change and check these shared options, and the expected
        // pastes need all six kinds switched on.
        options.pasteoptionnormal = options.pasteoptionstyle = options.pasteoptionuser = 1;
        options.pasteoptionevent = options.pasteoptionbinditem = options.pasteoptioninitvalue = 1;
        view = OpenView();
        ASSERT_NE(view, nullptr);
        form = view->GetDesignForm();
        ASSERT_NE(form, nullptr);
    }
    // Selects the given components in order. The last argument is 0 for the first one and 1 once
    // something has been kept, so the later ones join the selection instead of starting a new one.
    static void Select(CQDPIDFormBase* on, std::initializer_list<const char*> ids)
    {
        (void)on->ClearTracker(nullptr);
        int kept = 0;
        for (const char* id : ids)
            kept += on->AddTracker(CYTRCK_COMPONENT, nullptr, on->GetObjectByIDList(Cy_XString(id)), kept > 0 ? 1 : 0);
    }
    // The XML element of the form in the view's document, for checking what was written rather
    // than what is shown.
    static _xmlNode* FormNode(CFormDesignView& of) { return of.GetFDLItem()->GetNode(); }

    CFormDesignView* view = nullptr;
    CQDPIDFormBase* form = nullptr;
};

TEST_F(FormViewClipboard, Button00CopiedInOneViewIsPastedIntoAnotherAsButton01)
{
    Select(form, {"Button00"});
    ASSERT_EQ(view->Copy(), 1);
    // The initial value travels as a child of the component it belongs to, while the bind item is
    // a sibling of the component. Only item0 comes along, as item1 and item2 are bound to B.
    EXPECT_EQ(ClipboardText(),
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
              "<QdFormClipBoard version=\"1.5\">\n"
              "  <Button id=\"Button00\" left=\"10\" top=\"200\" width=\"80\" height=\"30\" text=\"Hello\">\n"
              "    <Button id=\"Button00\" text=\"init\"/>\n"
              "  </Button>\n"
              "  <BindItem id=\"item0\" compid=\"Button00\" propid=\"text\" datasetid=\"ds1\" columnid=\"\"/>\n"
              "</QdFormClipBoard>\n");

    CFormDesignView* second = OpenOther("Second");
    ASSERT_NE(second, nullptr);
    CQDPIDFormBase* other = second->GetDesignForm();
    // The second form has a Button00 of its own, so the pasted component cannot keep its id.
    Select(other, {"Button00"});
    CTiUndoItem* pending = second->GetCanvasHost()->GetPendingUndo();
    ASSERT_NE(pending, nullptr);
    // Records from this index on come from the paste; anything before it was there already.
    const int before = pending->Count();
    EXPECT_EQ(second->CanPaste(), 1);
    ASSERT_EQ(second->Paste(), 1);

    Cy_Object* pasted = other->GetObjectByIDList(Cy_XString("Button01"));
    ASSERT_NE(pasted, nullptr);
    const Cy_Rect was = Cy_PIDFormBase::GetRect(other->GetObjectByIDList(Cy_XString("Button00")));
    const Cy_Rect now = Cy_PIDFormBase::GetRect(pasted);
    // All four edges move by 8: left goes from 10 to 18 and top from 200 to 208. Checking right
    // and bottom as well proves that the size has not changed.
    EXPECT_EQ(now.left, was.left + 8);
    EXPECT_EQ(now.top, was.top + 8);
    EXPECT_EQ(now.right, was.right + 8);
    EXPECT_EQ(now.bottom, was.bottom + 8);
    // The second form has item0 to item2: the pasted item is item3, bound
    // to the new id; the first form is untouched.
    EXPECT_EQ(NodeText(Child(FormNode(*second), "Bind")),
              "<Bind>"
              "<BindItem id=\"item0\" compid=\"Button00\" propid=\"text\" datasetid=\"ds1\" columnid=\"\"/>"
              "<BindItem id=\"item1\" compid=\"B\" propid=\"text\" datasetid=\"ds1\" columnid=\"\"/>"
              "<BindItem id=\"item2\" compid=\"B\" propid=\"tooltiptext\" datasetid=\"ds1\" columnid=\"\"/>"
              "<BindItem id=\"item3\" compid=\"Button01\" propid=\"text\" datasetid=\"ds1\" columnid=\"\"/></Bind>");
    // Looks for the new id in the first form, to prove that the paste wrote to the second document
    // only.
    EXPECT_EQ(NodeText(Child(FormNode(*view), "Bind")).find("Button01"), std::string::npos);
    // The entry under the new id in the second form's InitValue.
    _xmlNode* init = Child(FormNode(*second), "InitValue");
    ASSERT_NE(init, nullptr);
    EXPECT_NE(NodeText(init).find("<Button id=\"Button01\" text=\"init\"/>"), std::string::npos);
    // Into the second view's pending group, beside the creation's own
    // record: the bind insertion (26) at index 3, then the InitValue
    // record (18).
    int bindRecord = -1;
    int initRecord = -1;
    // Finds the two records by their action, since the creation of the component adds records of
    // its own beside them.
    for (int i = before; i < pending->Count(); ++i) {
        if (pending->GetAction(i) == fb::kActionBindInserted)
            bindRecord = i;
        if (pending->GetAction(i) == fc::kActionInitValue)
            initRecord = i;
    }
    ASSERT_NE(bindRecord, -1);
    // The position within Bind, counted from 0: after item0, item1 and item2. Undo and redo need
    // it to put the item back in the same place.
    EXPECT_EQ(pending->GetSequence(bindRecord), 3);
    // Undo runs from the last record to the first, so this order also fixes which of the two is
    // taken back first.
    EXPECT_GT(initRecord, bindRecord);
    // The pasted button is the selection.
    ASSERT_EQ(other->GetSelectedCompCount(), 1);
    EXPECT_EQ(other->GetSelectedComp(0), pasted);
}

// Opens both forms through the tree view, so that the views' own Undo and Redo commands can be run
// against whole documents.
class FormViewPasteUndo : public form_tree_view_test::FormTreeViewFixture {
protected:
    std::string FormText() const override { return FormWith("FDL", "1.5", kLayouts); }
    void SetUp() override
    {
        FormTreeViewFixture::SetUp();
        if (HasFatalFailure())
            return;
        // All six paste options on, as in the fixture above, so that the paste brings the bind
        // item and the initial value too.
        COptPasteSpecial& options = GetOptionItems().pasteSpecial;
        options.pasteoptionnormal = options.pasteoptionstyle = options.pasteoptionuser = 1;
        options.pasteoptionevent = options.pasteoptionbinditem = options.pasteoptioninitvalue = 1;
        source = OpenThroughTree("first");
        ASSERT_NE(source, nullptr);
        target = OpenThroughTree("second");
        ASSERT_NE(target, nullptr);
    }
    // The same rule as in the fixture above: the first component starts the selection and the
    // others join it.
    static void Select(CQDPIDFormBase* on, std::initializer_list<const char*> ids)
    {
        (void)on->ClearTracker(nullptr);
        int kept = 0;
        for (const char* id : ids)
            kept += on->AddTracker(CYTRCK_COMPONENT, nullptr, on->GetObjectByIDList(Cy_XString(id)), kept > 0 ? 1 : 0);
    }

    CFormDesignView* source = nullptr;
    CFormDesignView* target = nullptr;
};

// One Undo takes a paste back to the document before it, byte for byte,
// and Redo brings the pasted one again: the new element, its bind item and
// its initial value, and nothing else.
TEST_F(FormViewPasteUndo, APasteUndoesAndRedoesByteForByte)
{
    Select(source->GetDesignForm(), {"Button00"});
    ASSERT_EQ(source->Copy(), 1);
    CQDPIDFormBase* other = target->GetDesignForm();
    Select(other, {"Button00"});
    // Taken after the selection and just before the paste, so any difference from b1 is the
    // paste's own.
    const std::string b0 = DocumentText(*target);
    ASSERT_EQ(target->Paste(), 1);
    const std::string b1 = DocumentText(*target);

    // The expected document is the old one plus three lines, so a stray change anywhere else, even
    // in white space, makes the comparison fail.
    std::string expected = b0;
    // Inserts after the first place where the line occurs. The assertion stops a missing line from
    // turning into an insertion at a bad position, but it leaves only the lambda, not the test.
    const auto insertAfter = [&](const std::string& line, const std::string& added) {
        const size_t at = expected.find(line);
        ASSERT_NE(at, std::string::npos) << line;
        expected.insert(at + line.size(), added);
    };
    // The new element goes after B, the last component, not after the one it was copied from. Its
    // place is 10 + 8 and 200 + 8, and it gets a taborder although the copied button has none.
    insertAfter("text=\"B\"/>\n",
                "      <Button id=\"Button01\" left=\"18\" top=\"208\" width=\"80\" height=\"30\" text=\"Hello\" "
                "taborder=\"1\"/>\n");
    insertAfter("<Button id=\"Button00\" text=\"init\"/>\n", "      <Button id=\"Button01\" text=\"init\"/>\n");
    insertAfter("propid=\"tooltiptext\" datasetid=\"ds1\" columnid=\"\"/>\n",
                "      <BindItem id=\"item3\" compid=\"Button01\" propid=\"text\" datasetid=\"ds1\" columnid=\"\"/>\n");
    EXPECT_EQ(b1, expected);

    // Twice each way: the records survive their own replay.
    for (int round = 0; round < 2; ++round) {
        // Names the round in a failure message, as both rounds run the same checks.
        SCOPED_TRACE(round);
        ASSERT_EQ(target->Undo(), 1);
        EXPECT_EQ(DocumentText(*target), b0);
        // The live object has to go as well: the document alone could match while the form still
        // showed the button.
        EXPECT_EQ(other->GetObjectByIDList(Cy_XString("Button01")), nullptr);
        ASSERT_EQ(target->Redo(), 1);
        EXPECT_EQ(DocumentText(*target), b1);
        EXPECT_NE(other->GetObjectByIDList(Cy_XString("Button01")), nullptr);
    }
    // The source form is untouched.
    EXPECT_EQ(DocumentText(*source).find("Button01"), std::string::npos);
}

TEST_F(FormViewClipboard, PasteSpecialAsksOnceAndCancelPastesNothing)
{
    Select(form, {"Button00"});
    ASSERT_EQ(view->Copy(), 1);
    int asked = 0;
    // Takes the place of the dialog. It changes the options through the reference and answers
    // whether to go on: yes the first time, no the second.
    view->SetPasteSpecialAsker([&](fc::PasteOptions& options) {
        ++asked;
        options.bindItem = 0;
        return asked == 1;
    });
    // First Paste Special: asked, bind items left out.
    const std::string bindBefore = NodeText(Child(FormNode(*view), "Bind"));
    EXPECT_EQ(view->PasteSpecial(), 1);
    EXPECT_EQ(asked, 1);
    EXPECT_NE(form->GetObjectByIDList(Cy_XString("Button01")), nullptr);
    // The component came but its bind item did not, so the choice made by the asker was used and
    // not the stored option.
    EXPECT_EQ(NodeText(Child(FormNode(*view), "Bind")), bindBefore);
    // The flag marks one paste only. Left standing, it would make the plain Paste that follows ask
    // too.
    EXPECT_EQ(view->GetCanvasHost()->PasteSpecialFlag(), 0);
    // A plain Paste does not ask.
    EXPECT_EQ(view->Paste(), 1);
    EXPECT_EQ(asked, 1);
    // Cancelled: nothing made, the flag spent.
    const int children = Cy_PIDFormBase::GetCanvas(form)->GetChildCount();
    // The answer is 1 for a cancelled paste as well, so it cannot tell whether anything was made;
    // the count of children does.
    EXPECT_EQ(view->PasteSpecial(), 1);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(Cy_PIDFormBase::GetCanvas(form)->GetChildCount(), children);
    EXPECT_EQ(view->GetCanvasHost()->PasteSpecialFlag(), 0);
}

TEST_F(FormViewClipboard, EnablingFollowsTheFocus)
{
    // A valid form clipboard, put back before each row so that only the two text scenes can fail
    // on the content.
    const std::string formText = "<QdFormClipBoard version=\"1.5\"><Button id=\"X\" left=\"1\" top=\"1\" "
                                 "width=\"5\" height=\"5\"/></QdFormClipBoard>";
    enum Scene { kButton, kFormOnly, kReadOnly, kForeignText, kPlainText, kGraphicPath, kInvisibleNone, kInvisibleOne };
    // The answers expected from the four Can... calls in that scene.
    const struct Row {
        Scene scene;
        int copy, cut, paste, erase;
    } rows[] = {
        {kButton, 1, 1, 1, 1},
        // Only the form's own size tracker: nothing to copy.
        {kFormOnly, 0, 0, 1, 0},
        {kReadOnly, 1, 0, 0, 0},
        // Paste takes a form clipboard in any case of its root, nothing else.
        {kForeignText, 1, 1, 0, 1},
        {kPlainText, 1, 1, 0, 1},
        // The graphic path's points can be cut and deleted, not copied.
        {kGraphicPath, 0, 1, 1, 1},
        {kInvisibleNone, 0, 0, 1, 0},
        {kInvisibleOne, 1, 1, 1, 1},
    };
    Cy_LayoutControl* control = form->GetLayoutControl();
    ASSERT_NE(control, nullptr);
    // The pane's selection holds project objects; this scene has no tree.
    Cy_ObjectPtrT<CTiObject> dataset(new CTiObject());
    // Ties the project object to the form's live ds1, which the row with one invisible item
    // selected needs.
    dataset->SetObject(form->GetInvObjByIDList(Cy_XString("ds1")), 0);
    ASSERT_NE(dataset->GetObject(), nullptr);
    for (const Row& row : rows) {
        // Each row starts from the same state: writable, no overlay focused, nothing invisible
        // selected and Button00 selected. Without this, a read-only form or a focus from one row
        // would decide the next.
        view->SetReadOnly(FALSE);
        view->ApplyReadOnly();
        form->SetReadOnly(0);
        control->SetFocus(nullptr);
        form->SetFocusFormLayout();
        form->GetSelectedInvItems().Clear();
        ASSERT_EQ(fc::PutClipboardText(Cy_XString(formText.c_str())), 1);
        Select(form, {"Button00"});
        switch (row.scene) {
        case kButton: break;
        // Replaces the component tracker by one on the form itself. Paste stays enabled, as it
        // needs a target and not a selected component.
        case kFormOnly:
            (void)form->ClearTracker(nullptr);
            (void)form->AddTracker(2, nullptr, form, 0);
            break;
        // Copying changes nothing and stays enabled; the three commands that would change the form
        // do not.
        case kReadOnly:
            form->SetReadOnly(1);
            break;
        // The name begins like the right root but has one letter more, so this proves that the
        // whole name is compared and not just its start.
        case kForeignText:
            ASSERT_EQ(fc::PutClipboardText(Cy_XString("<qdformclipboardx/>")), 1);
            break;
        // The text is the id of a component that exists, and it is still no form clipboard.
        case kPlainText:
            ASSERT_EQ(fc::PutClipboardText(Cy_XString("Button00")), 1);
            break;
        case kGraphicPath:
            // Button00 is still selected on the form at this point. That copy answers 0 shows that
            // the focused overlay decides and not the form's selection.
            control->SetFocus(form->GetGraphicpathLayoutPtr());
            break;
        case kInvisibleNone:
        case kInvisibleOne:
            // Both invisible rows focus the same overlay; only the second has an item selected
            // there, and that alone turns copy, cut and delete on.
            control->SetFocus(form->GetInvCompLayoutPtr());
            if (row.scene == kInvisibleOne)
                (void)form->GetSelectedInvItems().Add(dataset.Get());
            break;
        }
        EXPECT_EQ(view->CanCopy(), row.copy) << "copy, scene " << int(row.scene);
        EXPECT_EQ(view->CanCut(), row.cut) << "cut, scene " << int(row.scene);
        EXPECT_EQ(view->CanPaste(), row.paste) << "paste, scene " << int(row.scene);
        EXPECT_EQ(view->CanDelete(), row.erase) << "delete, scene " << int(row.scene);
    }
    // Takes back what the last row set, so that the check below depends on the clipboard only.
    control->SetFocus(nullptr);
    form->SetFocusFormLayout();
    form->GetSelectedInvItems().Clear();
    form->SetReadOnly(0);
    // The root compared without case.
    ASSERT_EQ(fc::PutClipboardText(Cy_XString("<qdformclipboard><Button id=\"Y\"/></qdformclipboard>")), 1);
    EXPECT_EQ(view->CanPaste(), 1);
}

TEST_F(FormViewClipboard, TheInplaceEditorsTextIsCopiedCutAndPasted)
{
    Cy_Object* button = form->GetObjectByIDList(Cy_XString("Button00"));
    Cy_InplaceEditorLayout* inplace = form->GetInplaceEditorLayoutPtr();
    ASSERT_NE(inplace, nullptr);
    // The focus has to be on the in-place overlay, because the clipboard commands choose their
    // target by it.
    form->GetLayoutControl()->SetFocus(inplace);
    inplace->StartEdit(button, Cy_PIDFormBase::GetRect(button), Cy_Point(0, 0));
    Cy_Object* editor = form->GetInplaceEdit();
    // The editor exists only after the edit has started, so it is fetched here and not together
    // with the overlay.
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(form->IsFocusInplaceEditLayout(), 1);
    EXPECT_EQ(EditorValue(editor), "Hello");
    // A known text, so that the "Hello" found after the copy can only come from the editor.
    ASSERT_EQ(fc::PutClipboardText(Cy_XString("before")), 1);

    // The whole text is selected when the edit starts.
    EXPECT_EQ(view->CanCopy(), 1);
    EXPECT_EQ(view->Copy(), 1);
    EXPECT_EQ(ClipboardText(), "Hello");
    EXPECT_EQ(view->Cut(), 1);
    EXPECT_EQ(EditorValue(editor), "");
    // After the cut this still holds the text that was removed.
    EXPECT_EQ(ClipboardText(), "Hello");
    // Nothing selected now: nothing to copy.
    EXPECT_EQ(view->CanCopy(), 0);
    // Plain text pastes into the editor, not as components.
    ASSERT_EQ(fc::PutClipboardText(Cy_XString("World")), 1);
    EXPECT_EQ(view->CanPaste(), 1);
    // Counted before the paste, to prove that the text did not make a component on the form behind
    // the editor.
    const int children = Cy_PIDFormBase::GetCanvas(form)->GetChildCount();
    EXPECT_EQ(view->Paste(), 1);
    EXPECT_EQ(EditorValue(editor), "World");
    EXPECT_EQ(Cy_PIDFormBase::GetCanvas(form)->GetChildCount(), children);
    inplace->EndCancelEdit();
}

TEST_F(FormViewClipboard, CutWithTheGraphicPathFocusedRemovesItsPoints)
{
    // A component is selected on purpose: with the focus elsewhere, the cut must not touch it.
    Select(form, {"Button00"});
    // Any copy made by the cut would overwrite this text.
    ASSERT_EQ(fc::PutClipboardText(Cy_XString("kept")), 1);
    form->GetLayoutControl()->SetFocus(form->GetGraphicpathLayoutPtr());
    EXPECT_EQ(view->Cut(), 1);
    // Nothing was copied and no component deleted.
    EXPECT_EQ(ClipboardText(), "kept");
    EXPECT_NE(form->GetObjectByIDList(Cy_XString("Button00")), nullptr);
    EXPECT_TRUE(form->GetGraphicpathLayoutPtr()->GetTrackers().empty());
}

TEST_F(FormViewClipboard, BindStateWithNothingToShowSaysSo)
{
    // A form without layouts, bind items or datasets, opened as a new view in place of the one
    // from SetUp.
    UseForm(FormWith("FDL", "1.5"));
    CFormDesignView* plain = OpenView();
    ASSERT_NE(plain, nullptr);
    (void)plain->OnCmdMsg(kCmdBindState, CN_COMMAND, nullptr, nullptr);
    ASSERT_FALSE(m_output.lines.empty());
    // The message goes to the output as a line of kind 0, and it is the last one written.
    EXPECT_EQ(m_output.lines.back().kind, 0);
    EXPECT_EQ(m_output.lines.back().text, "No bind item to show.");
    Cy_BindLayout* marks = plain->GetDesignForm()->GetBindLayoutPtr();
    // The overlay may not have been made at all; both that and an overlay without the focus will
    // do.
    EXPECT_FALSE(marks && marks->IsLayoutFocus());
}

TEST_F(FormViewClipboard, ABindMarksPopupListsTheItemsAndSelectsTheDataset)
{
    PickingView* picking = OpenView<PickingView>();
    ASSERT_NE(picking, nullptr);
    ASSERT_NE(picking->canvas, nullptr);
    CQDPIDFormBase* on = picking->GetDesignForm();
    Cy_Object* button = on->GetObjectByIDList(Cy_XString("Button00"));
    // The message carries the component and the kind of mark clicked. Kind 1 lists the binding of
    // its text property.
    ASSERT_EQ(picking->canvas->SendMessage(QDFORM_MSG_BINDINFO, reinterpret_cast<WPARAM>(button), 1), 0);
    // The caption is the property and the dataset. Button00 has only item0, which names no column,
    // so nothing follows "ds1".
    EXPECT_EQ(picking->canvas->shown, std::vector<std::string>{"text: ds1"});
    ASSERT_EQ(picking->canvas->BindInfoEntries().size(), 1u);
    // The entry chosen: ds1 is the invisible selection.
    EXPECT_EQ(on->IsFocusInvLayout(), 1);
    // Nothing to list for a component without a mark's kind.
    picking->canvas->shown.clear();
    // The answer is 0 with and without entries, so only the empty list of captions shows that no
    // popup came up.
    ASSERT_EQ(picking->canvas->SendMessage(QDFORM_MSG_BINDINFO, reinterpret_cast<WPARAM>(button), 3), 0);
    EXPECT_TRUE(picking->canvas->shown.empty());
}

TEST_F(FormViewClipboard, ARemovedBindItemIsUndoneInItsPlace)
{
    CQDFormCtrl* canvas = view->GetCanvasHost();
    CTiUndoItem* pending = canvas->GetPendingUndo();
    // The index the removal's record will get; it is also the one to replay below.
    const int first = pending->Count();
    ASSERT_EQ(canvas->RemoveBindItem(Cy_XString("item1")), 1);
    ASSERT_EQ(pending->Count(), first + 1);
    // Left as it is made: this replay works on the document and needs nothing from the port.
    fb::BindItemsPort port;
    // The 1 asks for undo, which puts the removed element back at the position kept in the record.
    ASSERT_EQ(fb::ReplayBindRecord(view->GetFDLItem(), *pending, first, 1, port), 1);
    // Back between item0 and item2, where it was.
    _xmlNode* bind = Child(FormNode(*view), "Bind");
    // item1 was the second of three. Had it only been appended, item2 would stand here.
    _xmlNode* second = xmlNextElementSibling(xmlFirstElementChild(bind));
    ASSERT_NE(second, nullptr);
    EXPECT_STREQ(Cy_XmlNode(second).GetAttrStr("id"), "item1");
    EXPECT_STREQ(Cy_XmlNode(xmlNextElementSibling(second)).GetAttrStr("id"), "item2");
}


// The Paste Special dialog itself: its boxes start from the record, OK
// writes them back, "Option Save" makes them the defaults, Cancel keeps
// both; its picture against the stored one.
TEST_F(FormViewClipboard, ThePasteSpecialDialog)
{
    // A record of its own instead of the application's options, so that "Option Save" can be tried
    // without changing what other tests see.
    COptPasteSpecial defaults;
    defaults.pasteoptionnormal = defaults.pasteoptionstyle = defaults.pasteoptionuser = 1;
    defaults.pasteoptionevent = defaults.pasteoptionbinditem = defaults.pasteoptioninitvalue = 1;
    const struct Row {
        const char* name;
        bool save;
        int answer;
        int defaultEvent;  // after the row
    } rows[] = {{"ok", false, IDOK, 1}, {"save", true, IDOK, 0}, {"cancel", true, IDCANCEL, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        fc::PasteOptions record;
        // Differs from the defaults, where bind items are on, so the unchecked box below proves
        // that the dialog starts from the record.
        record.bindItem = 0;
        CDlgPasteSpecial dialog(&record, defaults, view);
        bool shown = false;
        // Has to be set up before DoModal, which does not return until the dialog ends. The script
        // runs while the dialog waits, makes its checks and closes it with its last message.
        plat::headless::ScriptWhenBlocked([&] {
            shown = true;
            HWND hwnd = dialog.GetSafeHwnd();
            char16_t text[64] = {};
            ::GetWindowTextW(hwnd, text, 64);
            EXPECT_EQ(CString(text).ToUtf8(), "Paste Special");
            // Each control is found by its id, so the table checks the ids and the captions
            // together.
            const std::pair<int, const char*> boxes[] = {
                {kIdPasteNormal, " Property (Normal)"}, {kIdPasteStyle, " Property (Style)"},
                {kIdPasteUser, " User Property"},       {kIdPasteEvent, " Event"},
                {kIdPasteBindItem, " Bind Item"},       {kIdPasteInitValue, " Init Value"},
                {kIdPasteOptionSave, "Option Save"},    {kIdPasteOptionGroup, "Option"}};
            for (const auto& [id, caption] : boxes) {
                ::GetWindowTextW(::GetDlgItem(hwnd, id), text, 64);
                EXPECT_EQ(CString(text).ToUtf8(), caption);
            }
            // The record's values; "Option Save" unchecked.
            EXPECT_EQ(dialog.IsDlgButtonChecked(kIdPasteNormal), BST_CHECKED);
            EXPECT_EQ(dialog.IsDlgButtonChecked(kIdPasteBindItem), BST_UNCHECKED);
            EXPECT_EQ(dialog.IsDlgButtonChecked(kIdPasteOptionSave), BST_UNCHECKED);
            // OK directly left of Cancel.
            RECT ok{};
            RECT cancel{};
            ::GetWindowRect(::GetDlgItem(hwnd, IDOK), &ok);
            ::GetWindowRect(::GetDlgItem(hwnd, IDCANCEL), &cancel);
            // The right edge of OK may touch Cancel but not overlap it, and equal tops put both in
            // one row.
            EXPECT_LE(ok.right, cancel.left);
            EXPECT_EQ(ok.top, cancel.top);
            // Compared once, and before the clicks below change any box. The forced redraw makes
            // sure that the dialog and its controls are painted first.
            if (std::string(row.name) == "ok") {
                ::RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
                wizardharness::ExpectReferencePicture(hwnd, "paste-options");
            }
            // Event off, bind items on.
            ::SendMessageW(::GetDlgItem(hwnd, kIdPasteEvent), BM_CLICK, 0, 0);
            ::SendMessageW(::GetDlgItem(hwnd, kIdPasteBindItem), BM_CLICK, 0, 0);
            // Ticked in the cancel row too, to prove that the box alone saves nothing without OK.
            if (row.save)
                ::SendMessageW(::GetDlgItem(hwnd, kIdPasteOptionSave), BM_CLICK, 0, 0);
            ::SendMessageW(hwnd, WM_COMMAND, MAKEWPARAM(row.answer, BN_CLICKED), 0);
        });
        EXPECT_EQ(dialog.DoModal(), row.answer);
        // Fails if the dialog ended without the script having run, since then none of the checks
        // inside it were made.
        EXPECT_TRUE(shown);
        const bool taken = row.answer == IDOK;
        // The clicks turn event from 1 to 0 and bind items from 0 to 1. After Cancel both keep the
        // values they had before the dialog.
        EXPECT_EQ(record.event, taken ? 0 : 1);
        EXPECT_EQ(record.bindItem, taken ? 1 : 0);
        // A box that was not clicked comes back unchanged.
        EXPECT_EQ(record.normal, 1);
        EXPECT_EQ(defaults.pasteoptionevent, row.defaultEvent);
        EXPECT_EQ(defaults.pasteoptionbinditem, 1);
    }
}

// Without an asker the view asks through the dialog, once per paste;
// Cancel abandons the paste.
TEST_F(FormViewClipboard, PasteSpecialShowsTheDialog)
{
    Select(form, {"Button00"});
    ASSERT_EQ(view->Copy(), 1);
    int shown = 0;
    // Sets up the reply to the next dialog. The button is captured by value because the script
    // runs after this call has returned, when the parameter is gone; the counter is a local of the
    // test and lives long enough for a reference.
    const auto answer = [&](int button) {
        plat::headless::ScriptWhenBlocked([&, button] {
            ++shown;
            // The view makes the dialog itself, so the test has no object to ask for its window
            // and takes the active one. The save box found in it proves that it is the right
            // dialog.
            HWND dialog = ::GetActiveWindow();
            ASSERT_NE(::GetDlgItem(dialog, kIdPasteOptionSave), nullptr);
            ::SendMessageW(::GetDlgItem(dialog, kIdPasteBindItem), BM_CLICK, 0, 0);
            ::SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
        });
    };
    // Taken before the paste, to compare with the bind items afterwards.
    const std::string bindBefore = NodeText(Child(FormNode(*view), "Bind"));
    answer(IDOK);
    EXPECT_EQ(view->PasteSpecial(), 1);
    EXPECT_EQ(shown, 1);
    // Bind items were unticked: none came; the defaults stay.
    EXPECT_NE(form->GetObjectByIDList(Cy_XString("Button01")), nullptr);
    EXPECT_EQ(NodeText(Child(FormNode(*view), "Bind")), bindBefore);
    // "Option Save" was not ticked, so unticking bind items counted for this paste only.
    EXPECT_EQ(GetOptionItems().pasteSpecial.pasteoptionbinditem, 1);
    // A new script is needed for the second dialog. Here too the answer is 1, and the unchanged
    // count of children shows the cancel.
    answer(IDCANCEL);
    const int children = Cy_PIDFormBase::GetCanvas(form)->GetChildCount();
    EXPECT_EQ(view->PasteSpecial(), 1);
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(Cy_PIDFormBase::GetCanvas(form)->GetChildCount(), children);
}

}  // namespace form_view_clipboard_test
