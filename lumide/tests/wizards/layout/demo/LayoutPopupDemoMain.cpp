// lumide_layoutpopup_demo: the Add Layout popup as a program, over a form
// with the layouts "Default" and "Layout00" and the screens Phone and
// Tablet, for the run on a display with real input
// (test_layoutpopup_e2e.py). As the popup shows it reports where its
// controls are ("rect NAME=left,top,right,bottom" in screen coordinates:
// "name", "screen", "width", "height", "ok", "cancel"); F12 writes the
// popup's picture ("snapshot written PATH"); at the end it says what the
// element holds ("element <Layout .../>", "element removed" after Cancel)
// and how the popup ended ("result N").
//
//     lumide_layoutpopup_demo SNAPSHOT.png
#include "demo/DemoPicture.h"
#include "lumide/options/ConfigFile.h"
#include "lumide/resources/IdeResources.h"
#include "lumide/resources/LayoutPopupResources.h"
#include "lumide/wizards/ui/layout/DlgNewLayoutPopup.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lummfc/controlwindows/ControlClasses.h"
#include "lummfc/dialog/DialogManager.h"
#include "lummfc/dialog/MessageBoxFace.h"
#include "lummfc/window/CWnd.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinUser.h"

#include <cstdio>
#include <string>

namespace {

std::string g_snapshot;
CDlgNewLayoutPopup* g_popup = nullptr;
HHOOK g_hook = nullptr;

void Report(const char* name, HWND hwnd)
{
    RECT r{};
    ::GetWindowRect(hwnd, &r);
    std::printf("rect %s=%d,%d,%d,%d\n", name, int(r.left), int(r.top), int(r.right), int(r.bottom));
    std::fflush(stdout);
}

LRESULT Watch(int code, WPARAM wParam, LPARAM lParam)
{
    const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code >= 0 && sent && sent->message == WM_SHOWWINDOW && sent->wParam && g_popup &&
        sent->hwnd == g_popup->GetSafeHwnd()) {
        const struct {
            const char* name;
            int id;
        } controls[] = {{"name", lumide::kIdLayoutName},   {"screen", lumide::kIdLayoutScreen},
                        {"width", lumide::kIdLayoutWidth}, {"height", lumide::kIdLayoutHeight},
                        {"ok", IDOK},                      {"cancel", IDCANCEL}};
        for (const auto& control : controls)
            Report(control.name, ::GetDlgItem(sent->hwnd, control.id));
    }
    return ::CallNextHookEx(g_hook, code, wParam, lParam);
}

BOOL PreTranslate(MSG* msg)
{
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_F12 && g_popup) {
        ::RedrawWindow(g_popup->GetSafeHwnd(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        const bool written = demopicture::WriteWindowPicture(g_popup->GetSafeHwnd(), g_snapshot);
        std::printf("snapshot %s %s\n", written ? "written" : "failed", g_snapshot.c_str());
        std::fflush(stdout);
        return TRUE;
    }
    return LumWalkPreTranslateTree(::GetAncestor(msg->hwnd, GA_ROOT), msg);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: lumide_layoutpopup_demo SNAPSHOT.png\n");
        return 2;
    }
    g_snapshot = argv[1];
    LumRegisterControlClasses();
    lumide::RegisterIdeResources();
    lummfc::InstallMessageBoxFace();
    // The sizes start at the design options' defaults, as the headless
    // pictures were drawn.
    GetOptionItems().designGeneral.defaultwidth = 800;
    GetOptionItems().designGeneral.defaultheight = 600;

    Cy_ObjectPtrT<Cy_XmlDoc> doc(new Cy_XmlDoc());
    if (!doc->LoadXML(R"(<FDL version="1.5"><Form id="f"><Layouts><Layout/><Layout name="Layout00"/></Layouts></Form></FDL>)",
                      -1))
        return 1;
    _xmlNode* form = Cy_XmlNode(doc->GetRootNode()).GetFirstChild();
    _xmlNode* layouts = Cy_XmlNode(form).GetFirstChild();
    Cy_ObjectPtrT<CTiObject> owner(new CTiObject(form, nullptr, nullptr, "f", 40, nullptr, 0));
    _xmlNode* added = Cy_XmlNode(layouts).AppendChild("Layout");

    CDlgNewLayoutPopup popup;
    popup.SetOwner(owner.Get());
    popup.SetNewLayout(added);
    popup.SetScreenNames({u"Phone", u"Tablet"});
    g_popup = &popup;
    g_hook = ::SetWindowsHookExW(WH_CALLWNDPROC, Watch, nullptr, ::GetCurrentThreadId());
    LumSetPreTranslateHook(&PreTranslate);
    const INT_PTR result = popup.DoModal();
    ::UnhookWindowsHookEx(g_hook);
    _xmlNode* last = nullptr;
    for (_xmlNode* child = Cy_XmlNode(layouts).GetFirstChild(); child; child = Cy_XmlNode(child).GetNext())
        last = child;
    if (last == added) {
        Cy_XString text;
        Cy_XmlNode(added).SaveXML_NODECL(text, 0);
        std::printf("element %s\n", text.GetString());
    } else {
        std::printf("element removed\n");
    }
    std::printf("result %d\n", int(result));
    return 0;
}
