// The invisible-object pane over a real design form: opening, the canvas's
// messages, selection, edit requests, the canvas's calls, renaming,
// deleting with the inner-dataset question, view styles and the context
// menu, insert mode, dragging onto components, project drops and keys.
#include "tests/formdesigner/designform/FormObjectScene.h"
#include "tests/TiBoxAnswer.h"
#include "tests/controls/ControlScenes.h"
#include "tests/controls/XInputRunner.h"

#include "lumdesignkit/designsurface/overlays/Cy_InvCompLayout.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumide/controls/tree/QDTreeCtrl.h"
#include "lumide/formdesigner/invisible/CBarInvisibleObject.h"
#include "lumide/formdesigner/invisible/InvisibleObjectRules.h"
#include "lumide/options/ConfigFile.h"
#include "lumide/project/model/tree/CQDTreeModel.h"
#include "lumide/resources/IdeResources.h"
#include "lumide/resources/InvisibleObjectResources.h"
#include "lumide/wizards/base/QDResizeDialog.h"
#include "lummfc/controlwindows/ControlClasses.h"
#include "lumuikit/resources/KitCursors.h"
#include "lummfc/ole/COleDataObject.h"
#include "lummfc/ole/COleDataSource.h"
#include "lummfc/resource/DialogTemplate.h"
#include "lummfc/resource/MenuTable.h"
#include "lummfc/resource/ResourceModule.h"
#include "platform/window/Clipboard.h"
#include "platform/window/GlobalMemory.h"
#include "platform/window/Headless.h"
#include "platform/window/MessageBox.h"
#include "platform/window/Icon.h"
#include "platform/window/WinMenu.h"
#include "platform/window/WinUser.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <thread>
#include <iterator>
#include <string>
#include <vector>

namespace InvisibleObjectPaneTest {

// RegisterCanvasDialog stores the template under this number and RecordingCanvas is constructed
// with it, so the two uses must stay equal for canvas.Create to find its template.
constexpr UINT kCanvasDialog = 29901;

// A grid-free form: the scene's three buttons, datasets ds1 to ds3 and an
// animation.
constexpr char kForm[] = R"(<?xml version="1.0" encoding="utf-8"?>
<FDL version="1.3">
  <Form id="abc" left="0" top="0" width="400" height="300">
    <Layout>
      <Button id="A" left="40" top="30" width="100" height="40" text="A"/>
      <Button id="B" left="146" top="30" width="100" height="40" text="B"/>
      <Button id="C" left="140" top="70" width="100" height="40" text="C"/>
    </Layout>
    <Objects>
      <Dataset id="ds1"/>
      <Dataset id="ds2"/>
      <Dataset id="ds3"/>
      <MoveAnimation id="an1"/>
    </Objects>
  </Form>
</FDL>)";

// One message kept by RecordingCanvas. The parameters stay raw, so tests compare them with cast
// pointers and nothing here owns what they point to. Inside the suite the method of the same name
// hides this type.
struct Heard {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// The canvas host as the pane sees it: one of the IDE's resize dialogs
// that records what the pane tells it.
class RecordingCanvas : public CQDResizeDialog {
public:
    RecordingCanvas() : CQDResizeDialog(kCanvasDialog, nullptr, 0) {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The two messages under test are recorded and answered with 0 without reaching the base
        // dialog. Everything else must go on to the base, or the canvas would not behave as a real
        // dialog window.
        if (message == QDINV_MSG_SELECTION || message == QDINV_MSG_EDIT) {
            heard.push_back({message, wParam, lParam});
            return 0;
        }
        return CQDResizeDialog::WindowProc(message, wParam, lParam);
    }
    std::vector<Heard> heard;
};

// The owner's side, recorded.
class RecordingOwner : public InvisibleObjectOwner {
public:
    CWnd* GetCanvasWnd() override { return canvas; }
    CQDPIDFormBase* GetDesignForm() override { return form; }
    HCURSOR GetInsertCursor(const char* className) override
    {
        // A null class name is stored as an empty string, since assigning null to a std::string is
        // undefined. The last name asked for stays readable after the call, which the insert mode
        // test relies on.
        insertCursorClass = className ? className : "";
        return insertCursor;
    }
    BOOL FilterKey(MSG* msg) override
    {
        // Answering TRUE means the key is taken, so PreTranslateMessage is expected to return TRUE
        // for a key that gets this far. The recorded wParam is the virtual key of a WM_KEYDOWN.
        filtered.push_back(UINT(msg->wParam));
        return TRUE;
    }
    // A non-zero answer makes the pane take a key before FilterKey is asked. The key test sees
    // this as a TRUE result with no new entry in the filtered list.
    int FilterInputWhileDatasetEditing(HWND, unsigned) override { return datasetEditing; }
    int IsUsedAsInnerDataset(Cy_Object* dataset) override { return dataset == innerDataset ? 1 : 0; }
    HICON GetComponentIcon(Cy_Object*) override { return icon; }
    // Indexes 10 and 11 are the two lists the double knows, and any other index gives null. No
    // test here sets either list, so the pane has to work without images.
    CImageList* GetImageList(int index) override { return index == 10 ? small : index == 11 ? normal : nullptr; }
    HWND GetDatasetPane() override { return datasetPane.Handle(); }
    HWND GetQueryPane() override { return queryPane.Handle(); }
    // Packs both arguments into one number so a whole call history compares as a vector. The
    // arguments 0 and 1 give 0 * 10 + 1 = 1, which is the value the tests expect. It stays
    // unambiguous while b is between 0 and 9.
    void RefreshDatasetPane(int a, int b) override { refreshes.push_back(a * 10 + b); }
    const lumide::project::CQDTreeModel* GetProjectTree() override { return tree; }
    bool IsFormDesignView() override { return formView; }
    // With knownEntry left null a real entry is never recognised, so the pane goes on to
    // CreateDropDataset. A test marks an entry as already present by setting knownEntry and
    // knownDataset together.
    Cy_Object* FindDropDataset(CTiObject* entry) override { return entry == knownEntry ? knownDataset : nullptr; }
    Cy_Object* CreateDropDataset(CTiObject* entry) override
    {
        // The call is recorded before the result is looked at, so the count tells whether creation
        // was asked for even when createdDataset is null.
        created.push_back(entry);
        return createdDataset;
    }

