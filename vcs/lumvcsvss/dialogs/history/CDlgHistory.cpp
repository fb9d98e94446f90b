// The history list (CDlgHistory.h).
#include "dialogs/history/CDlgHistory.h"

#include "core/CLumvcsProc.h"
#include "core/VssCommands.h"
#include "dialogs/history/HistoryDialogs.h"
#include "dialogs/history/HistoryResources.h"

#include "lumdesignmodel/util/TiMessages.h"
#include "lummfc/dialog/DialogManager.h"
#include "lummfc/gdi/CBitmap.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <iterator>

namespace lumvss {

namespace {

constexpr UINT kWarningStyle = 0x30;
constexpr UINT kInformationStyle = 0x40;
constexpr COLORREF kLabelIconMask = RGB(255, 0, 0);

struct HistoryColumn {
    const char16_t* title;
    int width;
};
constexpr HistoryColumn kColumns[] = {{u"Version", 50}, {u"User", 100}, {u"Date", 100}, {u"Action", 100}};

// A version that could not be handled: its result's own text (no error
// object says more about a missing interface).
CString ErrorText(HRESULT hr)
{
    CString text;
    text.Format(u"catch a exception: 0x%08x: %s", unsigned(hr), HResultText(hr).GetString());
    return text;
}

void ShowAutomationError()
{
    CString error;
    if (GetComErrorText(error) && !error.IsEmpty())
        MsgBox(nullptr, error, kCaption, kWarningStyle);
}

}  // namespace

CDlgHistory::CDlgHistory(CLumvcsProc& owner, IVSSItem* item, CWnd* parent)
    : CDialog(kHistoryDialogId, parent), m_owner(owner), m_item(item)
{
    if (m_item)
        m_item->AddRef();
}

CDlgHistory::~CDlgHistory()
{
    if (m_item)
        m_item->Release();
}

BOOL CDlgHistory::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_list.SubclassDlgItem(kIdcHistoryList, this);
    for (int column = 0; column < int(std::size(kColumns)); ++column)
        m_list.InsertColumn(column, kColumns[column].title, LVCFMT_LEFT, kColumns[column].width);
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
    FillList();
    if (m_list.GetItemCount() == 0) {
        MsgBox(GetSafeHwnd(), u"There are no items in the list", kCaption, kWarningStyle);
        EndDialog(IDOK);
        return TRUE;
    }
    CString caption;
    caption.Format(u"History of %s", m_ssPath.GetString());
    SetWindowText(caption);
    m_itemName = ItemName();
    CBitmap icon;
    if (icon.LoadFromMemory(kLabelIconPng, kLabelIconPngSize) && m_images.Create(14, 14, ILC_COLOR24 | ILC_MASK, 0, 1) &&
        m_images.Add(&icon, kLabelIconMask) >= 0)
        m_list.SetImageList(&m_images, LVSIL_SMALL);
    return TRUE;
}

void CDlgHistory::FillList()
{
    m_list.DeleteAllItems();
    int32_t type = 0;
    if (!m_item || FAILED(m_item->get_Type(&type)))
        return;
    HistoryFilter filter = m_filter;
    filter.includeLabels = m_owner.IncludeLabels();
    filter.labelsOnly = m_owner.LabelsOnly();
    WalkVersions(*m_item, type == kItemProject ? kHistoryIgnoreFiles : 0, [&](IVSSVersion* version, HRESULT hr) {
        if (!version) {
            m_error = ErrorText(hr);
            return;
        }
        HistoryRow row;
        if (!ReadHistoryRow(*version, filter, row))
            return;
        const int at = m_list.GetItemCount();
        const int index = m_list.InsertItem(at, row.first.GetString(), row.labelled ? 0 : I_IMAGENONE);
        if (index < 0)
            return;
        m_list.SetItemText(index, 1, row.user.GetString());
        m_list.SetItemText(index, 2, row.date.GetString());
        m_list.SetItemText(index, 3, row.action.GetString());
        m_list.SetItemData(index, DWORD_PTR(uint32_t(row.number)));
    });
    CString count;
    count.Format(u"History : %d items", m_list.GetItemCount());
    SetDlgItemText(kIdcHistoryCount, count);
}

