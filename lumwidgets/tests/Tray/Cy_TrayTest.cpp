// Tests of the Tray: icons the application builds from its layout, the
// ids that keep two trays' notifications apart, stock icons and icon
// files (only inside the application's folder), balloon tips, the popup
// menu collection and what a tray answers of itself.
#include "lumwidgets/Tray/Cy_Tray.h"

#include "lumwidgets/Tray/Cy_TrayPopupMenuItems.h"

#include "lumbase/error/Cy_ErrorAgent.h"
#include "lumbase/value/Cy_ArrayObject.h"
#include "lumbase/value/Cy_ItemCollection.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"
#include "lumcore/PlatformLib/Comm/Cy_CommManager2.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_MouseEventInfo.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "platform/module/Module.h"
#include "platform/tray/ShellNotify.h"
#include "platform/window/Headless.h"
#include "platform/window/Icon.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"
#include "tests/PlatformLib/Image/Cy_IconFiles.h"
#include "tests/PlatformLib/Registry/ContextTestSupport_p.h"
#include "tests/Cy_TestPeers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// The casts keep the bit pattern of the unsigned literals. With the top bit set both codes are
// negative as int32_t, so neither can be mistaken for the 0 of a call that went through.
constexpr int32_t kWrongArguments = static_cast<int32_t>(0x8500012bu);
constexpr int32_t kItemExists = static_cast<int32_t>(0x80010027u);

// Notes each event it hears: its name, the button and the point.
class TrayListener : public Cy_Object {
public:
    // The log is borrowed: the listener writes through the pointer and never frees it, so the
    // vector must outlive the listener.
    TrayListener(std::string name, std::vector<std::string>* log) : m_name(std::move(name)), m_log(log) {}
    // The sender is cast unchecked, so attach this to trays alone. A right click with no point
    // known notes "t1 onrbuttonup 2 -1,-1"; an info that is no mouse event, or that carries no
    // record, leaves "-" in place of the numbers.
    int32_t Handle(const Cy_Object* sender, Cy_Object* info)
    {
        auto* mouse = dynamic_cast<Cy_MouseEventInfo*>(info);
        const auto* record = mouse ? static_cast<const CY_WINMSG_MOUSE_ARG*>(mouse->GetMessageArgument()) : nullptr;
        m_log->push_back(std::string(static_cast<const Cy_Tray*>(sender)->GetName()) + " " + m_name + " " +
                         (record ? std::to_string(record->buttons) + " " + std::to_string(record->x) + "," +
                                       std::to_string(record->y)
                                 : "-"));
        return 0;
    }

private:
    std::string m_name;
    std::vector<std::string>* m_log;
};