    // The pointers and handles of this double are borrowed. The fixture or the test keeps what
    // they point to alive and destroys it.
    CWnd* canvas = nullptr;
    CQDPIDFormBase* form = nullptr;
    Cy_Object* innerDataset = nullptr;
    HCURSOR insertCursor = nullptr;
    std::string insertCursorClass;
    std::vector<UINT> filtered;
    int datasetEditing = 0;
    HICON icon = nullptr;
    CImageList* small = nullptr;
    CImageList* normal = nullptr;
    TiRecordingWindow datasetPane{2035};
    TiRecordingWindow queryPane{2035};
    std::vector<int> refreshes;
    const lumide::project::CQDTreeModel* tree = nullptr;
    bool formView = true;
    CTiObject* knownEntry = nullptr;
    Cy_Object* knownDataset = nullptr;
    Cy_Object* createdDataset = nullptr;
    std::vector<CTiObject*> created;
};

// WM_LBUTTONUP sent to the form window, through the send hook.
HWND g_formWindow = nullptr;
// The counter and the window are globals because a Windows hook is a plain function without a
// context argument. The insert mode test sets both before it installs the hook.
int g_formButtonUps = 0;
LRESULT WatchFormWindow(int code, WPARAM wParam, LPARAM lParam)
{
    // For WH_CALLWNDPROC lParam points to a CWPSTRUCT. This hook sees messages that are sent, not
    // posted ones, so the count shows a button-up handed directly to the form window. The message
    // is passed on whether or not it was counted.
    const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (sent->hwnd == g_formWindow && sent->message == WM_LBUTTONUP)
        ++g_formButtonUps;
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

void RegisterCanvasDialog()
{
    // The size is in dialog units and is only the opening size, as SetUp moves the canvas to 260
    // by 400 pixels. WS_VISIBLE matters because a child pane is shown only while its parent is.
    DialogTemplate t;
    t.style = WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN;
    t.cx = 300;
    t.cy = 200;
    (void)lummfc::RegisterDialogTemplate(nullptr, kCanvasDialog, t);
}

}  // namespace InvisibleObjectPaneTest

using namespace InvisibleObjectPaneTest;

// Builds a real form, a recording canvas with the pane as its child, and the owner double between
// them. A new pane is not loaded, so a test that needs the form's objects in the list must call
// Reload first.
class InvisibleObjectPaneSuite : public ::testing::Test {
protected:
    // The form text is a parameter so that a derived fixture can run the same set-up over another
    // form. The members are built in declaration order, the scene first.
    explicit InvisibleObjectPaneSuite(const std::string& form = kForm) : scene(form) {}
    void SetUp() override
    {
        ASSERT_TRUE(scene.Ready());
        LumRegisterControlClasses();
        lumide::RegisterIdeResources();
        RegisterCanvasDialog();
        // The options are shared by the whole process, so a style stored by an earlier test would
        // still be there. It must be cleared before the pane is created, because creation is when
        // the stored style is read.
        GetOptionItems().layout.invarea_viewstyle = "";
        ASSERT_TRUE(canvas.Create(kCanvasDialog, nullptr));
        canvas.SetWindowPos(nullptr, 1010, 0, 260, 400, SWP_NOZORDER | SWP_NOACTIVATE);
        // The owner is filled before the pane gets its address, so anything the pane asks for
        // during creation already has the canvas and the form behind it.
        owner.canvas = &canvas;
        owner.form = scene.Form();
        pane = std::make_unique<CBarInvisibleObject>(&canvas, &owner);
        ASSERT_TRUE(pane->Create(lumide::kIdInvisibleObjectDialog, &canvas));
        pane->SetWindowPos(nullptr, 0, 0, 200, 200, SWP_NOZORDER | SWP_SHOWWINDOW);
        // The canvas host hands the form's 2037 on to its pane.
        scene.m_parent.m_onMessage = [this](const TiRecordedMessage& m) {
            // The callback stays installed in the scene after TearDown has reset the pane, and a
            // removal can also arrive after the window is gone. Both checks are therefore needed
            // before the message is forwarded.
            if (m.message == QDINV_MSG_REMOVED && pane && pane->GetSafeHwnd())
                pane->SendMessage(QDINV_MSG_REMOVED, m.wParam, 0);
        };
        // Creating the windows may already have logged messages. Clearing here lets each test
        // begin with an empty log.
        scene.m_parent.m_log.clear();
    }
    void TearDown() override
    {
        // SetUp can stop at a failed assertion before the pane exists, hence the null check. The
        // pane's window goes first, then the pane object, and then the canvas that is its parent.
        if (pane && pane->GetSafeHwnd())
            pane->DestroyWindow();
        pane.reset();
        canvas.DestroyWindow();
        GetOptionItems().layout.invarea_viewstyle = "";
        TiBoxAnswer::ResetBoxes();
    }
    // Looks the object up by its current name and gives null when the form has none, which is how
    // the tests prove a deletion. After a rename only the new name finds it, so keep the pointer
    // beforehand.
    Cy_Object* Object(const char* id) { return scene.Form()->GetInvisibleObject(Cy_XString(id), 0); }
    // Answers 0 once the list is filled from the form. The same message with a null form answers
    // -1 and leaves the pane empty and unloaded.
    LRESULT Reload() { return pane->SendMessage(QDINV_MSG_RELOAD, reinterpret_cast<WPARAM>(scene.Form()), 0); }
    std::vector<std::string> Texts()
    {
        std::vector<std::string> texts;
        for (int i = 0; i < pane->List().GetItemCount(); ++i)
            texts.push_back(pane->List().GetItemText(i, 0).ToUtf8());
        return texts;
    }
    std::vector<int> Selected()
    {
        std::vector<int> items;
        // GetNextItem searches after the index it is given, so -1 starts at the first row and the
        // result is in ascending order. With rows 0 and 1 selected the result is {0, 1}, and with
        // none it is empty.
        for (int i = pane->List().GetNextItem(-1, LVNI_SELECTED); i >= 0; i = pane->List().GetNextItem(i, LVNI_SELECTED))
            items.push_back(i);
        return items;
    }
    void Select(int item, bool on)
    {
        // The mask holds the selected bit alone, so the focus does not move. The list notifies the
        // pane during this call, so the form's selection can be checked as soon as it returns.
        pane->List().SetItemState(item, on ? UINT(LVIS_SELECTED) : 0u, LVIS_SELECTED);
    }
    size_t Heard(UINT message)
    {
        size_t count = 0;
        // The comparison adds 1 for a match and 0 otherwise. Messages accumulate over the test, so
        // later checks expect the running total.
        for (const auto& h : canvas.heard)
            count += h.message == message;
        return count;
    }
    void Notify(UINT code)
    {
        // Sends the notification a list control would send to its parent, without any mouse input.
        // The item is the first selected row, or -1 when nothing is selected, which stands for a
        // click on empty ground.
        NMITEMACTIVATE note{};
        note.hdr.hwndFrom = pane->List().GetSafeHwnd();
        note.hdr.idFrom = lumide::kIdInvisibleObjectList;
        note.hdr.code = code;
        note.iItem = pane->List().GetNextItem(-1, LVNI_SELECTED);
        pane->SendMessage(WM_NOTIFY, lumide::kIdInvisibleObjectList, reinterpret_cast<LPARAM>(&note));
    }

