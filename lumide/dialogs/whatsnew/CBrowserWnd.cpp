// The what's-new page window (CBrowserWnd.h).
#include "lumide/dialogs/whatsnew/CBrowserWnd.h"

#include "lumide/dialogs/whatsnew/model/WhatsNewList.h"

#include "lumstrings/strings/CString.h"
#include "platform/com/ClassRegistry.h"
#include "platform/com/ComObject.h"
#include "platform/com/OleAuto.h"
#include "platform/com/OleSite.h"
#include "platform/com/UrlPolicy.h"
#include "platform/com/WebBrowser.h"
#include "lummfc/gdi/CDC.h"
#include "lummfc/window/AfxWin.h"
#include "lummfc/window/WndMsgMap.h"
#include "platform/shell/Shell.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <fstream>
#include <iterator>
#include <utility>

namespace {

// Shows one what's-new page in either of two ways. Create first tries to activate the web control
// inside the window; when that is switched off or fails, it builds a title line, an address line
// and an "Open" button instead. From then on m_browser tells the two apart: Navigate2,
// LoadedAddress and Layout branch on whether it is null. Both ways judge addresses by
// IsWhatsNewOpenable with the folder Create stored, the control through PagePolicy and the button
// through OpenShownPage, so Create has to come before the first page.
constexpr UINT kIdTitleLine = 100;
constexpr UINT kIdAddressLine = 101;
constexpr UINT kIdOpen = 102;
// The title is looked for in the first 65536 bytes only; a page whose title ends later is shown
// under the default title.
constexpr size_t kTitleReadLimit = 64 * 1024;
constexpr COLORREF kPageColour = RGB(255, 255, 255);

bool g_failCreation = false;
bool g_hostControl = true;
// A static inside the function is built on first use, so setting an opener does not depend on the
// order in which files initialise their globals.
CBrowserWnd::Opener& OpenerSlot()
{
    static CBrowserWnd::Opener opener;
    return opener;
}

// The control may load only what the dialog may hand to the desktop.
class PagePolicy final : public plat::ComObjectT<PagePolicy, IHostUrlPolicy> {
public:
    // Keeps its own copy of the folder, because the control may hold the policy beyond the call
    // that sets it.
    explicit PagePolicy(std::string installFolder) : m_installFolder(std::move(installFolder)) {}
    static bool Answers(REFIID iid) { return iid == IID_IHostUrlPolicy; }
    // S_FALSE is a success code too, so the answer lies in the exact value and not in SUCCEEDED. A
    // null address becomes "", which is refused.
    HRESULT AllowUrl(const char16_t* url) override
    {
        const std::string address = CString(url != nullptr ? url : u"").ToUtf8();
        return lumide::dialogs::IsWhatsNewOpenable(address, m_installFolder) ? S_OK : S_FALSE;
    }

private:
    std::string m_installFolder;
};

std::string TitleOfFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return {};
    std::string head(kTitleReadLimit, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    // A file shorter than the buffer ends the read early; cutting to gcount keeps the zero bytes
    // behind the text out of the search.
    head.resize(static_cast<size_t>(in.gcount()));
    return lumide::dialogs::HtmlTitleOf(head);
}

void SetText(CWnd& window, const std::string& text)
{
    if (window.GetSafeHwnd() != nullptr)
        window.SetWindowText(CString::FromUtf8(text.c_str()));
}

}  // namespace

LUM_BEGIN_MESSAGE_MAP(CBrowserWnd, CWnd)
    LUM_ON_WM_SIZE()
    LUM_ON_WM_ERASEBKGND()
    LUM_ON_WM_CTLCOLOR()
    LUM_ON_WM_DESTROY()
    LUM_ON_BN_CLICKED(kIdOpen, OnOpen)
LUM_END_MESSAGE_MAP()

CBrowserWnd::CBrowserWnd()
{
    // Made once and kept as a member, since OnCtlColor hands out its handle and Windows paints
    // with it after the call returns.
    m_pageBrush.CreateSolidBrush(kPageColour);
}

CBrowserWnd::~CBrowserWnd()
{
    // Does nothing when OnDestroy has already let the control go.
    ReleaseControl();
}

void CBrowserWnd::FailCreation(bool fail)
{
    g_failCreation = fail;
}