// Each test runs against a fresh headless platform and its own application folder. The tests drive
// trays through property and method names, as a script would, and then compare the tray's own
// answers with what the platform recorded.
class TrayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Platform state is cleared before Init so that icons and balloon records of an earlier
        // test can't be counted in this one.
        plat::headless::Reset();
        plat::ResetTray();
        ASSERT_EQ(global->Init(Cy_XString((folder.Path() + "/").c_str()), Cy_XString(), Cy_XString()), 0);
        // The application was loaded from the folder: relative icon names
        // are taken against it.
        global->SetADLUrl(Cy_XString(("file://" + folder.Path() + "/start.xadl").c_str()));
        // The base address keeps its closing slash, as it names the folder and not a file in it.
        global->SetBaseUrl(Cy_XString(("file://" + folder.Path() + "/").c_str()));
        // The widget classes have to be registered before a layout or CreateClassInstance can make
        // a Tray or PopupMenu by name.
        library = plat::LoadModule("lumwidgets");
        ASSERT_NE(library, nullptr);
        ASSERT_EQ(global->RegisterModuleClasses(library), 0);
    }
    void TearDown() override
    {
        // Order matters here: the handlers are let go first, the application is taken down next,
        // and messages still queued are dispatched before the platform state is wiped. The module
        // goes last, since the earlier steps may still run its code.
        listeners.clear();
        global->OnDestroy();
        Drain();
        plat::ResetTray();
        plat::headless::Reset();
        // gtest runs TearDown even after a fatal failure in SetUp, so the module may not have been
        // loaded.
        if (library)
            plat::FreeModule(library);
    }

    Cy_ApplicationObject& App() { return *global->GetApplication(); }

    // The application of the layout, its trays' icons added.
    void Build(const char* layout)
    {
        // The parsed document is kept in a member, so the nodes handed to the application stay
        // valid after Build returns; a second Build replaces it.
        document = ParseXml(std::string("<Application><Layout>") + layout + "</Layout></Application>");
        Cy_XmlNode node(document->GetRootNode());
        // A failing ASSERT leaves just this helper, not the test that called it, which is why the
        // tests check the tray for null after Build.
        ASSERT_EQ(App().BuildApplication(&node, global.Get(), nullptr), 0);
        ASSERT_EQ(App().RunOnCreated(), 0);
    }
    // Null both when no object has the id and when the object found is not a Tray.
    Cy_Tray* Tray(const char* id) { return dynamic_cast<Cy_Tray*>(global->FindAllList(id)); }

    void Listen(Cy_Tray* tray, const char* event)
    {
        // The event object is reached by reading the property of the event's name, so this also
        // proves that the tray publishes that event.
        Cy_Variant value;
        ASSERT_EQ(tray->GetProperty(Cy_XString(event), value), 0);
        auto* target = dynamic_cast<Cy_EventObject*>(value.Deref().ToObject());
        ASSERT_NE(target, nullptr);
        // The fixture holds the listener until TearDown, so the handler stays valid for every
        // click of the test.
        listeners.emplace_back(new TrayListener(event, &log));
        target->AddHandler(listeners.back().Get(), CyEventHandler(&TrayListener::Handle));
    }
    // What the shell does when the user clicks the icon.
    void Click(Cy_Tray* tray, UINT mouseMessage)
    {
        // The icon id picks the tray, since the notifications of both trays arrive at the same
        // engine window. Draining afterwards lets the handlers run before Click returns, so the
        // log can be compared at once.
        ASSERT_TRUE(plat::ClickTrayIcon(global->GetEngineWindow()->GetWindowHandle(), tray->GetIconId(), mouseMessage));
        Drain();
    }
    static void Drain()
    {
        MSG msg{};
        // PeekMessageW returns at once on an empty queue, where GetMessageW would wait. Messages
        // posted by a handler during the loop are dispatched too.
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
    static plat::TrayIconState IconOf(const Cy_Tray* tray)
    {
        // Icons are matched by id, and the state is returned as a copy: a value taken before a
        // change still shows the old icon afterwards. A tray without an icon gives a default
        // state.
        for (const plat::TrayIconState& icon : plat::TrayIcons())
            if (icon.id == tray->GetIconId())
                return icon;
        return {};
    }
    static Cy_XString Text(Cy_Object* object, const char* property)
    {
        Cy_Variant value;
        (void)object->GetProperty(Cy_XString(property), value);
        return value.Deref().ToString();
    }
    // Two answers come back and must not be confused: the return value says whether the call
    // itself was accepted, and result holds what the method answered. Adding something that is no
    // menu, for instance, returns 0 with a result of -1.
    int32_t Call(Cy_Object* object, const char* method, std::vector<Cy_Variant> args, Cy_Variant& result)
    {
        return object->CallMethod(Cy_XString(method), args.data(), int(args.size()), result);
    }

    // Members are destroyed in reverse order, so the listeners go before the log they point into,
    // and the folder outlasts the application that reads from it.
    TempFolder folder{"lumwidgets-tray"};
    Cy_ObjectPtrT<RecordingGlobal> global = new RecordingGlobal();
    Cy_ObjectPtrT<Cy_XmlDoc> document;
    plat::ModuleHandle library = nullptr;
    std::vector<std::string> log;
    std::vector<Cy_ObjectPtrT<TrayListener>> listeners;
};

