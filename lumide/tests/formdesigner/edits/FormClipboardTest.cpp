// The form clipboard over the real design form: the document a copy
// writes (exact bytes), the texts a paste accepts, the migration of old
// positions, and pastes with their new ids, offsets, bind items, initial
// values and options.
#include "lumide/formdesigner/edits/FormClipboard.h"

#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumide/formdesigner/bindings/BindItemsList.h"
#include "platform/window/Clipboard.h"
#include "platform/window/GlobalMemory.h"
#include "tests/formdesigner/designform/FormObjectScene.h"
#include "tests/formdesigner/XmlNodeText.h"

#include <libxml/tree.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace lumide::formclipboard;
namespace fb = lumide::formbindings;

// Copies components of a small form into XML text, reads such text back into a ClipboardDocument
// and pastes that into a live design form, then compares the results as text. A paste first needs
// a selection, because the selection decides the container, and then a document that
// ReadClipboardDocument accepted; PasteDocument rewrites that document's tree while it works, so
// the tests also inspect the tree afterwards. Dialog, initial value, commit and bind calls go to a
// recording port instead of the real designer. In the shared form Button00 carries a bind item, an
// initial value, a style and an attribute foo, so one copy of it exercises them all.
constexpr char kForm[] = R"(<?xml version="1.0" encoding="utf-8"?>
<FDL version="1.3">
  <Form id="abc" left="0" top="0" width="400" height="300">
    <Layout>
      <Button id="A" left="40" top="30" width="100" height="40" text="A"/>
      <Button id="B" left="146" top="30" width="100" height="40" text="B"/>
      <Button id="C" left="140" top="70" width="100" height="40" text="C"/>
      <Button id="Button00" left="10" top="200" width="80" height="30" text="한" enable="false" foo="x" style="color:red;"/>
      <Div id="Div00" left="200" top="150" width="150" height="100">
        <Layout>
          <Button id="Inner0" left="5" top="5" width="50" height="20"/>
        </Layout>
      </Div>
    </Layout>
    <Objects>
      <Dataset id="ds1"/>
      <Dataset id="ds2"/>
    </Objects>
    <InitValue>
      <Button id="Button00" text="init"/>
    </InitValue>
    <Bind>
      <BindItem id="item0" compid="Button00" propid="text" datasetid="ds1" columnid=""/>
    </Bind>
  </Form>
</FDL>)";

using formdesigner_test::NodeText;

// Finds the first child element of that name by exact, case-sensitive comparison, looking one
// level down and no deeper. A null parent gives null, as does a name that is not there, so a test
// can use it to show that an element is gone.
_xmlNode* Child(_xmlNode* parent, const char* name)
{
    for (_xmlNode* child = parent ? xmlFirstElementChild(parent) : nullptr; child; child = xmlNextElementSibling(child))
        if (std::string(reinterpret_cast<const char*>(child->name)) == name)
            return child;
    return nullptr;
}

// Stands in for the designer during a paste: it answers the Paste Special dialog from dialogChoice
// and cancel, and counts or stores the other calls. Bind changes go through the undo group given
// at construction, which must outlive the port.
struct RecordingPastePort : FormPastePort {
    explicit RecordingPastePort(CTiUndoItem* group) : binds(group) {}
    bool ShowPasteSpecial(PasteOptions& options) override
    {
        // The count rises on a cancelled dialog too, and the options are overwritten before the
        // answer is returned, so a cancelled call also hands dialogChoice to the paste.
        ++dialogs;
        options = dialogChoice;
        return !cancel;
    }
    void RecordInitValue(Cy_Object*, _xmlNode* before, _xmlNode* after) override
    {
        // Both nodes become text during the call, so the record keeps the state of that moment
        // even when the tree changes later.
        initRecords.push_back(NodeText(before) + " -> " + NodeText(after));
    }
    void CommitUndoGroup() override { ++commits; }
    fb::BindItemsPort& Binds() override { return binds; }
    fb::UndoGroupBindPort binds;
    PasteOptions dialogChoice;
    bool cancel = false;
    int dialogs = 0;
    int commits = 0;
    std::vector<std::string> initRecords;
};

