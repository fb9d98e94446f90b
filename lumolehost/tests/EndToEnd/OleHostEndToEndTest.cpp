// The ActiveX host library end to end: one form, loaded from its XML text
// by an application whose type definition sends "ActiveX" and "Plugin" to
// lumolehost through the module agent, holds
//   ax1   an "ActiveX" windowless control whose state the form keeps in
//         "_persistdata" (RestorableControl.h: its text and colour);
//   div   a Div scrolled by its vertical bar, holding ax2, a windowed
//         "ActiveX" control, and a spacer that makes the Div's contents
//         taller than the Div;
//   plug  a "Plugin" hosting the windowless test control, whose members
//         and events are the component's own.
// The form's script reads and sets the controls' properties, calls their
// methods with optional and by-reference arguments and handles the
// Plugin's events, one of which hands a by-reference argument back.
// Scrolling the Div hides ax2's window, lets the Div show its snapshot
// and shows the window again at its new place, cut to the Div's client
// area.
//
// OleHostEndToEnd asserts values, the event log, the window's regions and
// the order of what its window was told on the headless back end.
// OleHostEndToEndPaint compares the window, as the screen shows it, with
// scenes/endtoend-<state>.png: headless by default, on the screen with
// LUM_WINDOW_BACKEND=gtk on an X display (scenes/endtoend-<state>-gtk.png
// are what the GTK back end showed under Xvfb; the GTK back end does not
// yet cut a window's child windows to its region, so the scrolled state is
// compared headless only). LUM_DISPLAY_SCENE_SAVE=<folder> writes what was
// shown there (with -gtk on that back end).
#include "tests/EndToEnd/RestorableControl.h"
#include "tests/Support/OleHostScene.h"

#include "lumcore/PlatformLib/AppServices/Cy_DesignMode.h"
#include "lumolehost/Plugin/Cy_PluginComponent.h"
#include "lumwidgets/ActiveX/Cy_AxCanvas.h"
#include "platform/image/PngWrite.h"
#include "platform/window/Headless.h"
#include "platform/window/WinGdi.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"
#include "platform/window/WindowBackend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using ax_test::AxSiteControl;
using ax_test::AxTestControl;

constexpr int kWidth = 240;
constexpr int kHeight = 130;
constexpr uint32_t kBackground = 0xFFF4F1EA;
// The colours of the scene as 0xAARRGGBB: the restored state's colour
// (OLE 0x005A9D3C), the windowed control's and the windowless test
// control's own.
constexpr uint32_t kRestoredColour = 0xFF3C9D5A;
constexpr uint32_t kWindowedColour = 0xFF2070B0;
constexpr uint32_t kWindowlessColour = 0xFFE05020;
constexpr uint32_t kDivColour = 0xFFDCE4EE;
constexpr uint32_t kSpacerColour = 0xFFB8C4D2;

// "Text=restored from the form\nBackColor=005A9D3C\n", marked and
// compressed, in Base64 (the system Python's zlib and base64 made it).
constexpr const char* kSavedState = "/614nAtJrSixLUotLskvSk1RSCvKz1UoyUhVSMsvyuVySkzOds7PyS+yNTAwdbR0MXbmAgCgdg/e";
constexpr const char* kWindowlessClassId = "{A7000021-1111-2222-3333-444455556666}";
// The Div's contents end at 120, 30 below its client area: scrolled to
// the end.
constexpr int kScrolled = 30;

std::string StateContents(const std::string& state)
{
    return "<Contents><_persistdata>" + state + "</_persistdata></Contents>";
}

// The form's components; ax1's Contents element as given.
std::string Layout(const std::string& contents = StateContents(kSavedState))
{
    return std::string(R"(<ActiveX id="ax1" left="10" top="10" width="100" height="60" progid="E2E.Restorable" )"
                       R"(adjustalpha="true" usepersistdata="true">)") +
           contents +
           R"(</ActiveX>)"
           R"(<Div id="div" left="120" top="10" width="110" height="90" background="#dce4ee"><Layout>)"
           R"(<ActiveX id="ax2" left="10" top="10" width="80" height="60" windowed="true" progid="AxTest.Windowed"/>)"
           R"(<Div id="spacer" left="10" top="100" width="60" height="20" background="#b8c4d2"/>)"
           R"(</Layout></Div>)"
           R"(<Plugin id="plug" left="10" top="80" width="100" height="40" adjustalpha="true" classid=")" +
           kWindowlessClassId + R"(" Clicked="plug_Clicked" Changed="plug_Changed"/>)";
}

