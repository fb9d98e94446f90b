// The ChartFX component's class object, construction and destruction, the
// setters whose behaviour differs from the ActiveX component's ("progid",
// "codebase", "visible") and its drawing: the named frame in design mode,
// the control at run time.
#include "lumplotole/Chart/Cy_ChartFX.h"

#include "lumbase/error/Cy_DebugMsg.h"
#include "lumbase/error/Cy_LastError.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Colorref.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGFontInfo.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumwidgets/ActiveX/Cy_AxCanvas.h"

#include <strings.h>

CY_IMPLEMENT_WIDGET_CLASS(Cy_ChartFX, Cy_AxComponent, 0, 1)

Cy_ObjectArray Cy_ChartFX::m_arDownload;

namespace {

// The design-time frame: the ActiveX component's placeholder, the name
// centred both ways in the multi-line layout inside a black outline whose
// right and bottom edges are the client area's last column and row.
constexpr const char* kPlaceholderFace = "arial";
constexpr int32_t kPlaceholderSize = 9;
constexpr unsigned kCentred = 5;
constexpr unsigned kMultiLine = 0x10;

void DrawPlaceholder(Cy_Painter& painter, const Cy_Rect& client, const char* name)
{
    const Cy_Colorref black = Cy_Colorref::FromValue(0xFF000000);
    painter.FrameRectangleInset(black, 1, client);
    painter.CyDrawText(Cy_VGFontInfo(kPlaceholderFace, kPlaceholderSize, 0), black, client,
                       Cy_XString(name ? name : ""), kCentred, kMultiLine, 0);
}

}  // namespace

// The class information is read at once, so the chart control's type
// information is known before the form definition is; whether it could be
// read is seen in what the collections and the name lookup answer.
Cy_ChartFX::Cy_ChartFX()
{
    m_strProgId = kChartProgId;
    (void)LoadAxClass();
}

// The ActiveX component's destructor does the rest of the teardown; only
// leaving the download list must happen here, while the list this class
// answers is still the chart's.
Cy_ChartFX::~Cy_ChartFX()
{
    LeaveDownloadList();
}

const Cy_ObjectMapPtr& Cy_ChartFX::GetPropertyMapList()
{
    return Cy_AxComponent::GetPropertyMapList();
}

const Cy_ObjectMapPtr& Cy_ChartFX::GetMethodMapList()
{
    return Cy_AxComponent::GetMethodMapList();
}

// --- setters ---------------------------------------------------------------------------

// No special controls are recognised here: the chart hosts one control.
// The control is made at once in design mode and, unlike the ActiveX
// component, also before the component is initialised (where there is no
// canvas yet, so nothing is made until the form creates it).
int32_t Cy_ChartFX::set_progid(const Cy_Variant& value)
{
    const Cy_XString text = value.Deref().ToString();
    if (strcasecmp(text.GetString(), m_strProgId.GetString()) == 0)
        return 0;
    m_strProgId = text;
    if (const int32_t loaded = LoadAxClass(); loaded < 0) {
        CyDebugMsg("%s\n", CySysErrorStr(loaded).GetString());
        return -1;
    }
    if (IsDesign() || IsInit())
        (void)CreateAxObject();
    return 0;
}

// The control learns of the change in design mode too, so the designer's
// hidden component hides its control.
int32_t Cy_ChartFX::set_visible(const Cy_Variant& value)
{
    const int visible = value.Deref().ToBoolean() ? 1 : 0;
    if (Cy_AxCanvas* ax = AxCanvas())
        ax->SetVisible(visible);
    if (m_pAxWindow)
        (void)m_pAxWindow->SetVisible(visible);
    return Cy_Component::set_visible(value);
}

// A newer version than the one installed asks the platform window for the
// download; an equal or older one asks for nothing, registered or not.
int32_t Cy_ChartFX::set_codebase(const Cy_Variant& value)
{
    m_strCodebase = value.Deref().ToString();
    Cy_XString address, version;
    if (SplitChartCodebase(m_strCodebase, address, version) < 0 || version.IsEmpty())
        return -1;
    if (CompareCabVersion(address, version) == 0 || IsDesign() || m_strCodebase.IsEmpty())
        return 0;
    RequestClassDownload();
    return 0;
}

// --- drawing ---------------------------------------------------------------------------

// At run time the control draws itself on every paint, covered or not.
int32_t Cy_ChartFX::OnDrawClient(Cy_Object* object)
{
    auto* painter = dynamic_cast<Cy_Painter*>(object);
    if (!painter)
        return -1;
    if (IsDesign()) {
        if (!canvas)
            return -1;
        Cy_Rect client;
        (void)canvas->GetClientRect(client, CY_COORD_CLIENT);
        if (client.Width() < 1 || client.Height() < 1)
            return -1;
        DrawPlaceholder(*painter, client, GetName());
        return 0;
    }
    if (Cy_AxCanvas* ax = AxCanvas())
        (void)ax->Cy_AxCanvas::OnDrawClient(*painter);
    m_bChartPainted = 1;
    return 0;
}

int Cy_ChartFX::OnDeActivate(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    CyDebugMsg("%s()\n", "Cy_ChartFX::OnDeActivate");
    return Cy_AxComponent::OnDeActivate(target, info);
}
