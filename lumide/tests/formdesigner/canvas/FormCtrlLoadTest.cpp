// Loading a form onto the design canvas: the refusals, the form object and
// its surface, the undo lists, layouts, guide lines and position units,
// the widget background, themes and styles, reloading, snapshots and the
// caps on definitions from outside.
#include "tests/formdesigner/canvas/FormCtrlScene.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/App/Cy_PlatformEventHandler.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumcore/PlatformLib/Style/Cy_CSSObjectList.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"
#include "lumdesignmodel/util/TiFdlXml.h"
#include "lumide/project/CQDOptionsFileItem.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>
#include <libxml/tree.h>

#include <string>
#include <vector>

namespace FormCtrlLoadTest {

// The text in inside is spliced in as the Form's first children, ahead of the Layout that holds
// button A, so any Layout passed here comes before that one in document order. It must be
// well-formed XML on its own.
std::string FormWith(const std::string& inside)
{
    return R"(<?xml version="1.0" encoding="utf-8"?>
<FDL version="1.3">
  <Form id="design" left="0" top="0" width="400" height="300">)" +
           inside + R"(
    <Layout>
      <Button id="A" left="40" top="30" width="100" height="40" text="A"/>
    </Layout>
  </Form>
</FDL>)";
}

// A null GetString() becomes an empty string, because building a std::string from a null pointer
// is undefined.
std::string Text(const Cy_XString& text) { return text.GetString() ? text.GetString() : ""; }

}  // namespace FormCtrlLoadTest

using namespace FormCtrlLoadTest;

class FormCtrlLoad : public FormCtrlFixture {};

TEST_F(FormCtrlLoad, RefusalsLeaveTheSurfaceAsItWas)
{
    MakeCanvas(false);
    struct Row {
        const char* what;
        bool formView;
        bool upgrade;
        bool global;
    };
    // Each row switches off exactly one condition and leaves the other two on, so a refusal can
    // only come from the one named in what.
    const Row rows[] = {{"no form view", false, true, true},
                        {"declined upgrade", true, false, true},
                        {"no engine global", true, true, false}};
    for (const Row& row : rows) {
        view.formView = row.formView;
        frameSites.confirmUpgrade = [&row](CTiFDLItem*) { return row.upgrade ? 1 : 0; };
        frameSites.platformGlobal = [this, &row](const Cy_XString&) {
            return row.global ? scene->Global() : nullptr;
        };
        EXPECT_EQ(canvas->LoadForm(item.Get(), nullptr), 0) << row.what;
        // These refusals come before a form object is made, so the canvas still has none; a build
        // that fails later leaves an empty one behind.
        EXPECT_EQ(canvas->GetDesignForm(), nullptr) << row.what;
    }
    // A file with no Form under FDL is refused by the default check.
    view.formView = true;
    // The last row's hook still answers with a null global. Both hooks are replaced here, or the
    // next load would be refused for that reason and not for its element.
    frameSites.confirmUpgrade = nullptr;
    frameSites.platformGlobal = [this](const Cy_XString&) { return scene->Global(); };
    Cy_ObjectPtrT<CTiFDLItem> other = OpenFormItem(R"(<?xml version="1.0"?><FDL version="1.3"><Form id="x"/></FDL>)");
    ASSERT_TRUE(other);
    // The file itself does hold a Form; pointing the item at the document's root is what makes its
    // element the wrong one.
    other->SetNode(other->GetDocument()->GetRootNode());
    EXPECT_EQ(canvas->LoadForm(other.Get(), nullptr), 0);
    // One the project's loader refused has no element: the user is told,
    // not left with an empty surface.
    std::vector<std::string> said;
    const auto kept = frameSites.addMessage;
    frameSites.addMessage = [&said](const Cy_XString& line) { said.push_back(Text(line)); };
    other->SetNode(nullptr);
    EXPECT_EQ(canvas->LoadForm(other.Get(), nullptr), 0);
    // The hook is put back before the assertion below, which leaves the test at once on failure
    // and would otherwise leave a hook holding a reference to the dead vector.
    frameSites.addMessage = kept;
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0], "The form cannot be opened: \"" + Text(other->get_filepath()) +
                           "\" did not load into the project; the lines above say why.");
}