TEST_F(TrayTest, TwoTraysKeepTheirNotificationsApart)
{
    Build(R"(<Tray id="t1" icon="information" tooltip="One"/><Tray id="t2" tooltip="Two"/>)");
    Cy_Tray* first = Tray("t1");
    Cy_Tray* second = Tray("t2");
    ASSERT_TRUE(first && second);
    // Ids are handed out one after another, which keeps two trays on one window distinguishable.
    EXPECT_EQ(second->GetIconId(), first->GetIconId() + 1);
    EXPECT_EQ(IconOf(first).tip, u"One");
    // Windows hands out stock icons as shared handles, so the handles can be compared directly.
    EXPECT_EQ(IconOf(first).icon, LoadIconW(nullptr, IDI_INFORMATION));
    for (Cy_Tray* tray : {first, second})
        for (const char* event : {"onlbuttonup", "onrbuttonup", "ondblclick"})
            Listen(tray, event);
    Click(first, WM_RBUTTONUP);
    Click(second, WM_LBUTTONUP);
    Click(second, WM_LBUTTONDBLCLK);
    // None of the three events stands for a plain move, so this click must add nothing: four
    // clicks, three notes.
    Click(first, WM_MOUSEMOVE);
    // No taskbar window to measure against: the point is -1, -1.
    EXPECT_EQ(log, (std::vector<std::string>{"t1 onrbuttonup 2 -1,-1", "t2 onlbuttonup 1 -1,-1",
                                             "t2 ondblclick 1 -1,-1"}));
    EXPECT_EQ(first->GetAccessibleRole(0), 43);
    Cy_Variant variable;
    // The tooltip is reachable as a property but not as a variable, so this lookup fails although
    // the tray has one.
    EXPECT_EQ(first->GetVariable(Cy_XString("tooltip"), variable, 0), -1);
    EXPECT_STREQ(first->GetTypeName(), "Tray");
}

// Stock names in any case read back as the keyword; a file inside the
// application's folder is loaded and reads back as its path; a file
// outside it is not read.
TEST_F(TrayTest, StockIconsAndIconFiles)
{
    folder.Write("icons/app.ico", [] {
        const std::vector<uint8_t> bytes = cy_icon_test::IconFile({{16, 0x20, 0x80, 0xE0}});
        return std::string(bytes.begin(), bytes.end());
    }());
    TempFolder outside{"lumwidgets-tray-outside"};
    const std::string stranger = outside.Write("x.ico", folder.Path());
    // A link inside the folder that leads out of it.
    std::filesystem::create_symlink(stranger, folder.Path() + "/icons/link.ico");
    Build(R"(<Tray id="t1" icon="question"/>)");
    Cy_Tray* tray = Tray("t1");
    ASSERT_NE(tray, nullptr);
    // A null readBack means the name reads back just as it was set. The changes flag compares with
    // the icon left by the row before, so the order of the rows matters.
    struct Row {
        std::string icon;
        const char* readBack;
        bool changes;
    };
    // Traced from "question": "warning" changes the icon, "WARNING" names the same one, and the
    // file replaces it. The last three are a relative path out of the folder, an absolute path and
    // a link; each keeps the file's icon on show, though the property takes the new name.
    const Row rows[] = {
        {"warning", "warning", true},
        {"WARNING", "warning", false},
        {"icons/app.ico", "icons/app.ico", true},
        {"../lumwidgets-tray-outside-" + std::to_string(::getpid()) + "/x.ico", nullptr, false},
        {stranger, nullptr, false},
        {"icons/link.ico", nullptr, false},
    };
    for (const Row& row : rows) {
        const HICON before = IconOf(tray).icon;
        ASSERT_EQ(tray->SetProperty(Cy_XString("icon"), Cy_Variant(Cy_XString(row.icon.c_str()))), 0) << row.icon;
        EXPECT_STREQ(Text(tray, "icon").GetString(), row.readBack ? row.readBack : row.icon.c_str()) << row.icon;
        EXPECT_EQ(IconOf(tray).icon != before, row.changes) << row.icon;
    }
    // The refused names did not fall back to the stock icon; the file's icon is still up.
    EXPECT_EQ(IconOf(tray).icon != LoadIconW(nullptr, IDI_WARNING), true);
    ASSERT_EQ(tray->SetProperty(Cy_XString("icon"), Cy_Variant(Cy_XString("Warning"))), 0);
    EXPECT_EQ(IconOf(tray).icon, LoadIconW(nullptr, IDI_WARNING));

    // An icon file that cannot be read adds no icon.
    Build(R"(<Tray id="t2" icon="missing.ico"/>)");
    ASSERT_NE(Tray("t2"), nullptr);
    EXPECT_EQ(Tray("t2")->IsAdded(), 0);
}

