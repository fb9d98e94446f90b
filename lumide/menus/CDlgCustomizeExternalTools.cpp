// The Customize sheet's External Tools page (CDlgCustomizeExternalTools.h).
#include "lumide/menus/CDlgCustomizeExternalTools.h"

#include "lumide/images/IconFile.h"
#include "lumide/resources/CustomizeResources.h"
#include "lumide/resources/IdeResources.h"

#include "lumuikit/image/CXTPImageManager.h"
#include "lummfc/dialog/DataExchange.h"
#include "platform/window/WinUser.h"

using lumide::kIdCustomizeToolAdd;
using lumide::kIdCustomizeToolArguments;
using lumide::kIdCustomizeToolCommand;
using lumide::kIdCustomizeToolDelete;
using lumide::kIdCustomizeToolDown;
using lumide::kIdCustomizeToolFolder;
using lumide::kIdCustomizeToolList;
using lumide::kIdCustomizeToolTitle;
using lumide::kIdCustomizeToolUp;

namespace {

// Runs the page as a view over m_model, which holds the edited copies of the tools. OnInitDialog
// loads the model, the list and button handlers change it and call ShowModel to refill the
// controls, and OnFieldChange carries typed text the other way. The m_showing flag keeps these two
// directions apart. OnDestroy finally hands the copies over, provided they were loaded.
constexpr char16_t kCommandFilter[] =
    u"Executable (*.exe)|*.exe|Command (*.com)|*.com|Information (*.pif)|*.pif|Batch (*.bat;*.cmd)|*.bat; "
    u"*.cmd|All Files (*.*)|*.*||";

CString TextOf(CWnd* control)
{
    // A missing control reads as empty text, so callers can pass GetDlgItem's result straight in.
    CString text;
    if (control != nullptr)
        control->GetWindowText(text);
    return text;
}

}  // namespace

LUM_IMPLEMENT_DYNAMIC(CDlgCustomizeExternalTools, CXTPPropertyPage)
LUM_BEGIN_MESSAGE_MAP(CDlgCustomizeExternalTools, CXTPPropertyPage)
    LUM_ON_WM_DESTROY()
    LUM_ON_CONTROL(LBN_SELCHANGE, kIdCustomizeToolList, OnSelectionChange)
    LUM_ON_CONTROL(EN_CHANGE, kIdCustomizeToolTitle, OnFieldChange)
    LUM_ON_CONTROL(EN_CHANGE, kIdCustomizeToolCommand, OnFieldChange)
    LUM_ON_CONTROL(EN_CHANGE, kIdCustomizeToolArguments, OnFieldChange)
    LUM_ON_CONTROL(EN_CHANGE, kIdCustomizeToolFolder, OnFieldChange)
    LUM_ON_BN_CLICKED(kIdCustomizeToolAdd, OnAdd)
    LUM_ON_BN_CLICKED(kIdCustomizeToolDelete, OnDelete)
    LUM_ON_BN_CLICKED(kIdCustomizeToolUp, OnMoveUp)
    LUM_ON_BN_CLICKED(kIdCustomizeToolDown, OnMoveDown)
LUM_END_MESSAGE_MAP()

CDlgCustomizeExternalTools::CDlgCustomizeExternalTools() : CXTPPropertyPage(lumide::kIdCustomizeToolsPage)
{
    // The resources have to be registered before the dialog window is created from its template,
    // so the constructor does it.
    lumide::RegisterCustomizeResources();
}

CDlgCustomizeExternalTools::~CDlgCustomizeExternalTools() = default;

void CDlgCustomizeExternalTools::DoDataExchange(CDataExchange* pDX)
{
    CXTPPropertyPage::DoDataExchange(pDX);
    // These members are tied to their windows here. The title field has no member and is reached
    // through GetDlgItem instead.
    DDX_Control(pDX, kIdCustomizeToolList, m_list);
    DDX_Control(pDX, kIdCustomizeToolCommand, m_command);
    DDX_Control(pDX, kIdCustomizeToolArguments, m_arguments);
    DDX_Control(pDX, kIdCustomizeToolFolder, m_folder);
}

BOOL CDlgCustomizeExternalTools::OnInitDialog()
{
    // The base class goes first: its data exchange attaches the browse edits and the list, which
    // the calls below need as live windows.
    CXTPPropertyPage::OnInitDialog();
    m_command.SetDlgStyle(BES_XTP_CHOOSEFILE);
    m_command.SetDlgTitle(u"Browse");
    m_command.SetDlgFilter(kCommandFilter);
    m_arguments.SetDlgStyle(BES_XTP_CHOOSEFILE);
    m_folder.SetDlgStyle(BES_XTP_CHOOSEDIR);
    m_model.Load();
    // Set only after Load, so that a page destroyed without having been initialised can't replace
    // the tool list with an empty model.
    m_loaded = true;
    ShowModel();
    return TRUE;
}

