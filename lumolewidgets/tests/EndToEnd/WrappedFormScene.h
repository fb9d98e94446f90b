// The form scene of the wrapped components end to end: the ActiveX host
// library's scene (OleHostScene.h: registry in a temporary folder, the
// application's platform window, a form from XML text) with
//   - an application whose type definition sends "FlashPlayer" to
//     lumolewidgets and "ChartFX" to lumplotole by name, so the module
//     agent loads both libraries and registers their classes;
//   - the test controls that stand in for the Flash player and the chart
//     control, registered under the ids the components ask for, or left
//     out (WithoutTestControls) as on a machine that has neither;
//   - a platform window that notes every control event it carries
//     (message 0x0F01: sender, event info class and id) and what the
//     form's script had heard once the event's handlers had run.
//
//   class MyTest : public olewidgets_test::WrappedFormScene {};
//   TEST_F(MyTest, Something) {
//       Build(R"(<FlashPlayer id="flash" left="10" top="10" width="120" height="80"/>)",
//             "function frame() { return flash.framenum; }");
//       Cy_FlashPlayer* flash = Flash("flash");
//   }
#pragma once

#include "tests/Support/OleHostScene.h"

#include "lumolewidgets/Flash/Cy_FlashPlayer.h"
#include "lumplotole/Chart/Cy_ChartFX.h"
#include "tests/controls/ChartFxTestControl.h"
#include "tests/controls/FlashTestControl.h"

#include "lumcore/PlatformLib/App/Cy_PlatformWnd.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"

#include <functional>
#include <string>
#include <vector>

namespace olewidgets_test {

// One control event the platform window carried.
struct CarriedEvent {
    uint32_t code = 0;
    std::string sender;     // the component's name
    std::string infoClass;  // the event info's script class
    std::string id;         // its "id"
    std::string heard;      // what the script had heard once the handlers ran
};

// The application's platform window, noting each control event before and
// after it runs the event's handlers.
class NotingPlatformWnd : public Cy_PlatformWnd {
public:
    int32_t OnAxFireEvent(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override
    {
        CarriedEvent event;
        CY_WINDOW_MESSAGE_ARGUMENT* record = info ? info->GetMessageArgument() : nullptr;
        if (record && record->size == sizeof(CY_WINMSG_CONTROL_ARG)) {
            auto* control = static_cast<CY_WINMSG_CONTROL_ARG*>(record);
            event.code = control->code;
            if (control->arguments && control->parameter >= 2) {
                if (Cy_Object* sender = control->arguments[0].ToObject()) {
                    Cy_Variant name;
                    (void)sender->GetProperty(Cy_XString("name"), name);
                    event.sender = name.Deref().ToString().GetString();
                }
                if (Cy_Object* eventInfo = control->arguments[1].ToObject()) {
                    event.infoClass = eventInfo->GetTypeName();
                    Cy_Variant id;
                    (void)eventInfo->GetProperty(Cy_XString("id"), id);
                    event.id = id.Deref().ToString().GetString();
                }
            }
        }
        const int32_t answer = Cy_PlatformWnd::OnAxFireEvent(canvas, info);
        if (heardSoFar)
            event.heard = heardSoFar();
        carried.push_back(event);
        return answer;
    }

    std::vector<CarriedEvent> carried;
    std::function<std::string()> heardSoFar;
};

class WrappedFormScene : public olehost_test::OleHostScene {
protected:
    void SetUp() override
    {
        OleHostScene::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        if (m_withTestControls) {
            flash_test::FlashTestControl::RegisterClass();
            chartfx_test::ChartFxTestControl::Register();
            m_controlsRegistered = true;
        }
        m_noting = new NotingPlatformWnd();
        m_noting->SetOwner(m_global);
        ASSERT_EQ(m_noting->Create(0x80000000, 0, 0, 10, 10, nullptr), 1);
        Global().engineWindow = m_noting.Get();
        ASSERT_NE(Global().GetClassObjectManager().Find("FlashPlayer"), nullptr);
        ASSERT_NE(Global().GetClassObjectManager().Find("ChartFX"), nullptr);
    }

    void TearDown() override
    {
        if (m_noting) {
            m_noting->heardSoFar = {};
            Global().engineWindow = PlatformWindow();
        }
        // The form goes before the window that carries its events.
        if (form) {
            form->Destroy();
            form = nullptr;
        }
        if (m_noting) {
            m_noting->Destroy();
            m_noting = nullptr;
        }
        OleHostScene::TearDown();
        if (m_controlsRegistered) {
            chartfx_test::ChartFxTestControl::Revoke();
            RevokeInprocTypeLib(u"ChartFxTestLib");
            flash_test::FlashTestControl::RevokeClass();
            m_controlsRegistered = false;
        }
    }

    // Call before SetUp (in the test's constructor): the scene of a machine
    // that has neither the Flash player nor the chart control.
    void WithoutTestControls() { m_withTestControls = false; }

    // The form's components of that id.
    Cy_FlashPlayer* Flash(const char* id) const { return dynamic_cast<Cy_FlashPlayer*>(ComponentOf(id)); }
    Cy_ChartFX* Chart(const char* id) const { return dynamic_cast<Cy_ChartFX*>(ComponentOf(id)); }

    // The application's platform window as the scene noted it.
    NotingPlatformWnd& Carrier() { return *m_noting; }

    // The application's type definition lists the Flash player by
    // lumolewidgets and the chart by lumplotole, beside what the host
    // library's scene lists.
    std::string ExtraComponentRows() const override
    {
        return "<Component id=\"FlashPlayer\" type=\"BIN\" classname=\"FlashPlayer\" module=\"lumolewidgets\"/>"
               "<Component id=\"ChartFX\" type=\"BIN\" classname=\"ChartFX\" module=\"lumplotole\"/>";
    }

private:
    bool m_withTestControls = true;
    bool m_controlsRegistered = false;
    Cy_ObjectPtrT<NotingPlatformWnd> m_noting;
};

}  // namespace olewidgets_test