// An icon named by an http address is fetched as the application fetches
// its files; one the server does not have adds no icon.
TEST_F(TrayTest, AnIconAtAnHttpAddressIsFetched)
{
    (void)StartCommQueue(2, -1);
    lumtest::ScriptedHttpPeer peer;
    std::string why;
    ASSERT_TRUE(peer.StartServing(why)) << why;
    const std::vector<uint8_t> bytes = cy_icon_test::IconFile({{16, 0x20, 0x80, 0xE0}});
    ASSERT_TRUE(peer.PutFile("/icons/web.ico", std::string(bytes.begin(), bytes.end())));
    const std::string at = peer.Url("/icons/web.ico");
    // An application served from there.
    global->SetADLUrl(Cy_XString(peer.Url("/start.xadl").c_str()));
    // Both addresses now replace the folder set in SetUp. This has to happen before Build, which
    // loads the icon while the tray is created.
    global->SetBaseUrl(Cy_XString(peer.Url("/").c_str()));
    Build(("<Tray id=\"t1\" icon=\"" + at + "\"/>").c_str());
    Cy_Tray* tray = Tray("t1");
    ASSERT_NE(tray, nullptr);
    // Nothing is drained between Build and this check, so the fetch has to be complete by the time
    // Build returns.
    EXPECT_EQ(tray->IsAdded(), 1);
    EXPECT_NE(IconOf(tray).icon, nullptr);
    EXPECT_STREQ(Text(tray, "icon").GetString(), at.c_str());
    Build(("<Tray id=\"t2\" icon=\"" + peer.Url("/icons/none.ico") + "\"/>").c_str());
    ASSERT_NE(Tray("t2"), nullptr);
    EXPECT_EQ(Tray("t2")->IsAdded(), 0);
    // Queued requests are dropped and the queue stopped before the server goes, so no request is
    // left talking to a closed peer.
    Cy_CommManager2::GetManager().ClearQueueObjects();
    StopCommQueue(-1);
    peer.Stop();
}

TEST_F(TrayTest, BalloonTips)
{
    Build(R"(<Tray id="t1"/>)");
    Cy_Tray* tray = Tray("t1");
    ASSERT_NE(tray, nullptr);
    const auto text = [](const char* s) { return Cy_Variant(Cy_XString(s)); };
    Cy_Variant result;
    ASSERT_EQ(Call(tray, "showBalloonTip", {text("error"), text("Title"), text("Body")}, result), 0);
    // The optional fourth argument silences the balloon and shows up as NIIF_NOSOUND beside the
    // kind's own flag.
    ASSERT_EQ(Call(tray, "showBalloonTip", {text("warning"), text("Quiet"), text("Body"), Cy_Variant(1)}, result), 0);
    // Two arguments are too few, yet the call returns 0 and reports -1 in the result, unlike
    // addItem, which fails the call itself.
    ASSERT_EQ(Call(tray, "showBalloonTip", {text("information"), text("Only two")}, result), 0);
    EXPECT_EQ(result.ToInt32(), -1);
    std::vector<plat::TrayRecord> balloons;
    // The records also cover notifications without a balloon, such as adding the icon, so they are
    // filtered by flag. Three calls must leave two balloons.
    for (const plat::TrayRecord& record : plat::TrayRecords())
        if (record.flags & NIF_INFO)
            balloons.push_back(record);
    ASSERT_EQ(balloons.size(), 2u);
    EXPECT_EQ(balloons[0].infoTitle, u"Title");
    EXPECT_EQ(balloons[0].infoFlags, DWORD(NIIF_ERROR));
    EXPECT_EQ(balloons[1].infoFlags, DWORD(NIIF_WARNING | NIIF_NOSOUND));
}

