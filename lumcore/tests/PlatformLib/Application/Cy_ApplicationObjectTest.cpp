// The application object: building styles, layout, main frames and trays
// from the "Application" element, settings loaded from its attributes, the
// theme change before the build, open popup frames and their openers, and
// what the platform global now reads of it (settings, the "all" list,
// onerror).
#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumcore/PlatformLib/Component/Cy_ErrorEventInfo.h"
#include "tests/PlatformLib/Registry/ContextTestSupport_p.h"
#include "tests/doubles/Cy_TestApplicationFrames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Feeds small XML definitions to the application object and checks the result both on the
// application and on the global that owns it. SetUp initialises the class registry, adds the test
// frame classes to it and sets the base URL, in that order, before any definition is built. Most
// tests go through Build and then look objects up by name in the "all" list, which the application
// and the global answer alike. The later tests set properties directly or use OnCreate, and
// compare what the global, scripts and event handlers then see.
class ApplicationObjectTest : public ::testing::Test {
protected:
    Cy_ObjectPtrT<RecordingGlobal> global = new RecordingGlobal();
    Cy_TestApplicationClasses classes;
    TempFolder folder{"lumcore-application"};
    // Held by the fixture so that the parsed tree outlives the Build call whose node points into
    // it. A second parse replaces it.
    Cy_ObjectPtrT<Cy_XmlDoc> document;

    void SetUp() override
    {
        ASSERT_EQ(global->InitClassRegistry(), 0);
        // Needs the initialised registry. These classes supply the frames and trays that the
        // layouts name.
        ASSERT_TRUE(classes.Register(global.Get()));
        global->SetADLUrl(Cy_XString(("file://" + folder.Path() + "/main.jadl").c_str()));
    }
    void TearDown() override { global->OnDestroy(); }
    Cy_ApplicationObject& Application() { return *global->GetApplication(); }
    // Parses an "Application" element and hands it to BuildApplication.
    int32_t Build(const std::string& xml)
    {
        document = ParseXml(xml);
        Cy_XmlNode node(document->GetRootNode());
        // Gives back BuildApplication's own code: 0 when the element was accepted, -1 when it was
        // not an application element.
        return Application().BuildApplication(&node, global.Get(), nullptr);
    }
    std::string MainFrameName()
    {
        Cy_FrameBase* frame = Application().GetMainFrame();
        // A missing frame and a frame with a null name both give "", since a std::string must not
        // be built from a null pointer.
        return frame && frame->GetName() ? frame->GetName() : "";
    }
};

TEST_F(ApplicationObjectTest, TheGlobalHoldsOneApplicationFromItsConstruction)
{
    Cy_Object* application = global->GetApplicationObject();
    ASSERT_NE(application, nullptr);
    EXPECT_EQ(application, global->GetApplication());
    EXPECT_TRUE(application->IsInstanceOf("Application"));
    EXPECT_STREQ(application->GetTypeName(), "Application");
    // Nothing has been built at this point. The link to the global, the default theme id and the
    // unloaded state all come from construction.
    EXPECT_EQ(application->GetRunBaseObject(), global.Get());
    EXPECT_STREQ(Application().GetThemeId().GetString(), "default.jtheme");
    EXPECT_EQ(Application().IsValidLoaded(), 0);
}

TEST_F(ApplicationObjectTest, WithoutLayoutOnlyStylesAreBuilt)
{
    // The sheet must exist before the build, because the style count below depends on its content
    // being read.
    folder.Write("a.css", "Button { color: red; }");
    // Only an attribute named exactly "url" names a sheet; a Style without
    // attributes is skipped and the next one still read.
    EXPECT_EQ(Build(R"(<Application><Style URL="b.css"/><Style href="c.css"/><Style/><style url="a.css"/>
                       <Unknown url="d.css"/></Application>)"),
              0);
    EXPECT_EQ(Application().IsValidLoaded(), 1);
    // Five elements carry or lack an address, but one passes. Tag names match in either case, as
    // "style" shows, while the attribute "URL" does not count as "url", and an unknown tag is
    // ignored even with a proper one.
    ASSERT_EQ(Application().GetStyleUrlList().size(), 1u);
    EXPECT_EQ(std::string(Application().GetStyleUrlList()[0].GetString()), "file://" + folder.Path() + "/a.css");
    EXPECT_EQ(Application().GetStyleSheetList()->GetStyleCount(), 1);
    EXPECT_EQ(Application().GetMainFrame(), nullptr);
    EXPECT_EQ(global->GetAllListCount(), 0);
}