void CDlgCustomizeExternalTools::ShowModel()
{
    // SetWindowText on an edit raises EN_CHANGE at once. Without the flag OnFieldChange would run
    // in mid-fill and write a mix of old and new fields into the selected tool.
    m_showing = true;
    m_list.ResetContent();
    for (const auto& record : m_model.records)
        m_list.AddString(record->m_title);
    // A selected value of -1 leaves the list without a selection.
    m_list.SetCurSel(m_model.selected);
    // The table refers to the model's strings without copying them, so the model must not change
    // while the loop runs.
    const struct {
        int id;
        int label;
        const CString& text;
    } fields[] = {{kIdCustomizeToolTitle, lumide::kIdCustomizeToolTitleLabel, m_model.title},
                  {kIdCustomizeToolCommand, lumide::kIdCustomizeToolCommandLabel, m_model.command},
                  {kIdCustomizeToolArguments, lumide::kIdCustomizeToolArgumentsLabel, m_model.arguments},
                  {kIdCustomizeToolFolder, lumide::kIdCustomizeToolFolderLabel, m_model.folder}};
    for (const auto& field : fields) {
        CWnd* edit = GetDlgItem(field.id);
        // Text that already matches is left alone, which keeps the caret and selection of that
        // edit.
        if (edit != nullptr && TextOf(edit) != field.text)
            edit->SetWindowText(field.text);
        if (edit != nullptr)
            edit->EnableWindow(m_model.fieldsEnabled);
        if (CWnd* label = GetDlgItem(field.label))
            label->EnableWindow(m_model.fieldsEnabled);
    }
    const struct {
        int id;
        bool enabled;
    } buttons[] = {{kIdCustomizeToolDelete, m_model.deleteEnabled},
                   {kIdCustomizeToolUp, m_model.moveUpEnabled},
                   {kIdCustomizeToolDown, m_model.moveDownEnabled}};
    for (const auto& button : buttons)
        if (CWnd* control = GetDlgItem(button.id))
            control->EnableWindow(button.enabled);
    m_showing = false;
}

void CDlgCustomizeExternalTools::OnSelectionChange()
{
    m_model.Select(m_list.GetCurSel());
    ShowModel();
}

void CDlgCustomizeExternalTools::OnFieldChange()
{
    // Changes made by the page itself are ignored, and with nothing selected there is no record to
    // edit.
    if (m_showing || m_model.selected < 0)
        return;
    // One handler serves all four edits, so it passes every field whichever of them changed.
    m_model.Edit(TextOf(GetDlgItem(kIdCustomizeToolTitle)), TextOf(GetDlgItem(kIdCustomizeToolCommand)),
                 TextOf(GetDlgItem(kIdCustomizeToolArguments)), TextOf(GetDlgItem(kIdCustomizeToolFolder)));
    // Only the selected entry's text follows its title.
    m_showing = true;
    // A list box can't rename an entry, so it is deleted and put back at the same index. With
    // index 1 of three, the third entry slides to 1 and returns to 2. Deleting drops the
    // selection, which is why it is set again. The title comes from the record, so Edit has to run
    // before this.
    const int at = m_model.selected;
    m_list.DeleteString(at);
    m_list.InsertString(at, m_model.records[size_t(at)]->m_title);
    m_list.SetCurSel(at);
    m_showing = false;
}

void CDlgCustomizeExternalTools::OnAdd()
{
    m_model.Add();
    ShowModel();
    // Focus moves after ShowModel, because the title edit may have been disabled until then and a
    // disabled window can't take typing.
    if (CWnd* title = GetDlgItem(kIdCustomizeToolTitle))
        title->SetFocus();
}

void CDlgCustomizeExternalTools::OnDelete()
{
    // The model decides which tool is selected next and which buttons apply; ShowModel then
    // redraws everything from that.
    m_model.Delete();
    ShowModel();
}

void CDlgCustomizeExternalTools::OnMoveUp()
{
    m_model.MoveUp();
    ShowModel();
}

void CDlgCustomizeExternalTools::OnMoveDown()
{
    m_model.MoveDown();
    ShowModel();
}

void CDlgCustomizeExternalTools::OnDestroy()
{
    // The page's copies become the list when the sheet closes.
    if (m_loaded) {
        // Close gets the icon routine as a callback. Clearing m_loaded afterwards keeps the copies
        // from being handed over twice.
        m_model.Close(&CDlgCustomizeExternalTools::RegisterToolIcon);
        m_loaded = false;
    }
    CXTPPropertyPage::OnDestroy();
}

void CDlgCustomizeExternalTools::RegisterToolIcon(int id, const std::string& file)
{
    HICON icon = ::ExtractFileIcon(file.c_str(), 0, 16);
    // Ownership is noted before the fallback overwrites the null, as afterwards the two icons
    // can't be told apart.
    const bool own = icon != nullptr;
    // The IDE's program icon (kept for the process) stands for a program
    // file's look.
    if (icon == nullptr)
        icon = lumide::LoadAppIcon(16);
    if (icon != nullptr)
        (void)XTPImageManager()->SetIcon(icon, UINT(id), CSize(16, 16));
    // Only an icon extracted here is destroyed, and only after the image manager has been given
    // it. Destroying the shared program icon would break its other uses.
    if (own)
        (void)::DestroyIcon(icon);
}