TEST_F(FormCtrlLoad, AFormTheEngineDoesNotBuildIsAFailure)
{
    std::vector<std::string> lines;
    frameSites.addMessage = [&](const Cy_XString& line) { lines.push_back(Text(line)); };
    MakeCanvas(false);
    // An item not yet given its file has no URL the engine builds from.
    item->SetFile(nullptr);
    EXPECT_EQ(canvas->LoadForm(item.Get(), nullptr), 0);
    // The failure comes after the form object was made, so the object stays, with no components in
    // it.
    ASSERT_NE(canvas->GetDesignForm(), nullptr);
    EXPECT_EQ(canvas->GetDesignForm()->GetComponentObjectCount(), 0);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("The form cannot be opened: ", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find(Text(canvas->GetDesignForm()->GetLoadError())), std::string::npos) << lines[0];
    // Searching for an empty load error succeeds in any string, so the check above alone would
    // pass with no reason given. The line must therefore be longer than its fixed prefix and
    // closing full stop together.
    EXPECT_GT(lines[0].size(), std::string("The form cannot be opened: .").size());
    frameSites.addMessage = nullptr;
}

// A large form's build lets the IDE paint its other windows as it goes,
// and an Escape pressed stops it: the half-made form goes, the line names
// the file, and the form opens whole once nothing stops it.
namespace FormCtrlLoadTest {
// This is a global because a window procedure is a plain function pointer and cannot capture a
// test's locals.
int paintsSeen = 0;
LRESULT CountPaints(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_PAINT)
        return ::DefWindowProcW(window, message, wParam, lParam);
    ++paintsSeen;
    // BeginPaint validates the window's update area. Without it Windows would keep producing
    // WM_PAINT for the same area and the count would not stay at one.
    PAINTSTRUCT paint{};
    ::BeginPaint(window, &paint);
    ::EndPaint(window, &paint);
    return 0;
}
}  // namespace FormCtrlLoadTest

TEST_F(FormCtrlLoad, ALargeBuildPaintsAndStopsAtEscape)
{
    // The size follows the engine's own progress step, so the build passes several steps whatever
    // value that constant has.
    const int count = 3 * kCyBuildProgressStep;
    std::string statics;
    for (int i = 0; i < count; ++i)
        statics += "<Static id=\"s" + std::to_string(i) + "\" left=\"0\" top=\"0\" width=\"10\" height=\"10\"/>";
    item = OpenFormItem("<?xml version=\"1.0\" encoding=\"utf-8\"?><FDL version=\"1.3\"><Form id=\"big\" width=\"400\" "
                        "height=\"300\"><Layout>" + statics + "</Layout></Form></FDL>");
    ASSERT_TRUE(item);
    std::vector<std::string> lines;
    frameSites.addMessage = [&](const Cy_XString& line) { lines.push_back(Text(line)); };
    MakeCanvas(false);
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = &CountPaints;
    wc.lpszClassName = u"FormCtrlLoadTestPainted";
    ::RegisterClassExW(&wc);
    HWND other = ::CreateWindowExW(0, u"FormCtrlLoadTestPainted", u"other", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50,
                                   nullptr, nullptr, nullptr, nullptr);
    // UpdateWindow below makes the new window's first paint happen now, so it is not still due
    // when the loads run.
    ASSERT_NE(other, nullptr);
    ::UpdateWindow(other);

    // Escape waiting as the build starts: stopped at its first look.
    ::PostMessageW(canvas->GetSafeHwnd(), WM_KEYDOWN, VK_ESCAPE, 0);
    // The key was posted, not sent, so it sits in the queue until the build itself looks for
    // input; the test pumps no messages.
    EXPECT_EQ(canvas->LoadForm(item.Get(), nullptr), 0);
    EXPECT_EQ(canvas->GetDesignForm()->GetComponentObjectCount(), 0);
    EXPECT_EQ(lines, std::vector<std::string>{"The open of the form was stopped (Escape) : \"" +
                                              Text(item->get_filepath()) + "\""});
    // The peek only looks, within the WM_KEYDOWN range. An Escape still queued here would stop the
    // second load as well.
    MSG left{};
    EXPECT_FALSE(::PeekMessageW(&left, nullptr, WM_KEYDOWN, WM_KEYDOWN, PM_NOREMOVE)) << "the Escape was taken";

    // Nothing stops it: the other window is painted during the build, and
    // the form is whole.
    lines.clear();
    // The window was already painted once when it was set up, so the count starts over.
    // InvalidateRect then leaves one paint due, and as the test runs no message loop, a count of 1
    // can only come from inside LoadForm.
    paintsSeen = 0;
    ::InvalidateRect(other, nullptr, FALSE);
    EXPECT_EQ(canvas->LoadForm(item.Get(), nullptr), 1);
    EXPECT_EQ(canvas->GetDesignForm()->GetComponentObjectCount(), count);
    EXPECT_EQ(paintsSeen, 1);
    EXPECT_TRUE(lines.empty());
    ::DestroyWindow(other);
    frameSites.addMessage = nullptr;
}