// The generic "ActiveX" class reaches its control's members by name
// through its script methods; the "Plugin" has them as members of its own.
constexpr char kScript[] = R"(
    var heard = "";
    function plug_Clicked(obj, e) { heard += obj.name + ":" + e.id + ":" + e.x + ";"; }
    function plug_Changed(obj, e) { heard += "changed:" + e.text + ";"; e.text = "from script"; }
    function restored() { return ax1.getProperty("Text") + "|" + ax1.getProperty("BackColor"); }
    function setText(text) { ax1.setProperty("Text", text); return ax1.getProperty("Text"); }
    function colour() { div.ax2.setProperty("BackColor", 0x00307050); return div.ax2.getProperty("BackColor"); }
    function append() { ax1.callMethod("Append", "+tail"); ax1.callMethod("Append", "!", 2); return ax1.getProperty("Text"); }
    function sum() { return plug.Sum(2, 3) + "," + ax1.callMethod("Sum", 4, 5); }
    function swap() { var n = 5; var s = "a"; plug.Swap(n, s); return n + "," + s; }
    function pluginText(text) { plug.Text = text; return plug.Text + "|" + plug.getProperty("Text"); }
    function scrollDiv(pos) { div.vscrollbar.pos = pos; return div.vscrollbar.pos; }
    function heardSoFar() { return heard; }
)";

// The test control behind a component, whichever face the factory gave.
AxSiteControl* SiteControlOf(const Cy_Component* component)
{
    auto* canvas = component ? dynamic_cast<Cy_AxCanvas*>(component->GetComponentCanvas()) : nullptr;
    IDispatch* dispatch = nullptr;
    if (!canvas || FAILED(canvas->QueryObject(IID_IDispatch, reinterpret_cast<void**>(&dispatch))) || !dispatch)
        return nullptr;
    dispatch->Release();
    return static_cast<AxSiteControl*>(static_cast<AxTestControl*>(dispatch));
}

bool Headless()
{
    return std::strcmp(plat::CurrentWindowBackend().Name(), "headless") == 0;
}

class OleHostEndToEnd : public olehost_test::OleHostScene {
protected:
    void SetUp() override
    {
        OleHostScene::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_EQ(e2e_test::RestorableControl::Register(), S_OK);
        m_registered = true;
    }
    void TearDown() override
    {
        if (m_watched && IsWindow(m_watched))
            (void)SetWindowLongPtrW(m_watched, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(s_previous));
        m_watched = nullptr;
        OleHostScene::TearDown();
        if (m_registered)
            e2e_test::RestorableControl::Revoke();
    }

    void BuildScene(const std::string& layout = Layout()) { Build(layout, kScript, kWidth, kHeight); }

    Cy_AxComponent* Windowed() const
    {
        auto* div = dynamic_cast<Cy_FormBase*>(ComponentOf("div"));
        return div ? dynamic_cast<Cy_AxComponent*>(div->GetComponentObject(Cy_XString("ax2"))) : nullptr;
    }
    Cy_PluginComponent* Plugin() const { return dynamic_cast<Cy_PluginComponent*>(ComponentOf("plug")); }

