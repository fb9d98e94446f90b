// Hosting end to end: a form hosts the windowless and the windowed test
// control through the test component; its script sets and reads the
// controls' properties, calls their methods with optional and
// by-reference arguments and handles their events; a class that is not
// here, with a code base, ends in a failed download and a failed second
// creation. The composed window is compared with scenes/hosting.png on
// the headless back end and, with LUM_WINDOW_BACKEND=gtk on an X display,
// on the screen (scenes/hosting-gtk.png is such a screenshot, taken under
// Xvfb); LUM_DISPLAY_SCENE_SAVE=<folder> writes what was shown.
#include "tests/ActiveX/AxHostScene.h"

#include "platform/window/Headless.h"
#include "tests/Display/DisplayScene.h"

#include <gtest/gtest.h>

using namespace ax_test;

namespace {

constexpr char kScript[] = R"(
    var heard = "";
    function ax1_Clicked(obj, e) { heard += obj.name + ":" + e.id + ":" + e.x + ";"; e.id = "renamed"; heard += e.id + ";"; }
    function ax1_Changed(obj, e) { heard += "changed:" + e.text + ";"; e.text = "from script"; }
    function setText(text) { ax1.Text = text; return ax1.Text; }
    function colour() { ax2.BackColor = 0x00307050; return ax2.BackColor; }
    function append() { ax1.Append("+tail"); ax1.Append("!", 2); return ax1.Text; }
    function sum() { return ax1.Sum(2, 3); }
    function swap() { var n = 5; var s = "a"; ax1.Swap(n, s); return n + "," + s; }
    function heardSoFar() { return heard; }
)";

// The pixel at (x, y) as 0xAARRGGBB.
uint32_t PixelOf(const plat::WindowPixels& image, int x, int y)
{
    const uint8_t* p = &image.bgra[(size_t(y) * size_t(image.width) + size_t(x)) * 4];
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

class AxHostPaint : public AxHostScene {};

TEST_F(AxHostPaint, SceneOfAWindowlessAndAWindowedControl)
{
    Build(kScript);
    ASSERT_NE(WindowlessControl(), nullptr);
    ASSERT_NE(WindowedControl(), nullptr);
    const plat::WindowPixels shown = Shown();
    ASSERT_EQ(shown.width, kWidth);
    // The windowless control's colour inside its two-pixel margin, the
    // form's background in the margin and the hole it left; the windowed
    // control's window over its whole place.
    EXPECT_EQ(PixelOf(shown, 30, 25), 0xFFE05020u);
    EXPECT_EQ(PixelOf(shown, 60, 40), 0xFFF4F1EAu);
    EXPECT_EQ(PixelOf(shown, 10, 10), 0xFFF4F1EAu);
    EXPECT_EQ(PixelOf(shown, 12, 12), 0xFFE05020u);
    EXPECT_EQ(PixelOf(shown, 130, 10), 0xFF2070B0u);
    EXPECT_EQ(PixelOf(shown, 229, 69), 0xFF2070B0u);
    EXPECT_EQ(PixelOf(shown, 120, 40), 0xFFF4F1EAu);
    lum_display_test::ExpectSceneIn(shown, "hosting", "ActiveX");
}

class AxHostEndToEnd : public AxHostScene {};

TEST_F(AxHostEndToEnd, ScriptDrivesTheControlsAndHearsTheirEvents)
{
    Build(kScript);
    AxSiteControl* first = WindowlessControl();
    AxSiteControl* second = WindowedControl();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The argument list reached the control through its bag.
    EXPECT_EQ(first->text, u"hosted");

    EXPECT_EQ(Call("setText", {Cy_Variant(Cy_XString("set by script"))}), "set by script");
    EXPECT_EQ(first->text, u"set by script");
    // OLE_COLOR 0x00BBGGRR reads back as the colour's text.
    EXPECT_EQ(Call("colour"), "#507030ff");
    EXPECT_EQ(second->backColor, 0x00307050u);
    // Two trailing optionals left out, then one given.
    first->log.clear();
    EXPECT_EQ(Call("append"), "set by script+tail!");
    ASSERT_GE(first->log.size(), 2u);
    EXPECT_EQ(first->log[0].id, kAppendId);
    EXPECT_EQ(first->log[0].types.size(), 1u);
    EXPECT_EQ(first->log[1].types.size(), 2u);
    EXPECT_EQ(Call("sum"), "5");
    // By-reference parameters go by reference; the script's own variables
    // are handed over as values, so the control's writes stay with it.
    first->log.clear();
    EXPECT_EQ(Call("swap"), "5,a");
    ASSERT_EQ(first->log.size(), 1u);
    EXPECT_EQ(first->log[0].types, (std::vector<VARTYPE>{VT_BYREF | VT_BSTR, VT_BYREF | VT_I4}));

    // A press on the windowless control reaches it through the canvas and
    // comes back as its event.
    plat::headless::Click(60, 40);
    Pump();
    EXPECT_EQ(Call("heardSoFar"), "ax1:Clicked:50;renamed;");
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
    ASSERT_NE(first->sink, nullptr);
    EXPECT_EQ(first->sink->Invoke(kChangedId, IID_NULL, 0, DISPATCH_METHOD, &byRef, nullptr, nullptr, nullptr), S_OK);
    EXPECT_EQ(std::u16string(storage.bstrVal), u"from script");
    VariantClear(&storage);
    EXPECT_EQ(Call("heardSoFar"), "ax1:Clicked:50;renamed;changed:before;");
}

TEST_F(AxHostEndToEnd, AMissingClassEndsInAFailedDownloadAndAFailedSecondCreation)
{
    Build(kScript, "{A70000EE-1111-2222-3333-444455556666}", "http://host/app/controls.cab#Version=1,0,0,0");
    // The download's end, 2873, reached the platform window as the paint
    // ran the messages, and it had the component try again: that failed
    // too, and asked for nothing more.
    Pump();
    ASSERT_EQ(windowed->creations.size(), 2u);
    EXPECT_EQ(windowed->creations[0], REGDB_E_CLASSNOTREG);
    EXPECT_EQ(windowed->creations[1], REGDB_E_CLASSNOTREG);
    EXPECT_EQ(windowed->downloads, 1);
    EXPECT_EQ(WindowedControl(), nullptr);
    EXPECT_NE(WindowlessControl(), nullptr);
}

}  // namespace