TEST_F(FormCtrlLoad, TheFormObjectAndItsSurface)
{
    Cy_ObjectPtrT<Cy_PlatformEventHandler> handler(new Cy_PlatformEventHandler());
    frameSites.eventHandler = [&handler] { return handler.Get(); };
    MakeCanvas();
    CQDPIDFormBase* form = canvas->GetDesignForm();
    ASSERT_NE(form, nullptr);
    EXPECT_STREQ(form->GetName(), "QdForm");
    const std::string url = Text(form->GetUrl());
    const std::string path = Text(item->get_filepath());
    // The subtraction on the next line is unsigned: a URL shorter than the path would wrap round
    // to a huge offset and substr would throw. Only the URL's tail is compared, so whatever the
    // engine puts before the path is left open.
    ASSERT_GE(url.size(), path.size());
    EXPECT_EQ(url.substr(url.size() - path.size()), path) << "the item's full path as the engine's URL";
    EXPECT_EQ(form->GetFDLItem(), item.Get());
    EXPECT_EQ(form->GetFormDoc(), item->GetDocument());
    EXPECT_EQ(canvas->GetFormDoc(), item->GetDocument());
    EXPECT_EQ(form->GetPlatformEventHandler(), handler.Get());
    EXPECT_EQ(GetParent(form->GetWindowHandle()), canvas->GetSafeHwnd());
    EXPECT_NE(form->GetComponentObject(Cy_XString("A")), nullptr);

    // Loaded again: the same object, one theme entry.
    ASSERT_EQ(canvas->LoadForm(item.Get(), nullptr), 1);
    // A reload reuses the form object, so pointers to it taken before stay good, but anything the
    // load adds to it could pile up. A second theme entry would make the count below 2.
    EXPECT_EQ(canvas->GetDesignForm(), form);
    Cy_CSSObjectList* themes = form->GetCSSObjectList();
    ASSERT_NE(themes, nullptr);
    EXPECT_EQ(themes->GetThemeCount(), 1);
    // Addresses are compared: the form's theme is the global's own style sheet list, not a copy of
    // it.
    EXPECT_EQ(themes->GetTheme("theme"), &scene->Global()->GetStyleSheets());
    EXPECT_NE(form->GetComponentObject(Cy_XString("A")), nullptr);
    frameSites.eventHandler = nullptr;
    // The canvas goes here, while handler is still alive. The form points at that local object,
    // which ends with this body, before the fixture's own teardown runs.
    canvas->DestroyWindow();
    canvas.reset();
}

