// The launch toolbar's controls and their filling.
#include "lumide/toolbars/launch/CQDLaunchToolbar.h"

#include "lumide/toolbars/ToolbarImages.h"

#include "lumuikit/commandbars/CXTPControlComboBox.h"
#include "lumuikit/commandbars/CXTPControlPopup.h"
#include "lumuikit/commandbars/CXTPControls.h"
#include "lumuikit/commandbars/XTPCommandBarsDefines.h"

// Turns plain buttons of the loaded toolbar into combos and a split button, fills them from the
// site and reads the user's choices back as launch arguments. A load replaces the controls and
// then binds the member pointers to them; Refresh binds again and fills each combo. The fill
// methods and the getters accept a missing combo, so a bar without one of them still works. The
// browser combo shares its row numbers with m_browserEntries, and both have to change together.
LUM_IMPLEMENT_DYNCREATE(CQDLaunchToolbar, CXTPToolBar)

namespace {

constexpr int kComboImages = 2;
constexpr int kDropDownWidth = 240;

struct ComboRow {
    int id;
    const char16_t* caption;
    int icon;  // of image list 2, -1 none
};

// An id in this table is what makes a control a combo: CreateControl builds from the row, and
// MakeSpecialControls uses the same lookup to find controls still to be replaced.
const ComboRow kCombos[] = {
    {CQDLaunchToolbar::kBrowser, u"Browser", -1},
    {CQDLaunchToolbar::kApplication, u"Active ADL", 21},
    {CQDLaunchToolbar::kTheme, u"Theme", 49},
    {CQDLaunchToolbar::kScreen, u"Screen", -1},
};

const ComboRow* ComboOf(int id)
{
    for (const ComboRow& row : kCombos) {
        if (row.id == id)
            return &row;
    }
    return nullptr;
}

CXTPControlComboBox* ComboById(const CXTPCommandBar& bar, int id)
{
    // Null both when the bar has no control of that id and when the control is still a plain
    // button, so binding makes sense only after the replacement.
    return dynamic_cast<CXTPControlComboBox*>(bar.FindControl(id));
}

// Case-insensitive, two empty texts equal.
bool SameText(const CString& a, const CString& b)
{
    return a.CompareNoCase(b) == 0;
}

} // namespace

// Answers in one of two ways: for the split button it sets only the control type and leaves the
// making to the caller, for a combo it hands over a finished object in pControl. FALSE means the
// id needs nothing special.
BOOL CQDLaunchToolbar::CreateControl(XTP_COMMANDBARS_CREATECONTROL* create)
{
    if (!create)
        return FALSE;
    const int id = static_cast<int>(create->nID);
    if (id == kQuickView) {
        create->controlType = xtpControlSplitButtonPopup;
        return TRUE;
    }
    const ComboRow* row = ComboOf(id);
    if (!row)
        return FALSE;
    auto* combo = new CXTPControlComboBox;
    combo->SetID(id);
    combo->SetCaption(row->caption);
    combo->SetTooltip(row->caption);
    combo->SetWidth(120);
    combo->SetDropDownWidth(kDropDownWidth);
    // The icon is taken from m_pImages as it stands now, so the images have to be set before the
    // controls are made.
    if (row->icon >= 0)
        (void)SetToolbarControlIcon(combo, m_pImages, kComboImages, row->icon);
    create->pControl = combo;
    return TRUE;
}

const UINT CQDLaunchToolbar::kButtons[13] = {32932, 32936, 32934, 32933, 32937, 0,    34545,
                                             34546, 34674, 32928, 33081, 0,     25047};

BOOL CQDLaunchToolbar::LoadToolBar(UINT nIDResource, BOOL bLoadIcons)
{
    if (!CXTPToolBar::LoadToolBar(nIDResource, bLoadIcons))
        return FALSE;
    MakeSpecialControls();
    return TRUE;
}