TEST_F(ApplicationObjectTest, OnlyTheFirstLayoutIsBuiltAndTheLastMainFrameIsMain)
{
    EXPECT_EQ(Build(R"(<APPLICATION>
        <Layout><MainFrame id="first"/><Tray id="tray"/><mainframe id="second"/><Tray id="bad" fail="1"/></Layout>
        <Layout><MainFrame id="third"/></Layout></APPLICATION>)"),
              0);
    // Each main frame of the layout replaces the previous one as the main frame, but the earlier
    // one stays listed under its name.
    EXPECT_EQ(MainFrameName(), "second");
    EXPECT_NE(global->FindAllList("first"), nullptr);
    EXPECT_EQ(global->FindAllList("second"), Application().GetMainFrame());
    EXPECT_EQ(global->FindAllList("third"), nullptr);
    // A tray that refused its element is neither listed nor kept.
    EXPECT_NE(global->FindAllList("tray"), nullptr);
    EXPECT_EQ(global->FindAllList("bad"), nullptr);
    EXPECT_EQ(Application().GetTrays().Get()->GetCount(), 1);
    // Three entries remain: "first", "second" and "tray". The refused tray does not fail the
    // build, which still returned 0.
    EXPECT_EQ(global->GetAllListCount(), 3);
}

TEST_F(ApplicationObjectTest, AnythingButAnApplicationElementChangesNothing)
{
    EXPECT_EQ(Build(R"(<Layout><MainFrame id="f"/></Layout>)"), -1);
    // A null node is refused with the same -1 as a wrong root element, and neither attempt marks
    // the application as loaded.
    EXPECT_EQ(Application().BuildApplication(nullptr, global.Get(), nullptr), -1);
    EXPECT_EQ(Application().IsValidLoaded(), 0);
    EXPECT_EQ(Application().GetMainFrame(), nullptr);
}

TEST_F(ApplicationObjectTest, RenamedAllListEntryKeepsItsPlace)
{
    Cy_ObjectPtr a(new Cy_Object), b(new Cy_Object), c(new Cy_Object);
    ASSERT_EQ(Application().AddAllList("a", a.Get()), 1);
    ASSERT_EQ(Application().AddAllList("b", b.Get()), 1);
    ASSERT_EQ(Application().AddAllList("c", c.Get()), 1);
    EXPECT_EQ(Application().RenameAllList("b", "bee"), 1);
    // The order was a, b, c, so the renamed entry must still be at index 1 and not move to the
    // end. The old name stops resolving at once.
    EXPECT_EQ(Application().GetAllList().IndexOf("bee"), 1);
    EXPECT_EQ(Application().FindAllList("bee"), b.Get());
    EXPECT_EQ(Application().FindAllList("b"), nullptr);
    // Refused: an absent name, an empty one, a name another entry holds.
    EXPECT_EQ(Application().RenameAllList("zz", "y"), 0);
    EXPECT_EQ(Application().RenameAllList("a", ""), 0);
    EXPECT_EQ(Application().RenameAllList("a", "c"), 0);
    // The refused rename must not have disturbed the entry that already held the name.
    EXPECT_EQ(Application().FindAllList("c"), c.Get());
    // An entry's own name is not treated as taken by another, so renaming it to itself succeeds
    // and the count stays at 3.
    EXPECT_EQ(Application().RenameAllList("a", "a"), 1);
    EXPECT_EQ(Application().GetAllListCount(), 3);
}