// Each test gets its own form, undo group and port. The order of the fields matters: group is
// declared before port because port is built with its address, and is therefore destroyed after
// it.
struct ClipboardFixture : ::testing::Test {
    FormObjectScene scene{kForm};
    CTiUndoItem group;
    RecordingPastePort port{&group};
    CTiFDLItem* item = nullptr;
    CQDPIDFormBase* form = nullptr;
    void SetUp() override
    {
        // A scene that failed to load stops the test here, before item and form are taken from it.
        ASSERT_TRUE(scene.Ready());
        item = scene.FormItem();
        form = scene.Form();
    }
    // Looks a component up by its path of ids: "A" sits on the form, "Div00.Inner0" inside the
    // Div. Tests also use a null result to show that nothing was pasted.
    Cy_Object* Object(const char* path) { return form->GetObjectByIDList(Cy_XString(path)); }
    // Returns the copy as text without touching the clipboard. It expects the build to succeed, so
    // an empty selection has to call BuildComponentsText directly.
    std::string Copy(std::initializer_list<const char*> paths)
    {
        std::vector<Cy_Object*> objects;
        for (const char* path : paths)
            objects.push_back(Object(path));
        Cy_XString text;
        EXPECT_EQ(BuildComponentsText(item, form, objects, text), 1);
        return text.GetString() ? text.GetString() : "";
    }
    // Returns -2 for text that is no clipboard document, which keeps that case apart from the 0 of
    // a paste that made nothing. The flag special is taken by value here, so a test that wants to
    // see PasteDocument change it must call PasteDocument itself.
    int Paste(const std::string& text, PasteOptions options = PasteOptions(), int special = 0, PasteResult* out = nullptr)
    {
        ClipboardDocument document;
        if (ReadClipboardDocument(Cy_XString(text.c_str()), document) == ClipboardKind::None)
            return -2;
        // Kept in the fixture so that a test can look at the tree after the paste has worked on
        // it.
        last = document;
        return PasteDocument(item, form, last, options, special, port, out);
    }
    std::string BindText() { return NodeText(fb::BindElement(item, false)); }
    ClipboardDocument last;
};

TEST_F(ClipboardFixture, ACopyHoldsTheElementItsInitialValueAndItsBindItems)
{
    EXPECT_EQ(Copy({"Button00"}),
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
              "<QdFormClipBoard version=\"1.5\">\n"
              "  <Button id=\"Button00\" left=\"10\" top=\"200\" width=\"80\" height=\"30\" text=\"한\" "
              "enable=\"false\" foo=\"x\" style=\"color:red;\">\n"
              "    <Button id=\"Button00\" text=\"init\"/>\n"
              "  </Button>\n"
              "  <BindItem id=\"item0\" compid=\"Button00\" propid=\"text\" datasetid=\"ds1\" columnid=\"\"/>\n"
              "</QdFormClipBoard>\n");
    // A Div with one of its buttons: the Div alone, the button inside it.
    EXPECT_EQ(Copy({"Div00", "Div00.Inner0"}), "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                                              "<QdFormClipBoard version=\"1.5\">\n"
                                              "  <Div id=\"Div00\" left=\"200\" top=\"150\" width=\"150\" height=\"100\">\n"
                                              "    <Layout>\n"
                                              "      <Button id=\"Inner0\" left=\"5\" top=\"5\" width=\"50\" height=\"20\"/>\n"
                                              "    </Layout>\n"
                                              "  </Div>\n"
                                              "</QdFormClipBoard>\n");
    // Two datasets: two copies of their elements.
    Cy_XString text;
    // Invisible objects are addressed by index: 0 is ds1 and 1 is ds2, the order they have under
    // Objects.
    ASSERT_EQ(BuildInvisibleObjectsText(item, {form->GetInvisibleObject(0), form->GetInvisibleObject(1)}, text), 1);
    EXPECT_EQ(std::string(text.GetString()), "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                                             "<QdFormClipBoard version=\"1.5\">\n"
                                             "  <Dataset id=\"ds1\"/>\n"
                                             "  <Dataset id=\"ds2\"/>\n"
                                             "</QdFormClipBoard>\n");
    // Nothing at all to copy: nothing written.
    EXPECT_EQ(BuildComponentsText(item, form, {}, text), 0);
}