    // What the control window of host is told from now on goes into
    // Notes(), a word each, a repeated word once: "hidden", "shown",
    // "placed" (moved or sized) and "placed behind the snapshot" (moved or
    // sized while the host is bitmap drawing, so its canvas shows the
    // snapshot in the window's stead).
    void WatchWindow(Cy_AxComponent* host)
    {
        s_host = host;
        m_watched = host->m_pAxWindow->GetWindowHandle();
        Notes().clear();
        s_previous = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(m_watched, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Watching)));
    }
    static std::vector<std::string>& Notes()
    {
        static std::vector<std::string> notes;
        return notes;
    }

    // The window as the screen shows it: the form with the control windows
    // over it where they lie, each cut to its region.
    plat::WindowPixels Shown()
    {
        PaintAll();
        if (AxSiteControl* control = SiteControlOf(Windowed()); control && control->window)
            control->PaintWindow();
        Pump();
        plat::WindowPixels shown;
        if (!Headless()) {
            EXPECT_TRUE(plat::ReadWindowPixels(Window()->GetWindowHandle(), &shown));
            return shown;
        }
        plat::headless::Image composed;
        EXPECT_TRUE(plat::headless::GetComposedImage(Window()->GetWindowHandle(), &composed));
        shown.width = composed.width;
        shown.height = composed.height;
        shown.bgra = composed.bgra;
        return shown;
    }

    // The box of a window's region and whether it is that box alone.
    static Cy_Rect RegionBox(HWND window, bool* simple = nullptr)
    {
        HRGN region = CreateRectRgn(0, 0, 0, 0);
        RECT box {};
        const int kind = GetWindowRgn(window, region);
        (void)GetRgnBox(region, &box);
        (void)DeleteObject(region);
        if (simple)
            *simple = kind == SIMPLEREGION;
        return Cy_Rect(box.left, box.top, box.right, box.bottom);
    }
    // A window's place in its parent's client area.
    static Cy_Rect PlaceOf(HWND window)
    {
        RECT at {};
        (void)GetWindowRect(window, &at);
        POINT corner {at.left, at.top};
        if (HWND parent = GetParent(window))
            (void)ScreenToClient(parent, &corner);
        return Cy_Rect(corner.x, corner.y, corner.x + (at.right - at.left), corner.y + (at.bottom - at.top));
    }

    // What the window showed as PNG bytes, written to the folder
    // LUM_DISPLAY_SCENE_SAVE names when it is set.
    static std::string Saved(const plat::WindowPixels& shown, const std::string& state)
    {
        const std::string png = plat::EncodePng(shown.bgra.data(), shown.width, shown.height, shown.width * 4,
                                                plat::PixelOrder::BGRA, true);
        const std::string name = "endtoend-" + state + (Headless() ? "" : "-gtk");
        if (const char* folder = std::getenv("LUM_DISPLAY_SCENE_SAVE"))
            std::ofstream(std::string(folder) + "/" + name + ".png", std::ios::binary | std::ios::trunc) << png;
        return png;
    }
    // Compares what the window showed with scenes/endtoend-<state>.png.
    static void CompareWith(const plat::WindowPixels& shown, const std::string& state)
    {
        const std::string png = Saved(shown, state);
        const std::string name = "endtoend-" + state + (Headless() ? "" : "-gtk");
        const std::string reference =
            std::string(LUM_ENGINE_SOURCE_DIR) + "lumolehost/tests/EndToEnd/scenes/endtoend-" + state + ".png";
        std::ifstream file(reference, std::ios::binary);
        const std::string expected((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        if (png != expected) {
            std::ofstream(name + "-actual.png", std::ios::binary | std::ios::trunc) << png;
            ADD_FAILURE() << "the window differs from " << reference << "; what it showed is in " << name
                          << "-actual.png";
        }
    }

private:
    static LRESULT Watching(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        const char* word = nullptr;
        if (message == WM_SHOWWINDOW) {
            word = wParam ? "shown" : "hidden";
        } else if (message == WM_WINDOWPOSCHANGING && lParam) {
            const UINT flags = reinterpret_cast<const WINDOWPOS*>(lParam)->flags;
            if (flags & SWP_SHOWWINDOW)
                word = "shown";
            else if (flags & SWP_HIDEWINDOW)
                word = "hidden";
            else if ((flags & (SWP_NOMOVE | SWP_NOSIZE)) != (SWP_NOMOVE | SWP_NOSIZE))
                word = s_host && s_host->m_bBitmapDrawing ? "placed behind the snapshot" : "placed";
        }
        if (word && (Notes().empty() || Notes().back() != word))
            Notes().push_back(word);
        return CallWindowProcW(s_previous, hwnd, message, wParam, lParam);
    }

    static inline WNDPROC s_previous = nullptr;
    static inline Cy_AxComponent* s_host = nullptr;
    HWND m_watched = nullptr;
    bool m_registered = false;
};

TEST_F(OleHostEndToEnd, ScriptDrivesTheControlsAndHandlesThePluginsEvents)
{
    BuildScene();
    Cy_AxComponent* ax1 = ActiveX("ax1");
    Cy_AxComponent* ax2 = Windowed();
    Cy_PluginComponent* plug = Plugin();
    ASSERT_NE(ax1, nullptr);
    ASSERT_NE(ax2, nullptr);
    ASSERT_NE(plug, nullptr);
    AxSiteControl* restorable = SiteControlOf(ax1);
    AxSiteControl* windowed = SiteControlOf(ax2);
    AxSiteControl* hosted = SiteControlOf(plug);
    ASSERT_NE(restorable, nullptr);
    ASSERT_NE(windowed, nullptr);
    ASSERT_NE(hosted, nullptr);
    EXPECT_EQ(ax1->m_bCreated, 1);
    EXPECT_EQ(ax2->m_bCreated, 1);
    EXPECT_EQ(plug->m_bCreated, 1);

    // The saved state reached the control once, last, after its
    // activation.
    EXPECT_EQ(std::count(restorable->calls.begin(), restorable->calls.end(), "Load(state)"), 1);
    EXPECT_EQ(restorable->calls.back(), "Load(state)");
    EXPECT_NE(std::find(restorable->calls.begin(), restorable->calls.end(), "DoVerb -5"), restorable->calls.end());
    EXPECT_EQ(restorable->text, u"restored from the form");
    EXPECT_EQ(Call("restored"), "restored from the form|#3c9d5aff");

    EXPECT_EQ(Call("setText", {Cy_Variant(Cy_XString("set by script"))}), "set by script");
    EXPECT_EQ(restorable->text, u"set by script");
    // OLE_COLOR 0x00BBGGRR reads back as the colour's text.
    EXPECT_EQ(Call("colour"), "#507030ff");
    EXPECT_EQ(windowed->backColor, 0x00307050u);
    // Trailing optionals: one left out, then given.
    restorable->log.clear();
    EXPECT_EQ(Call("append"), "set by script+tail!");
    ASSERT_GE(restorable->log.size(), 2u);
    EXPECT_EQ(restorable->log[0].id, ax_test::kAppendId);
    EXPECT_EQ(restorable->log[0].types.size(), 1u);
    EXPECT_EQ(restorable->log[1].types.size(), 2u);
    // A plug-in member called as the component's own, and a method of the
    // ActiveX control by name.
    EXPECT_EQ(Call("sum"), "5,9");
    // By-reference parameters of a plug-in member go by reference; the
    // script's own variables are handed over as values, so the control's
    // writes stay with it.
    hosted->log.clear();
    EXPECT_EQ(Call("swap"), "5,a");
    ASSERT_EQ(hosted->log.size(), 1u);
    EXPECT_EQ(hosted->log[0].id, ax_test::kSwapId);
    EXPECT_EQ(hosted->log[0].types, (std::vector<VARTYPE>{VT_BYREF | VT_BSTR, VT_BYREF | VT_I4}));
    // The plug-in's control property through the member row and by name.
    EXPECT_EQ(Call("pluginText", {Cy_Variant(Cy_XString("plugged"))}), "plugged|plugged");
    EXPECT_EQ(hosted->text, u"plugged");

    // The plug-in's control fires: the script handler has run when the
    // control's call returns.
    EXPECT_EQ(hosted->FireClicked(42), S_OK);
    EXPECT_EQ(Call("heardSoFar"), "plug:Clicked:42;");
    // A handler assigning a by-reference argument changes the control's
    // variable.
    VARIANT storage;
    VariantInit(&storage);
    storage.vt = VT_BSTR;
    storage.bstrVal = SysAllocString(u"before");
    VARIANT ref;
    VariantInit(&ref);
    ref.vt = VT_BSTR | VT_BYREF;
    ref.pbstrVal = &storage.bstrVal;
    DISPPARAMS byRef {&ref, nullptr, 1, 0};
    ASSERT_NE(hosted->sink, nullptr);
    EXPECT_EQ(hosted->sink->Invoke(ax_test::kChangedId, IID_NULL, 0, DISPATCH_METHOD, &byRef, nullptr, nullptr, nullptr),
              S_OK);
    EXPECT_EQ(std::u16string(storage.bstrVal), u"from script");
    VariantClear(&storage);
    EXPECT_EQ(Call("heardSoFar"), "plug:Clicked:42;changed:before;");
    // The generic ActiveX class surfaces no control events: what its
    // control fires reaches no script.
    (void)restorable->FireClicked(7);
    EXPECT_EQ(Call("heardSoFar"), "plug:Clicked:42;changed:before;");
}

// The state the designer takes from the control replaces the saved state
// in ax1's contents, and a form made from the new contents restores it.
TEST_F(OleHostEndToEnd, TheStateTakenFromTheControlIsWhatTheNextFormRestores)
{
    BuildScene();
    Cy_AxComponent* ax1 = ActiveX("ax1");
    ASSERT_NE(ax1, nullptr);
    EXPECT_EQ(Call("setText", {Cy_Variant(Cy_XString("edited"))}), "edited");
    Cy_XString contents;
    ASSERT_EQ(ax1->EditContents(nullptr, contents), 0);
    const std::string text = contents.GetString();
    const std::string head = "<Contents><_persistdata>";
    const std::string tail = "</_persistdata></Contents>";
    ASSERT_GT(text.size(), head.size() + tail.size()) << text;
    EXPECT_EQ(text.substr(0, head.size()), head);
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
    const std::string state = text.substr(head.size(), text.size() - head.size() - tail.size());
    EXPECT_NE(state, kSavedState);
    Cy_Variant read;
    ASSERT_EQ(ax1->GetProperty(Cy_XString("contents"), read), 0);
    EXPECT_STREQ(read.Deref().ToString().GetString(), contents.GetString());

    TearDown();
    SetUp();
    ASSERT_FALSE(HasFatalFailure());
    BuildScene(Layout(StateContents(state)));
    AxSiteControl* restored = SiteControlOf(ActiveX("ax1"));
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->text, u"edited");
    EXPECT_EQ(Call("restored"), "edited|#3c9d5aff");
}