BOOL CDlgHistory::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED) {
        switch (LOWORD(wParam)) {
        case kIdcHistoryGet: OnGet(); return TRUE;
        case kIdcHistoryCheckOut: OnCheckOut(); return TRUE;
        case kIdcHistoryDetails: OnDetails(); return TRUE;
        case kIdcHistoryView: OnView(); return TRUE;
        case kIdcHistoryDiff: OnDiff(); return TRUE;
        default: break;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}

std::vector<int32_t> CDlgHistory::SelectedVersions() const
{
    std::vector<int32_t> versions;
    POSITION at = m_list.GetFirstSelectedItemPosition();
    while (at)
        versions.push_back(int32_t(uint32_t(m_list.GetItemData(m_list.GetNextSelectedItem(at)))));
    return versions;
}

bool CDlgHistory::VersionItem(int32_t number, ComRef<IVSSItem>& version)
{
    if (!m_item)
        return false;
    VARIANT which;
    VariantInit(&which);
    which.vt = VT_I4;
    which.lVal = number;
    return SUCCEEDED(m_item->get_Version(which, version.Out())) && version;
}

CString CDlgHistory::ItemName()
{
    BSTR name = nullptr;
    if (!m_item || FAILED(m_item->get_Name(&name))) {
        SysFreeString(name);
        return CString();
    }
    return BstrToText(name);
}

bool CDlgHistory::ConfirmLocalPath(int command, CString* comment)
{
    VssSelection selection;
    selection.command = command;
    selection.paths.Add(m_localPath);
    if (m_owner.RunSelection(selection) != IDOK)
        return false;
    for (INT_PTR i = 0; i < selection.paths.GetSize(); ++i)
        if (selection.paths[i] == m_localPath) {
            if (comment)
                *comment = selection.comment;
            return true;
        }
    return false;
}

void CDlgHistory::OnGet()
{
    const std::vector<int32_t> selected = SelectedVersions();
    ComRef<IVSSItem> version;
    if (selected.empty() || !VersionItem(selected.front(), version))
        return;
    if (!ConfirmLocalPath(kCmdGetLatest, nullptr))
        return;
    Bstr local(m_localPath);
    BSTR path = local.Release();
    const HRESULT hr = version->Get(&path, 0);
    SysFreeString(path);
    if (FAILED(hr))
        ShowAutomationError();
}

void CDlgHistory::OnCheckOut()
{
    const std::vector<int32_t> selected = SelectedVersions();
    ComRef<IVSSItem> version;
    if (selected.empty() || !VersionItem(selected.front(), version))
        return;
    CString comment;
    if (!ConfirmLocalPath(kCmdCheckOut, &comment))
        return;
    Bstr text(comment);
    Bstr local(m_localPath);
    if (FAILED(version->Checkout(text.Get(), local.Get(), 0)))
        ShowAutomationError();
}

void CDlgHistory::OnDetails()
{
    const std::vector<int32_t> selected = SelectedVersions();
    if (selected.empty() || !m_item)
        return;
    ComRef<IVSSVersion> found;
    WalkVersions(*m_item, 0, [&](IVSSVersion* version, HRESULT) {
        int32_t number = 0;
        if (version && !found && SUCCEEDED(version->get_VersionNumber(&number)) && number == selected.front()) {
            version->AddRef();
            *found.Out() = version;
        }
    });
    CDlgHistoryDetail detail(found.Get(), ItemName(), this);
    detail.DoModal();
}

void CDlgHistory::OnView()
{
    const std::vector<int32_t> selected = SelectedVersions();
    ComRef<IVSSItem> version;
    if (selected.empty() || !VersionItem(selected.front(), version))
        return;
    bool refused = false;
    const CString path = m_owner.FetchToScratch(*version.Get(), m_itemName, &refused);
    if (path.IsEmpty())
        return;
    CDlgEdit view(m_itemName, selected.front(), path, this);
    view.DoModal();
}

void CDlgHistory::OnDiff()
{
    const std::vector<int32_t> selected = SelectedVersions();
    if (selected.size() != 1 && selected.size() != 2)
        return;
    ComRef<IVSSItem> first;
    if (!VersionItem(selected.front(), first))
        return;
    if (selected.size() == 1) {
        Bstr local(m_localPath);
        int32_t different = 0;
        if (SUCCEEDED(first->get_IsDifferent(local.Get(), &different)) && different == 0) {
            MsgBox(GetSafeHwnd(), u"The files are identical", kCaption, kInformationStyle);
            return;
        }
    }
    bool refused = false;
    const CString a = m_owner.FetchToScratch(*first.Get(), m_itemName, &refused);
    if (refused)
        return;
    CString b = m_localPath;
    if (selected.size() == 2) {
        b.Empty();
        ComRef<IVSSItem> second;
        if (VersionItem(selected[1], second)) {
            Bstr copy(a);
            int32_t different = 0;
            if (SUCCEEDED(second->get_IsDifferent(copy.Get(), &different)) && different == 0) {
                MsgBox(GetSafeHwnd(), u"The files are identical", kCaption, kInformationStyle);
                return;
            }
            CString name;
            name.Format(u"%d_%s", int(selected[1]), m_itemName.GetString());
            b = m_owner.FetchToScratch(*second.Get(), name, &refused);
            if (refused)
                return;
        }
    }
    if (!a.IsEmpty() && !b.IsEmpty())
        m_owner.RunDiffProgram(a, b);
}

}  // namespace lumvss