TEST_F(ClipboardFixture, TheTextGoesToTheClipboardAsUtf16)
{
    std::vector<Cy_Object*> selection{Object("Button00")};
    ASSERT_EQ(CopyComponents(item, form, selection), 1);
    Cy_XString expected;
    ASSERT_EQ(BuildComponentsText(item, form, selection, expected), 1);
    ASSERT_TRUE(OpenClipboard(nullptr));
    auto block = static_cast<HGLOBAL>(GetClipboardData(CF_UNICODETEXT));
    ASSERT_NE(block, nullptr);
    // The block belongs to the clipboard and its text is reachable only while locked, so the
    // characters are copied into a string before the unlock and the close. That copy runs to the
    // first zero unit, so the block has to be zero-terminated.
    const auto* units = static_cast<const char16_t*>(GlobalLock(block));
    const std::u16string read(units);
    GlobalUnlock(block);
    CloseClipboard();
    EXPECT_EQ(Cy_XString(read.c_str()), expected);
    EXPECT_NE(read.find(u"text=\"한\""), std::u16string::npos);
    EXPECT_EQ(CanPasteClipboard(), 1);

    // A cut deletes only what reached the clipboard.
    int deletions = 0;
    EXPECT_EQ(CutComponents(item, form, selection, [&] { ++deletions; }), 1);
    EXPECT_EQ(deletions, 1);
    // With nothing selected the copy fails, the cut returns 0 and the callback is not run, so the
    // count stays at 1.
    EXPECT_EQ(CutComponents(item, form, {}, [&] { ++deletions; }), 0);
    EXPECT_EQ(deletions, 1);
}

TEST_F(ClipboardFixture, EnableTests)
{
    // A document with no content is enough to enable pasting. It stays on the clipboard through
    // the read-only checks, so the 0 for pasting there comes from the form's state; the last check
    // does the reverse, with a writable form and unusable text.
    ASSERT_EQ(PutClipboardText(Cy_XString("<QdFormClipBoard version=\"1.5\"/>")), 1);
    // The form's own tracker alone: nothing to copy.
    form->ClearTracker();
    // Selecting the form gives it a tracker of its own. That one is no component to copy, yet it
    // does name a place to paste into, hence 0 for copying and 1 for pasting.
    form->SelectForm();
    EXPECT_EQ(CanCopyComponents(form), 0);
    EXPECT_TRUE(TrackedComponents(form).empty());
    EXPECT_EQ(CanPasteComponents(form), 1);
    scene.Select({"A", "B"});
    EXPECT_EQ(CanCopyComponents(form), 1);
    EXPECT_EQ(CanCutComponents(form), 1);
    EXPECT_EQ(TrackedComponents(form), (std::vector<Cy_Object*>{Object("A"), Object("B")}));
    // A read-only form copies but neither cuts nor pastes.
    form->SetReadOnly(1);
    EXPECT_EQ(CanCopyComponents(form), 1);
    EXPECT_EQ(CanCutComponents(form), 0);
    EXPECT_EQ(CanPasteComponents(form), 0);
    form->SetReadOnly(0);
    ASSERT_EQ(PutClipboardText(Cy_XString("not a form")), 1);
    EXPECT_EQ(CanPasteComponents(form), 0);
}