TEST_F(OleHostEndToEnd, ScrollingHidesTheWindowDrawsTheSnapshotThenShowsItClipped)
{
    BuildScene();
    Cy_AxComponent* ax2 = Windowed();
    ASSERT_NE(ax2, nullptr);
    ASSERT_TRUE(ax2->m_pAxWindow);
    const HWND window = ax2->m_pAxWindow->GetWindowHandle();
    EXPECT_TRUE(IsWindowVisible(window));
    // The Div's client area is (120, 10)-(213, 100), its vertical bar to the
    // right of it; ax2 lies at (10, 10) in it.
    EXPECT_EQ(PlaceOf(window), Cy_Rect(130, 20, 210, 80));
    bool simple = false;
    EXPECT_EQ(RegionBox(window, &simple), Cy_Rect(0, 0, 80, 60));
    EXPECT_TRUE(simple);

    WatchWindow(ax2);
    EXPECT_EQ(Call("scrollDiv", {Cy_Variant(int32_t(kScrolled))}), std::to_string(kScrolled));
    EXPECT_EQ(ax2->m_nLastVScrollPos, kScrolled);
    // Hidden first, placed while the Div shows the snapshot, shown last.
    EXPECT_EQ(Notes(), (std::vector<std::string> {"hidden", "placed behind the snapshot", "shown"}));
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_EQ(ax2->m_nBitmapDrawingDepth, 0);
    // The window keeps its size 30 higher up; its region is the part inside
    // the Div's client area.
    EXPECT_EQ(PlaceOf(window), Cy_Rect(130, -10, 210, 50));
    EXPECT_EQ(RegionBox(window, &simple), Cy_Rect(0, 20, 80, 60));
    EXPECT_TRUE(simple);
}