// Swaps each control that has a special id but not yet the right type, at its own position.
// Controls already of the right type are skipped, so running it again changes nothing for them.
void CQDLaunchToolbar::MakeSpecialControls()
{
    CXTPControls* controls = GetControls();
    for (int i = 0; i < controls->GetCount(); ++i) {
        CXTPControl* control = controls->GetAt(i);
        const int id = control->GetID();
        // For an id outside both cases ComboOf gives null, which counts as made, so ordinary
        // buttons and separators are left alone.
        const bool made = id == kQuickView ? control->GetType() == xtpControlSplitButtonPopup
                                           : !ComboOf(id) || dynamic_cast<CXTPControlComboBox*>(control);
        if (made)
            continue;
        XTP_COMMANDBARS_CREATECONTROL create;
        create.nID = static_cast<UINT>(id);
        create.pCommandBar = this;
        create.nIndex = i;
        create.bToolBar = TRUE;
        (void)CreateControl(&create);
        // What is to be carried over is read before Remove, after which the old control must no
        // longer be used.
        const BOOL group = control->GetBeginGroup();
        const CString caption = control->GetCaption();
        const CString tooltip = control->GetTooltip();
        controls->Remove(i);
        // Inserting at i, the place just freed, keeps the order of the bar and the loop's index
        // valid.
        CXTPControl* replaced = create.pControl ? controls->Add(create.pControl, id, nullptr, i)
                                                : controls->Add(create.controlType, id, nullptr, i);
        if (!replaced)
            continue;
        replaced->SetBeginGroup(group);
        // A combo already has its caption and tooltip from the table; a control made by type takes
        // over those of the button it replaces.
        if (!create.pControl) {
            replaced->SetCaption(caption);
            replaced->SetTooltip(tooltip);
        }
    }
    // The pointers are looked up last because the loop may have removed the controls they referred
    // to.
    BindControls();
}

void CQDLaunchToolbar::BindControls()
{
    m_pApplication = ComboById(*this, kApplication);
    m_pTheme = ComboById(*this, kTheme);
    m_pScreen = ComboById(*this, kScreen);
    m_pBrowser = ComboById(*this, kBrowser);
}

void CQDLaunchToolbar::Refresh()
{
    // Binding comes first, since each fill method returns at once when its pointer is null.
    BindControls();
    FillBrowsers();
    FillApplications();
    FillThemes();
    FillScreenCombo(1);
}

void CQDLaunchToolbar::FillBrowsers()
{
    if (!m_pBrowser)
        return;
    m_pBrowser->ResetContent();
    m_browserEntries.clear();
    m_pBrowser->AddString(kRuntimeEntry);
    // Row 0 is the runtime and has no desktop entry; the empty string holds its place so that row
    // n of the combo matches entry n here.
    m_browserEntries.emplace_back();
    for (const BrowserEntry& browser : m_pSite ? m_pSite->GetBrowsers() : std::vector<BrowserEntry>()) {
        m_pBrowser->AddString(browser.caption);
        m_browserEntries.push_back(browser.desktop);
    }
    m_pBrowser->SetCurSel(0);
}

void CQDLaunchToolbar::FillApplications()
{
    if (!m_pApplication)
        return;
    m_pApplication->ResetContent();
    if (!m_pSite || !m_pSite->IsProjectOpen()) {
        m_pApplication->SetEditText(u"");
        return;
    }
    const DWORD_PTR active = m_pSite->GetActiveApplication();
    for (const auto& application : m_pSite->GetApplications()) {
        // The item data goes to the index AddString returns, and the active application is
        // recognised by that item value, not by its text. When none matches, no row is selected
        // here.
        const int index = m_pApplication->AddString(application.text);
        m_pApplication->SetItemData(index, application.item);
        if (application.item == active)
            m_pApplication->SetCurSel(index);
    }
}

// A theme is shown by its service URL, or by its name when the URL is empty, and the active theme
// id is compared with that shown text. The first match is selected; without one the selection is
// -1.
void CQDLaunchToolbar::FillThemes()
{
    if (!m_pTheme)
        return;
    m_pTheme->ResetContent();
    if (!m_pSite || !m_pSite->IsProjectOpen()) {
        m_pTheme->SetEditText(u"");
        return;
    }
    CString themeId = m_pSite->GetActiveThemeId();
    if (themeId.IsEmpty())
        themeId = kDefaultTheme;
    int selected = -1;
    for (const auto& theme : m_pSite->GetThemes()) {
        CString shown = m_pSite->MakeServiceUrl(theme.file);
        if (shown.IsEmpty())
            shown = theme.name;
        const int index = m_pTheme->AddString(shown);
        if (selected < 0 && SameText(shown, themeId))
            selected = index;
    }
    m_pTheme->SetCurSel(selected);
}

