// The plug-in host with the test plug-in from the module folder: lookup by
// MIME type through the registry store, start and stop, embed arguments,
// the source stream and its file, windows and the windowless surface, and
// script operations on the plug-in's object.
#include "tests/embedding/NPHostFixture.h"

#include "lumengine/embedding/Cy_PluginObjectWrapper.h"
#include "lumengine/embedding/npapi/Cy_NPIdentifiers.h"
#include "lumengine/scenegraph/Cy_SGWrapperNode.h"
#include "lumengine/window/Cy_Window.h"

#include <cstring>
#include <sys/stat.h>

namespace lumrt {
namespace {

class Cy_NPComponentTest : public NPHostTest {};

TEST_F(Cy_NPComponentTest, LookupByMimeTypeOnlyFindsModulesOfTheModuleFolder)
{
    // Types match without regard to case, but only as one whole type: the two types joined by "|"
    // find nothing, although each of them is installed on its own.
    struct Row { const char16_t* mime; int installed; } rows[] = {
        {u"application/x-lumtest", 1},
        {u"APPLICATION/X-LUMTEST", 1},
        {u"b/y", 1},
        {u"application/x-noinit", 1},
        {u"a/x", 0},
        {u"application/x-lumtest|b/y", 0},
        {u"application/x-shockwave-flash", 0},
        {u"application/x-outside", 0},   // a path outside the module folder
        {u"application/x-relative", 0},  // a path that climbs out of it
        {u"application/x-other", 0},
    };
    // Each row gets its own component and wrapper object, so no lookup can see the state of the
    // one before.
    for (const Row& row : rows) {
        Cy_NPComponent probeComponent;
        Cy_ObjectPtrT<Cy_WrapperObject> object = new Cy_WrapperObject;
        object->pluginMimeType.Set(row.mime);
        object->parentWindow = parent;
        probeComponent.wrapperObject = object.Get();
        // Narrowing character by character is enough here because the types are plain ASCII; the
        // name serves only the failure messages.
        const std::string name(row.mime, row.mime + std::char_traits<char16_t>::length(row.mime));
        EXPECT_EQ(probeComponent.IsInstalled(), row.installed) << name;
        // A type that isn't found makes Create fail with -1 and leaves the component unloaded.
        // Installed types are only looked up, which is why the probe must have counted no new
        // instance after the loop.
        if (!row.installed) {
            EXPECT_EQ(probeComponent.Create(), -1) << name;
            EXPECT_EQ(probeComponent.loaded, 0) << name;
        }
    }
    EXPECT_EQ(probe->news, 0);
}

TEST_F(Cy_NPComponentTest, IsInstalledThenCreateStartsOneInstanceAndUnloadStopsIt)
{
    wrapper->pluginMimeType.Set(u"b/y");
    AddText(u"title", u"h\u00e9");
    // A parameter that is not text, to show that it is left out: the count below is 2, for the
    // title and the event, and not 3.
    VARIANT number;
    VariantInit(&number);
    number.vt = VT_I4;
    number.lVal = 4;
    wrapper->AddParameter(u"count", number);
    component.eventBindings.push_back(Cy_XString(u"onready"));
    // The frame index and the component id become part of the binding text: 2 gives "frames[2]"
    // and "plug1" the name passed to get_item.
    component.frameIndex = 2;
    component.componentId.Set(u"plug1");
    ASSERT_EQ(component.IsInstalled(), 1);
    ASSERT_EQ(component.Create(), 0);
    EXPECT_EQ(component.loaded, 1);
    EXPECT_EQ(probe->news, 1);
    EXPECT_EQ(Cy_NPPluginInstance::LiveCount(), 1);
    EXPECT_EQ(probe->browserSize, sizeof(NPNetscapeFuncs));
    EXPECT_EQ(probe->browserVersion, 24);
    // Text parameters, then the event bindings; the number is not passed.
    EXPECT_EQ(probe->argc, 2);
    // The probe writes each argument as name=value followed by a semicolon. The binding text ends
    // in one of its own, hence the two at the end. The é arrives as the UTF-8 bytes c3 a9.
    EXPECT_EQ(probe->args, "title=h\xc3\xa9;onready=_pApplication.mainframe.frames[2].form.components.get_item("
                           "\"plug1\")._events.get_item(\"onready\").call();;");
    // A windowless plug-in hears of its window as soon as it is created, with a null handle
    // because it has no surface yet.
    EXPECT_EQ(probe->lastWindow.type, NPWindowTypeDrawable);
    EXPECT_EQ(probe->lastWindow.window, nullptr);
    // Stopping tells the plug-in once that its window is gone and destroys the instance. As it was
    // the last one running, the identifier table is emptied too.
    component.Unload(0);
    EXPECT_EQ(probe->destroys, 1);
    EXPECT_EQ(probe->nullWindows, 1);
    EXPECT_EQ(Cy_NPPluginInstance::LiveCount(), 0);
    EXPECT_EQ(Cy_NPIdentifiers::Count(), 0);
    // A second stop (the destructor after Unload) does nothing.
    component.Unload(0);
    EXPECT_EQ(probe->destroys, 1);
}

TEST_F(Cy_NPComponentTest, FailingInitializeLoadsButEveryScriptOperationIsUndefined)
{
    // The module is found and loaded, so Create succeeds and loaded is 1, but no instance counts
    // as live. Callers therefore can't take loaded as a sign that script can reach the plug-in.
    wrapper->pluginMimeType.Set(u"application/x-noinit");
    ASSERT_EQ(component.Create(), 0);
    EXPECT_EQ(component.loaded, 1);
    EXPECT_EQ(component.Instance()->scriptable, nullptr);
    EXPECT_TRUE(component.GetWrapperComponentHandle()->IsUndefined());
    EXPECT_TRUE(component.GetAttribute(u"value")->IsUndefined());
    v8::Local<v8::Value> argv[3] = {Value(u"0"), Value(u"'add'"), Value(u"1")};
    EXPECT_TRUE(component.CallMethod(3, argv)->IsUndefined());
    EXPECT_EQ(Cy_NPPluginInstance::LiveCount(), 0);
    // It never got an instance: stopping it neither takes a window back
    // nor destroys anything.
    plat::ModuleHandle noinit = plat::LoadModule("lumnptestnoinit");
    ASSERT_NE(noinit, nullptr);
    // This module has a probe of its own, separate from the fixture's. The test holds the module
    // itself until FreeModule, so the counts can still be read after the unload.
    NPTestProbe* other = reinterpret_cast<NPTestProbeFunc>(plat::GetProcAddress(noinit, "NPTest_Probe"))();
    EXPECT_EQ(other->news, 0);
    component.Unload(0);
    EXPECT_EQ(other->setWindows, 0);
    EXPECT_EQ(other->destroys, 0);
    plat::FreeModule(noinit);
}

// One run of the source stream: what the plug-in asks for and what it should receive. An empty
// extension means a file without one, which is different from no file at all.
struct StreamRow {
    const char* url;
    uint16_t type;
    int writeReadyZero;
    const char* written;
    const char* extension;  // null: no file
};

std::string g_source = "abcdefgh";

// Stands in for the download and ignores the address, so every row gets the same 8 bytes and the
// address matters only for the file's extension.
bool FakeSource(const std::string&, Cy_Buffer& out)
{
    out.Set(g_source.data(), static_cast<int32_t>(g_source.size()));
    return true;
}

TEST_F(Cy_NPComponentTest, SourceStreamWritesInChunksAndFilesKeepTheExtension)
{
    // NP_NORMAL only writes to the plug-in, NP_ASFILEONLY only hands over a file, and NP_ASFILE
    // does both. Extensions of two to four letters are kept here, while the six of "abcdef" are
    // dropped altogether, not cut short. In the last row the plug-in is never ready for data, so
    // nothing is written, yet the file is still complete.
    const StreamRow rows[] = {
        {"http://h/movie.abc", NP_NORMAL, 0, "abcdefgh", nullptr},
        {"http://h/movie.abc", NP_ASFILE, 0, "abcdefgh", ".abc"},
        {"http://h/movie.abcd", NP_ASFILEONLY, 0, "", ".abcd"},
        {"http://h/movie", NP_ASFILE, 0, "abcdefgh", ""},
        {"http://h/movie.abcdef", NP_ASFILE, 0, "abcdefgh", ""},
        {"http://h/movie.ab", NP_ASFILE, 0, "abcdefgh", ".ab"},
        {"http://h/movie.abc", NP_ASFILE, 1, "", ".abc"},
    };
    Cy_NPBrowserFuncs::SetSourceLoader(FakeSource);
    for (const StreamRow& row : rows) {
        SCOPED_TRACE(std::string(row.url) + " type " + std::to_string(row.type));
        *probe = NPTestProbe {};
        // These settings have to come after the probe is reset and before Create, because the
        // stream runs during Create: its results are checked right after it.
        probe->streamType = row.type;
        probe->writeReadyZero = row.writeReadyZero;
        Cy_NPComponent plugin;
        Cy_ObjectPtrT<Cy_WrapperObject> object = new Cy_WrapperObject;
        object->pluginMimeType.Set(u"application/x-lumtest");
        object->parentWindow = parent;
        plugin.wrapperObject = object.Get();
        Cy_XString url;
        url.SetUtf8(row.url);
        VARIANT text;
        VariantInit(&text);
        text.vt = VT_BSTR;
        text.bstrVal = SysAllocString(url.GetString());
        // The address comes from the parameter named "SRC"; no other call gives the plug-in a
        // source.
        object->AddParameter(u"SRC", text);
        VariantClear(&text);
        ASSERT_EQ(plugin.Create(), 0);
        EXPECT_EQ(probe->written, row.written);
        if (row.writeReadyZero)
            EXPECT_EQ(probe->writes, 0);
        if (!row.extension) {
            EXPECT_TRUE(probe->fileName.empty());
        } else {
            const std::string name = probe->fileName;
            ASSERT_FALSE(name.empty());
            const std::string base = name.substr(name.rfind('/') + 1);
            EXPECT_EQ(base.rfind("qjpi_tp_", 0), 0u) << base;
            // The name is the 8 characters of "qjpi_tp_", 8 more, and the extension: 20 in all for
            // ".abc". That is why the extension is read from position 16.
            EXPECT_EQ(base.size(), 8 + 8 + std::strlen(row.extension)) << base;
            EXPECT_EQ(base.substr(16), row.extension);
            EXPECT_EQ(probe->fileData, g_source);
            struct stat info {};
            ASSERT_EQ(stat(name.c_str(), &info), 0);
            // Only the owner may read or write the file.
            EXPECT_EQ(info.st_mode & 0777, 0600u);
            // The file belongs to the running plug-in. It exists up to here, as the check above
            // shows, and the unload must delete it, so a plug-in can't count on the path
            // afterwards.
            plugin.Unload(0);
            EXPECT_NE(stat(name.c_str(), &info), 0) << "the stream file outlived the plug-in";
        }
    }
}

TEST_F(Cy_NPComponentTest, WindowedGetsAChildWindowWindowlessAMemoryDC)
{
    wrapper->pluginMimeType.Set(u"application/x-lumtest");
    wrapper->windowed = 1;
    ASSERT_EQ(component.Create(), 0);
    ASSERT_NE(component.ControlWindowHandle(), nullptr);
    EXPECT_EQ(GetParent(component.ControlWindowHandle()), parent);
    EXPECT_EQ(probe->lastWindow.type, NPWindowTypeWindow);
    EXPECT_EQ(probe->lastWindow.window, component.ControlWindowHandle());
    // From (10, 20) to (70, 60) is 60 by 40. The plug-in is told x = 0 because it fills its own
    // child window; the place within the parent is that window's affair.
    component.rect = RECT {10, 20, 70, 60};
    component.UpdatePosition();
    EXPECT_EQ(probe->lastWindow.x, 0);
    EXPECT_EQ(probe->lastWindow.width, 60u);
    EXPECT_EQ(probe->lastWindow.height, 40u);
    component.Unload(0);
    EXPECT_EQ(component.ControlWindowHandle(), nullptr);

    // Windowless, the plug-in is given the node's place in the window.
    *probe = NPTestProbe {};
    Cy_NPComponent windowless;
    auto* node = new Cy_SGWrapperNode;
    node->SetBoundRect({10, 20, 70, 60});
    Cy_WrapperObject& object = node->Wrapper();
    object.pluginMimeType.Set(u"application/x-lumtest");
    object.parentWindow = parent;
    // The wrapper object belongs to the node, and the component only borrows it. The pointer is
    // therefore cleared before the node is destroyed, as the component outlives it until the end
    // of the test.
    windowless.wrapperObject = &object;
    ASSERT_EQ(windowless.Create(), 0);
    windowless.UpdatePosition();
    EXPECT_EQ(probe->lastWindow.type, NPWindowTypeDrawable);
    EXPECT_EQ(probe->lastWindow.window, windowless.Instance()->memoryDC);
    EXPECT_EQ(probe->lastWindow.x, 10);
    EXPECT_EQ(probe->lastWindow.y, 20);
    // The clip rectangle carries the size, 60 by 40, and not the far corner (70, 60), although x
    // and y are positions in the parent window.
    EXPECT_EQ(probe->lastWindow.clipRect.bottom, 40);
    EXPECT_EQ(probe->lastWindow.clipRect.right, 60);
    // The count is kept so that the second UpdatePosition can be shown to make no further call.
    const int setWindows = probe->setWindows;
    windowless.UpdatePosition();  // the same rectangle: not told again
    EXPECT_EQ(probe->setWindows, setWindows);
    windowless.UpdateSnapshot(static_cast<RECT*>(CyMemAlloc(sizeof(RECT))));
    EXPECT_EQ(probe->paints, 1);
    EXPECT_EQ(probe->paintWidth, 60);
    EXPECT_EQ(probe->paintHeight, 40);
    EXPECT_EQ(probe->paintDC, windowless.Instance()->memoryDC);
    auto* image = static_cast<Cy_RawImage*>(windowless.GetSnapshotImage());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width, 60);
    // Four bytes for each of the 60 pixels in a row make 240.
    EXPECT_EQ(image->stride, 240);
    // The image points straight at the instance's own pixels, so it is looked at before the
    // unload.
    EXPECT_EQ(image->pixels, windowless.Instance()->pixels);
    windowless.Unload(0);
    windowless.wrapperObject = nullptr;
    node->Destroy();
}

// Requests made through the wrapper object are posted to the window, so the tests call this before
// they look at the result.
void Pump()
{
    MSG msg {};
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageW(&msg);
}

// Through the wrapper object on a runtime window: the plug-in component is
// the one a MIME type chooses, and moves, shows, enables and the unload
// reach it as the base's codes, run on the window's thread.
TEST_F(Cy_NPComponentTest, TheWrapperCodesMoveShowEnableAndUnloadThePlugin)
{
    Cy_ObjectPtrT<Cy_Window> owner(new Cy_Window);
    // The owner must itself be visible, because IsWindowVisible is true for a child only when all
    // its parents are shown.
    ASSERT_EQ(owner->Create(WS_POPUP | WS_VISIBLE, 0, 0, 200, 120, nullptr, 0), 1);
    auto* node = new Cy_SGWrapperNode;
    node->SetBoundRect({15, 25, 75, 65});
    Cy_WrapperObject& object = node->Wrapper();
    object.parentWindow = owner->hwnd;
    // The type has to be set before CreateWrapperComponent, which picks the component class by it;
    // the cast below checks the choice.
    object.SetPluginMIMEType(u"application/x-lumtest");
    object.SetWindowed(1);
    EXPECT_EQ(object.IsInstalled(), 1);
    EXPECT_EQ(probe->news, 0);  // the check starts nothing
    ASSERT_EQ(object.CreateWrapperComponent(), 0);
    auto* plugin = dynamic_cast<Cy_NPComponent*>(object.component);
    ASSERT_NE(plugin, nullptr);
    EXPECT_EQ(probe->news, 1);
    EXPECT_EQ(object.IsLoaded(), 1);
    HWND control = object.GetControlWindowHandle();
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(Cy_Window::GetWindowObject(control), plugin->controlWindow);
    EXPECT_EQ(GetParent(control), owner->hwnd);
    EXPECT_EQ(probe->lastWindow.window, control);

    object.RequestUpdatePosition();
    // Taken after the request but before the queue runs, so the increase of exactly one shows both
    // that the request was posted and that it reached the plug-in once.
    const int setWindows = probe->setWindows;
    Pump();
    EXPECT_EQ(probe->setWindows, setWindows + 1);
    EXPECT_EQ(probe->lastWindow.width, 60u);
    EXPECT_EQ(probe->lastWindow.height, 40u);
    RECT placed {};
    GetWindowRect(control, &placed);
    // The node's bounds give the size: 75 - 15 = 60 and 65 - 25 = 40.
    EXPECT_EQ(placed.right - placed.left, 60);
    EXPECT_EQ(placed.bottom - placed.top, 40);

    // Both codes wait in the queue, and one Pump carries them out.
    object.SetVisibleState(0);
    object.SetEnableState(0);
    Pump();
    EXPECT_FALSE(IsWindowVisible(control));
    EXPECT_FALSE(IsWindowEnabled(control));
    object.SetEnableState(1);
    object.HideForWindowMove();
    // The suspension shows at once, before any message is handled, unlike the changes to the
    // control itself.
    EXPECT_EQ(plugin->suspended, 1);
    object.ShowAfterWindowMove();
    Pump();
    EXPECT_TRUE(IsWindowEnabled(control));
    EXPECT_TRUE(IsWindowVisible(control));  // shown again after the move
    EXPECT_EQ(plugin->showAfterMove, 0);

    // The unload: stopped and deleted on the window's turn, its window
    // gone; a code queued behind it reaches nothing.
    Cy_ObjectPtrT<Cy_WrapperComponentLink> link(plugin->Link());
    // Destroying the node only queues the unload, which is why the plug-in has not been destroyed
    // two lines further on. The link is held separately: it outlives the component, and its
    // pointer turns null when the component is deleted, so the update posted behind the unload
    // finds nothing to act on.
    node->Destroy();
    owner->PostWindowMessage(kWrapperUpdatePosition, Cy_WndMsgParam::Integer(0), {}, link.Get());
    EXPECT_EQ(probe->destroys, 0);
    Pump();
    EXPECT_EQ(probe->destroys, 1);
    EXPECT_EQ(Cy_NPPluginInstance::LiveCount(), 0);
    EXPECT_EQ(link->component, nullptr);
    EXPECT_FALSE(IsWindow(control));
    // The last Pump clears what the window's own destruction left in the queue while the owner
    // pointer still holds the object.
    owner->Destroy();
    Pump();
}

TEST_F(Cy_NPComponentTest, AnEmptyTypeNeverStartsAndMessagesReachTheRunningPlugin)
{
    // No type has been set on the wrapper yet, so the lookup fails and Create returns -1. The same
    // component can still be started once a type is there.
    EXPECT_EQ(component.IsInstalled(), 0);
    EXPECT_EQ(component.Create(), -1);
    EXPECT_EQ(probe->news, 0);
    wrapper->pluginMimeType.Set(u"application/x-lumtest");
    ASSERT_EQ(component.Create(), 0);
    // Gives the running plug-in a place directly, without going through the wrapper or the node.
    component.Instance()->SetWindow(RECT {0, 0, 30, 20});
    MSG msg {};
    msg.message = WM_WINDOWPOSCHANGED;
    WINDOWPOS position {};
    position.cx = 5;
    position.cy = 6;
    // The message carries only the address of the position, so the structure has to live until the
    // call returns. The probe records the new size, 5 by 6, in its paint fields.
    msg.lParam = reinterpret_cast<LPARAM>(&position);
    EXPECT_EQ(component.PreTranslateMessage(msg), 0);
    EXPECT_EQ(probe->paintWidth, 5);
    EXPECT_EQ(probe->paintHeight, 6);
}

TEST_F(Cy_NPComponentTest, ScriptReadsWritesAndCallsThePluginObject)
{
    wrapper->pluginMimeType.Set(u"application/x-lumtest");
    ASSERT_EQ(component.Create(), 0);
    // 7 is the value the test plug-in starts with; the steps below build on one another from here,
    // through 9 and 2 to 11.
    EXPECT_EQ(component.GetAttribute(u"value")->Int32Value(isolate->GetCurrentContext()).FromJust(), 7);
    EXPECT_TRUE(component.GetAttribute(u"missing")->IsUndefined());
    component.SetAttribute(u"value", Value(u"9"));
    EXPECT_EQ(probe->value, 9);
    component.SetAttribute(u"value", Value(u"2.5"));  // a plug-in gets the Int32 2
    EXPECT_EQ(probe->value, 2);
    // The method name sits in the second place and its arguments after it, so a count of 4 means
    // add(2, 3).
    v8::Local<v8::Value> add[4] = {Value(u"0"), Value(u"'add'"), Value(u"2"), Value(u"3")};
    EXPECT_EQ(component.CallMethod(4, add)->Int32Value(isolate->GetCurrentContext()).FromJust(), 5);
    v8::Local<v8::Value> none[2] = {Value(u"0"), Value(u"'nothing'")};
    EXPECT_TRUE(component.CallMethod(2, none)->IsUndefined());
    // With a count of 1 the method name lies outside the arguments, so the call gives undefined
    // even though the array goes on.
    EXPECT_TRUE(component.CallMethod(1, add)->IsUndefined());

    // The handle reaches the same object through the plug-in object record.
    v8::Local<v8::Value> handle = component.GetWrapperComponentHandle();
    ASSERT_TRUE(handle->IsNumberObject());
    // The handle is a Number object that holds a whole number, which the manager turns back into
    // the record; script never holds a pointer.
    PLUGINOBJECT* record = Cy_PluginObjectHandleManager::GetManager()->FromHandle(
        static_cast<int32_t>(handle.As<v8::NumberObject>()->ValueOf()));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->kind, 1);
    // The 2 is what the component stored above, and the 11 written next shows up in the plug-in's
    // probe, so both ways lead to one object.
    EXPECT_EQ(Cy_PluginObjectWrapper::GetAttribute(record, u"value")->Int32Value(isolate->GetCurrentContext()).FromJust(), 2);
    Cy_PluginObjectWrapper::SetAttribute(record, u"value", Value(u"11"));
    EXPECT_EQ(probe->value, 11);
    EXPECT_EQ(Cy_PluginObjectWrapper::CallMethod(record, 4, add)->Int32Value(isolate->GetCurrentContext()).FromJust(), 5);
}

}  // namespace
}  // namespace lumrt
