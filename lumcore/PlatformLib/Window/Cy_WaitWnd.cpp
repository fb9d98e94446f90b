// The splash window: create, destroy and the start-up stage it shows.
#include "lumcore/PlatformLib/Window/Cy_WaitWnd.h"

CY_IMPLEMENT_TYPE(Cy_WaitWnd, Cy_Window, "WaitWnd")

namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 300;

}  // namespace

const char* Cy_WaitWnd::GetTypeName() const { return _TypeName(); }

int Cy_WaitWnd::CreateWaitWindow()
{
    if (GetWindowHandle())
        return 1;
    return Create(0x80000000u | 0x10000000u, 0, 0, kWidth, kHeight, nullptr) == 1 ? 1 : 0;
}

void Cy_WaitWnd::DestroyWaitWindow()
{
    if (GetWindowHandle())
        Destroy();
}

int Cy_WaitWnd::SetStage(uint32_t code)
{
    switch (code) {
    case CY_WAITWND_STAGE_PROXY: m_stageTextCode = 0x00010017; break;
    case CY_WAITWND_STAGE_UPDATE: m_stageTextCode = 0x00010018; break;
    case CY_WAITWND_STAGE_DOWNLOAD: m_stageTextCode = 0x00010019; break;
    default: return 0;
    }
    InvalidateWindow();
    return 1;
}

int32_t Cy_WaitWnd::MessageProc(int32_t id, const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (SetStage(uint32_t(id)))
        return 0;
    return Cy_Window::MessageProc(id, args, argc, result);
}

int32_t Cy_WaitWnd::OnPaint(Cy_Painter&) { return 0; }
