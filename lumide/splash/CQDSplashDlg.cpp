// The start-up splash (CQDSplashDlg.h).
#include "lumide/splash/CQDSplashDlg.h"

#include "lumide/resources/IdeResources.h"
#include "lummfc/gdi/CDC.h"
#include "lummfc/window/CPaintDC.h"
#include "lummfc/resource/ResourceModule.h"
#include "lummfc/window/WndMsgMap.h"
#include "platform/window/WinLayered.h"
#include "platform/window/WinUser.h"

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

namespace {

// Missing bytes, a zero size, a failed decode and an empty bitmap all end as null, so callers have
// one case to test.
std::unique_ptr<CBitmap> Decoded(const void* bytes, size_t size)
{
    auto image = std::make_unique<CBitmap>();
    if (bytes == nullptr || size == 0 || !image->LoadFromMemory(bytes, size) || image->IsEmpty())
        return nullptr;
    // UpdateLayeredWindow with AC_SRC_ALPHA takes colours already multiplied by their alpha: red
    // 200 at alpha 128 must be stored as about 100, or soft edges come out too bright.
    image->PremultiplyAlpha();
    return image;
}

// Owns the splash between StartSplash and EndSplash; null whenever none is showing, which the
// functions below test first.
CQDSplashImageDlg* g_splash = nullptr;

}  // namespace

LUM_IMPLEMENT_DYNAMIC(CQDSplashDlg, CDialog)

LUM_BEGIN_MESSAGE_MAP(CQDSplashDlg, CDialog)
    LUM_ON_WM_ERASEBKGND()
    LUM_ON_WM_PAINT()
LUM_END_MESSAGE_MAP()

CQDSplashDlg::CQDSplashDlg(UINT nIDTemplate, const CString& imagePath, CWnd* pParent)
    : CDialog(nIDTemplate, pParent), m_image(LoadFileImage(imagePath))
{
}

CQDSplashDlg::CQDSplashDlg(UINT nIDTemplate, UINT imageId, LPCWSTR imageType, HINSTANCE module, CWnd* pParent)
    : CDialog(nIDTemplate, pParent), m_image(LoadResourceImage(imageId, imageType, module))
{
}

CQDSplashDlg::~CQDSplashDlg() = default;

std::unique_ptr<CBitmap> CQDSplashDlg::LoadResourceImage(UINT id, LPCWSTR type, HINSTANCE module)
{
    lumide::RegisterIdeResources();
    const LPCWSTR name = MAKEINTRESOURCEW(id);
    const lummfc::ResourceBlock* block = module != nullptr ? lummfc::FindResourceBlock(module, type, name)
                                                           : lummfc::FindResourceBlockInModules(type, name);
    return block != nullptr ? Decoded(block->data, block->size) : nullptr;
}