    // Destruction runs from the last member to the first, so the pane goes before the owner and
    // canvas it was given pointers to, and the scene with the form goes last.
    FormObjectScene scene;
    RecordingCanvas canvas;
    RecordingOwner owner;
    std::unique_ptr<CBarInvisibleObject> pane;
};

TEST_F(InvisibleObjectPaneSuite, OpensAsAFlatGreyListOfOneIdColumnInTheStoredMode)
{
    CListCtrl& list = pane->List();
    EXPECT_EQ(list.GetDlgCtrlID(), lumide::kIdInvisibleObjectList);
    CRect client, listRect;
    pane->GetClientRect(&client);
    list.GetWindowRect(&listRect);
    // The window rectangle is in screen coordinates and the client rectangle starts at zero, so it
    // has to be converted before the comparison. Equality then means the list fills the pane
    // exactly.
    pane->ScreenToClient(&listRect);
    EXPECT_EQ(listRect, client);
    EXPECT_EQ(list.GetStyle() & WS_BORDER, 0u);
    EXPECT_EQ(list.GetExStyle() & WS_EX_CLIENTEDGE, 0u);
    EXPECT_EQ(list.GetBkColor(), RGB(225, 225, 225));
    LVCOLUMNW column{};
    char16_t heading[16] = {};
    // The mask selects the fields GetColumn fills in. The text buffer and its length must be set
    // beforehand, since the heading is copied into the caller's memory.
    column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
    column.pszText = heading;
    column.cchTextMax = 16;
    ASSERT_TRUE(list.GetColumn(0, &column));
    EXPECT_EQ(std::u16string(heading), u"ID");
    EXPECT_EQ(column.cx, 250);
    EXPECT_EQ(column.fmt & LVCFMT_JUSTIFYMASK, LVCFMT_LEFT);
    EXPECT_EQ(list.GetStyle() & LVS_TYPEMASK, DWORD(LVS_LIST));
    // LVS_SHOWSELALWAYS keeps the selection visible when another window has the focus.
    // LVS_SHAREIMAGELISTS stops the control from destroying image lists that belong to someone
    // else.
    EXPECT_NE(list.GetStyle() & LVS_SHOWSELALWAYS, 0u);
    EXPECT_NE(list.GetStyle() & LVS_SHAREIMAGELISTS, 0u);
    EXPECT_EQ(pane->GetStatus() & CBarInvisibleObject::kStatusLoaded, 0u);

    // The last row holds a word the pane does not know and expects list mode, the same mode the
    // empty setting gives at the top of this test. Each row needs a new pane because the setting
    // is read on creation.
    const struct {
        const char* stored;
        DWORD mode;
    } rows[] = {{"icon", LVS_ICON}, {"report", LVS_REPORT}, {"smallicon", LVS_SMALLICON}, {"list", LVS_LIST},
                {"tiles", LVS_LIST}};
    for (const auto& row : rows) {
        GetOptionItems().layout.invarea_viewstyle = row.stored;
        CBarInvisibleObject other(&canvas, &owner);
        ASSERT_TRUE(other.Create(lumide::kIdInvisibleObjectDialog, &canvas));
        EXPECT_EQ(other.List().GetStyle() & LVS_TYPEMASK, row.mode) << row.stored;
        other.DestroyWindow();
    }
}

TEST_F(InvisibleObjectPaneSuite, TheCanvasMessagesReloadAddAndRemoveItems)
{
    EXPECT_EQ(Reload(), 0);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"ds1", "ds2", "ds3", "an1"}));
    // The three datasets carry image index 1 and the animation index 0, in the order of the rows.
    // The index is stored in the item even though the owner supplies no image list.
    const int images[] = {1, 1, 1, 0};
    for (int i = 0; i < 4; ++i) {
        LVITEMW item{};
        item.mask = LVIF_IMAGE;
        item.iItem = i;
        ASSERT_TRUE(pane->List().GetItem(&item));
        EXPECT_EQ(item.iImage, images[i]) << i;
        // The item data is the object's address, and row i matches the form's object i.
        // FindItemByData and the drag tests depend on this link from row to object.
        EXPECT_EQ(reinterpret_cast<Cy_Object*>(pane->List().GetItemData(i)), scene.Form()->GetInvisibleObject(i));
    }
    EXPECT_NE(pane->GetStatus() & CBarInvisibleObject::kStatusLoaded, 0u);

    // Selecting the first row beforehand shows that an added object takes the selection over. The
    // same dataset is added a second time on purpose: duplicates are not refused, so it becomes a
    // fifth row at index 4 and the only selected one.
    Select(0, true);
    EXPECT_EQ(pane->SendMessage(QDINV_MSG_ADDED, reinterpret_cast<WPARAM>(Object("ds2")), 0), 0);
    EXPECT_EQ(Texts().size(), 5u);
    EXPECT_EQ(Selected(), std::vector<int>{4});
    EXPECT_EQ(pane->SendMessage(QDINV_MSG_ADDED, 0, 0), -1);

    EXPECT_EQ(pane->SendMessage(QDINV_MSG_REMOVED, reinterpret_cast<WPARAM>(Object("an1")), 0), 0);
    EXPECT_TRUE(owner.refreshes.empty());  // an animation leaves the dataset pane alone
    // One removal takes one row. After the animation has gone the rows are ds1, ds2, ds3, ds2, and
    // removing ds1 leaves ds2, ds3, ds2. The dataset removal also causes the single refresh,
    // recorded as 1.
    EXPECT_EQ(pane->SendMessage(QDINV_MSG_REMOVED, reinterpret_cast<WPARAM>(Object("ds1")), 0), 0);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"ds2", "ds3", "ds2"}));
    EXPECT_EQ(owner.refreshes, std::vector<int>{1});
    EXPECT_EQ(pane->SendMessage(QDINV_MSG_REMOVED, 0, 0), -1);

    // A null form is refused with -1, yet the old rows are still cleared and the loaded bit is
    // dropped. Other tests use this message to bring a pane back to the unloaded state.
    EXPECT_EQ(pane->SendMessage(QDINV_MSG_RELOAD, 0, 0), -1);
    EXPECT_EQ(pane->List().GetItemCount(), 0);
    EXPECT_EQ(pane->GetStatus() & CBarInvisibleObject::kStatusLoaded, 0u);
}

TEST_F(InvisibleObjectPaneSuite, SelectionFollowsTheListOnlyOnceLoadedAndTellsThreeWindows)
{
    // This is a reference to the form's own list, so the later counts show its current content
    // without fetching it again.
    CTiObjectList& selection = scene.Form()->GetSelectedInvItems();
    // Before the first reload the list's items are the canvas's own adds.
    (void)pane->SendMessage(QDINV_MSG_ADDED, reinterpret_cast<WPARAM>(Object("ds1")), 0);
    EXPECT_EQ(selection.GetCount(), 0);
    EXPECT_TRUE(canvas.heard.empty());

    ASSERT_EQ(Reload(), 0);
    // Row 0 is ds1, the dataset for which the scene has a project item. The form's selection holds
    // that project item, not the dataset object itself.
    Select(0, true);
    ASSERT_EQ(selection.GetCount(), 1);
    EXPECT_EQ(selection.GetAt(0), scene.DatasetItem());
    ASSERT_EQ(canvas.heard.size(), 1u);
    EXPECT_EQ(canvas.heard[0].message, 2035u);
    // The message carries the address of the form's live list, not a copy. A receiver that keeps
    // the pointer would see later selection changes through it.
    EXPECT_EQ(canvas.heard[0].wParam, reinterpret_cast<WPARAM>(&selection));
    EXPECT_EQ(canvas.heard[0].lParam, 40);
    for (TiRecordingWindow* other : {&owner.datasetPane, &owner.queryPane}) {
        ASSERT_EQ(other->m_log.size(), 1u);
        EXPECT_EQ(other->m_log[0].lParam, 40);
    }
    // The focus bit alone, or an object without a project item, says
    // nothing.
    pane->List().SetItemState(0, LVIS_FOCUSED, LVIS_FOCUSED);
    Select(1, true);
    EXPECT_EQ(canvas.heard.size(), 1u);
    // Taking the item out of the selection is reported as well, so the canvas has heard two
    // messages in all while the list is now empty.
    Select(0, false);
    EXPECT_EQ(selection.GetCount(), 0);
    EXPECT_EQ(canvas.heard.size(), 2u);

    // A click that leaves nothing selected refreshes the dataset pane.
    pane->ClearSelection();
    Notify(NM_CLICK);
    EXPECT_EQ(owner.refreshes, std::vector<int>{1});
}

TEST_F(InvisibleObjectPaneSuite, EditIsAskedByCtrlECommandAndDoubleClick)
{
    ASSERT_EQ(Reload(), 0);
    Select(3, true);
    // The fields are the window, message, key, lParam, time and point. PreTranslateMessage is
    // called with it directly, so the key itself never passes through the queue.
    MSG key{pane->List().GetSafeHwnd(), WM_KEYDOWN, 'E', 0, 0, {}};
    // Ctrl must count as held when the pane looks at the key. A thread's key state follows the
    // input it has taken from its queue, so the queue is pumped between pressing Ctrl and passing
    // on the E.
    ASSERT_TRUE(plat::headless::KeyDown(VK_CONTROL));
    FormObjectScene::Pump();
    EXPECT_TRUE(pane->PreTranslateMessage(&key));
    ASSERT_TRUE(plat::headless::KeyUp(VK_CONTROL));
    EXPECT_EQ(Heard(QDINV_MSG_EDIT), 1u) << "Ctrl+E";
    pane->SendMessage(WM_COMMAND, lumide::kIdInvisibleEdit, 0);
    EXPECT_EQ(Heard(QDINV_MSG_EDIT), 2u) << "the command";
    Notify(NM_DBLCLK);
    ASSERT_EQ(Heard(QDINV_MSG_EDIT), 3u);
    // All three routes must name the same object, the animation in row 3. Other kinds of message
    // are left out because the canvas records selection changes in the same list.
    for (const auto& h : canvas.heard)
        if (h.message == QDINV_MSG_EDIT)
            EXPECT_EQ(h.wParam, reinterpret_cast<WPARAM>(Object("an1")));
}

TEST_F(InvisibleObjectPaneSuite, TheCanvasCallsFindSelectEnableAndClear)
{
    ASSERT_EQ(Reload(), 0);
    // The argument works the opposite way to the name: 1 disables the list and 0 enables it again.
    pane->EnableList(1);
    EXPECT_FALSE(pane->List().IsWindowEnabled());
    pane->EnableList(0);
    EXPECT_TRUE(pane->List().IsWindowEnabled());
    // The result is the row index. A form component, which is never a row, gives -1 and so does
    // null, so callers must check before using it as an index.
    EXPECT_EQ(pane->FindItemByData(Object("ds3")), 2);
    EXPECT_EQ(pane->FindItemByData(scene.Get("A")), -1);
    EXPECT_EQ(pane->FindItemByData(nullptr), -1);
    pane->SelectItemByData(Object("ds2"));
    EXPECT_EQ(Selected(), std::vector<int>{1});
    EXPECT_EQ(pane->List().GetNextItem(-1, LVNI_FOCUSED), 1);
    // Selecting by object adds to the selection and does not replace it. After ds2 and then ds1
    // the rows 0 and 1 are both selected, so a caller that wants one row has to call
    // ClearSelection first.
    pane->SelectItemByData(Object("ds1"));
    EXPECT_EQ(Selected(), (std::vector<int>{0, 1}));
    pane->ClearSelection();
    EXPECT_TRUE(Selected().empty());
    Select(0, true);
    ASSERT_EQ(scene.Form()->GetSelectedInvItems().GetCount(), 1);
    // Clearing the rows must also empty the form's selection, or the form would go on listing
    // items that no longer have a row.
    pane->ClearItems();
    EXPECT_EQ(pane->List().GetItemCount(), 0);
    EXPECT_EQ(scene.Form()->GetSelectedInvItems().GetCount(), 0);
}