TEST_F(FormCtrlLoad, UndoLimitAndLists)
{
    struct Row {
        int undomax;
        int limit;
    };
    MakeCanvas(false);
    // The limit is read again at each load: 0 gives the default of 1024, 40000 is cut to 32767,
    // and 1 and 1024 pass through unchanged.
    for (const Row& row : {Row{0, 1024}, Row{1, 1}, Row{40000, 32767}, Row{1024, 1024}}) {
        SetDesignOptions({8, 1, 0, 1, 1, 1, 1, 1, 1, row.undomax});
        ASSERT_EQ(canvas->LoadForm(item.Get(), nullptr), 1);
        EXPECT_EQ(view.undo.GetMaxUndo(), row.limit) << row.undomax;
    }

    // The item's own entries are cleared and saved; the view's list loses
    // its save point because the item was modified.
    (void)item->GetUndoList().AddUndoItem(new CTiUndoItem(), 1);
    // One added entry is enough to make the item count as modified, which the load needs to see
    // before it clears the item's list.
    ASSERT_TRUE(item->IsModified());
    ASSERT_EQ(canvas->LoadForm(item.Get(), nullptr), 1);
    EXPECT_EQ(item->GetUndoList().Count(), 0);
    EXPECT_EQ(item->GetUndoList().GetSavePoint(), item->GetUndoList().GetCurrentPos());
    EXPECT_EQ(view.undo.GetSavePoint(), CTiUndoItemList::kSavePointLost);

    // An empty list with a save point other than -2 stays as it is.
    CTiUndoItemList fresh;
    (void)view.undo.SetSavePoint();
    // The load before left the item's own list at its save point, so this time the view's save
    // point, set again just above, survives.
    ASSERT_EQ(canvas->LoadForm(item.Get(), nullptr), 1);
    EXPECT_EQ(view.undo.GetSavePoint(), view.undo.GetCurrentPos());
}

TEST_F(FormCtrlLoad, LayoutGuideLinesAndUnits)
{
    // With the Layout that FormWith adds, the form has three unnamed layouts, with step counts 3,
    // 7 and none. Reading 3 shows that the first one wins.
    item = OpenFormItem(FormWith(R"(
    <Layout name="" stepcount="3"/>
    <Layout name="" stepcount="7"/>)"));
    ASSERT_TRUE(item);
    CQDOptionsFileItem* options = CQDOptionsFileItem::GetInstance();
    options->SetProjectPath(Cy_XString(Path("p/p.jprj").c_str()));
    ASSERT_EQ(options->OpenProjectEnvironment(), 1);
    options->SetGuideline(Cy_XString("Base"), item->get_filepath(), true, Cy_XString("25 50"));
    options->SetGuideline(Cy_XString("Base"), item->get_filepath(), false, Cy_XString("70"));
    // Ones and zeros alternate so that two neighbouring units swapped on the way would change the
    // result.
    options->SetFormPositionUnits(_ST_POSITIONUNIT{1, 0, 1, 0, 1, 0}, Cy_XString("Base"), item->get_filepath());
    MakeCanvas();
    CQDPIDFormBase* form = canvas->GetDesignForm();
    EXPECT_EQ(form->GetStepcount(0), 3) << "the first unnamed layout";
    EXPECT_EQ(Text(form->GetGuideLine(1)), "25 50");
    EXPECT_EQ(Text(form->GetGuideLine(0)), "70");
    EXPECT_EQ(canvas->GetPositionUnits(), (std::array<int32_t, 6>{1, 0, 1, 0, 1, 0}));
}

// Format 1.4 keeps the form's and the Div's layouts in "Layouts": the
// steps of the form's default layout and the Div's button are read there.
TEST_F(FormCtrlLoad, LayoutsInALayoutsElement)
{
    // The named layout stands first with 5 steps, so a result of 3 proves the layout is picked for
    // having no name and not for its position.
    item = OpenFormItem(R"(<?xml version="1.0" encoding="utf-8"?>
<FDL version="1.4">
  <Form id="design" left="0" top="0" width="400" height="300">
    <Layouts>
      <Layout name="wide" width="800" stepcount="5"/>
      <Layout stepcount="3">
        <Div id="box" left="10" top="10" width="200" height="100">
          <Layouts>
            <Layout>
              <Button id="inBox" left="10" top="10" width="80" height="24" text="In"/>
            </Layout>
          </Layouts>
        </Div>
      </Layout>
    </Layouts>
  </Form>
</FDL>)");
    ASSERT_TRUE(item);
    MakeCanvas();
    CQDPIDFormBase* form = canvas->GetDesignForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->GetStepcount(0), 3) << "the unnamed layout";
    // The dotted path goes through the Div, so the button is found only if the Div's own nested
    // Layouts element was read too.
    EXPECT_NE(form->GetObjectByIDList(Cy_XString("box.inBox")), nullptr);
}

