// The form scene of the help page and the training clip: the wrapped
// components' scene (WrappedFormScene.h) whose application's type
// definition also sends "MediaPlayer" and "WebBrowser" to lumolewidgets,
// with the controls under their two class ids either
//   - the tests' stand-ins (MediaTestControl, WebTestControl), registered
//     by the scene: the default, and on the headless back end always; or
//   - the real ones (the GStreamer player and the WebKitGTK browser the
//     class registry loads from the module folder): RealControls() in the
//     test's constructor, against the loopback site (LoopbackSite.h), whose
//     host the application counts as its own because its definition names
//     that host.
// Events of the real controls arrive through the window layer's posted
// messages: PumpUntil serves them until the state the test waits for holds.
#pragma once

#include "tests/EndToEnd/LoopbackSite.h"
#include "tests/EndToEnd/WrappedFormScene.h"

#include "tests/controls/MediaTestControl.h"
#include "tests/controls/WebTestControl.h"

#include "platform/window/WinUser.h"

#include <chrono>
#include <functional>
#include <string>

namespace olewidgets_test {

class MediaWebFormScene : public WrappedFormScene {
protected:
    void SetUp() override
    {
        WrappedFormScene::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        if (!m_real) {
            media_test::MediaTestControl::RegisterClass();
            web_test::WebTestControl::RegisterClass();
            m_standInsRegistered = true;
        }
        ASSERT_NE(Global().GetClassObjectManager().Find("MediaPlayer"), nullptr);
        ASSERT_NE(Global().GetClassObjectManager().Find("WebBrowser"), nullptr);
    }

    void TearDown() override
    {
        WrappedFormScene::TearDown();
        if (m_standInsRegistered) {
            web_test::WebTestControl::RevokeClass();
            media_test::MediaTestControl::RevokeClass();
            m_standInsRegistered = false;
        }
    }

    // Call in the test's constructor: the controls the class registry
    // finds under the two ids, not the stand-ins.
    void RealControls() { m_real = true; }
    bool UsesRealControls() const { return m_real; }

    // The application's definition on the site's host, so that the site
    // counts as the application's own.
    void OwnTheSite(const LoopbackSite& site) { Global().SetADLUrl(Cy_XString(site.Url("/app/start.adl").c_str())); }

    // Serves the window layer (and GTK with it, which serves its display
    // inside the layer's message wait) until done() holds or limitMs ran
    // out; whether it holds. A timer of the thread wakes the wait, so done()
    // is asked at least every 10 ms.
    bool PumpUntil(const std::function<bool()>& done, int limitMs = 20000)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
        const UINT_PTR timer = SetTimer(nullptr, 0, 10, nullptr);
        MSG msg {};
        while (!done() && std::chrono::steady_clock::now() < end && GetMessageW(&msg, nullptr, 0, 0) > 0) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        KillTimer(nullptr, timer);
        return done();
    }

    std::string ExtraComponentRows() const override
    {
        return WrappedFormScene::ExtraComponentRows() +
               "<Component id=\"MediaPlayer\" type=\"BIN\" classname=\"MediaPlayer\" module=\"lumolewidgets\"/>"
               "<Component id=\"WebBrowser\" type=\"BIN\" classname=\"WebBrowser\" module=\"lumolewidgets\"/>";
    }

private:
    bool m_real = false;
    bool m_standInsRegistered = false;
};

}  // namespace olewidgets_test