TEST(FormClipboardRead, WhatAPasteAccepts)
{
    // Builds 300 nested elements, each properly closed. The row is well formed, and a root without
    // a version is accepted in another row, so the nesting depth alone is what gets it refused.
    std::string deep;
    for (int i = 0; i < 300; ++i)
        deep += "<a>";
    for (int i = 0; i < 300; ++i)
        deep += "</a>";
    // The root element's name decides the kind, in any letter case, but it must match as a whole:
    // "qdformclipboard" is a form, "QdFormClipBoardX" is nothing. Plain words, an unclosed root
    // and empty text give None as well.
    const struct Row {
        std::string text;
        ClipboardKind kind;
    } rows[] = {
        {R"(<QdFormClipBoard version="1.5"/>)", ClipboardKind::Form},
        {"<qdformclipboard/>", ClipboardKind::Form},
        {"<?xml version=\"1.0\"?>\n<QDDATASETCLIPBOARD><Dataset id=\"x\"/></QDDATASETCLIPBOARD>", ClipboardKind::Dataset},
        {"<FDL version=\"1.3\"/>", ClipboardKind::None},
        {"<QdFormClipBoardX/>", ClipboardKind::None},
        {"Button00", ClipboardKind::None},
        {"<QdFormClipBoard>", ClipboardKind::None},
        {"", ClipboardKind::None},
        {"<QdFormClipBoard>" + deep + "</QdFormClipBoard>", ClipboardKind::None},
    };
    for (const Row& row : rows) {
        ClipboardDocument document;
        // The message shows just the first 60 characters, since the nested row is over 2000 long.
        EXPECT_EQ(ReadClipboardDocument(Cy_XString(row.text.c_str()), document), row.kind) << row.text.substr(0, 60);
        EXPECT_EQ(CanPasteText(Cy_XString(row.text.c_str())), row.kind != ClipboardKind::None ? 1 : 0);
    }
    // An external entity is never read.
    ClipboardDocument document;
    const char* entity = "<!DOCTYPE x [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>"
                         "<QdFormClipBoard version=\"1.5\"><Button id=\"a\" text=\"&e;\"/></QdFormClipBoard>";
    // Two outcomes pass: the document is refused, or it is read without the file's content. The
    // test fails only if text of the file turns up in the tree.
    if (ReadClipboardDocument(Cy_XString(entity), document) != ClipboardKind::None)
        EXPECT_EQ(NodeText(document.Root()).find("root:"), std::string::npos);
}

TEST(FormClipboardRead, OlderDocumentsHaveTheirPositionsMigrated)
{
    // The four numbers of an old position are left, top, right and bottom, parted by commas or
    // spaces. "10, 20, 110, 70" becomes left 10, top 20, width 110 - 10 = 100 and height 70 - 20 =
    // 50. Elements nested in a Layout are converted too, and a document of version 1.5 keeps its
    // text as it is.
    const struct Row {
        const char* version;
        const char* element;
        const char* migrated;
    } rows[] = {
        {"1.4", R"(<Button id="X" position="absolute, 10, 20, 110, 70"/>)",
         R"(<Button id="X" position="absolute" left="10" top="20" width="100" height="50"/>)"},
        {"1.4", R"(<Div id="D" position="absolute 0 0 100 100"><Layout><Button id="Y" position="absolute 1 2 11 22"/></Layout></Div>)",
         R"(<Div id="D" position="absolute" left="0" top="0" width="100" height="100"><Layout><Button id="Y" position="absolute" left="1" top="2" width="10" height="20"/></Layout></Div>)"},
        {"1.5", R"(<Button id="X" position="absolute, 10, 20, 110, 70"/>)",
         R"(<Button id="X" position="absolute, 10, 20, 110, 70"/>)"},
    };
    for (const Row& row : rows) {
        const std::string text = std::string("<QdFormClipBoard version=\"") + row.version + "\">" + row.element +
                                 "</QdFormClipBoard>";
        ClipboardDocument document;
        ASSERT_EQ(ReadClipboardDocument(Cy_XString(text.c_str()), document), ClipboardKind::Form);
        EXPECT_EQ(NodeText(xmlFirstElementChild(document.Root())), row.migrated) << row.element;
    }
}