TEST_F(InvisibleObjectPaneSuite, ARenameShowsTheNewNameAndReKeysTheFormsTable)
{
    ASSERT_EQ(Reload(), 0);
    // The pointer is fetched before the rename because the old name finds nothing once the table
    // has been re-keyed.
    Cy_Object* dataset = Object("ds2");
    ASSERT_TRUE(dataset);
    dataset->SetName("orders");
    // SetName changes the object, and this call brings the row text and the form's lookup up to
    // date. The count of 4 checked at the end shows that the entry was moved to the new name and
    // not added beside the old one.
    pane->UpdateItem(dataset);
    EXPECT_EQ(Texts()[1], "orders");
    EXPECT_EQ(Object("orders"), dataset);
    EXPECT_EQ(Object("ds2"), nullptr);
    EXPECT_EQ(scene.Form()->GetInvisibleObjectCount(), 4);
}

// Three selected datasets, the middle one an inner dataset; the answer to
// the question decides whether it goes too.
class InvisibleObjectDeleteSuite : public InvisibleObjectPaneSuite {
protected:
    // Runs the whole deletion with a prepared answer and checks what holds for either answer.
    // Whether ds2 is still there depends on the answer, so each calling test checks that itself.
    void DeleteThreeDatasets(const char16_t* answer)
    {
        ASSERT_EQ(Reload(), 0);
        owner.innerDataset = Object("ds2");
        for (int i = 0; i < 3; ++i)
            Select(i, true);
        // The log is cleared after the selection is made, so that only messages caused by the
        // deletion are counted below. The answer is prepared before the call because the box
        // blocks until it is answered.
        scene.m_parent.m_log.clear();
        TiBoxAnswer::ResetBoxes();
        TiBoxAnswer::AnswerBox(answer);
        pane->DeleteSelectedObjects();
        const std::vector<TiBoxAnswer::BoxShown> boxes = TiBoxAnswer::BoxesShown();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, u"Are you sure you want to delete the Dataset 'ds2'?\n( Warning! : The Dataset is "
                                 u"used innerdataset. )");
        EXPECT_EQ(boxes[0].caption, u"Warning");
        // The low four bits of the type hold the button set and the next four the icon, so each is
        // masked out and compared separately.
        EXPECT_EQ(boxes[0].type & 0xFu, UINT(MB_YESNO));
        EXPECT_EQ(boxes[0].type & 0xF0u, UINT(MB_ICONWARNING));
        EXPECT_EQ(Object("ds1"), nullptr);
        EXPECT_EQ(Object("ds3"), nullptr);
        size_t undoPoints = 0;
        // Three objects are selected but the message must arrive once. The deletion is one step
        // for the whole selection, not one for each object.
        for (const auto& m : scene.m_parent.m_log)
            undoPoints += m.message == 2127;
        EXPECT_EQ(undoPoints, 1u);
    }
};

TEST_F(InvisibleObjectDeleteSuite, NoKeepsTheInnerDatasetAndSelectsNothing)
{
    DeleteThreeDatasets(u"&No");
    EXPECT_EQ(Texts(), (std::vector<std::string>{"ds2", "an1"}));
    EXPECT_NE(Object("ds2"), nullptr);
    // With ds1 and ds3 gone, the kept ds2 has moved from row 1 to row 0.
    EXPECT_EQ(Selected(), std::vector<int>{0});  // the kept one stays selected; nothing else is
    EXPECT_EQ(pane->List().GetNextItem(-1, LVNI_FOCUSED), -1);
}

TEST_F(InvisibleObjectDeleteSuite, YesRemovesAllThreeAndSelectsTheFirst)
{
    DeleteThreeDatasets(u"&Yes");
    EXPECT_EQ(Texts(), std::vector<std::string>{"an1"});
    EXPECT_EQ(Object("ds2"), nullptr);
    EXPECT_EQ(Selected(), std::vector<int>{0});
}

TEST_F(InvisibleObjectPaneSuite, AnAnimationGoesWithoutAQuestionAndTheOneAboveIsSelected)
{
    ASSERT_EQ(Reload(), 0);
    // Row 3 is the last row, so after the deletion its index no longer exists and the selection
    // moves up to row 2.
    Select(3, true);
    TiBoxAnswer::ResetBoxes();
    pane->DeleteSelectedObjects();
    EXPECT_TRUE(TiBoxAnswer::BoxesShown().empty());
    EXPECT_EQ(Texts(), (std::vector<std::string>{"ds1", "ds2", "ds3"}));
    EXPECT_EQ(Selected(), std::vector<int>{2});
    owner.form = nullptr;  // no form: nothing happens
    Select(0, true);
    pane->DeleteSelectedObjects();
    EXPECT_EQ(Texts().size(), 3u);
}

TEST_F(InvisibleObjectPaneSuite, ViewStylesSwitchTheModeAndAreStoredForLaterPanes)
{
    const struct {
        UINT command;
        DWORD mode;
        const char* stored;
    } rows[] = {{28001, LVS_ICON, "icon"}, {28002, LVS_LIST, "list"}, {28003, LVS_SMALLICON, "smallicon"},
                {28004, LVS_REPORT, "report"}};
    // Every command is checked three ways: the open pane changes at once, the option receives the
    // matching word, and a pane created afterwards opens in the same mode.
    for (const auto& row : rows) {
        pane->SendMessage(WM_COMMAND, row.command, 0);
        EXPECT_EQ(pane->List().GetStyle() & LVS_TYPEMASK, row.mode) << row.command;
        EXPECT_EQ(std::string(GetOptionItems().layout.invarea_viewstyle.GetString()), row.stored);
        CBarInvisibleObject later(&canvas, &owner);
        ASSERT_TRUE(later.Create(lumide::kIdInvisibleObjectDialog, &canvas));
        EXPECT_EQ(later.List().GetStyle() & LVS_TYPEMASK, row.mode) << row.command;
        later.DestroyWindow();
    }
    // 28005 is one past the four known commands and must change nothing. The pane and the option
    // keep the report style that the last row of the table left behind.
    pane->SetViewStyle(28005);
    EXPECT_EQ(pane->List().GetStyle() & LVS_TYPEMASK, DWORD(LVS_REPORT));
    EXPECT_EQ(std::string(GetOptionItems().layout.invarea_viewstyle.GetString()), "report");
}

namespace InvisibleObjectPaneTest {

// Flattens a menu into text rows that can be compared in one go. A submenu's rows follow the row
// that opens it, indented by two more blanks, and each command row ends with its number.
std::vector<std::string> MenuRows(HMENU menu, const std::string& indent = "")
{
    std::vector<std::string> rows;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        char16_t text[64] = {};
        (void)GetMenuStringW(menu, UINT(i), text, 64, MF_BYPOSITION);
        // GetMenuItemID answers -1 for an entry that opens a submenu, so such a row is written
        // without a number. That is why "&View" stands alone in the expected list. A separator in
        // the outer menu has no text and becomes "-".
        const UINT id = GetMenuItemID(menu, i);
        std::string row = indent + CString(text).ToUtf8();
        rows.push_back(row.empty() ? indent + "-" : row + (id != UINT(-1) ? " " + std::to_string(id) : ""));
        if (HMENU sub = GetSubMenu(menu, i))
            for (const std::string& inner : MenuRows(sub, indent + "  "))
                rows.push_back(inner);
    }
    return rows;
}