std::unique_ptr<CBitmap> CQDSplashDlg::LoadFileImage(const CString& path)
{
    // A file that cannot be opened yields no characters, so the empty buffer becomes null in
    // Decoded.
    std::ifstream file(path.ToUtf8(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return Decoded(bytes.data(), bytes.size());
}

CSize CQDSplashDlg::GetImageSize() const
{
    return m_image != nullptr ? CSize(m_image->GetWidth(), m_image->GetHeight()) : CSize(0, 0);
}

BOOL CQDSplashDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    DrawSplash();
    return TRUE;
}

BOOL CQDSplashDlg::OnEraseBkgnd(CDC*)
{
    // Answering TRUE claims the erase is done, which keeps the background brush off the picture.
    return TRUE;
}

// The window's face is its picture: a paint only validates, and the
// picture is shown again over whatever the paint presented.
void CQDSplashDlg::OnPaint()
{
    {
        // Its constructor and destructor begin and end the paint, which validates the window;
        // without that WM_PAINT would keep coming. The inner scope ends the paint before the
        // picture is drawn.
        CPaintDC dc(this);
    }
    DrawSplash();
}

bool CQDSplashDlg::DrawSplash()
{
    if (m_image == nullptr || GetSafeHwnd() == nullptr)
        return false;
    // UpdateLayeredWindow fails on a window without this style. The first draw adds it and later
    // draws find it set.
    if ((GetExStyle() & WS_EX_LAYERED) == 0)
        ModifyStyleEx(0, WS_EX_LAYERED);
    CDC memory;
    if (!memory.CreateCompatibleDC(nullptr))
        return false;
    CBitmap* old = memory.SelectObject(m_image.get());
    CRect place;
    GetWindowRect(&place);
    // The position passed is the window's present one, so a draw never moves it, while the size
    // comes from the picture, so a new picture of another size resizes the window.
    const POINT at{place.left, place.top}, origin{0, 0};
    const SIZE size{m_image->GetWidth(), m_image->GetHeight()};
    const BOOL shown = ::UpdateLayeredWindow(GetSafeHwnd(), nullptr, &at, &size, memory.m_hDC, &origin, 0, &m_blend,
                                             ULW_ALPHA);
    // The bitmap must leave the DC before the DC goes, since m_image outlives this call and is
    // selected again at the next draw.
    memory.SelectObject(old);
    return shown != FALSE;
}

LUM_IMPLEMENT_DYNAMIC(CQDSplashTextDlg, CQDSplashDlg)

bool CQDSplashTextDlg::SetProgress(int step)
{
    // Tested while still signed, because the cast below would turn -1 into a huge id. Step 2 loads
    // 19909 + 2 = 19911.
    if (step < 0 || step > 3)
        return false;
    std::unique_ptr<CBitmap> image =
        LoadResourceImage(lumide::kIdSplashProgressFirst + static_cast<UINT>(step), u"PNG", nullptr);
    if (image == nullptr)
        return false;
    // Replaced only once the new picture has decoded, so a failed load leaves the old one on show.
    SetImage(std::move(image));
    DrawSplash();
    return true;
}

BOOL CQDSplashTextDlg::OnInitDialog()
{
    ModifyStyle(WS_CAPTION, WS_POPUP);
    const CSize size = GetImageSize();
    // Create runs this handler, so SetPosition has to be called before Create to have an effect.
    MoveWindow(m_position.x, m_position.y, size.cx, size.cy, FALSE);
    return CQDSplashDlg::OnInitDialog();
}

LUM_IMPLEMENT_DYNAMIC(CQDSplashImageDlg, CQDSplashDlg)

CQDSplashImageDlg::CQDSplashImageDlg(UINT nIDTemplate, UINT imageId, LPCWSTR imageType, HINSTANCE module,
                                     bool showText, CWnd* pParent)
    : CQDSplashDlg(nIDTemplate, imageId, imageType, module, pParent),
      m_text(nIDTemplate, lumide::kIdSplashProgressFirst, u"PNG", nullptr, this),
      m_showText(showText)
{
}

CQDSplashImageDlg::~CQDSplashImageDlg()
{
    if (m_text.GetSafeHwnd() != nullptr)
        m_text.DestroyWindow();
}

// A borderless popup centred in the work area at the picture's size; the
// strip at (223, 140) of the picture.
BOOL CQDSplashImageDlg::OnInitDialog()
{
    ModifyStyle(WS_CAPTION, WS_POPUP);
    RECT work{};
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const CSize size = GetImageSize();
    RECT frame{0, 0, size.cx, size.cy};
    ::AdjustWindowRectEx(&frame, GetStyle(), FALSE, GetExStyle());
    const int width = frame.right - frame.left, height = frame.bottom - frame.top;
    // With a work area of 1920 by 1040 at (0, 0) and a borderless 600 by 400 picture, left is
    // (1920 - 600) / 2 = 660 and top is (1040 - 400) / 2 = 320.
    const int left = work.left + ((work.right - work.left) - width) / 2;
    const int top = work.top + ((work.bottom - work.top) - height) / 2;
    MoveWindow(left, top, size.cx, size.cy, FALSE);
    const BOOL result = CQDSplashDlg::OnInitDialog();
    if (m_showText) {
        CPoint strip(223, 140);
        // Needs the window at its final place, so it follows MoveWindow: a client area at (660,
        // 320) puts the strip at (883, 460) on the screen.
        ClientToScreen(&strip);
        m_text.SetPosition(strip);
        if (m_text.Create(lumide::kIdSplashDialog, this))
            m_text.ShowWindow(SW_SHOWNOACTIVATE);
    }
    return result;
}

namespace lumide {

void StartSplash()
{
    if (g_splash != nullptr)
        return;
    // Held by the unique_ptr until the window exists; a missing picture or a failed Create frees
    // it and leaves g_splash null, so the later steps do nothing.
    auto splash = std::make_unique<CQDSplashImageDlg>(kIdSplashDialog, kIdSplashPicture, u"PNG", nullptr, true);
    if (!splash->HasImage() || !splash->Create(kIdSplashDialog))
        return;
    splash->ShowWindow(SW_SHOWNOACTIVATE);
    splash->UpdateWindow();
    g_splash = splash.release();
}

void SplashStep(int n, const std::function<void(int ms)>& sleep)
{
    if (g_splash == nullptr)
        return;
    CQDSplashTextDlg& strip = g_splash->GetTextDlg();
    if (strip.GetSafeHwnd() != nullptr && strip.SetProgress(n)) {
        strip.Invalidate();
        strip.UpdateWindow();
    }
    // The pause comes even when the strip is absent or the step is out of range.
    if (sleep)
        sleep(100);
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
}

void EndSplash()
{
    if (g_splash == nullptr)
        return;
    // The strip is hidden first so that it does not stay behind alone over the desktop. The window
    // is then destroyed before its object, and the cleared pointer lets StartSplash show a new
    // splash.
    if (g_splash->GetTextDlg().GetSafeHwnd() != nullptr)
        g_splash->GetTextDlg().ShowWindow(SW_HIDE);
    g_splash->ShowWindow(SW_HIDE);
    g_splash->DestroyWindow();
    delete g_splash;
    g_splash = nullptr;
}

CQDSplashImageDlg* GetSplash()
{
    return g_splash;
}

}  // namespace lumide