TEST_F(TrayTest, ThePopupMenuItems)
{
    Build(R"(<Tray id="t1"/>)");
    Cy_Tray* tray = Tray("t1");
    ASSERT_NE(tray, nullptr);
    Cy_ObjectPtr first(global->CreateClassInstance("PopupMenu"));
    Cy_ObjectPtr second(global->CreateClassInstance("PopupMenu"));
    ASSERT_TRUE(first && second);
    const auto text = [](const char* s) { return Cy_Variant(Cy_XString(s)); };
    const auto object = [](Cy_Object* o) {
        Cy_Variant v;
        v.SetObject(o, 0);
        return v;
    };
    Cy_Variant result;
    ASSERT_EQ(Call(tray, "addItem", {text("Main"), object(first.Get())}, result), 0);
    // The result is the index of the new item. Adding also renames the menu to the given id and
    // makes the tray its parent.
    EXPECT_EQ(result.ToInt32(), 0);
    EXPECT_STREQ(first->GetName(), "Main");
    EXPECT_EQ(first->GetParentObject(), tray);
    // The same id in another case.
    EXPECT_EQ(Call(tray, "addItem", {text("MAIN"), object(second.Get())}, result), kItemExists);
    auto* error = dynamic_cast<Cy_ErrorInfo*>(result.ToObject());
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->code, kItemExists);
    ASSERT_EQ(error->arguments.GetSize(), 1);
    // The error quotes the id as the caller wrote it, not as it is stored.
    EXPECT_STREQ(error->arguments.GetAt(0).ToString().GetString(), "MAIN");
    // Only popup menus are items.
    ASSERT_EQ(Call(tray, "addItem", {text("other"), object(tray)}, result), 0);
    EXPECT_EQ(result.ToInt32(), -1);
    // Inserting at 0 moves "Main" from index 0 to 1, which the search below then finds.
    ASSERT_EQ(Call(tray, "insertItem", {Cy_Variant(0), text("first"), object(second.Get())}, result), 0);
    EXPECT_EQ(result.ToInt32(), 0);
    ASSERT_EQ(Call(tray, "findItem", {text("mAiN")}, result), 0);
    EXPECT_EQ(result.ToInt32(), 1);
    ASSERT_EQ(Call(tray, "getItemCount", {}, result), 0);
    EXPECT_EQ(result.ToInt32(), 2);
    // The collection's members are its menus.
    Cy_Variant items;
    ASSERT_EQ(tray->GetProperty(Cy_XString("items"), items), 0);
    Cy_Variant member;
    Cy_Object::_InvokeFuncInfo found{};
    EXPECT_EQ(items.Deref().ToObject()->GetObjectByName(Cy_XString("Main"), &member, found, CY_OBJECT_RELATION(0)), 3);
    EXPECT_EQ(member.Deref().ToObject(), first.Get());
    // An unknown id is no failure of the call: it returns 0, and the result 0 says that nothing
    // was removed.
    ASSERT_EQ(Call(tray, "deleteItem", {text("nothing")}, result), 0);
    EXPECT_EQ(result.ToInt32(), 0);
    // deleteItem takes an index or an id. Index 0 removes "first", so "Main" is left for the
    // deletion by id, again in another case.
    ASSERT_EQ(Call(tray, "deleteItem", {Cy_Variant(0)}, result), 0);
    EXPECT_EQ(result.ToInt32(), 1);
    ASSERT_EQ(Call(tray, "deleteItem", {text("main")}, result), 0);
    EXPECT_EQ(result.ToInt32(), 1);
    // Too few arguments fail the call: addItem needs two, insertItem three, and deleteItem and
    // findItem one.
    EXPECT_EQ(Call(tray, "addItem", {text("x")}, result), kWrongArguments);
    EXPECT_EQ(Call(tray, "insertItem", {Cy_Variant(0), text("x")}, result), kWrongArguments);
    EXPECT_EQ(Call(tray, "deleteItem", {}, result), kWrongArguments);
    EXPECT_EQ(Call(tray, "findItem", {}, result), kWrongArguments);
}

// The stored form's menus become the tray's items, in order and named by
// their ids (a repeated id passed over); the items are an object array a
// tool reads, and one it writes back replaces them.
TEST_F(TrayTest, StoredMenusAreTheItemsAndTheItemsAnObjectArray)
{
    Build(R"(<Tray id="t1"><TrayPopupMenuItems><PopupMenu id="main" left="0" top="0" width="100" height="50"/>)"
          R"(<PopupMenu id="tools"/><PopupMenu id="MAIN"/></TrayPopupMenuItems></Tray>)");
    Cy_Tray* tray = Tray("t1");
    ASSERT_NE(tray, nullptr);
    Cy_Variant result;
    ASSERT_EQ(Call(tray, "getItemCount", {}, result), 0);
    // Three menus are stored but "MAIN" repeats "main", so two remain and "tools" sits at index 1.
    EXPECT_EQ(result.ToInt32(), 2);
    ASSERT_EQ(Call(tray, "findItem", {Cy_Variant(Cy_XString("tools"))}, result), 0);
    EXPECT_EQ(result.ToInt32(), 1);
    Cy_Variant items;
    ASSERT_EQ(tray->GetProperty(Cy_XString("items"), items), 0);
    auto* array = dynamic_cast<Cy_ObjectArrayObject*>(items.Deref().ToObject());
    ASSERT_NE(array, nullptr);
    ASSERT_EQ(array->GetCount(), 2);
    EXPECT_STREQ(array->GetObjectAt(0)->GetName(), "main");
    EXPECT_EQ(array->GetObjectAt(0)->GetParentObject(), tray);
    // The same object answers to both types: the array gives access to its members, the collection
    // names the type they must have.
    const auto* collection = dynamic_cast<const Cy_ItemCollection*>(items.Deref().ToObject());
    ASSERT_NE(collection, nullptr);
    EXPECT_STREQ(collection->GetItemTypeName(), "PopupMenu");

    // A new collection with the second menu only, as an editor writes it.
    Cy_ObjectPtr made(Cy_TrayPopupMenuItems::GetClassObject()->CreateInstanceObject());
    auto* written = dynamic_cast<Cy_ObjectArrayObject*>(made.Get());
    ASSERT_NE(written, nullptr);
    // The menu added here still belongs to the tray's present collection, so the assignment below
    // must cope with a member found in both the old and the new one.
    ASSERT_GE(written->Add(Cy_ObjectPtr(array->GetObjectAt(1))), 0);
    Cy_Variant value;
    value.SetObject(written, 0);
    ASSERT_EQ(tray->SetProperty(Cy_XString("items"), value), 0);
    ASSERT_EQ(Call(tray, "getItemCount", {}, result), 0);
    EXPECT_EQ(result.ToInt32(), 1);
    ASSERT_EQ(Call(tray, "findItem", {Cy_Variant(Cy_XString("main"))}, result), 0);
    EXPECT_EQ(result.ToInt32(), -1);
}