TEST_F(FormCtrlLoad, WidgetBackground)
{
    MakeCanvas();
    const std::string appPath = Path("app/sample.jadl");
    const std::string form = item->get_filepath().GetString();
    // Only the design form's service URL resolves to the item's path; others come back unchanged.
    // That is how the widget for other.jfdl is told apart from the one wanted.
    frameSites.resolveServiceUrl = [form](const Cy_XString& url) {
        return Text(url) == "Base::design.jfdl" ? Cy_XString(form.c_str()) : url;
    };
    struct Row {
        const char* root;
        const char* image;
        int found;
        std::string out;
    };
    // An image with a service prefix is kept as it is, while a relative one is rewritten to go
    // through the application file's folder: img/bg.png beside app/sample.jadl becomes
    // ../app/img/bg.png. The root's name matches with either capitalisation, but another root
    // finds nothing.
    const Row rows[] = {
        {"Application", "Image::bg.png", 1, "Image::bg.png"},
        {"application", "img/bg.png", 1, "../app/img/bg.png"},
        {"Frames", "img/bg.png", 0, ""},
    };
    for (const Row& row : rows) {
        // The first widget is a decoy: taking the first background without comparing form URLs
        // would return x.png.
        const std::string text = std::string("<") + row.root + "><Layout><Widget formurl=\"Base::other.jfdl\" " +
                                 "backgroundimage=\"x.png\"/><Widget formurl=\"Base::design.jfdl\" backgroundimage=\"" +
                                 row.image + "\"/></Layout></" + row.root + ">";
        Cy_ObjectPtrT<Cy_XmlDoc> doc(new Cy_XmlDoc());
        ASSERT_TRUE(doc->LoadXML(text.c_str(), int(text.size())));
        Cy_ObjectPtrT<CTiObject> application(
            new CTiObject(doc->GetRootNode(), nullptr, nullptr, "app", QD_ITEM_ADL, nullptr, 127));
        canvas->SetApplication(application.Get());
        Cy_XString out;
        EXPECT_EQ(canvas->GetWidgetBackground(Cy_XString(appPath.c_str()), item->get_filepath(), out), row.found)
            << row.root << " " << row.image;
        EXPECT_EQ(Text(out), row.out) << row.image;
        // The canvas was given a plain pointer, so it is cleared before application and then doc
        // are released at the end of this pass.
        canvas->SetApplication(nullptr);
    }
}