// The designer's menu 280 as a test gives it: submenu 3 holds two items.
constexpr MENUTABLEROW kDesignerMenu[] = {
    {MF_POPUP, 0, u"0"}, {MF_STRING, 101, u"a"}, {MF_POPUP, 0, u"1"}, {MF_STRING, 102, u"b"},
    {MF_POPUP, 0, u"2"}, {MF_STRING, 103, u"c"}, {MF_POPUP, 0, u"3"}, {MF_STRING, 57634, u"&Copy"},
    {MF_STRING, 57637, u"&Paste"},
};

}  // namespace InvisibleObjectPaneTest

TEST_F(InvisibleObjectPaneSuite, TheContextMenuWrapsTheDesignersSubmenu)
{
    // The table has to be registered before the menu is built, since the pane takes its middle
    // part from there. Of the four popups only the entries of the one labelled 3 turn up, between
    // the pane's own Edit row and View submenu.
    lummfc::RegisterMenuTable(lummfc::GetApplicationModule(), int(lumide::kIdDesignerMenu), kDesignerMenu,
                              int(std::size(kDesignerMenu)));
    HMENU menu = pane->BuildContextMenu();
    ASSERT_TRUE(menu);
    EXPECT_EQ(MenuRows(menu), (std::vector<std::string>{"&Edit\tCtrl+E 32899", "-", "&Copy 57634", "&Paste 57637",
                                                         "-", "&View", "  Big 28001", "  List 28002", "  Small 28003",
                                                         "  Report 28004"}));
    // The built menu belongs to the caller, who has to destroy it.
    DestroyMenu(menu);
}

namespace InvisibleObjectPaneTest {

// A window point of the form window over the component, found by the
// form's own hit test.
bool PointOver(CQDPIDFormBase* form, Cy_Object* component, POINT& out)
{
    // Tries every fourth pixel, row by row, and stops at the first hit. A component narrower or
    // lower than four pixels can be missed. The point is in the form window's client coordinates
    // and stays unchanged when the result is false.
    RECT client{};
    ::GetClientRect(form->GetWindowHandle(), &client);
    for (int y = client.top; y < client.bottom; y += 4)
        for (int x = client.left; x < client.right; x += 4)
            if (form->HitTest(Cy_Point(x, y)) == component) {
                out = {x, y};
                return true;
            }
    return false;
}

}  // namespace InvisibleObjectPaneTest

// Adds what a drag needs on top of the pane: an icon from which the cursor is made and a loaded
// list. Without either of them the pane does not start a drag.
class InvisibleObjectDragSuite : public InvisibleObjectPaneSuite {
protected:
    void SetUp() override
    {
        InvisibleObjectPaneSuite::SetUp();
        std::vector<uint8_t> pixels(16 * 16 * 4, 255);
        owner.icon = plat::CreateIconFromPixels(16, 16, pixels.data());
        ASSERT_EQ(Reload(), 0);
    }
    void TearDown() override
    {
        DestroyIcon(owner.icon);
        InvisibleObjectPaneSuite::TearDown();
    }
    // Starts the drag of an item and releases the button at a window point
    // of the form window (or at a pane point when outside).
    void DragAndRelease(int item, POINT formPoint, bool outside)
    {
        // A list control announces a drag to its parent with this notification. The pane answers
        // by capturing the mouse and changing the cursor, and both are asserted before any move is
        // sent.
        NMLISTVIEW begin{};
        begin.hdr.hwndFrom = pane->List().GetSafeHwnd();
        begin.hdr.idFrom = lumide::kIdInvisibleObjectList;
        begin.hdr.code = LVN_BEGINDRAG;
        begin.iItem = item;
        pane->SendMessage(WM_NOTIFY, lumide::kIdInvisibleObjectList, reinterpret_cast<LPARAM>(&begin));
        ASSERT_EQ(::GetCapture(), pane->GetSafeHwnd());
        ASSERT_NE(::GetCursor(), ::LoadCursorW(nullptr, IDC_ARROW));
        // While the pane has the capture, mouse messages carry its own client coordinates. The
        // form point therefore goes through screen coordinates into the pane's and may turn out
        // negative. The outside point (100, 100) lies inside the 200 by 200 pane and so away from
        // the form.
        POINT at = formPoint;
        if (outside) {
            at = {100, 100};
        } else {
            ::ClientToScreen(scene.Form()->GetWindowHandle(), &at);
            ::ScreenToClient(pane->GetSafeHwnd(), &at);
        }
        pane->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
        // The layout knows the dragged object only while the pointer is over the form. The release
        // must clear it again, which the last check covers for drops inside and outside alike.
        if (!outside)
            EXPECT_EQ(scene.Form()->GetInvCompLayoutPtr()->GetDragObject(), ObjectAt(item));
        pane->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
        EXPECT_EQ(::GetCapture(), nullptr);
        EXPECT_EQ(::GetCursor(), ::LoadCursorW(nullptr, IDC_ARROW));
        EXPECT_EQ(scene.Form()->GetInvCompLayoutPtr()->GetDragObject(), nullptr);
    }
    Cy_Object* ObjectAt(int item) { return reinterpret_cast<Cy_Object*>(pane->List().GetItemData(item)); }
    // Collects the two binding messages in the order they arrived. The log is not cleared here, so
    // the caller has to do that before the drag it wants to examine.
    std::vector<TiRecordedMessage> Bindings()
    {
        std::vector<TiRecordedMessage> found;
        for (const auto& m : scene.m_parent.m_log)
            if (m.message == 2039 || m.message == 2040)
                found.push_back(m);
        return found;
    }
};

TEST_F(InvisibleObjectDragSuite, ADatasetOrAnAnimationDroppedOnAComponentIsBoundOutsideNothingIs)
{
    POINT overA{};
    ASSERT_TRUE(PointOver(scene.Form(), scene.Get("A"), overA));
    // Checked first because the dataset row below needs a component that can take a dataset. If
    // this fails, the button is the reason and not the drag.
    ASSERT_NE(scene.Form()->GetDatasetBindType(scene.Get("A")), 0);
    // Row 0 is ds1 and expects message 2039, while row 3 is an1 and expects 2040. In the last row
    // a message of 0 means that no binding may be logged.
    const struct {
        int item;
        bool outside;
        UINT message;
        uintptr_t wParam;
        intptr_t lParam;
    } rows[] = {
        {0, false, 2039, uintptr_t(scene.Get("A")), intptr_t(Object("ds1"))},
        // The component first, as the canvas host reads it.
        {3, false, 2040, uintptr_t(scene.Get("A")), intptr_t(Object("an1"))},
        {0, true, 0, 0, 0},
    };
    for (const auto& row : rows) {
        scene.m_parent.m_log.clear();
        DragAndRelease(row.item, overA, row.outside);
        const auto bound = Bindings();
        if (!row.message) {
            EXPECT_TRUE(bound.empty()) << row.item;
            continue;
        }
        ASSERT_EQ(bound.size(), 1u) << row.item;
        EXPECT_EQ(bound[0].message, row.message);
        EXPECT_EQ(bound[0].wParam, row.wParam);
        EXPECT_EQ(bound[0].lParam, row.lParam);
    }
}