TEST_F(ClipboardFixture, APasteTakesANewIdMovesBy8AndCarriesItsBindItemAndInitialValue)
{
    const std::string text = Copy({"Button00"});
    scene.Select({"A"});
    PasteResult made;
    ASSERT_EQ(Paste(text, PasteOptions(), 0, &made), 1);
    ASSERT_EQ(made.components.size(), 1u);
    // Button00 is taken on the form, so the copy gets the next free number, Button01.
    Cy_Object* pasted = Object("Button01");
    ASSERT_EQ(made.components[0], pasted);
    Cy_Rect was = scene.RectOf("Button00");
    Cy_Rect now = Cy_PIDFormBase::GetRect(pasted);
    EXPECT_EQ(now.left, was.left + 8);
    EXPECT_EQ(now.top, was.top + 8);
    EXPECT_EQ(now.right, was.right + 8);
    EXPECT_EQ(now.bottom, was.bottom + 8);
    // item0 is taken: item1, naming the new id.
    EXPECT_EQ(BindText(), "<Bind>"
                          R"(<BindItem id="item0" compid="Button00" propid="text" datasetid="ds1" columnid=""/>)"
                          R"(<BindItem id="item1" compid="Button01" propid="text" datasetid="ds1" columnid=""/>)"
                          "</Bind>");
    // The entry appended under the new id, the child gone from the element.
    EXPECT_EQ(NodeText(Child(item->GetNode(), "InitValue")),
              R"(<InitValue><Button id="Button00" text="init"/><Button id="Button01" text="init"/></InitValue>)");
    // One record covers the whole InitValue element before and after the paste, not just the new
    // entry.
    ASSERT_EQ(port.initRecords.size(), 1u);
    EXPECT_EQ(port.initRecords[0], R"(<InitValue><Button id="Button00" text="init"/></InitValue> -> )"
                                   R"(<InitValue><Button id="Button00" text="init"/><Button id="Button01" text="init"/></InitValue>)");
    EXPECT_EQ(Child(xmlFirstElementChild(last.Root()), "Button"), nullptr);
    EXPECT_EQ(port.commits, 1);
    // The pasted component is the selection.
    EXPECT_EQ(form->GetSelectedCompCount(), 1);
    EXPECT_EQ(form->GetSelectedComp(0), pasted);
    // The bind record is an insertion at the end.
    ASSERT_EQ(group.Count(), 1);
    EXPECT_EQ(group.GetAction(0), fb::kActionBindInserted);
    // The number is the new item's place in the bind list: item0 holds place 0, so the pasted one
    // is at 1.
    EXPECT_EQ(group.GetSequence(0), 1);
}

TEST_F(ClipboardFixture, TheSameClipboardThreeTimesMovesBy8ThenBy16ThenBy24)
{
    const std::string text = Copy({"Button00"});
    scene.Select({"A"});
    const Cy_Rect was = scene.RectOf("Button00");
    // Every round reads the same text again, so the document remembers nothing of earlier pastes.
    // What differs is the form: 10,200 is held by Button00, 18,208 by the first paste and 26,216
    // by the second, so the third lands on 34,224.
    for (int n = 1; n <= 3; ++n) {
        ASSERT_EQ(Paste(text), 1);
        const std::string id = "Button0" + std::to_string(n);
        Cy_Object* pasted = Object(id.c_str());
        ASSERT_NE(pasted, nullptr) << id;
        EXPECT_EQ(Cy_PIDFormBase::GetRect(pasted).left, was.left + 8 * n) << id;
        EXPECT_EQ(Cy_PIDFormBase::GetRect(pasted).top, was.top + 8 * n) << id;
    }
    // A component elsewhere keeps its place.
    ASSERT_EQ(Paste(Copy({"Div00.Inner0"})), 1);
    // Inner0 sits at 5,5 inside the Div, but nothing on the form itself does, so the copy needs no
    // shift. It keeps its id as well, because ids need to be unique only within their container.
    EXPECT_EQ(Cy_PIDFormBase::GetRect(Object("Inner0")).left, Cy_PIDFormBase::GetRect(Object("Div00.Inner0")).left);
}

TEST_F(ClipboardFixture, APasteGoesIntoTheContainerOfTheSelection)
{
    const std::string text = Copy({"Button00"});
    form->ClearTracker();
    // The selected button is no container, so the paste goes to its parent, Div00, and lands
    // beside it.
    ASSERT_EQ(form->AddTracker(0, nullptr, Object("Div00.Inner0"), 0), 1);
    EXPECT_EQ(PasteTarget(form), Object("Div00"));
    ASSERT_EQ(Paste(text), 1);
    Cy_Object* pasted = Object("Div00.Button00");
    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(pasted->GetParentObject(), Object("Div00"));
    // The id is free inside the Div; its bind item names it by its path.
    EXPECT_NE(BindText().find(R"(<BindItem id="item1" compid="Div00.Button00")"), std::string::npos);
    // Nothing selected: nothing pasted.
    form->ClearTracker();
    // Drops one by one the trackers still there after the call above, the form's own included, so
    // that the next checks run with no selection at all.
    while (form->GetTrackerCount() > 0)
        form->ClearTracker(form->GetTracker(0));
    EXPECT_EQ(PasteTarget(form), nullptr);
    // 0 and not -2: the text is readable, there is just no place to put it.
    EXPECT_EQ(Paste(text), 0);
}