TEST_F(ApplicationObjectTest, DesignModeBuildsStylesButNoFrames)
{
    folder.Write("a.css", "Button { color: red; }");
    // Has to be set before the build, since that is when the frames and trays of the layout are
    // passed over.
    global->SetDesignMode(1);
    EXPECT_EQ(Build(R"(<Application><Style url="a.css"/><Layout><MainFrame id="f"/><Tray id="t"/></Layout>
                       </Application>)"),
              0);
    EXPECT_EQ(Application().GetStyleUrlList().size(), 1u);
    EXPECT_EQ(Application().GetMainFrame(), nullptr);
    EXPECT_EQ(global->GetAllListCount(), 0);
    // Skipping the layout still counts as a completed load.
    EXPECT_EQ(Application().IsValidLoaded(), 1);
}

TEST_F(ApplicationObjectTest, TrayRemovedAndCreatedNotificationReachTrays)
{
    ASSERT_EQ(Build(R"(<Application><Layout><Tray id="t1"/><Tray id="t2"/></Layout></Application>)"), 0);
    // The unchecked cast holds because the fixture registered the test classes, so a Tray element
    // yields a Cy_TestTray.
    auto* first = static_cast<Cy_TestTray*>(global->FindAllList("t1"));
    auto* second = static_cast<Cy_TestTray*>(global->FindAllList("t2"));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(Application().OnCreated(), 0);
    // Exactly 1, so the notification reached each tray once and was not also sent by the build.
    EXPECT_EQ(first->created, 1);
    EXPECT_EQ(second->created, 1);

    // One call takes the tray out of both places, the name list and the tray collection, and
    // leaves the other tray alone.
    EXPECT_EQ(Application().RemoveObject(first), 0);
    EXPECT_EQ(global->FindAllList("t1"), nullptr);
    EXPECT_EQ(Application().GetTrays().Lookup("t1"), nullptr);
    EXPECT_EQ(Application().GetTrays().Lookup("t2"), second);
}

TEST_F(ApplicationObjectTest, AWidgetOfTheLayoutBelongsToTheApplicationUntilItIsTornDown)
{
    ASSERT_EQ(Build(R"(<Application><Layout><Widget name="w" showontaskbar="true"/></Layout></Application>)"), 0);
    Cy_Object* widget = global->FindAllList("w");
    ASSERT_NE(widget, nullptr);
    ASSERT_TRUE(widget->IsInstanceOf("Widget"));
    // The widget is listed by name, has the application as parent and is found in the widget
    // collection. All three must agree for teardown to reach it.
    EXPECT_EQ(widget->GetParentObject(), &Application());
    EXPECT_EQ(Application().GetWidgets().Lookup("w"), widget);
    Cy_Variant onTaskBar;
    // The attribute was given as text in the layout and has to arrive as a property that reads
    // true.
    ASSERT_EQ(widget->GetProperty(Cy_XString("showontaskbar"), onTaskBar), 0);
    EXPECT_TRUE(onTaskBar.ToBoolean());
    // The global's teardown ends the widget, which lets the application go.
}

TEST_F(ApplicationObjectTest, ThemeChangeBeforeTheBuildIsOnlyRecorded)
{
    // No theme file of this name was written to the folder. The change still returns 0 and the
    // error list stays empty, so only the id has been stored.
    EXPECT_EQ(Application().ChangeThemeID(Cy_XString("blue.jtheme")), 0);
    EXPECT_STREQ(Application().GetThemeId().GetString(), "blue.jtheme");
    Cy_Variant value;
    EXPECT_EQ(Application().GetProperty(Cy_XString("themeid"), value), 0);
    EXPECT_STREQ(value.ToString().GetString(), "blue.jtheme");
    EXPECT_EQ(Application().IsValidLoaded(), 0);
    EXPECT_TRUE(global->errors.empty());
}