TEST_F(FormCtrlLoad, StylesThatCannotBeResolvedAreLeftOut)
{
    item = OpenFormItem(FormWith(R"(
    <Style url="nowhere::missing.css"/>
    <Style url=""/>)"));
    ASSERT_TRUE(item);
    MakeCanvas();
    // A style that cannot be loaded must not cost the user the form: the button is still built,
    // and both apply calls below still report 1.
    EXPECT_NE(canvas->GetDesignForm()->GetComponentObject(Cy_XString("A")), nullptr);
    EXPECT_EQ(canvas->ApplyStyles(1), 1);
    EXPECT_EQ(canvas->ApplyTheme(Cy_XString(""), 1), 1);
}

TEST_F(FormCtrlLoad, ClearFormAndSnapshots)
{
    MakeCanvas(false);
    EXPECT_EQ(canvas->ClearForm(), 0) << "no form object";
    EXPECT_EQ(canvas->TakeSnapshot(), 0) << "no document";
    ASSERT_EQ(canvas->LoadForm(item.Get(), nullptr), 1);
    EXPECT_EQ(canvas->ClearForm(), 1);
    // Clearing does not leave the surface bare: button A can still be found afterwards.
    EXPECT_NE(canvas->GetDesignForm()->GetComponentObject(Cy_XString("A")), nullptr);

    std::vector<CTiFDLItem*> rebuilt;
    // This replacement for the rebuild records which item was passed and drops its element, so the
    // checks after the restore go through the canvas's document and not through item->GetNode().
    frameSites.rebuildFormItem = [&](CTiFDLItem* rebuiltItem) {
        rebuilt.push_back(rebuiltItem);
        rebuiltItem->SetNode(nullptr);
    };
    Cy_XString before;
    ASSERT_TRUE(SaveDOM(canvas->GetFormDoc(), before));
    ASSERT_EQ(canvas->TakeSnapshot(), 1);
    XmlNode_SetAttrStr(item->GetNode(), "width", "999");
    Cy_XString edited;
    ASSERT_TRUE(SaveDOM(canvas->GetFormDoc(), edited));
    // This guards the comparison below: if the edit did not show in the saved text, finding the
    // text equal after the restore would prove nothing.
    ASSERT_NE(Text(edited), Text(before));
    EXPECT_EQ(canvas->RestoreSnapshot(), 1);
    Cy_XString after;
    ASSERT_TRUE(SaveDOM(canvas->GetFormDoc(), after));
    EXPECT_EQ(Text(after), Text(before));
    // The restore asks for a rebuild exactly once, for the item that was loaded.
    EXPECT_EQ(rebuilt, (std::vector<CTiFDLItem*>{item.Get()}));
    frameSites.rebuildFormItem = nullptr;
    canvas->DestroyWindow();
    canvas.reset();
}

TEST_F(FormCtrlLoad, DefinitionsPastTheCapsAreRefused)
{
    std::vector<std::string> lines;
    frameSites.addMessage = [&](const Cy_XString& line) { lines.push_back(Text(line)); };
    MakeCanvas(false);
    // The file parser stops such files itself; documents made so in
    // memory meet the canvas's own walk.
    _xmlNode* node = item->GetNode();
    // Each new Div becomes the parent of the next, which gives a chain 300 levels deep and not 300
    // siblings.
    for (int i = 0; i < 300; ++i)
        node = xmlNewChild(node, nullptr, reinterpret_cast<const xmlChar*>("Div"), nullptr);
    EXPECT_EQ(canvas->LoadForm(item.Get(), nullptr), 0);
    EXPECT_EQ(canvas->GetDesignForm(), nullptr);
    // A second item with its own document is needed, since the first would be refused for its
    // depth again before its attributes could matter.
    Cy_ObjectPtrT<CTiFDLItem> outside = OpenFormItem(FormWith(""));
    ASSERT_TRUE(outside);
    // The names run from a0 to a4999, so the element carries 5000 distinct attributes at an
    // ordinary depth.
    for (int i = 0; i < 5000; ++i)
        xmlNewProp(outside->GetNode(), reinterpret_cast<const xmlChar*>(("a" + std::to_string(i)).c_str()),
                   reinterpret_cast<const xmlChar*>("1"));
    EXPECT_EQ(canvas->LoadForm(outside.Get(), nullptr), 0);
    EXPECT_EQ(canvas->GetDesignForm(), nullptr);
    // There is one line for each refused load, in load order, so neither refusal is silent or
    // reported twice.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "The form cannot be opened: the elements are nested too deeply.");
    EXPECT_EQ(lines[1], "The form cannot be opened: an element has too many attributes.");
    frameSites.addMessage = nullptr;
}