// One scene at a time: each starts the window layer afresh.
TEST(FormClipboardPaste, Options)
{
    std::string text;
    {
        // The inner block ends this scene before the loop below starts its first one; only the
        // copied text outlives it.
        FormObjectScene source{kForm};
        ASSERT_TRUE(source.Ready());
        Cy_XString copied;
        ASSERT_EQ(BuildComponentsText(source.FormItem(), source.Form(),
                                      {source.Form()->GetObjectByIDList(Cy_XString("Button00"))}, copied),
                  1);
        text = copied.GetString();
    }
    // The six option values are positional. The rows show the first to be normal properties, the
    // second style, the third user attributes, the fifth bind items and the sixth initial values;
    // the fourth stays on throughout. With normal off, enable="false" turns into "true" rather
    // than vanishing, while user or style off removes foo or style. Left and top are the copied 10
    // and 200 plus 8.
    struct Row {
        const char* name;
        PasteOptions options;
        const char* element;  // the element the design form was given
        bool bindItem;
        bool initValue;
    } rows[] = {
        {"normal off", {0, 1, 1, 1, 1, 1},
         R"(<Button id="Button01" left="18" top="208" width="80" height="30" text="한" enable="true" foo="x" style="color:red;" taborder="1"/>)",
         true, true},
        {"user off", {1, 1, 0, 1, 1, 1},
         R"(<Button id="Button01" left="18" top="208" width="80" height="30" text="한" enable="false" style="color:red;" taborder="1"/>)",
         true, true},
        {"style off", {1, 0, 1, 1, 1, 1},
         R"(<Button id="Button01" left="18" top="208" width="80" height="30" text="한" enable="false" foo="x" taborder="1"/>)",
         true, true},
        {"bind items off", {1, 1, 1, 1, 0, 1},
         R"(<Button id="Button01" left="18" top="208" width="80" height="30" text="한" enable="false" foo="x" style="color:red;" taborder="1"/>)",
         false, true},
        {"initial values off", {1, 1, 1, 1, 1, 0},
         R"(<Button id="Button01" left="18" top="208" width="80" height="30" text="한" enable="false" foo="x" style="color:red;" taborder="1"/>)",
         true, false},
    };
    for (const Row& row : rows) {
        FormObjectScene fresh{kForm};
        ASSERT_TRUE(fresh.Ready());
        fresh.Select({"A"});
        CTiUndoItem freshGroup;
        RecordingPastePort freshPort(&freshGroup);
        ClipboardDocument document;
        // Read anew for each row, because the paste writes the new id and position into the tree
        // and takes attributes out of it.
        ASSERT_EQ(ReadClipboardDocument(Cy_XString(text.c_str()), document), ClipboardKind::Form);
        int special = 0;
        ASSERT_EQ(PasteDocument(fresh.FormItem(), fresh.Form(), document, row.options, special, freshPort), 1)
            << row.name;
        EXPECT_EQ(NodeText(xmlFirstElementChild(document.Root())), row.element) << row.name;
        const std::string bind = NodeText(fb::BindElement(fresh.FormItem(), false));
        // Button01 is the id the paste gives, so finding it in the list means the bind item came
        // along.
        EXPECT_EQ(bind.find("Button01") != std::string::npos, row.bindItem) << row.name;
        const std::string init = NodeText(Child(fresh.FormItem()->GetNode(), "InitValue"));
        EXPECT_EQ(init.find("Button01") != std::string::npos, row.initValue) << row.name;
    }
}