// Frames opened as popups, by name, and the forms that opened them.
TEST_F(ApplicationObjectTest, OpenFramesAreListedOnceAndHandedToTheOpenersOwner)
{
    Cy_ObjectPtrT<Cy_FrameBase> popup = new Cy_FrameBase();
    Cy_ObjectPtrT<Cy_FrameBase> other = new Cy_FrameBase();
    Cy_ObjectPtrT<Cy_FrameBase> owner = new Cy_FrameBase();
    Cy_ObjectPtrT<Cy_FormBase> form = new Cy_FormBase();
    // The form needs an owner frame, because that frame becomes the popup's opener once the form
    // is taken out.
    form->SetOwnerFrame(owner.Get());

    EXPECT_EQ(Application().AddOpenFrame(Cy_XString("p"), popup.Get()), 0);
    // The name is already held, so the second frame is refused and the lookup below still finds
    // the first.
    EXPECT_EQ(Application().AddOpenFrame(Cy_XString("p"), other.Get()), -1);
    EXPECT_EQ(Application().GetPopupFrames().Lookup("p"), popup.Get());
    EXPECT_EQ(global->FindAllList("p"), popup.Get());

    popup->SetOpener(form.Get());
    EXPECT_EQ(Application().IsPopupFrameOpener(form.Get()), 1);
    // Replaces the form as opener by the form's owner frame, so the popup keeps a valid opener
    // when the form goes. Afterwards the form no longer counts as an opener.
    EXPECT_EQ(Application().UpdateOpenFrameList(form.Get()), 0);
    EXPECT_EQ(popup->GetOpener(), owner.Get());
    EXPECT_EQ(Application().IsPopupFrameOpener(form.Get()), 0);

    // Undoes both effects of AddOpenFrame: the popup leaves the popup list and the "all" list.
    EXPECT_EQ(Application().DelOpenFrame(popup.Get()), 0);
    EXPECT_EQ(Application().GetPopupFrames().Lookup("p"), nullptr);
    EXPECT_EQ(global->FindAllList("p"), nullptr);
    // Locals are destroyed in reverse order, so the owner goes before the popup. The popup lets go
    // of it first.
    popup->SetOpener(nullptr);
}