TEST_F(InvisibleObjectDragSuite, NoDragBeforeAReloadOrWithoutAComponentClass)
{
    // The refused reload empties the list and clears the loaded state. Adding ds1 then gives the
    // list a row to drag, so the missing capture can only be due to the pane not being loaded.
    ASSERT_EQ(pane->SendMessage(QDINV_MSG_RELOAD, 0, 0), -1);
    (void)pane->SendMessage(QDINV_MSG_ADDED, reinterpret_cast<WPARAM>(Object("ds1")), 0);
    // The structure is zeroed, so the dragged item is row 0 for each of the three attempts in this
    // test.
    NMLISTVIEW begin{};
    begin.hdr.idFrom = lumide::kIdInvisibleObjectList;
    begin.hdr.code = LVN_BEGINDRAG;
    pane->SendMessage(WM_NOTIFY, lumide::kIdInvisibleObjectList, reinterpret_cast<LPARAM>(&begin));
    EXPECT_EQ(::GetCapture(), nullptr);
    ASSERT_EQ(Reload(), 0);
    HICON icon = owner.icon;
    owner.icon = nullptr;
    pane->SendMessage(WM_NOTIFY, lumide::kIdInvisibleObjectList, reinterpret_cast<LPARAM>(&begin));
    EXPECT_EQ(::GetCapture(), nullptr);
    // Without the owner's icon the row's own class image makes the cursor.
    CImageList images;
    // All 64 places are filled with the same picture, so a small index stored in the row finds an
    // image. The list is taken away again before this local object is destroyed.
    ASSERT_TRUE(images.Create(16, 16, ILC_COLOR32 | ILC_MASK, 64, 1));
    for (int i = 0; i < 64; ++i)
        (void)images.Add(icon);
    (void)pane->List().SetImageList(&images, LVSIL_SMALL);
    pane->SendMessage(WM_NOTIFY, lumide::kIdInvisibleObjectList, reinterpret_cast<LPARAM>(&begin));
    EXPECT_EQ(::GetCapture(), pane->GetSafeHwnd());
    EXPECT_NE(::GetCursor(), ::LoadCursorW(nullptr, IDC_ARROW));
    ::ReleaseCapture();
    // Giving up the capture ends the drag, and the pane has to restore the arrow even though no
    // button-up arrived.
    EXPECT_EQ(::GetCursor(), ::LoadCursorW(nullptr, IDC_ARROW));
    (void)pane->List().SetImageList(nullptr, LVSIL_SMALL);
    // The icon goes back to the owner because TearDown destroys the one it finds there.
    owner.icon = icon;
}

TEST_F(InvisibleObjectPaneSuite, KeysGoThroughTheFrameLockThenEscapeThenTheCanvas)
{
    MSG escape{pane->List().GetSafeHwnd(), WM_KEYDOWN, VK_ESCAPE, 0, 0, {}};
    MSG other{pane->List().GetSafeHwnd(), WM_KEYDOWN, 'X', 0, 0, {}};
    // Escape is taken by the pane itself and never reaches the owner's filter, while the X key
    // below does.
    EXPECT_TRUE(pane->PreTranslateMessage(&escape));
    EXPECT_TRUE(owner.filtered.empty());
    EXPECT_TRUE(pane->PreTranslateMessage(&other));
    EXPECT_EQ(owner.filtered, std::vector<UINT>{'X'});
    // While a dataset is being edited the key is still taken but no longer handed to the filter,
    // so the count stays at 1.
    owner.datasetEditing = 1;
    EXPECT_TRUE(pane->PreTranslateMessage(&other));
    EXPECT_EQ(owner.filtered.size(), 1u);
    // Only keys reach the canvas's filter: a paint or a click taken there
    // would never reach its window (the list left unpainted, the loop
    // spinning on WM_PAINT).
    owner.datasetEditing = 0;
    for (UINT message : {WM_PAINT, WM_LBUTTONDOWN, WM_MOUSEMOVE, WM_TIMER}) {
        MSG msg{pane->List().GetSafeHwnd(), message, 0, 0, 0, {}};
        EXPECT_FALSE(pane->PreTranslateMessage(&msg)) << message;
    }
    EXPECT_EQ(owner.filtered.size(), 1u);
}

namespace InvisibleObjectPaneTest {

// A project tree: a service (3) holding a dataset entry (13) and a column
// (14) below it, and a dataset entry outside any service.
struct ProjectTree {
    // The shape of the tree is what the drop rules look at: the same kind of entry, 13, stands
    // once below the service and once directly below the project. The form entry is inside the
    // service but of another kind.
    ProjectTree()
    {
        root = tree.InsertItem("project", 0, nullptr, 0, nullptr);
        HTREEITEM service = tree.InsertItem("svc", 3, nullptr, 0, root);
        dataset = tree.InsertItem("dsEntry", 13, nullptr, 0, service);
        column = tree.InsertItem("col", 14, nullptr, 0, dataset);
        form = tree.InsertItem("form", 38, nullptr, 0, service);
        loose = tree.InsertItem("loose", 13, nullptr, 0, root);
    }
    void Put(HTREEITEM item)
    {
        // Puts an entry's drag record on the clipboard through an OLE data source, as a drag from
        // the explorer would carry it. The size is given in bytes, two for each UTF-16 unit, and
        // no terminator is counted.
        const std::u16string record = tree.MakeDragRecordOf(item);
        auto* source = new COleDataSource;
        source->CacheProcessRecord(CLIPFORMAT(QdsComponentClipboardFormat()), record.data(),
                                   record.size() * sizeof(char16_t));
        source->SetClipboard();
    }
    lumide::project::CQDTreeModel tree;
    HTREEITEM root, dataset, column, form, loose;
};

}  // namespace InvisibleObjectPaneTest

TEST_F(InvisibleObjectPaneSuite, OnlyDatasetEntriesInsideAServiceDropOntoAFormView)
{
    ProjectTree project;
    owner.tree = &project.tree;
    // An existing dataset stands in for the created one, so that creation gives a non-null result
    // and the drop can succeed.
    owner.createdDataset = Object("ds3");
    // Hovering and dropping are judged separately. The third row shows a copy cursor over the pane
    // but a refused drop, because a dataset the form already has is noticed only on the drop. The
    // column row succeeds just like its dataset.
    const struct {
        HTREEITEM item;
        bool formView;
        bool known;
        DROPEFFECT over;
        BOOL dropped;
    } rows[] = {
        {project.dataset, true, false, DROPEFFECT_COPY, TRUE},
        {project.column, true, false, DROPEFFECT_COPY, TRUE},
        {project.dataset, true, true, DROPEFFECT_COPY, FALSE},  // the form has it already
        {project.form, true, false, DROPEFFECT_NONE, FALSE},
        {project.loose, true, false, DROPEFFECT_NONE, FALSE},
        {project.dataset, false, false, DROPEFFECT_NONE, FALSE},
    };
    for (const auto& row : rows) {
        owner.formView = row.formView;
        owner.knownEntry = row.known ? project.tree.GetItemData(row.item) : nullptr;
        // This is set for each row but handed out only when knownEntry matches the dropped entry,
        // so it has no effect where the known flag is false.
        owner.knownDataset = Object("ds1");
        owner.created.clear();
        scene.m_parent.m_log.clear();
        project.Put(row.item);
        COleDataObject data;
        ASSERT_TRUE(data.AttachClipboard());
        EXPECT_EQ(pane->DropTarget().OnDragOver(pane.get(), &data, 0, CPoint(5, 5)), row.over);
        EXPECT_EQ(pane->DropTarget().OnDrop(pane.get(), &data, DROPEFFECT_COPY, CPoint(5, 5)), row.dropped);
        EXPECT_EQ(owner.created.size(), row.dropped ? 1u : 0u);
        // The parent gets this message exactly when the drop succeeded. A refused drop must leave
        // no trace there.
        EXPECT_EQ(scene.m_parent.Sequence().find("2127") != std::string::npos, bool(row.dropped));
    }
    // Another program's bytes in the format are not the explorer's record.
    if (OpenClipboard(nullptr)) {
        EmptyClipboard();
        // The content is the same as that of a valid record. It is refused because it was placed
        // as a plain memory block and not cached through the data source.
        const std::u16string forged = project.tree.MakeDragRecordOf(project.dataset);
        SetClipboardData(QdsComponentClipboardFormat(),
                         plat::NewGlobalBlock(forged.data(), forged.size() * sizeof(char16_t)));
        CloseClipboard();
    }
    COleDataObject data;
    ASSERT_TRUE(data.AttachClipboard());
    EXPECT_EQ(pane->DropTarget().OnDragOver(pane.get(), &data, 0, CPoint(5, 5)), DROPEFFECT_NONE);
}