void CBrowserWnd::HostControl(bool host)
{
    g_hostControl = host;
}

void CBrowserWnd::SetOpener(Opener opener)
{
    OpenerSlot() = std::move(opener);
}

BOOL CBrowserWnd::Create(const RECT& rect, CWnd* parent, UINT id, const std::string& installFolder)
{
    // Returns before any window exists, so the handle stays null and the dialog's Browser() gives
    // null.
    if (g_failCreation)
        return FALSE;
    // Has to be stored before ActivateControl, which copies it into the policy.
    m_installFolder = installFolder;
    if (!CWnd::Create(AfxRegisterWndClass(0, nullptr, HBRUSH(COLOR_WINDOW + 1)), u"WebBrowser", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_BORDER, rect, parent, id))
        return FALSE;
    if (g_hostControl && ActivateControl())
        return TRUE;
    // The children start with an empty rectangle; Layout below gives them their places.
    const CRect none(0, 0, 0, 0);
    // SS_NOPREFIX shows an "&" in a title or address as it is, instead of underlining the next
    // letter.
    m_titleLine.Create(u"", WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, none, this, kIdTitleLine);
    m_addressLine.Create(u"", WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, none, this, kIdAddressLine);
    m_open.Create(u"Open", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, none, this, kIdOpen);
    if (parent != nullptr) {
        // New child windows start with the system font, so the parent's is passed on; the parent's
        // side still owns it.
        const LRESULT font = ::SendMessageW(parent->GetSafeHwnd(), WM_GETFONT, 0, 0);
        for (CWnd* child : {static_cast<CWnd*>(&m_titleLine), static_cast<CWnd*>(&m_addressLine),
                            static_cast<CWnd*>(&m_open)})
            if (child->GetSafeHwnd() != nullptr)
                ::SendMessageW(child->GetSafeHwnd(), WM_SETFONT, WPARAM(font), 0);
    }
    m_open.EnableWindow(FALSE);
    Layout();
    return TRUE;
}

bool CBrowserWnd::ActivateControl()
{
    IWebBrowser2* browser = nullptr;
    if (FAILED(CoCreateInstance(CLSID_WebBrowser, nullptr, CLSCTX_INPROC_SERVER, IID_IWebBrowser2,
                                reinterpret_cast<void**>(&browser))) ||
        browser == nullptr)
        return false;
    IUrlPolicyClient* client = nullptr;
    IOleObject* ole = nullptr;
    bool ready = false;
    // The policy goes in before activation, and a control that does not offer this interface is
    // not used at all.
    if (SUCCEEDED(browser->QueryInterface(IID_IUrlPolicyClient, reinterpret_cast<void**>(&client))) && client) {
        PagePolicy* policy = new PagePolicy(m_installFolder);
        client->SetUrlPolicy(policy);
        // Gives up the reference held since new; the control's own reference keeps the policy
        // alive.
        policy->Release();
        client->Release();
        CRect client_area;
        GetClientRect(&client_area);
        ready = SUCCEEDED(browser->QueryInterface(IID_IOleObject, reinterpret_cast<void**>(&ole))) && ole &&
                SUCCEEDED(ole->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, nullptr, 0, m_hWnd, &client_area));
    }
    if (ole != nullptr) {
        if (!ready)
            ole->Close(OLECLOSE_NOSAVE);
        ole->Release();
    }
    if (!ready) {
        browser->Release();
        return false;
    }
    // The reference from CoCreateInstance passes to m_browser, and ReleaseControl drops it. Layout
    // tests this member, so it comes after.
    m_browser = browser;
    Layout();
    return true;
}

// Closes the object before dropping the last reference held here, so it leaves the window first.
// Clearing the pointer makes a second call do nothing.
void CBrowserWnd::ReleaseControl()
{
    if (m_browser == nullptr)
        return;
    IOleObject* ole = nullptr;
    if (SUCCEEDED(m_browser->QueryInterface(IID_IOleObject, reinterpret_cast<void**>(&ole))) && ole) {
        ole->Close(OLECLOSE_NOSAVE);
        ole->Release();
    }
    m_browser->Release();
    m_browser = nullptr;
}