// The "Application" element's attributes are the settings; the platform
// global answers its own fallbacks until the definition created the
// application.
TEST_F(ApplicationObjectTest, AttributesSetTheSettingsTheGlobalReads)
{
    // These are the global's own fallbacks, read before OnCreate: a timeout of 10 and no report
    // settings.
    EXPECT_EQ(global->GetHttpTimeout(), 10);
    EXPECT_EQ(global->GetAppReportSettings().exists, 0);

    document = ParseXml(R"(<Application id="App" httptimeout="45" enableevent="false" errorlevel="all"
        httptransferlimit="1024" networksecurelevel="all" filesecurelevel="bogus" mousewheeltype="focus" usewaitcursor="false"
        locale="ko_KR" tracemode="append" layoutautofittype="width" accessibilitytype="jaws"/>)");
    Cy_XmlNode node(document->GetRootNode());
    const Cy_Variant hostMode{int32_t(0)};
    // OnCreate is called directly instead of Build, with the element's node and one argument. It
    // reads the attributes and marks the application as created.
    EXPECT_EQ(Application().OnCreate(nullptr, &node, &hostMode, 1), 0);
    EXPECT_EQ(Application().IsCreated(), 1);

    EXPECT_STREQ(Application().GetName(), "App");
    EXPECT_EQ(global->GetHttpTimeout(), 45);
    // The element gives no retry count, so this is the default. The 45 above comes from its
    // attribute.
    EXPECT_EQ(global->GetHttpRetry(), 3);
    // A transfer's ceiling is raised by its attribute; the others keep theirs.
    EXPECT_EQ(global->GetHttpTransferLimit(), 1024);
    EXPECT_EQ(global->GetHttpDownloadLimit(), 256);
    EXPECT_EQ(global->GetHttpTransferTime(), 600);
    EXPECT_EQ(global->UseWaitCursor(), 0);
    EXPECT_EQ(global->GetAppErrorLevel(), 0);
    EXPECT_EQ(Application().GetEnableEvent(), 0);
    EXPECT_EQ(Application().GetNetworkSecureLevel(), 0);
    EXPECT_EQ(Application().GetFileSecureLevel(), 1);  // an unknown keyword: "private"
    EXPECT_EQ(Application().GetTraceMode(), 2);
    // Taken after creation, so exists is now 1. The error level 0 comes from "all" in the element,
    // while the log level 4 is a default because no attribute sets it.
    const Cy_PlatformGlobal::Cy_AppReportSettings settings = global->GetAppReportSettings();
    EXPECT_EQ(settings.exists, 1);
    EXPECT_EQ(settings.errorLevel, 0);
    EXPECT_EQ(settings.logLevel, 4);

    // Four of these rows, the wheel type, locale, layout fit and accessibility type, repeat
    // attributes of the element. The others were not given and must read as their defaults.
    const struct {
        const char* property;
        const char* text;
    } rows[] = {
        {"mousewheeltype", "focus"}, {"locale", "ko_KR"},         {"layoutautofittype", "width"},
        {"accessibilitytype", "jaws"}, {"imepastemode", "rear,complete"}, {"okclosebutton", "none"},
        {"accessibilitydescreadtype", "label"}, {"tabkeycirculation", "form,cycle"}, {"themeid", "default.jtheme"},
    };
    for (const auto& row : rows) {
        Cy_Variant value;
        EXPECT_EQ(Application().GetProperty(Cy_XString(row.property), value), 0) << row.property;
        EXPECT_STREQ(value.ToString().GetString(), row.text) << row.property;
    }
    // Read-only rows refuse a write.
    EXPECT_NE(Application().SetProperty(Cy_XString("all"), Cy_Variant(int32_t(1))), 0);
}

TEST_F(ApplicationObjectTest, MouseWheelTypeKeepsTheBitsAboveItsOwn)
{
    EXPECT_EQ(Application().SetProperty(Cy_XString("mousewheeltype"), Cy_Variant(Cy_XString("mouseover"))), 0);
    Cy_Variant value;
    ASSERT_EQ(Application().GetProperty(Cy_XString("mousewheeltype"), value), 0);
    EXPECT_STREQ(value.ToString().GetString(), "mouseover");
    // An unknown keyword is accepted with 0 and replaces "mouseover" by "default", so a caller
    // cannot detect the mistake from the return value.
    EXPECT_EQ(Application().SetProperty(Cy_XString("mousewheeltype"), Cy_Variant(Cy_XString("nonsense"))), 0);
    ASSERT_EQ(Application().GetProperty(Cy_XString("mousewheeltype"), value), 0);
    EXPECT_STREQ(value.ToString().GetString(), "default");
}

// What scripts read back: the kinds of the settings' values, and what an
// unknown or extra keyword stores.
TEST_F(ApplicationObjectTest, ScriptReadsOfSettingsHaveTheirKinds)
{
    // Every value is written as a string, and the kind column states what a script gets back. The
    // wait cursor reads as the integer 0, not as a boolean false, while enableevent reads as a
    // real boolean.
    const struct {
        const char* property;
        const char* written;
        uint8_t kind;
        const char* read;
    } rows[] = {
        {"usewaitcursor", "false", CY_VT_INT32, "0"},
        {"enableevent", "true", CY_VT_BOOLEAN, "true"},
        {"loglevel", "verbose", CY_VT_STRING, "debug"},
        {"okclosebutton", "x", CY_VT_STRING, ""},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(Application().SetProperty(Cy_XString(row.property), Cy_Variant(Cy_XString(row.written))), 0)
            << row.property;
        Cy_Variant value;
        ASSERT_EQ(Application().GetProperty(Cy_XString(row.property), value), 0) << row.property;
        // The value may refer to another one, so it is dereferenced before its tag is compared.
        // Otherwise the tag could be that of the reference.
        EXPECT_EQ(value.Deref().GetTag(), row.kind) << row.property;
        EXPECT_STREQ(value.Deref().ToString().GetString(), row.read) << row.property;
    }
    // The unknown "verbose" was stored as "debug", whose number is 4.
    EXPECT_EQ(Application().GetLogLevel(), 4);
}