TEST_F(ClipboardFixture, PasteSpecialShowsOnceAndItsCancelKeepsWhatCameBefore)
{
    scene.Select({"A"});
    // Two components: one dialog, its choice for the whole paste.
    std::string two = Copy({"B", "C"});
    port.dialogChoice.bindItem = 0;
    // The flag goes in as 1 and is cleared once the dialog has been answered. Without that the
    // second component, C, would ask again and the count would be 2.
    int special = 1;
    ClipboardDocument document;
    ASSERT_EQ(ReadClipboardDocument(Cy_XString(two.c_str()), document), ClipboardKind::Form);
    ASSERT_EQ(PasteDocument(item, form, document, PasteOptions(), special, port), 1);
    EXPECT_EQ(port.dialogs, 1);
    EXPECT_EQ(special, 0);
    EXPECT_NE(Object("B00"), nullptr);
    EXPECT_NE(Object("C00"), nullptr);
    // A dataset before a component: the dataset stays when the dialog is
    // cancelled, and is committed.
    const std::string mixed = "<QdFormClipBoard version=\"1.5\"><Dataset id=\"ds1\"/>"
                              "<Button id=\"Z\" left=\"1\" top=\"1\" width=\"5\" height=\"5\"/></QdFormClipBoard>";
    port.cancel = true;
    PasteResult made;
    // The result is 1 in spite of the cancel, because the dataset before the button was already
    // made. The commit count reaches 2: one for the paste of B and C, one for this dataset.
    EXPECT_EQ(Paste(mixed, PasteOptions(), 1, &made), 1);
    EXPECT_EQ(made.invisibles.size(), 1u);
    EXPECT_TRUE(made.components.empty());
    EXPECT_EQ(Object("Z"), nullptr);
    EXPECT_EQ(port.commits, 2);
}

TEST_F(ClipboardFixture, DatasetsTabPagesAndUnknownClasses)
{
    scene.Select({"A"});
    const int before = form->GetInvisibleObjectCount();
    PasteResult made;
    ASSERT_EQ(Paste("<QdDatasetClipBoard><Dataset id=\"ds1\"/><Dataset id=\"orders\"/></QdDatasetClipBoard>",
                    PasteOptions(), 0, &made),
              1);
    EXPECT_EQ(made.invisibles.size(), 2u);
    EXPECT_EQ(form->GetInvisibleObjectCount(), before + 2);
    // The surface proposes the smallest free number of the id's prefix.
    EXPECT_STREQ(made.invisibles[0]->GetName(), "ds00");
    // This id is free, so it stays. The ds1 before it was taken and was numbered anew from its
    // prefix, giving ds00 and not ds2.
    EXPECT_STREQ(made.invisibles[1]->GetName(), "orders");
    // A tab page first: nothing.
    EXPECT_EQ(Paste("<QdFormClipBoard version=\"1.5\"><Tabpage id=\"t\"/><Button id=\"Q\"/></QdFormClipBoard>"), 0);
    EXPECT_EQ(Object("Q"), nullptr);
    // A class the registry does not know is skipped.
    EXPECT_EQ(Paste("<QdFormClipBoard version=\"1.5\"><NoSuchClass id=\"n\"/>"
                    "<Button id=\"Q\" left=\"1\" top=\"1\" width=\"5\" height=\"5\"/></QdFormClipBoard>"),
              1);
    EXPECT_NE(Object("Q"), nullptr);
    // With options to apply, an unknown class ends the paste.
    EXPECT_EQ(Paste("<QdFormClipBoard version=\"1.5\"><NoSuchClass id=\"n\"/>"
                    "<Button id=\"R\" left=\"1\" top=\"1\" width=\"5\" height=\"5\"/></QdFormClipBoard>",
                    PasteOptions{0, 1, 1, 1, 1, 1}),
              0);
    EXPECT_EQ(Object("R"), nullptr);
    // Bind items alone are a paste too, committed like any other.
    const int commits = port.commits;
    EXPECT_EQ(Paste("<QdFormClipBoard version=\"1.5\"><BindItem id=\"item0\" compid=\"Div00.X\" propid=\"text\" "
                    "datasetid=\"ds2\" columnid=\"\"/></QdFormClipBoard>"),
              1);
    // The selection sits directly on the form, so the path "Div00.X" is cut to "X"; a paste into
    // the Div would put the path in front instead. The item is taken although no component X
    // exists, and becomes item1 because item0 is in use.
    EXPECT_NE(BindText().find(R"(<BindItem id="item1" compid="X" propid="text" datasetid="ds2" columnid=""/>)"),
              std::string::npos);
    EXPECT_EQ(port.commits, commits + 1);
}

}  // namespace