TEST_F(TrayTest, AScriptMadeTrayWithoutAnApplication)
{
    Cy_ObjectPtr tray(global->CreateClassInstance("Tray"));
    ASSERT_TRUE(tray);
    // With no application to belong to, creation is refused, yet the object stays usable for the
    // calls below.
    EXPECT_EQ(tray->RunOnCreate(nullptr, nullptr, nullptr, 0), -2);
    const auto text = [](const char* s) { return Cy_Variant(Cy_XString(s)); };
    Cy_Variant result;
    // The arguments of init are the id, the icon and the tooltip, in that order.
    ASSERT_EQ(Call(tray.Get(), "init", {text("t9"), text("error"), text("Nine")}, result), 0);
    EXPECT_STREQ(tray->GetName(), "t9");
    EXPECT_STREQ(Text(tray.Get(), "tooltip").GetString(), "Nine");
    // Without an application there is no window to add the icon to.
    ASSERT_EQ(Call(tray.Get(), "show", {}, result), 0);
    // show is accepted as a call although no icon was added, so IsAdded has to be asked to learn
    // the outcome.
    EXPECT_EQ(static_cast<Cy_Tray*>(tray.Get())->IsAdded(), 0);
    EXPECT_EQ(tray->GetParentObject(), nullptr);
    ASSERT_EQ(Call(tray.Get(), "destroy", {}, result), 0);
    EXPECT_EQ(result.ToInt32(), 1);
}

// A tray's way back to its application is not counted: an application
// that holds trays goes with its last holder, a tray that outlives it is
// told (no parent then), and one that goes first is forgotten.
TEST_F(TrayTest, AnApplicationHoldingTraysGoesWithItsLastHolder)
{
    // Declared outside the block so that this tray outlives the application made inside it.
    Cy_ObjectPtr kept;
    {
        // A separate application is used because the fixture's own is reached through the global,
        // while this one must go when the block ends.
        Cy_ObjectPtrT<Cy_ApplicationObject> application(new Cy_ApplicationObject());
        Cy_ObjectPtrT<Cy_XmlDoc> layout =
            ParseXml(R"(<Application><Layout><Tray id="t1"/><Tray id="t2"/></Layout></Application>)");
        Cy_XmlNode node(layout->GetRootNode());
        ASSERT_EQ(application->BuildApplication(&node, global.Get(), nullptr), 0);
        kept = application->GetTrays().Lookup("t1");
        ASSERT_TRUE(kept);
        EXPECT_EQ(kept->GetParentObject(), application.Get());
        {
            // The inner block drops this reference right after the removal, so "t2" goes before
            // its application does.
            Cy_ObjectPtr gone(application->GetTrays().Lookup("t2"));
            ASSERT_TRUE(gone);
            (void)application->RemoveObject(gone.Get());
        }
    }
    // The application is gone by now. Had the tray kept its uncounted pointer, this would hand out
    // a dangling parent instead of null.
    EXPECT_EQ(kept->GetParentObject(), nullptr);
    Cy_Variant result;
    ASSERT_EQ(Call(kept.Get(), "destroy", {}, result), 0);
    EXPECT_EQ(result.ToInt32(), 1);
}

}  // namespace
