// CTiDlgChooseOcx (CTiDlgChooseOcx.h).
#include "lumdesignkit/dialogs/ocx/CTiDlgChooseOcx.h"

#include "lumdesignkit/util/TiWindowHelpers.h"
#include "lummfc/dialog/DataExchange.h"
#include "lummfc/gdi/CImageList.h"
#include "lummfc/dialog/DialogManager.h"
#include "platform/com/ClassRegistry.h"
#include "platform/registry/Registry.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"

#include <optional>
#include <string>

namespace CTiDlgChooseOcxList {

// The header's click as an ANSI window sends it.
constexpr UINT kHdnItemClickA = HDN_FIRST - 2;

// The first server key that opens, its default value when that is REG_SZ;
// "not found" otherwise.
std::u16string ServerPath(const std::u16string& clsid)
{
    std::u16string path = u"not found";
    plat::HKEY classKey = nullptr;
    const std::u16string classPath = u"CLSID\\" + clsid;
    if (plat::RegOpenKeyExW(plat::HKEY_CLASSES_ROOT, classPath.c_str(), 0, plat::KEY_READ, &classKey) != 0)
        return path;
    for (const char16_t* kind : {u"InprocServer32", u"InprocHandler32", u"LocalServer32"}) {
        plat::HKEY server = nullptr;
        if (plat::RegOpenKeyExW(classKey, kind, 0, plat::KEY_READ, &server) != 0)
            continue;
        uint32_t type = 0, size = 0;
        if (plat::RegQueryValueExW(server, nullptr, nullptr, &type, nullptr, &size) == 0 && type == plat::REG_SZ) {
            std::u16string text(size / 2 + 1, u'\0');
            uint32_t got = static_cast<uint32_t>(text.size() * 2);
            if (plat::RegQueryValueExW(server, nullptr, nullptr, &type, reinterpret_cast<uint8_t*>(text.data()),
                                       &got) == 0)
                path = text.substr(0, text.find(u'\0'));
        }
        plat::RegCloseKey(server);
        break;
    }
    plat::RegCloseKey(classKey);
    return path;
}

// The version-independent ProgID, else the class's ProgID; empty for none.
std::u16string ProgId(REFCLSID clsid, const std::u16string& clsidText)
{
    plat::HKEY key = nullptr;
    const std::u16string path = u"CLSID\\" + clsidText + u"\\VersionIndependentProgID";
    if (plat::RegOpenKeyExW(plat::HKEY_CLASSES_ROOT, path.c_str(), 0, plat::KEY_READ, &key) == 0) {
        std::u16string text;
        uint32_t type = 0, size = 0;
        if (plat::RegQueryValueExW(key, nullptr, nullptr, &type, nullptr, &size) == 0 &&
            (type == plat::REG_SZ || type == plat::REG_EXPAND_SZ)) {
            text.assign(size / 2 + 1, u'\0');
            uint32_t got = static_cast<uint32_t>(text.size() * 2);
            if (plat::RegQueryValueExW(key, nullptr, nullptr, &type, reinterpret_cast<uint8_t*>(text.data()), &got) ==
                0)
                text = text.substr(0, text.find(u'\0'));
            else
                text.clear();
        }
        plat::RegCloseKey(key);
        return text;
    }
    LPOLESTR progId = nullptr;
    std::u16string text;
    if (ProgIDFromCLSID(clsid, &progId) == S_OK && progId != nullptr)
        text = progId;
    CoTaskMemFree(progId);
    return text;
}

}  // namespace CTiDlgChooseOcxList

using namespace CTiDlgChooseOcxList;

LUM_IMPLEMENT_DYNAMIC(CTiDlgChooseOcx, CXTPResizeDialog)

LUM_BEGIN_MESSAGE_MAP(CTiDlgChooseOcx, CXTPResizeDialog)
    LUM_ON_BN_CLICKED(IDC_TI_OCX_INSERT, OnBnClickedBtnInsert)
LUM_END_MESSAGE_MAP()

CTiDlgChooseOcx::CTiDlgChooseOcx(CWnd* pParent) : CXTPResizeDialog(IDD_TI_CHOOSE_OCX, pParent)
{
    lumdesignkit::RegisterTiDialogs();
}

CTiDlgChooseOcx::~CTiDlgChooseOcx()
{
    ReleaseManager();
    if (m_hIcon != nullptr)
        ::DestroyIcon(m_hIcon);
}

void CTiDlgChooseOcx::ReleaseManager()
{
    if (m_pCatInfo != nullptr)
        m_pCatInfo->Release();
    m_pCatInfo = nullptr;
}

void CTiDlgChooseOcx::DoDataExchange(CDataExchange* pDX)
{
    CXTPResizeDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TI_OCX_LIST, m_listCtrl);
}

