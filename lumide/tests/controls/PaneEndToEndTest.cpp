// The pane scene end to end on the headless back end, by injected input,
// as lumide_controls_demo runs it on a display with xdotool: the filter
// "ma" typed and applied, a form renamed with F2 in the filtered copy, a
// form dragged onto the other service (a drag leaves the selection), a
// script copied and pasted onto a service, 200 % chosen from the zoom
// menu; the log of what the tree asked of the pane and posted, and the
// pictures before and after, against their references.
#include "tests/controls/PaneScene.h"
#include "tests/wizards/base/WizardHarness.h"

#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/WinUser.h"

#include <string>
#include <vector>

namespace PaneEndToEndTest {

using panescene::PaneScene;

// The application's pump: pre-translation first.
void PumpScene() { wizardharness::PumpPreTranslated(); }

POINT Centre(const RECT& r)
{
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

void ClickAt(POINT at)
{
    plat::headless::MouseMove(at.x, at.y);
    plat::headless::Click(at.x, at.y);
    PumpScene();
    plat::headless::AdvanceClock(1000);  // the next click is no double click
}

void Key(UINT key, bool control = false)
{
    if (control)
        plat::headless::KeyDown(VK_CONTROL);
    plat::headless::KeyDown(key);
    plat::headless::KeyUp(key);
    if (control)
        plat::headless::KeyUp(VK_CONTROL);
    PumpScene();
}

class PaneEndToEnd : public wizardharness::WizardTest {};

TEST_F(PaneEndToEnd, FilterRenameDragAndPasteThroughThePane)
{
    PaneScene scene;
    ASSERT_TRUE(scene.Open());
    PumpScene();
    ASSERT_TRUE(scene.log.empty());
    wizardharness::ExpectReferencePicture(scene.GetSafeHwnd(), "scenes/pane-start");

    RECT filter;
    scene.Filter().GetWindowRect(&filter);
    ClickAt(Centre(filter));
    plat::headless::Characters(u"ma");
    Key(VK_RETURN);
    ASSERT_TRUE(scene.Tree().IsFilteredVisible());

    ClickAt(Centre(scene.ShownLabelRect("manage.xfdl")));
    Key(VK_F2);
    plat::headless::Characters(u"manager");  // a name holds no "."
    Key(VK_RETURN);

    // A drag: pressed on main.xfdl, moved past the drag distance, then in
    // the drag loop onto Base and released there.
    const POINT form = Centre(scene.ShownLabelRect("main.xfdl"));
    const POINT base = Centre(scene.ShownLabelRect("Base"));
    plat::headless::MouseMove(form.x, form.y);
    plat::headless::MouseDown(form.x, form.y);
    plat::headless::MouseMove(form.x + 6, form.y - 6);
    plat::headless::ScriptWhenBlocked([=] { plat::headless::MouseMove(base.x, base.y + 1); });
    plat::headless::ScriptWhenBlocked([=] { plat::headless::MouseMove(base.x, base.y); });
    plat::headless::ScriptWhenBlocked([=] { plat::headless::MouseUp(base.x, base.y); });
    PumpScene();
    plat::headless::AdvanceClock(1000);

    ClickAt(Centre(scene.ShownLabelRect("math.js")));
    Key('C', true);
    ClickAt(Centre(scene.ShownLabelRect("Base")));
    Key('V', true);

    // The zoom menu from the button's drop-down part: 200 %.
    const POINT dropDown = scene.ZoomDropDownPoint();
    bool menuShown = false;
    plat::headless::ScriptWhenBlocked([&] {
        const std::vector<RECT> items = PaneScene::OpenMenuItemRects();
        menuShown = items.size() == 8;
        if (menuShown)
            plat::headless::Click(Centre(items[2]).x, Centre(items[2]).y);
        else
            plat::headless::KeyDown(VK_ESCAPE);
    });
    ClickAt(dropDown);
    EXPECT_TRUE(menuShown);

    EXPECT_EQ(scene.log, (std::vector<std::string>{
                             "filter ma",
                             "posted 1058 copy Project 'orders'",  // the passing selection kept
                             "posted 1058 copy manage.xfdl",
                             "rename manage.xfdl -> manager",
                             "copy into Base: main.xfdl 38 move",
                             "posted 1058 copy math.js",
                             "copy math.js -> 0",
                             "posted 1058 copy Base",
                             "copy into Base: math.js 47 copy",
                             "zoom 200",
                         }));
    wizardharness::ExpectReferencePicture(scene.GetSafeHwnd(), "scenes/pane-end");
    scene.Close();
}

}  // namespace PaneEndToEndTest
