// The form scene of the web browser's tests: the ActiveX host's scene
// (OleHostScene.h) whose type definition also lists "WebBrowser" from
// lumolewidgets, loaded by the module agent by name, with the tests' web
// browser (WebTestControl.h) registered under the web browser class id.
// The application's definition is served from "http://host/", so that
// host counts as the application's own; the process cookie jar is empty
// at the start of each test.
//
//   class MyTest : public web_scene::WebScene {};
//   TEST_F(MyTest, Something) {
//       Cy_WebBrowser* web = BuildBrowser();
//       WebTestControl* control = BrowserOf(web);
//   }
#pragma once

#include "lumolewidgets/Web/Cy_WebBrowser.h"
#include "platform/inet/Inet.h"
#include "tests/Support/OleHostScene.h"
#include "tests/controls/WebTestControl.h"

#include <string>

namespace web_scene {

using web_test::WebTestControl;

class WebScene : public olehost_test::OleHostScene {
protected:
    void SetUp() override
    {
        OleHostScene::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        WebTestControl::RegisterClass();
        Global().SetADLUrl(Cy_XString("http://host/app/app.xadl"));
        plat::ClearInetCookies();
    }
    void TearDown() override
    {
        OleHostScene::TearDown();
        WebTestControl::RevokeClass();
        plat::ClearInetCookies();
    }
    std::string ExtraComponentRows() const override
    {
        return R"(<Component id="WebBrowser" type="BIN" classname="WebBrowser" module="lumolewidgets"/>)";
    }

    Cy_WebBrowser* Browser(const char* id) const { return dynamic_cast<Cy_WebBrowser*>(ComponentOf(id)); }
    static WebTestControl* BrowserOf(const Cy_Component* component)
    {
        return static_cast<WebTestControl*>(ControlOf(component));
    }
    // A form of one browser "web" with the attributes given, the control it
    // made with its log emptied.
    Cy_WebBrowser* BuildBrowser(const std::string& attributes = "", const std::string& script = "")
    {
        Build(R"(<WebBrowser id="web" left="10" top="10" width="160" height="80" )" + attributes + "/>", script);
        Cy_WebBrowser* browser = Browser("web");
        if (WebTestControl* control = BrowserOf(browser))
            control->webLog.clear();
        return browser;
    }
};

}  // namespace web_scene