// A pasted component takes the next free tab order of the container it
// goes into, as a new one does: it never shares the original's.
TEST(FormClipboardPaste, APastedComponentTakesTheNextTabOrder)
{
    // The numbers have gaps on purpose: the form uses 0, 5, 2 and 1, so the next one is 6, one
    // past the highest, and not the unused 3. Inside the Div only 0 is in use.
    FormObjectScene scene{R"(<?xml version="1.0" encoding="utf-8"?>
<FDL version="1.3">
  <Form id="abc" left="0" top="0" width="400" height="300">
    <Layout>
      <Button id="A" left="40" top="30" width="100" height="40" text="A" taborder="0"/>
      <Button id="B" left="146" top="30" width="100" height="40" text="B" taborder="5"/>
      <Button id="C" left="140" top="70" width="100" height="40" text="C" taborder="2"/>
      <Div id="Div00" left="200" top="150" width="150" height="100" taborder="1">
        <Layout>
          <Button id="Inner0" left="5" top="5" width="50" height="20" taborder="0"/>
        </Layout>
      </Div>
    </Layout>
  </Form>
</FDL>)"};
    ASSERT_TRUE(scene.Ready());
    CQDPIDFormBase* form = scene.Form();
    auto object = [&](const char* path) { return form->GetObjectByIDList(Cy_XString(path)); };
    Cy_XString text;
    ASSERT_EQ(BuildComponentsText(scene.FormItem(), form, {object("A"), object("B")}, text), 1);
    CTiUndoItem group;
    RecordingPastePort port{&group};
    // Each pasted component as "id taborder/taborder": the engine's value,
    // then the element the design form was given.
    auto paste = [&](const char* prefix) {
        // The text is read again on each call, since a paste changes the ids and tab orders in the
        // document it is given.
        ClipboardDocument document;
        EXPECT_NE(ReadClipboardDocument(text, document), ClipboardKind::None);
        int special = 0;
        EXPECT_EQ(PasteDocument(scene.FormItem(), form, document, PasteOptions(), special, port, nullptr), 1);
        std::string out;
        // After the paste these elements carry their new ids, so each id, with the container's
        // path in front, leads to the component made from it.
        for (_xmlNode* element = xmlFirstElementChild(document.Root()); element;
             element = xmlNextElementSibling(element)) {
            Cy_XmlNode node(element);
            const std::string id = node.GetAttrStr("id");
            Cy_Variant value;
            if (Cy_Object* pasted = object((prefix + id).c_str()))
                (void)pasted->GetProperty(Cy_XString("taborder"), value);
            const char* written = node.GetAttrStr("taborder");
            out += id + " " + value.Deref().ToString().GetString() + "/" + (written ? written : "(none)") + "; ";
        }
        return out;
    };
    scene.Select({"A"});
    // A takes 6, one past B's 5, and B then takes 7 because 6 is already in use. Both values must
    // agree, the live component's and the written one.
    EXPECT_EQ(paste(""), "A00 6/6; B00 7/7; ");
    Cy_Variant kept;
    ASSERT_GE(object("B")->GetProperty(Cy_XString("taborder"), kept), 0);
    EXPECT_EQ(kept.Deref().ToInt32(), 5) << "the original keeps its own";
    form->ClearTracker();
    ASSERT_EQ(form->AddTracker(0, nullptr, object("Div00.Inner0"), 0), 1);
    // The form is at 7 by now, but the Div counts on its own from Inner0's 0. A and B are free
    // names there and stay as they are, which is why the lookup needs the prefix "Div00.".
    EXPECT_EQ(paste("Div00."), "A 1/1; B 2/2; ") << "the Div's own numbers";
}