// Every event is a flagged row of the map the design tools and the
// generator read; reading one gives the application's event of that name.
TEST_F(ApplicationObjectTest, EventsAreFlaggedRowsReadAsTheirEvents)
{
    const Cy_ObjectMapPtr& map = Application().GetObjPropertyMap();
    for (const char* name : {"onexit", "onload", "onerror", "onloadforms", "onaccessibilitykey"}) {
        const _MAP_OBJPROP_INFO* row = CyObjMapFindProp(map, name);
        ASSERT_NE(row, nullptr) << name;
        // Masked, so a row may carry further flags and still pass.
        EXPECT_EQ(row->info.flags & CY_PROPFLAG_EVENT, uint32_t(CY_PROPFLAG_EVENT)) << name;
        EXPECT_EQ(row->info.designFlag, 1) << name;
    }
    Cy_Variant value;
    ASSERT_EQ(Application().GetProperty(Cy_XString("onload"), value), 0);
    Cy_Object* event = value.Deref().ToObject();
    ASSERT_NE(event, nullptr);
    // The property read comes first, and the direct lookup must then return that same object. A
    // handler added through either route therefore reaches one event.
    EXPECT_EQ(event, Application().GetEventObject(Cy_ApplicationObject::kOnLoad, 0));
    EXPECT_STREQ(event->GetName(), "onload");
    // An event cannot be replaced through its property. Handlers are attached to the event object
    // itself.
    EXPECT_NE(Application().SetProperty(Cy_XString("onload"), Cy_Variant(Cy_XString("x"))), 0);
}

// onerror now lives on the application object: a report that asks for it
// reaches the handler only while enableevent is on.
class ErrorListener : public Cy_Object {
public:
    int32_t OnError(const Cy_Object*, Cy_Object* info)
    {
        // The cast is unchecked, so this handler may be attached only to an event that passes a
        // Cy_ErrorEventInfo.
        codes.push_back(static_cast<Cy_ErrorEventInfo*>(info)->GetErrorCode());
        return 0;
    }
    std::vector<int32_t> codes;
};

TEST_F(ApplicationObjectTest, OnErrorFiresThroughTheApplicationWhileEventsAreEnabled)
{
    Cy_ObjectPtrT<ErrorListener> listener = new ErrorListener();
    // Events are enabled by default, but without a handler there is nothing to fire, so the answer
    // is 0.
    EXPECT_EQ(global->CanFireOnError(), 0);
    Cy_EventObject* event = Application().GetEventObject(Cy_ApplicationObject::kOnError, 1);
    ASSERT_NE(event, nullptr);
    EXPECT_STREQ(event->GetName(), "onerror");
    // The cast turns a member function of the listener into the general handler type. It is valid
    // only while the target passed beside it is an ErrorListener.
    event->AddHandler(listener.Get(), static_cast<CY_EVENT_HANDLER>(&ErrorListener::OnError));
    EXPECT_EQ(global->CanFireOnError(), 1);

    Cy_ObjectPtrT<Cy_ErrorEventInfo> info = new Cy_ErrorEventInfo();
    info->SetErrorCode(7);
    global->FireOnError(info.Get());
    // One entry with the code 7 shows that the report reached the handler once and with its data
    // intact.
    EXPECT_EQ(listener->codes, std::vector<int32_t>{7});

    ASSERT_EQ(Application().SetProperty(Cy_XString("enableevent"), Cy_Variant(Cy_XString("false"))), 0);
    // The handler is still attached, so the setting alone turns the answer from 1 back to 0.
    EXPECT_EQ(global->CanFireOnError(), 0);
}

}  // namespace