BOOL CTiDlgChooseOcx::OnInitDialog()
{
    CXTPResizeDialog::OnInitDialog();
    CImageList icons;
    if (m_hIcon == nullptr && MakeIcon(icons, IDI_TI_CHOOSE_OCX, CLR_NONE, 32, 32))
        m_hIcon = icons.ExtractIcon(0);
    if (m_hIcon != nullptr) {
        SetIcon(m_hIcon, TRUE);
        SetIcon(m_hIcon, FALSE);
    }
    SetResize(IDC_TI_OCX_LIST, CXTPResizePoint(0, 0), CXTPResizePoint(1, 1));
    SetResize(IDC_TI_OCX_INSERT, CXTPResizePoint(1, 1), CXTPResizePoint(1, 1));
    SetResize(IDCANCEL, CXTPResizePoint(1, 1), CXTPResizePoint(1, 1));
    InitActiveXList();
    SortColumn(m_nSortColumn, m_bAscending);
    m_listCtrl.SetFocus();
    return FALSE;
}

void CTiDlgChooseOcx::InitActiveXList()
{
    m_listCtrl.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_TRACKSELECT);
    m_listCtrl.InsertColumn(0, u"Control", LVCFMT_LEFT, 230);
    m_listCtrl.InsertColumn(1, u"Prog.ID", LVCFMT_LEFT, 200);
    m_listCtrl.InsertColumn(2, u"CLS.ID", LVCFMT_LEFT, 200);
    m_listCtrl.InsertColumn(3, u"Path", LVCFMT_LEFT, 440);
    if (HWND header = ::GetDlgItem(m_listCtrl.GetSafeHwnd(), 0))
        m_header.SubclassWindow(header);
    GetActiveXList();
}

void CTiDlgChooseOcx::GetActiveXList()
{
    ReleaseManager();
    CoRegisterComponentCategoriesMgr();
    if (CoCreateInstance(CLSID_StdComponentCategoriesMgr, nullptr, CLSCTX_INPROC_SERVER, IID_ICatInformation,
                         reinterpret_cast<void**>(&m_pCatInfo)) != S_OK ||
        m_pCatInfo == nullptr) {
        m_pCatInfo = nullptr;
        return;
    }
    m_implemented.push_back(CATID_Control);
    IEnumGUID* classes = nullptr;
    if (m_pCatInfo->EnumClassesOfCategories(static_cast<ULONG>(m_implemented.size()), m_implemented.data(), 0,
                                            nullptr, &classes) != S_OK ||
        classes == nullptr)
        return;
    CLSID clsid{};
    ULONG fetched = 0;
    while (classes->Next(1, &clsid, &fetched) == S_OK && fetched == 1) {
        LPOLESTR userType = nullptr;
        if (OleRegGetUserType(clsid, USERCLASSTYPE_FULL, &userType) != S_OK || userType == nullptr) {
            CoTaskMemFree(userType);
            continue;
        }
        const std::u16string name = userType;
        CoTaskMemFree(userType);
        const std::u16string clsidText = GuidToString(clsid);
        const std::u16string path = ServerPath(clsidText);
        if (path.empty() || CString(path.c_str()).CompareNoCase(u"not found") == 0)
            continue;
        const int row = m_listCtrl.InsertItem(m_listCtrl.GetItemCount(), name.c_str());
        if (row < 0)
            continue;
        m_listCtrl.SetItemText(row, 3, path.c_str());
        const std::u16string progId = ProgId(clsid, clsidText);
        if (!progId.empty())
            m_listCtrl.SetItemText(row, 1, progId.c_str());
        m_listCtrl.SetItemText(row, 2, clsidText.c_str());
    }
    classes->Release();
}

void CTiDlgChooseOcx::SortColumn(int nColumn, bool bAscending)
{
    m_nSortColumn = nColumn;
    m_bAscending = bAscending;
    if (m_header.GetSafeHwnd() != nullptr)
        m_header.SetSortImage(nColumn, bAscending ? TRUE : FALSE);
    CXTPSortClass sort(&m_listCtrl, nColumn);
    sort.Sort(bAscending ? TRUE : FALSE, xtpSortString);
}

BOOL CTiDlgChooseOcx::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHEADERW*>(lParam);
    if (header != nullptr && (header->hdr.code == HDN_ITEMCLICKW || header->hdr.code == kHdnItemClickA)) {
        if (header->iItem == m_nSortColumn)
            SortColumn(header->iItem, !m_bAscending);
        else
            SortColumn(header->iItem, m_header.GetAscending() != FALSE);
    }
    return CXTPResizeDialog::OnNotify(wParam, lParam, pResult);
}

// Enter in the list inserts as the button does.
void CTiDlgChooseOcx::OnOK() { OnBnClickedBtnInsert(); }

void CTiDlgChooseOcx::OnBnClickedBtnInsert()
{
    POSITION pos = m_listCtrl.GetFirstSelectedItemPosition();
    if (pos != 0) {
        const int row = m_listCtrl.GetNextSelectedItem(pos);
        m_strResult = m_listCtrl.GetItemText(row, 2);
    }
    EndDialog(IDOK);
}
