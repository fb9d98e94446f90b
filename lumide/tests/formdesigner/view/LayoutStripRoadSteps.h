// The layout strip's road as a user takes it, for the form view's own road
// and the whole IDE's: the input goes in headless as injected events, on
// GTK as real X input (xdotool), and each step waits for what it brings.
//   1. a layout added from the view's command (Wide, 900 x 400) brings the
//      strip: Default, Wide and "+";
//   2. a click on "+" adds Phone (360 x 640) through the Add Layout popup;
//   3. clicks on Default and Phone switch the layout shown.
#pragma once

#include "tests/controls/XInputRunner.h"
#include "tests/formdesigner/view/LayoutPopupSteps.h"
#include "tests/wizards/base/WizardHarness.h"

#include "lumide/formdesigner/view/CFormDesignView.h"
#include "lumide/wizards/ui/layout/LayoutStripOwner.h"
#include "platform/window/Headless.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace layoutstripsteps {

using wizardharness::ServeUntil;

class StripRoad {
public:
    // A click at a screen point by the back end's own input.
    void ClickAt(POINT at, const std::function<bool()>& done, const std::string& what)
    {
        if (display) {
            x.Run("mousemove " + std::to_string(at.x) + " " + std::to_string(at.y) + " sleep 0.2 click 1");
        } else {
            plat::headless::MouseMove(at.x, at.y);
            plat::headless::Click(at.x, at.y);
            plat::headless::AdvanceClock(1000);  // the next click is no double click
        }
        EXPECT_TRUE(ServeUntil([&] { return !x.Busy() && done(); })) << what;
    }
    void ClickTab(CDlgLayout& strip, int tab, const std::function<bool()>& done)
    {
        CRect rect;
        ASSERT_TRUE(strip.GetTabCtrl().GetItemRect(tab, &rect));
        POINT at = rect.CenterPoint();
        strip.GetTabCtrl().ClientToScreen(&at);
        ClickAt(at, done, "tab " + std::to_string(tab));
    }
    // Steps 1 to 3 of the road on the view whose document text text reads;
    // the text after step 1.
    std::string AddAndSwitch(CFormDesignView& view, const std::function<std::string()>& text)
    {
        CDlgLayout& strip = view.GetLayoutBar();
        layoutpopupsteps::AddLayoutAs(u"Wide", nullptr, u"900", u"400");
        view.SendMessage(WM_COMMAND, lumide::wizards::kCmdAddLayout, 0);
        EXPECT_TRUE(ServeUntil([&] { return view.IsLayoutBarShown() != 0; }));
        EXPECT_EQ(strip.GetTabCount(), 3) << "Default, Wide and +";
        const std::string wide = text();

        layoutpopupsteps::AddLayoutAs(u"Phone", nullptr, u"360", u"640");
        ClickTab(strip, 2, [&] { return strip.GetTabCount() == 4; });
        EXPECT_EQ(strip.GetTabCount(), 4);
        EXPECT_EQ(strip.GetTabText(2).ToUtf8(), "Phone [360x640]");
        ClickTab(strip, 0, [&] { return strip.GetSelectedIndex() == 0; });
        EXPECT_EQ(view.IsNamedLayoutMode(), 0);
        ClickTab(strip, 2, [&] { return strip.GetSelectedIndex() == 2; });
        EXPECT_EQ(view.IsNamedLayoutMode(), 1);
        EXPECT_EQ(view.GetDesignSize().width, 360);
        return wide;
    }

    // On GTK by xdotool, else headless.
    bool display = false;
    controlscenes::XInputRunner x;
};

}  // namespace layoutstripsteps