TEST_F(InvisibleObjectDragSuite, AGestureSetGoesToTheGestureDropAndALostCaptureBindsNothing)
{
    // The new object is listed only after a reload. It comes last, behind the three datasets and
    // the animation, which makes it row 4 for the drag below.
    ASSERT_TRUE(scene.Form()->CreateInvisibleObject(Cy_XString("gs1"), Cy_XString("GestureSet")));
    ASSERT_EQ(Reload(), 0);
    ASSERT_EQ(Texts().back(), "gs1");
    POINT overB{};
    ASSERT_TRUE(PointOver(scene.Form(), scene.Get("B"), overB));
    scene.m_parent.m_log.clear();
    DragAndRelease(4, overB, false);
    size_t gestures = 0;
    for (const auto& m : scene.m_parent.m_log)
        if (m.message == 2041) {
            // A gesture set has its own message, which Bindings does not collect, so it is counted
            // here. The parameters keep the same order as the others, component first.
            ++gestures;
            EXPECT_EQ(m.wParam, uintptr_t(scene.Get("B")));
            EXPECT_EQ(m.lParam, intptr_t(Object("gs1")));
        }
    EXPECT_EQ(gestures, 1u);

    // Another window takes the mouse mid-drag: the drag is over.
    NMLISTVIEW begin{};
    begin.hdr.idFrom = lumide::kIdInvisibleObjectList;
    begin.hdr.code = LVN_BEGINDRAG;
    // The drag starts from row 0, a dataset that would bind on a normal release. That gives the
    // later check for no binding its meaning.
    pane->SendMessage(WM_NOTIFY, lumide::kIdInvisibleObjectList, reinterpret_cast<LPARAM>(&begin));
    ASSERT_EQ(::GetCapture(), pane->GetSafeHwnd());
    ::SetCapture(canvas.GetSafeHwnd());
    EXPECT_EQ(scene.Form()->GetInvCompLayoutPtr()->GetDragObject(), nullptr);
    EXPECT_EQ(::GetCursor(), ::LoadCursorW(nullptr, IDC_ARROW));
    ::ReleaseCapture();
    scene.m_parent.m_log.clear();
    // The button-up that follows a lost capture must be treated as an ordinary one. A drag state
    // left over here would bind the dataset.
    pane->SendMessage(WM_LBUTTONUP, 0, 0);
    EXPECT_TRUE(Bindings().empty());
}

TEST_F(InvisibleObjectPaneSuite, InsertModePlacesAnInvisibleClassAndRefusesAVisibleOne)
{
    ASSERT_EQ(Reload(), 0);
    owner.insertCursor = ::LoadCursorW(nullptr, IDC_CROSS);
    // The click type is only compared with 4: the row with 4 expects one button-up sent to the
    // form, the other expects none. The invisible class shows the owner's cursor and the visible
    // one the no-drop cursor.
    const struct {
        const char* className;
        int clickType;
        HCURSOR cursor;
    } rows[] = {
        {"Dataset", 4, ::LoadCursorW(nullptr, IDC_CROSS)},
        {"Button", 0, lumuikit::KitCursor(lumuikit::KitCursorShape::NoDrop)},
    };
    for (const auto& row : rows) {
        scene.Form()->ResetInputState();
        scene.Form()->SetInputMode(1, Cy_XString(row.className), Cy_XString(""));
        const HWND formWindow = scene.Form()->GetWindowHandle();
        g_formWindow = formWindow;
        g_formButtonUps = 0;
        // The hook covers this thread only and is removed right after the click, so the count
        // belongs to this one notification.
        HHOOK hook = SetWindowsHookExW(WH_CALLWNDPROC, &WatchFormWindow, nullptr, GetCurrentThreadId());
        Notify(NM_CLICK);
        UnhookWindowsHookEx(hook);
        EXPECT_EQ(g_formButtonUps, row.clickType == 4 ? 1 : 0) << row.className;
        // The placement ends the pick; the cursor is the pick's while it runs.
        scene.Form()->SetInputMode(1, Cy_XString(row.className), Cy_XString(""));
        // Windows sends this message with the window under the pointer and the hit-test code when
        // it wants a cursor. Sending it directly makes the pane choose one without a real mouse
        // move.
        pane->SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(pane->List().GetSafeHwnd()), HTCLIENT);
        EXPECT_EQ(::GetCursor(), row.cursor) << row.className;
    }
    // The visible class comes second and would have overwritten this name. That it is still
    // Dataset shows the owner is not asked for a cursor when the class is refused.
    EXPECT_EQ(owner.insertCursorClass, "Dataset");
    scene.Form()->SetInputMode(0, Cy_XString(""), Cy_XString(""));
}

TEST_F(InvisibleObjectPaneSuite, TheListsFocusMovesTheFormToItsInvisibleObjects)
{
    Notify(NM_SETFOCUS);
    EXPECT_FALSE(scene.Form()->IsFocusInvLayout());  // not loaded yet
    ASSERT_EQ(Reload(), 0);
    Notify(NM_SETFOCUS);
    EXPECT_TRUE(scene.Form()->IsFocusInvLayout());
}