class OleHostEndToEndPaint : public OleHostEndToEnd {
protected:
    void TearDown() override
    {
        Cy_DesignMode::Clear();
        OleHostEndToEnd::TearDown();
    }
};

TEST_F(OleHostEndToEndPaint, TheFormShowsAsOnTheHeadlessScreen)
{
    BuildScene();
    Cy_AxComponent* ax2 = Windowed();
    ASSERT_NE(ax2, nullptr);
    ASSERT_TRUE(ax2->m_pAxWindow);
    const HWND window = ax2->m_pAxWindow->GetWindowHandle();
    plat::WindowPixels shown = Shown();
    // ax1 in its restored colour inside the test control's two-pixel
    // margin, the hole in its middle the form's; the plug-in's control in
    // its own colour; ax2's window over the whole of its place in the Div.
    EXPECT_EQ(PixelIn(shown, 12, 12), kRestoredColour);
    EXPECT_EQ(PixelIn(shown, 60, 40), kBackground);
    EXPECT_EQ(PixelIn(shown, 12, 82), kWindowlessColour);
    EXPECT_EQ(PixelIn(shown, 130, 20), kWindowedColour);
    EXPECT_EQ(PixelIn(shown, 209, 79), kWindowedColour);
    EXPECT_EQ(PixelIn(shown, 211, 50), kDivColour);
    EXPECT_EQ(PixelIn(shown, 130, 15), kDivColour);
    CompareWith(shown, "start");

    // Bitmap drawing held around the scroll (as a frame does while it
    // moves): the window stays hidden and the Div shows the snapshot,
    // scrolled with it and cut to the Div's client area. The snapshot is
    // what the control draws when asked to (IViewObject), inside its
    // two-pixel margin: (132, -8)-(208, 48).
    form->BeginAxBitmapDrawing();
    EXPECT_EQ(Call("scrollDiv", {Cy_Variant(int32_t(kScrolled))}), std::to_string(kScrolled));
    EXPECT_FALSE(IsWindowVisible(window));
    shown = Shown();
    EXPECT_EQ(PixelIn(shown, 132, 10), kWindowedColour);
    EXPECT_EQ(PixelIn(shown, 207, 47), kWindowedColour);
    EXPECT_EQ(PixelIn(shown, 132, 48), kDivColour);
    EXPECT_EQ(PixelIn(shown, 132, 9), kBackground);
    EXPECT_EQ(PixelIn(shown, 150, 85), kSpacerColour);
    CompareWith(shown, "snapshot");

    // The outer end shows the window again at its new place, cut to the
    // Div's client area: the form above the Div, the Div below the window.
    form->EndAxBitmapDrawing();
    EXPECT_TRUE(IsWindowVisible(window));
    shown = Shown();
    EXPECT_EQ(PixelIn(shown, 130, 10), kWindowedColour);
    EXPECT_EQ(PixelIn(shown, 209, 49), kWindowedColour);
    EXPECT_EQ(PixelIn(shown, 130, 9), kBackground);
    EXPECT_EQ(PixelIn(shown, 130, 50), kDivColour);
    EXPECT_EQ(PixelIn(shown, 150, 85), kSpacerColour);
    CompareWith(shown, "scrolled");
}

// At design time the same form shows each control's placeholder: its
// outline and its name, the control itself not drawn.
TEST_F(OleHostEndToEndPaint, AtDesignTimeEachControlIsItsPlaceholder)
{
    Cy_DesignMode::Set(1);
    BuildScene();
    const plat::WindowPixels shown = Shown();
    EXPECT_EQ(PixelIn(shown, 10, 10), 0xFF000000u);
    EXPECT_EQ(PixelIn(shown, 109, 69), 0xFF000000u);
    EXPECT_EQ(PixelIn(shown, 12, 12), kBackground);
    EXPECT_EQ(PixelIn(shown, 10, 80), 0xFF000000u);
    EXPECT_EQ(PixelIn(shown, 12, 82), kBackground);
    CompareWith(shown, "design");
}

}  // namespace