void CBrowserWnd::Navigate2(const std::string& address)
{
    // Stored for both ways, so Address and OpenShownPage know the page even if the control refuses
    // it.
    m_address = address;
    if (m_browser != nullptr) {
        // The control loads files by their file:// address; its policy
        // refuses whatever the dialog may not open.
        const std::string target = !address.empty() && address[0] == '/' ? "file://" + address : address;
        VARIANT url;
        VariantInit(&url);
        url.vt = VT_BSTR;
        url.bstrVal = SysAllocString(CString::FromUtf8(target.c_str()).GetString());
        m_browser->Navigate2(&url, nullptr, nullptr, nullptr, nullptr);
        // Frees the string as well, because the VARIANT owns it.
        VariantClear(&url);
        return;
    }
    const bool openable = lumide::dialogs::IsWhatsNewOpenable(address, m_installFolder);
    // The file is read for its title only when it is openable and no web address; otherwise the
    // default title stands in.
    m_title = address.rfind("http", 0) == 0 || !openable ? std::string() : TitleOfFile(address);
    if (m_title.empty())
        m_title = "What's New";
    SetText(m_titleLine, m_title);
    SetText(m_addressLine, address);
    if (m_open.GetSafeHwnd() != nullptr)
        m_open.EnableWindow(openable ? TRUE : FALSE);
}

std::string CBrowserWnd::LoadedAddress() const
{
    if (m_browser == nullptr)
        return m_address;
    BSTR url = nullptr;
    if (FAILED(m_browser->get_LocationURL(&url)) || url == nullptr)
        return {};
    const std::string address = CString(url).ToUtf8();
    // The caller owns the returned string, so it is freed once the copy is made.
    SysFreeString(url);
    return address;
}

bool CBrowserWnd::OpenShownPage()
{
    // Asked again here because this method is public and can be called without the button, whose
    // disabled state would otherwise be the only bar.
    if (!lumide::dialogs::IsWhatsNewOpenable(m_address, m_installFolder))
        return false;
    if (OpenerSlot())
        return OpenerSlot()(m_address);
    return plat::ShellOpen(m_address, nullptr);
}

void CBrowserWnd::OnOpen()
{
    OpenShownPage();
}

void CBrowserWnd::Layout()
{
    if (m_hWnd == nullptr)
        return;
    CRect area;
    GetClientRect(&area);
    if (m_browser != nullptr) {
        IOleInPlaceObject* inPlace = nullptr;
        if (SUCCEEDED(m_browser->QueryInterface(IID_IOleInPlaceObject, reinterpret_cast<void**>(&inPlace))) &&
            inPlace) {
            // Position and clipping rectangle are the same: the control fills the whole client
            // area.
            inPlace->SetObjectRects(&area, &area);
            inPlace->Release();
        }
        return;
    }
    // Leaves 12 pixels on each side, so 300 wide gives 276; at 24 or less the width is 0 and never
    // negative.
    const int width = area.Width() > 24 ? area.Width() - 24 : 0;
    if (m_titleLine.GetSafeHwnd() != nullptr)
        m_titleLine.MoveWindow(12, 12, width, 20);
    if (m_addressLine.GetSafeHwnd() != nullptr)
        m_addressLine.MoveWindow(12, 38, width, 40);
    if (m_open.GetSafeHwnd() != nullptr)
        m_open.MoveWindow(12, 84, 75, 23);
}

BOOL CBrowserWnd::OnEraseBkgnd(CDC* pDC)
{
    CRect area;
    GetClientRect(&area);
    pDC->FillSolidRect(&area, kPageColour);
    return TRUE;
}

HBRUSH CBrowserWnd::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    // The page's lines on the page's colour; the button as the system has it.
    if (pWnd == &m_open)
        return CWnd::OnCtlColor(pDC, pWnd, nCtlColor);
    // The background colour fills behind the letters, the returned brush the rest of the line;
    // both must match the page.
    pDC->SetBkColor(kPageColour);
    return static_cast<HBRUSH>(m_pageBrush.GetSafeHandle());
}

void CBrowserWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    // A size message can arrive while Create is still running, which the null tests in Layout
    // allow for.
    Layout();
}

void CBrowserWnd::OnDestroy()
{
    // Comes before the base class, while the window the control sits in still exists.
    ReleaseControl();
    CWnd::OnDestroy();
}