namespace InvisibleObjectPaneTest {

// Reads the bytes unchanged because of the binary mode. A file that cannot be opened gives an
// empty string and no error, so the failure shows up later when the form is loaded.
std::string ReadFixture(const char* name)
{
    std::ifstream in(std::string(LUM_IDE_FIXTURES) + "/" + name, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The screen centre of a list item.
POINT ItemCentre(CListCtrl& list, int item)
{
    // LVIR_LABEL limits the rectangle to the item's text, so its centre hits the item in each view
    // style. An item from 20 to 60 across gives 40, which is then moved from the list's
    // coordinates to the screen.
    RECT r{};
    list.GetItemRect(item, &r, LVIR_LABEL);
    POINT at{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    ::ClientToScreen(list.GetSafeHwnd(), &at);
    return at;
}

}  // namespace InvisibleObjectPaneTest

// The pane beside a design form loaded from the sample form (a grid and
// two datasets), driven by the user's input: the reload lists both, a
// click selects the first and the canvas's delete takes it, the second
// is dragged onto the grid, and the context menu switches the view.
namespace InvisibleObjectPaneTest {
// The fixture only needs the name for a reference parameter, while the full class follows further
// down.
class Input;
}  // namespace InvisibleObjectPaneTest

class InvisibleObjectEndToEnd : public InvisibleObjectPaneSuite {
protected:
    InvisibleObjectEndToEnd() : InvisibleObjectPaneSuite(ReadFixture("invisible/sample.jfdl")) {}
    // The grid's module joins the engine and the form is loaded again; the
    // datasets get their project items as the project pane makes them.
    void SetUp() override
    {
        // The base set-up loads the form before the grid's class is known to the engine. Once the
        // module has registered its classes, the same text is loaded a second time so that the
        // grid can be created.
        InvisibleObjectPaneSuite::SetUp();
        m_sheet = plat::LoadModule("lumsheet");
        ASSERT_TRUE(m_sheet);
        (void)scene.Global()->RegisterModuleClasses(m_sheet);
        const std::string text = ReadFixture("invisible/sample.jfdl");
        m_doc = new Cy_XmlDoc();
        ASSERT_TRUE(m_doc->LoadXML(text.c_str(), int(text.size())));
        ASSERT_EQ(scene.Form()->ReloadFDL2(m_doc.Get()), 0);
        CTiTreeCtrl* tree = scene.FormItem()->GetTreeCtrl();
        // The parent of the scene's own dataset item is the node under which the new items belong,
        // so they become its siblings.
        HTREEITEM objects = scene.DatasetItem()->GetTreeItem() ? tree->GetParentItem(scene.DatasetItem()->GetTreeItem())
                                                               : nullptr;
        ASSERT_TRUE(objects);
        // The names must be the ids of the form's datasets. Without a project item a selected
        // dataset is not reported to the canvas, and the click check in Road would fail.
        for (const char* id : {"dsOrders", "dsItems"}) {
            HTREEITEM item = tree->InsertItem(id, QD_ITEM_COMPONENT, nullptr, objects);
            // The tree row is made first because the object's constructor takes its handle, and
            // the row then gets the object's address. The vector holds the reference that keeps
            // the object alive, as the tree stores a plain pointer.
            m_items.emplace_back(new CTiObject(nullptr, tree, item, id, QD_ITEM_COMPONENT, nullptr, 127));
            tree->SetItemData(item, m_items.back().Get());
        }
    }
    void TearDown() override
    {
        // The pane and canvas are taken down before the project items are released, so no list
        // message can reach an item that is already gone.
        InvisibleObjectPaneSuite::TearDown();
        m_items.clear();
    }
    void Road(InvisibleObjectPaneTest::Input& input);
    plat::ModuleHandle m_sheet = nullptr;
    Cy_ObjectPtrT<Cy_XmlDoc> m_doc;
    std::vector<Cy_ObjectPtrT<CTiObject>> m_items;
};

namespace InvisibleObjectPaneTest {

// Serves the queue until the condition holds (a display's events arrive
// in their own time); false after five seconds.
bool ServeUntil(const std::function<bool()>& done, int rounds = 250)
{
    // 250 rounds of 20 ms make up the five seconds. The condition is tested before each pause, so
    // one that already holds costs no wait. It may run many times and must give the right answer
    // on every call.
    for (int i = 0; i < rounds; ++i) {
        FormObjectScene::Pump();
        if (done())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

// How the user's input reaches the screen: injected headless, or real X
// input through xdotool on the GTK back end. Keys may be asked for while a
// popup's loop runs.
class Input {
public:
    virtual ~Input() = default;
    // The points here and below are screen coordinates, so callers convert client points first.
    virtual void Click(POINT at) = 0;
    virtual void Press(POINT at) = 0;
    virtual void Move(POINT at) = 0;
    virtual void Release(POINT at) = 0;
    // Keys for the next modal loop: xdotool names, headless virtual keys.
    virtual void KeysWhenBlocked(std::vector<std::pair<UINT, const char*>> keys) = 0;
    virtual void Finish() {}
};

class HeadlessInput : public Input {
public:
    void Click(POINT at) override { plat::headless::Click(at.x, at.y); }
    void Press(POINT at) override { plat::headless::MouseDown(at.x, at.y); }
    void Move(POINT at) override { plat::headless::MouseMove(at.x, at.y); }
    void Release(POINT at) override { plat::headless::MouseUp(at.x, at.y); }
    void KeysWhenBlocked(std::vector<std::pair<UINT, const char*>> keys) override
    {
        // Each key becomes its own scripted step, run when a modal loop would otherwise wait for
        // input. The key is copied into the lambda because the vector is gone by the time the step
        // runs.
        for (const auto& key : keys)
            plat::headless::ScriptWhenBlocked([vk = key.first] {
                plat::headless::KeyDown(vk);
                plat::headless::KeyUp(vk);
            });
    }
};

// xdotool beside the loop: each step is served until xdotool is done, so
// the events it makes are taken as they come; the keys for a popup's loop
// go after a moment, while that loop runs.
class XInput : public Input {
public:
    // A running xdotool is waited for, so that its late input does not land in the next test.
    ~XInput() override { Finish(); }
    // The short pause gives the pointer move time to arrive before the button is pressed at the
    // new place.
    void Click(POINT at) override { Step("mousemove " + Point(at) + " sleep 0.1 click 1"); }
    void Press(POINT at) override { Step("mousemove " + Point(at) + " sleep 0.1 mousedown 1"); }
    void Move(POINT at) override { Step("mousemove " + Point(at)); }
    void Release(POINT at) override { Step("mousemove " + Point(at) + " sleep 0.1 mouseup 1"); }
    void KeysWhenBlocked(std::vector<std::pair<UINT, const char*>> keys) override
    {
        std::string names;
        for (const auto& key : keys)
            names += std::string(" ") + key.second;
        // This starts the keys without waiting for them, unlike Step. The popup opens only after
        // this call returns, so waiting here would send the keys before there is a menu to take
        // them.
        m_x.Run("sleep 1 key --delay 150" + names);
    }
    void Finish() override { ServeUntil([this] { return !m_x.Busy(); }); }

private:
    void Step(const std::string& step)
    {
        m_x.Run(step);
        Finish();
    }
    static std::string Point(POINT at) { return std::to_string(at.x) + " " + std::to_string(at.y); }
    controlscenes::XInputRunner m_x;
};

}  // namespace InvisibleObjectPaneTest

void InvisibleObjectEndToEnd::Road(Input& input)
{
    // Nothing later makes sense without the grid, so the run stops here with a clear reason if its
    // module did not provide the class.
    ASSERT_NE(scene.Get("grid1"), nullptr) << "the grid's module is there";
    std::vector<uint8_t> pixels(16 * 16 * 4, 255);
    owner.icon = plat::CreateIconFromPixels(16, 16, pixels.data());
    ASSERT_EQ(Reload(), 0);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"dsOrders", "dsItems"}));
    // The windows are shown before the first input reaches them.
    const HWND paneWindow = pane->GetSafeHwnd();
    ASSERT_TRUE(ServeUntil([&] { return ::IsWindowVisible(paneWindow) != FALSE; }));

    input.Click(ItemCentre(pane->List(), 0));
    EXPECT_TRUE(ServeUntil([&] { return Selected() == std::vector<int>{0}; }));
    // A real click may lead to more than one report, so only a lower bound is checked.
    EXPECT_GE(Heard(QDINV_MSG_SELECTION), 1u);
    pane->DeleteSelectedObjects();  // the canvas's delete while the list has the focus
    FormObjectScene::Pump();
    EXPECT_EQ(Texts(), std::vector<std::string>{"dsItems"});
    EXPECT_EQ(Object("dsOrders"), nullptr);

    POINT overGrid{};
    ASSERT_TRUE(PointOver(scene.Form(), scene.Get("grid1"), overGrid));
    ::ClientToScreen(scene.Form()->GetWindowHandle(), &overGrid);
    // Computed after the deletion, when dsItems has moved up to row 0. An earlier position could
    // point at the wrong place.
    const POINT second = ItemCentre(pane->List(), 0);
    scene.m_parent.m_log.clear();
    input.Press(second);
    FormObjectScene::Pump();
    // A list starts a drag only after the pointer has moved past the system's small drag distance
    // with the button down. Twelve pixels each way is enough, and the capture shows that the drag
    // has begun before the pointer goes on to the grid.
    input.Move({second.x + 12, second.y + 12});
    ASSERT_TRUE(ServeUntil([&] { return ::GetCapture() == pane->GetSafeHwnd(); })) << "the drag began";
    input.Move(overGrid);
    FormObjectScene::Pump();
    input.Release(overGrid);
    size_t drops = 0;
    EXPECT_TRUE(ServeUntil([&] {
        // The condition is run again on each round and scans the whole log, so the count has to
        // start from zero each time or one drop would be counted repeatedly.
        drops = 0;
        for (const auto& m : scene.m_parent.m_log)
            if (m.message == 2039) {
                ++drops;
                EXPECT_EQ(m.wParam, uintptr_t(scene.Get("grid1")));
                EXPECT_EQ(m.lParam, intptr_t(Object("dsItems")));
            }
        return drops > 0;
    }));
    EXPECT_EQ(drops, 1u);
    EXPECT_EQ(::GetCapture(), nullptr);

    // The context menu's "&View" > "Report" by the keys: the submenu opens
    // on "Big"; "Report" is three below.
    input.KeysWhenBlocked({{'V', "v"}, {VK_DOWN, "Down"}, {VK_DOWN, "Down"}, {VK_DOWN, "Down"}, {VK_RETURN, "Return"}});
    pane->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(pane->List().GetSafeHwnd()),
                      MAKELPARAM(second.x, second.y));
    input.Finish();
    EXPECT_TRUE(ServeUntil([&] { return (pane->List().GetStyle() & LVS_TYPEMASK) == DWORD(LVS_REPORT); }));
    EXPECT_EQ(std::string(GetOptionItems().layout.invarea_viewstyle.GetString()), "report");
    // An index of -1 applies the change to all rows. With no selection and the focus on the
    // canvas, the picture compared below does not depend on which row was last used.
    pane->List().SetItemState(-1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    ::SetFocus(canvas.GetSafeHwnd());
    FormObjectScene::Pump();
    controlscenes::ExpectShownReference(pane->GetSafeHwnd(), "invisible/end-to-end-report");
    DestroyIcon(owner.icon);
}

TEST_F(InvisibleObjectEndToEnd, ListClickDeleteDragOntoTheGridAndReport)
{
    // On a display injected input is not used, and the next test takes the same steps with real X
    // input.
    if (controlscenes::OnDisplay())
        GTEST_SKIP() << "the headless road";
    HeadlessInput input;
    Road(input);
}

TEST_F(InvisibleObjectEndToEnd, TheSameRoadByXInputOnTheDisplay)
{
    if (!controlscenes::CanDriveXInput())
        GTEST_SKIP() << "needs the GTK back end on a display and xdotool";
    XInput input;
    Road(input);
}