// A nonzero keepIndex keeps the row number, zero keeps the text. With row 3 selected before and
// only 3 rows afterwards, keeping the index falls back to row 0, since 3 is not below 3. A text
// that is no longer listed also ends at row 0.
void CQDLaunchToolbar::FillScreenCombo(int keepIndex)
{
    if (!m_pScreen)
        return;
    // Both are read before ResetContent, which would clear them.
    const int previous = m_pScreen->GetCurSel();
    const CString previousText = m_pScreen->GetEditText();
    m_pScreen->ResetContent();
    if (!m_pSite || !m_pSite->IsProjectOpen()) {
        m_pScreen->SetEditText(u"");
        return;
    }
    m_pScreen->AddString(kNoScreen);
    const auto screens = m_pSite->GetScreens();
    // No screen list at all leaves nothing selected, unlike an empty list, which selects the
    // kNoScreen row.
    if (!screens) {
        m_pScreen->SetCurSel(-1);
        return;
    }
    for (const CString& screen : *screens)
        m_pScreen->AddString(screen);
    int selected = 0;
    if (keepIndex) {
        selected = previous >= 0 && previous < m_pScreen->GetCount() ? previous : 0;
    } else {
        for (int i = 0; i < m_pScreen->GetCount(); ++i) {
            if (m_pScreen->GetLBText(i) == previousText) {
                selected = i;
                break;
            }
        }
    }
    m_pScreen->SetCurSel(selected);
}

Cy_XString CQDLaunchToolbar::GetSelectedTheme() const
{
    return m_pTheme ? Cy_XString(m_pTheme->GetEditText().ToUtf8().c_str()) : Cy_XString();
}

Cy_XString CQDLaunchToolbar::GetSelectedScreen() const
{
    if (!m_pScreen)
        return Cy_XString();
    const CString text = m_pScreen->GetEditText();
    // The kNoScreen row is turned into an empty name, which makes MakeLaunchArguments leave out
    // the screen argument.
    return text == CString(kNoScreen) ? Cy_XString() : Cy_XString(text.ToUtf8().c_str());
}

BOOL CQDLaunchToolbar::IsRuntimeSelected() const
{
    // A missing combo and a missing selection count as the runtime, just like row 0.
    // GetSelectedBrowserEntry returns an empty string in the same cases.
    return !m_pBrowser || m_pBrowser->GetCurSel() <= 0;
}

std::string CQDLaunchToolbar::GetSelectedBrowserEntry() const
{
    const int selected = m_pBrowser ? m_pBrowser->GetCurSel() : -1;
    // The upper bound protects the lookup should the combo hold more rows than m_browserEntries.
    return selected > 0 && selected < static_cast<int>(m_browserEntries.size()) ? m_browserEntries[size_t(selected)]
                                                                                : std::string();
}

// A value in double quotes; quotes inside it are dropped, so a name from
// a project file never ends its argument early or adds one.
static std::string QuotedLaunchValue(const std::string& value)
{
    std::string out = "\"";
    for (char c : value) {
        if (c != '"')
            out += c;
    }
    return out + "\"";
}

// The first argument goes in unquoted, the URL and the screen in quotes. With first "K", URL
// "Base::a.xml" and screen "Main" the result is K true -S "Base::a.xml" -SCR "Main".
std::string CQDLaunchToolbar::MakeLaunchArguments(const std::string& first, const std::string& startUrl) const
{
    std::string arguments = first + " true -S " + QuotedLaunchValue(startUrl);
    const Cy_XString screen = GetSelectedScreen();
    if (!screen.IsEmpty())
        arguments += " -SCR " + QuotedLaunchValue(screen.GetString());
    return arguments;
}
