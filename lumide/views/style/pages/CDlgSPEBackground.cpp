// The background page; see the header.
#include "lumide/views/style/pages/CDlgSPEBackground.h"

#include "lumide/views/style/StylePropertyRows.h"
#include "lumide/views/style/StyleValueText.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumcore/PlatformLib/Style/Cy_Boolean.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_Gradations.h"
#include "lumcore/PlatformLib/Style/Cy_Picture.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignkit/propgrid/rows/CTiPropGridRows.h"
#include "lummfc/dialog/DataExchange.h"
#include "lummfc/resource/ResourceModule.h"
#include "platform/window/WinUser.h"

#include <string>

using namespace lumide::style;

// Edits an object's background colour, image and gradation, turning control messages into texts
// for the property rows and loaded style values back into control states. Commands arrive in
// OnPageCommand and gradient control messages in OnNotify; both end in writes through m_rows. The
// Load methods only fill controls, and the Reset methods only clear them, so neither writes a
// property. The inner pegs live in the gradient control's CGradient, which LoadGradation fills and
// WritePegList turns into text. The Load methods do not clear everything first, so a reset has to
// come before them when old contents must not stay.
LUM_IMPLEMENT_DYNAMIC(CDlgSPEBackground, CDlgStylePage)

namespace {

// Ties the swatch, the colour edit and the alpha combo to background/color; the swatch id then
// names the whole group in the load, reset and enable calls.
constexpr ColourGroupIds kBackColourGroup{kBackSwatchId, kBackColourEditId, kBackAlphaComboId, "background",
                                          "color"};
// The repeat arrays and kRepeatIds share one index. Index 2, for example, is the button with face
// "Y", item code 54 and keyword "repeat-y", so a new entry must go into all of them at the same
// place.
constexpr const char* kRepeats[] = {"repeat", "repeat-x", "repeat-y", "no-repeat", "stretch"};
constexpr int kRepeatCodes[] = {52, 53, 54, 55, 56};
constexpr const char16_t* kRepeatTips[] = {u"Repeat", u"RepeatX", u"RepeatY", u"RepeatNo", u"Stretch"};
constexpr const char16_t* kRepeatFaces[] = {u"#", u"X", u"Y", u"1", u"[]"};
// Index 0 is none, 1 to 4 are the linear directions and 5 is radial. OnGradationStyle and
// LoadGradation rely on this order.
constexpr const char16_t* kGradationTips[] = {u"None",        u"Linear Left",   u"Linear Right",
                                              u"Linear Top",  u"Linear Bottom", u"Radial"};
constexpr const char16_t* kGradationFaces[] = {u"-", u"\u2190", u"\u2192", u"\u2191", u"\u2193", u"O"};
// The linear buttons' directions, in button order.
constexpr LinearDirection kLinearButtons[] = {LinearDirection::kLeft, LinearDirection::kRight, LinearDirection::kTop,
                                       LinearDirection::kBottom};
// The order matters: LoadBackground selects row 0, 1 or 2 for the positions 0, 50 and 100.
constexpr const char16_t* kPositionsX[] = {u"left", u"center", u"right"};
constexpr const char16_t* kPositionsY[] = {u"top", u"middle", u"bottom"};

DialogItemTemplate DropCombo(int id, short x, short y, short cx, DWORD extra)
{
    // For a drop-down combo box the height includes the opened list, so 120 is not the height of
    // the closed control.
    return DialogItemTemplate{u"ComboBox", id, u"", x, y, cx, 120,
                              WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN | extra, 0};
}

DialogItemTemplate CheckBox(int id, const char16_t* text, short x, short y, short cx)
{
    return DialogItemTemplate{u"Button", id, text, x, y, cx, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, 0};
}

// Dialog 1742 (190 x 150): colour, image and gradation, each a bold
// caption over a separator line.
void RegisterBackgroundPage()
{
    static const bool registered = [] {
        DialogTemplate t;
        t.style = WS_CHILD | WS_CLIPCHILDREN | DS_SETFONT;
        t.fontName = u"MS Shell Dlg";
        t.pointSize = 8;
        t.cx = 190;
        t.cy = 172;
        t.items = {StyleCaption(kBackColourCaptionId, u"Color", 2), StyleSeparator(kSeparatorIds[0], 12)};
        AddColourGroupItems(t.items, kBackColourGroup, 16);
        t.items.push_back(CheckBox(kSetGradationId, u"Set Gradation", 42, 32, 90));
        t.items.push_back(StyleCaption(kImageCaptionId, u"Image", 46));
        t.items.push_back(StyleSeparator(kSeparatorIds[1], 56));
        t.items.push_back(StyleLabel(u"Image :", 7, 62, 32));
        // CBS_SORT is given to the image combo only. The position combos must keep their insertion
        // order, because their rows are chosen by number.
        t.items.push_back(DropCombo(kImageComboId, 42, 60, 70, CBS_SORT | CBS_AUTOHSCROLL));
        t.items.push_back(DialogItemTemplate{u"Button", kImageBrowseId, u"...", 114, 60, 13, 12,
                                             WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0});
        t.items.push_back(CheckBox(kClientOnlyId, u" ClientOnly", 130, 61, 56));
        t.items.push_back(StyleLabel(u"Repeat :", 7, 78, 32));
        for (int i = 0; i < 5; ++i)
            t.items.push_back(StyleFlatButton(kRepeatIds[i], kRepeatFaces[i], short(42 + 18 * i), 76));
        t.items.push_back(StyleLabel(u"Edge:", 136, 78, 20));
        t.items.push_back(StyleEdit(kEdgeXEditId, 156, 76, 13));
        t.items.push_back(StyleEdit(kEdgeYEditId, 171, 76, 13));
        t.items.push_back(StyleLabel(u"Position:", 7, 95, 32));
        t.items.push_back(DropCombo(kPositionXComboId, 42, 93, 50, 0));
        t.items.push_back(DropCombo(kPositionYComboId, 96, 93, 50, 0));
        t.items.push_back(StyleCaption(kGradationCaptionId, u"Gradation", 112));
        t.items.push_back(StyleSeparator(kSeparatorIds[2], 122));
        t.items.push_back(StyleLabel(u"Style :", 7, 130, 32));
        for (int i = 0; i < 6; ++i)
            t.items.push_back(StyleFlatButton(kGradationStyleIds[i], kGradationFaces[i], short(42 + 18 * i), 128));
        t.items.push_back(DialogItemTemplate{CGradientCtrl::kClassName, kGradientCtrlId, u"", 42, 146, 141, 20,
                                             WS_VISIBLE | WS_TABSTOP, 0});
        lummfc::RegisterDialogTemplate(lummfc::GetApplicationModule(), kBackgroundPageId, t);
        return true;
    }();
    (void)registered;
}

// The row index beginning with the text; -1 for none.
int FindRow(HWND combo, const std::string& text)
{
    // Held in a local so that the buffer outlives the call that reads it.
    const CString wide = CString::FromUtf8(text.c_str());
    // A start index of -1 searches the list from the top. The comparison ignores case and accepts
    // a row that merely begins with the text.
    return int(::SendMessageW(combo, CB_FINDSTRING, WPARAM(-1), reinterpret_cast<LPARAM>(wide.GetString())));
}

int PointPercent(const Cy_Variant& value) { return value.Deref().ToInt32(); }

}  // namespace

CDlgSPEBackground::CDlgSPEBackground(StylePropertyRows& rows) : CDlgStylePage(kBackgroundPageId, rows)
{
    RegisterBackgroundPage();
    for (int i = 0; i < 5; ++i)
        AddButton(kRepeatIds[i], kRepeatTips[i]);
    for (int i = 0; i < 6; ++i)
        AddButton(kGradationStyleIds[i], kGradationTips[i]);
    // The same group constant also laid out the items in the template, so the ids used here and
    // there agree.
    AddColourGroup(kBackColourGroup, false);
}

CDlgSPEBackground::~CDlgSPEBackground() = default;

void CDlgSPEBackground::DoDataExchange(CDataExchange* pDX)
{
    CDlgStylePage::DoDataExchange(pDX);
    DDX_Control(pDX, kBackColourCaptionId, m_captions[0]);
    DDX_Control(pDX, kImageCaptionId, m_captions[1]);
    DDX_Control(pDX, kGradationCaptionId, m_captions[2]);
    DDX_Control(pDX, kGradientCtrlId, m_gradient);
}

BOOL CDlgSPEBackground::OnInitDialog()
{
    CDlgStylePage::OnInitDialog();
    for (CQDStaticCaption& caption : m_captions)
        caption.SetCaptionFontWeight(700);
    // The combos are not sorted, so the rows become 0 left/top, 1 center/middle and 2
    // right/bottom, as LoadBackground expects.
    for (int i = 0; i < 3; ++i) {
        ::SendMessageW(GetDlgItem(kPositionXComboId)->GetSafeHwnd(), CB_ADDSTRING, 0,
                       reinterpret_cast<LPARAM>(kPositionsX[i]));
        ::SendMessageW(GetDlgItem(kPositionYComboId)->GetSafeHwnd(), CB_ADDSTRING, 0,
                       reinterpret_cast<LPARAM>(kPositionsY[i]));
    }
    // Typing is limited to digits, in line with EdgeText, which reads the edges as unsigned
    // numbers.
    if (CWnd* edge = GetDlgItem(kEdgeXEditId))
        edge->ModifyStyle(0, ES_NUMBER);
    if (CWnd* edge = GetDlgItem(kEdgeYEditId))
        edge->ModifyStyle(0, ES_NUMBER);
    m_gradient.ShowSide(0, 0);
    ResetGradient();
    return TRUE;
}

// Goes back to white at the start, black at the end and no inner pegs. Only the control's own data
// changes; the gradation rows are not written.
void CDlgSPEBackground::ResetGradient()
{
    CGradient& gradient = m_gradient.Gradient();
    gradient.SetStartPegColour(RGB(255, 255, 255));
    gradient.SetEndPegColour(RGB(0, 0, 0));
    gradient.DeleteAllPegs();
    // The gradient data exists without a window, so the colours are set in any case and only the
    // repaint is skipped.
    if (m_gradient.GetSafeHwnd())
        m_gradient.Invalidate(TRUE);
}

void CDlgSPEBackground::WritePegList()
{
    std::vector<Peg> pegs;
    const CGradient& gradient = m_gradient.Gradient();
    for (int i = 0; i < gradient.PegCount(); ++i) {
        const CPeg peg = gradient.PegAt(i);
        pegs.push_back(Peg{peg.position, GetRValue(peg.colour), GetGValue(peg.colour), GetBValue(peg.colour)});
    }
    (void)m_rows.SetPropValue("gradation", "peglist", PegListText(pegs));
}

// The gradient control's pegs: a new one added where it asks, a moved or
// removed one written, an edited one recoloured by the picker.
BOOL CDlgSPEBackground::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    // Messages from other controls, and codes not handled below, go to the base page.
    if (header == nullptr || int(header->idFrom) != kGradientCtrlId)
        return CDlgStylePage::OnNotify(wParam, lParam, pResult);
    CGradient& gradient = m_gradient.Gradient();
    switch (header->code) {
    case CGradientCtrl::kCreatePeg: {
        const auto* create = reinterpret_cast<const PegCreateNMHDR*>(lParam);
        (void)gradient.InsertPeg(create->colour, create->position);
        // The peg is inserted before the list is written, since WritePegList reads the gradient
        // itself.
        m_gradient.Invalidate(TRUE);
        WritePegList();
        break;
    }
    // The gradient is not changed here; the list is written as the control left it.
    case CGradientCtrl::kPegMoved:
    case CGradientCtrl::kPegRemoved:
        WritePegList();
        break;
    case CGradientCtrl::kEditPeg: {
        const auto* edit = reinterpret_cast<const PegNMHDR*>(lParam);
        // Index -3 stands for the start colour and -2 for the end colour. An inner peg has an
        // index from 0 and carries its colour in the message.
        const COLORREF current = edit->index == -3   ? gradient.GetStartPegColour()
                                 : edit->index == -2 ? gradient.GetEndPegColour()
                                                     : edit->peg.colour;
        // A COLORREF has no alpha, so 255 is supplied. Red becomes "#ff0000ff" and then the word
        // 0xFF0000FF, with alpha in the top byte and red in the low one.
        const int32_t start =
            ParseColor(ColorTextWithAlpha(GetRValue(current), GetGValue(current), GetBValue(current), 255));
        const std::optional<PickedColour> picked = Picker().Pick(start);
        // Without a picked colour nothing is repainted or written, but the message still counts as
        // handled.
        if (!picked)
            break;
        const COLORREF colour = RGB(picked->red, picked->green, picked->blue);
        // Start and end are written with this text, alpha included. An inner peg goes through
        // WritePegList, whose "#rrggbb" entries carry no alpha.
        const std::string text = ColorTextWithAlpha(picked->red, picked->green, picked->blue, picked->alpha);
        if (edit->index == -3) {
            gradient.SetStartPegColour(colour);
            m_gradient.Invalidate(TRUE);
            (void)m_rows.SetSubPropValue("gradation", "start", "color", text);
        } else if (edit->index == -2) {
            gradient.SetEndPegColour(colour);
            m_gradient.Invalidate(TRUE);
            (void)m_rows.SetSubPropValue("gradation", "end", "color", text);
        } else if (edit->index >= 0 && edit->index < gradient.PegCount()) {
            (void)gradient.ChangePeg(edit->index, colour, gradient.PegAt(edit->index).position);
            m_gradient.Invalidate(TRUE);
            WritePegList();
        }
        break;
    }
    default:
        return CDlgStylePage::OnNotify(wParam, lParam, pResult);
    }
    *pResult = 0;
    return TRUE;
}

// Gives the selected row's text, or the edit text when no row is selected. The row comes first
// because the edit part still holds the previous text while CBN_SELCHANGE is being handled.
std::string CDlgSPEBackground::ComboText(int id) const
{
    CWnd* combo = GetDlgItem(id);
    if (combo == nullptr)
        return {};
    const int row = int(::SendMessageW(combo->GetSafeHwnd(), CB_GETCURSEL, 0, 0));
    return row >= 0 ? ComboRowText(combo->GetSafeHwnd(), row) : ItemText(id);
}

// Returns true once a command is dealt with and false for one this page does not know. Texts are
// written when a row is chosen or the control loses the focus, not on each keystroke.
bool CDlgSPEBackground::OnPageCommand(UINT id, UINT code)
{
    const int control = int(id);
    if (control == kSetGradationId && code == BN_CLICKED) {
        OnSetGradation();
        return true;
    }
    if (control == kImageBrowseId && code == BN_CLICKED) {
        BrowseImage();
        return true;
    }
    if (control == kClientOnlyId && code == BN_CLICKED) {
        // An automatic check box has already changed its mark when BN_CLICKED arrives, so this
        // reads the new state.
        const bool checked = ::SendMessageW(GetDlgItem(kClientOnlyId)->GetSafeHwnd(), BM_GETCHECK, 0, 0) == BST_CHECKED;
        (void)m_rows.SetPropValue("background", "clientonly", checked ? "true" : "false");
        return true;
    }
    if (control == kImageComboId) {
        if (code == CBN_SELCHANGE || code == CBN_KILLFOCUS) {
            const std::string image = ComboText(kImageComboId);
            // Puts the chosen row's text into the edit part, which has not been updated yet at
            // this point.
            if (code == CBN_SELCHANGE)
                SetItemText(kImageComboId, image);
            (void)m_rows.SetPropValue("background", "image", image);
        } else if (code == CBN_DROPDOWN) {
            // Filled each time the list opens, so ids that have appeared since the last opening
            // are included.
            FillImageList();
        }
        return true;
    }
    // Both edges share one property, so leaving either edit writes both. "3" beside an empty edit
    // gives "3,0".
    if ((control == kEdgeXEditId || control == kEdgeYEditId) && code == EN_KILLFOCUS) {
        (void)m_rows.SetPropValue("background", "imageedge", EdgeText(ItemText(kEdgeXEditId), ItemText(kEdgeYEditId)));
        return true;
    }
    // The two axes also form one text: choosing "right" while the other combo holds "top" writes
    // "right top".
    if ((control == kPositionXComboId || control == kPositionYComboId) &&
        (code == CBN_SELCHANGE || code == CBN_KILLFOCUS)) {
        (void)m_rows.SetPropValue("background", "position",
                                  PositionText(ComboText(kPositionXComboId), ComboText(kPositionYComboId)));
        return true;
    }
    // The remaining controls are the repeat and gradation buttons, and only their clicks matter.
    if (code != BN_CLICKED)
        return false;
    for (int i = 0; i < 5; ++i)
        if (kRepeatIds[i] == control) {
            const auto& g = kRepeatIds;
            // A click on button 3 passes code 55 and the keyword "no-repeat", along with all five
            // ids as the group the choice belongs to.
            ClickChoice(g[i], kRepeatCodes[i], {g[0], g[1], g[2], g[3], g[4]}, "background", "repeat", kRepeats[i]);
            return true;
        }
    for (int i = 0; i < 6; ++i)
        if (kGradationStyleIds[i] == control) {
            OnGradationStyle(i);
            return true;
        }
    return false;
}

// Checked: the colour row's colour is remembered and the gradation takes
// its place; unchecked: the remembered colour comes back.
void CDlgSPEBackground::OnSetGradation()
{
    const bool checked = ::SendMessageW(GetDlgItem(kSetGradationId)->GetSafeHwnd(), BM_GETCHECK, 0, 0) == BST_CHECKED;
    if (!checked) {
        // Copied out first, so the member is already empty while the row is written.
        const std::string remembered = m_remembered;
        m_remembered.clear();
        (void)m_rows.SetPropValue("background", "color", remembered);
        return;
    }
    // Cleared before the lookup, so a missing row, or one that is not a colour row, cannot bring
    // back a colour from an earlier switch.
    m_remembered.clear();
    // The colour has to be read before "@gradation" is written, because that write replaces it in
    // the same row.
    if (auto* row = dynamic_cast<CTiPropGridItemColor*>(m_rows.FindPropItem("background", "color"))) {
        // Red sits in the low byte: 0x80FF0000 is blue with alpha 0x80 and is remembered as
        // "#0000ff80".
        const uint32_t word = row->GetCurrentColor();  // 0xAABBGGRR
        m_remembered = ColorTextWithAlpha(int(word & 0xFF), int((word >> 8) & 0xFF), int((word >> 16) & 0xFF),
                                          int(word >> 24));
    }
    (void)m_rows.SetPropValue("background", "color", "@gradation");
    // The colour now comes from the gradation, so the plain colour group is emptied.
    ResetColourGroup(kBackSwatchId);
}

// Writes the style and the two end points only; the start and end colours and the peg list stay as
// they are.
void CDlgSPEBackground::WriteGradation(const char* style, const char* start, const char* end)
{
    (void)m_rows.SetPropValue("gradation", "style", style);
    (void)m_rows.SetSubPropValue("gradation", "start", "point", start);
    (void)m_rows.SetSubPropValue("gradation", "end", "point", end);
}

// Each style button works as a switch: a second click on the linear or radial style in force takes
// it off again. The index is the button's place in kGradationStyleIds.
void CDlgSPEBackground::OnGradationStyle(int index)
{
    const auto& g = kGradationStyleIds;
    const std::initializer_list<int> group = {g[0], g[1], g[2], g[3], g[4], g[5]};
    if (index == 0) {
        ClickChoice(g[0], 305, group, "gradation", "style", "none");
        return;
    }
    if (index == 5) {
        // Radial asks the pane whether the style is set, where the linear buttons look at their
        // own mark.
        if (m_rows.GetStyleItemState(307) == kStateSet) {
            CheckButton(g[5], false);
            WriteGradation("", "", "");
            return;
        }
        CheckOnly(g[5], group);
        // The radial points are fixed: from "50 50" to "100 100".
        WriteGradation("radial", kRadialPoints.start, kRadialPoints.end);
        return;
    }
    // The linear buttons follow their own check mark.
    if (IsButtonChecked(g[index])) {
        CheckButton(g[index], false);
        WriteGradation("", "", "");
        return;
    }
    // Must come after the test above, since it sets the very mark that test reads.
    CheckOnly(g[index], group);
    // The linear buttons start at index 1, hence the minus one. Index 1 gives kLeft, whose points
    // are "100 0" and "0 50".
    const GradationPoints points = LinearPoints(kLinearButtons[index - 1]);
    WriteGradation("linear", points.start, points.end);
}

// Each id once: an entry beginning with it counts as there.
void CDlgSPEBackground::FillImageList()
{
    CWnd* combo = GetDlgItem(kImageComboId);
    // Without a function that supplies the ids, the list keeps the rows it has.
    if (combo == nullptr || !m_imageIds)
        return;
    for (const std::string& id : m_imageIds())
        if (!id.empty() && FindRow(combo->GetSafeHwnd(), id) < 0)
            ::SendMessageW(combo->GetSafeHwnd(), CB_ADDSTRING, 0,
                           reinterpret_cast<LPARAM>(CString::FromUtf8(id.c_str()).GetString()));
}

void CDlgSPEBackground::ResetColor()
{
    ResetColourGroup(kBackSwatchId);
    // Setting the mark by message sends no BN_CLICKED, so OnSetGradation does not run and no
    // colour is written.
    if (CWnd* box = GetSafeHwnd() ? GetDlgItem(kSetGradationId) : nullptr)
        ::SendMessageW(box->GetSafeHwnd(), BM_SETCHECK, BST_UNCHECKED, 0);
}

void CDlgSPEBackground::ResetBackground()
{
    if (!GetSafeHwnd())
        return;
    // Row and text are both cleared, because ComboText prefers a selected row to the edit text.
    // The rows themselves stay in the list.
    for (int id : {kImageComboId, kPositionXComboId, kPositionYComboId}) {
        ::SendMessageW(GetDlgItem(id)->GetSafeHwnd(), CB_SETCURSEL, WPARAM(-1), 0);
        SetItemText(id, "");
    }
    SetItemText(kEdgeXEditId, "");
    SetItemText(kEdgeYEditId, "");
    ::SendMessageW(GetDlgItem(kClientOnlyId)->GetSafeHwnd(), BM_SETCHECK, BST_UNCHECKED, 0);
    for (int id : kRepeatIds)
        CheckButton(id, false);
}

void CDlgSPEBackground::ResetGradation()
{
    for (int id : kGradationStyleIds)
        CheckButton(id, false);
    // Clearing the button marks is not enough, as the pegs of the last object would still be
    // drawn.
    ResetGradient();
}

void CDlgSPEBackground::EnableColor(bool enable)
{
    EnableColourGroup(kBackSwatchId, enable);
    // The check box goes with the colour group because it writes the same property,
    // background/color.
    EnableItems({kSetGradationId}, enable);
}

void CDlgSPEBackground::EnableBackground(bool enable)
{
    EnableItems({kImageComboId, kClientOnlyId, kEdgeXEditId, kEdgeYEditId, kPositionXComboId, kPositionYComboId},
                enable);
    for (int id : kRepeatIds)
        EnableItems({id}, enable);
}

void CDlgSPEBackground::EnableGradation(bool enable)
{
    for (int id : kGradationStyleIds)
        EnableItems({id}, enable);
    EnableItems({kGradientCtrlId}, enable);
}

// The image from a file dialog; the combo keeps its text.
void CDlgSPEBackground::BrowseImage()
{
    // Pairs of a shown name and its file patterns, separated by '|'; several patterns within a
    // pair are separated by ';'.
    static const char kImageFilter[] =
        "All image files(*.bmp;*.jpg;*.jpeg;*.jpe;*.jfif;*.gif;*.png)|*.bmp;*.jpg;*.jpeg;*.jpe;*.jfif;*.gif;*.png|"
        "Bitmap (*.BMP)|*.bmp|JPEG (*.JPG;*.JPEG;*.JPE;*.JFIF)|*.jpg;*.jpeg;*.jpe;*.jfif|GIF (*.GIF)|*.gif|"
        "PNG (*.PNG)|*.png|All files (*.*)|*.*|";
    Cy_XString path;
    // A result of 0 or an empty path ends here, and the image property is left alone.
    if (CTiFile::GetFilePath(Cy_XString("Choose a image file:"), Cy_XString(kImageFilter), Cy_XString(), path, 1, 0) ==
            0 ||
        path.IsEmpty())
        return;
    const std::string chosen = path.GetString();
    // The chosen path may be translated into another value for the property. Without a translator,
    // or when it gives nothing, the path itself is written.
    std::string value = m_imageValueOf ? m_imageValueOf(chosen) : std::string();
    if (value.empty())
        value = chosen;
    (void)m_rows.SetPropValue("background", "image", value);
}

void CDlgSPEBackground::LoadBackground(Cy_PropertyValue_Interface& value)
{
    auto* background = dynamic_cast<Cy_BackGround*>(&value);
    // A value of another type, or one still at its default, leaves all controls as they are.
    if (background == nullptr || background->ChkDefault() != 0)
        return;
    const Cy_Color* colour = background->GetColor();
    const bool gradation = colour != nullptr && colour->GetKind() == Cy_Color::KindGradation;
    ::SendMessageW(GetDlgItem(kSetGradationId)->GetSafeHwnd(), BM_SETCHECK, gradation ? BST_CHECKED : BST_UNCHECKED,
                   0);
    // With a gradation there is no plain colour to show, so the group is emptied, as
    // OnSetGradation does. Without any colour object the group is left unchanged.
    if (gradation)
        ResetColourGroup(kBackSwatchId);
    else if (colour != nullptr)
        LoadColourGroup(kBackSwatchId, *colour);
    if (const Cy_Picture* image = background->GetImage(); image != nullptr && image->ChkDefault() == 0) {
        Cy_XString text;
        (void)image->Save(text, Cy_XString(""));
        // A null pointer is turned into an empty text, since a std::string must not be built from
        // null.
        const std::string name = text.GetString() != nullptr ? text.GetString() : "";
        if (!name.empty()) {
            const HWND combo = GetDlgItem(kImageComboId)->GetSafeHwnd();
            // A name missing from the list is added so that it can be selected. The row number
            // comes from CB_ADDSTRING because the sorted combo decides the place.
            int row = FindRow(combo, name);
            if (row < 0)
                row = int(::SendMessageW(combo, CB_ADDSTRING, 0,
                                         reinterpret_cast<LPARAM>(CString::FromUtf8(name.c_str()).GetString())));
            ::SendMessageW(combo, CB_SETCURSEL, WPARAM(row), 0);
        }
    }
    // A missing, default or false value all leave the box unchecked.
    const Cy_Boolean* clientOnly = background->GetClientOnly();
    ::SendMessageW(GetDlgItem(kClientOnlyId)->GetSafeHwnd(), BM_SETCHECK,
                   clientOnly != nullptr && clientOnly->ChkDefault() == 0 &&
                           clientOnly->GetValue().Deref().ToBoolean() != 0
                       ? BST_CHECKED
                       : BST_UNCHECKED,
                   0);
    // Sets or clears each button's mark, so a repeat value that matches no keyword leaves all five
    // unchecked.
    const std::string repeat = EnumValueName(background->GetRepeat());
    for (int i = 0; i < 5; ++i)
        CheckButton(kRepeatIds[i], repeat == kRepeats[i]);
    if (const Cy_BkPosition* position = background->GetPosition()) {
        // Shows 0, 50 and 100 as the named rows and other positions as numbers. Vertical 50
        // selects "middle"; horizontal 30 selects no row and shows "30". A negative value leaves
        // the combo alone.
        const auto show = [this](int id, int value) {
            if (value < 0)
                return;
            const HWND combo = GetDlgItem(id)->GetSafeHwnd();
            const int named = value == 0 ? 0 : value == 50 ? 1 : value == 100 ? 2 : -1;
            if (named >= 0) {
                ::SendMessageW(combo, CB_SETCURSEL, WPARAM(named), 0);
                return;
            }
            ::SendMessageW(combo, CB_SETCURSEL, WPARAM(-1), 0);
            SetItemText(id, std::to_string(value));
        };
        show(kPositionXComboId, position->GetHValue(-1));
        show(kPositionYComboId, position->GetVValue(-1));
    }
    if (const Cy_Scalar2* edge = background->GetImageEdge(); edge != nullptr && edge->ChkDefault() == 0) {
        // An empty variant counts as 0 and fractions are cut off, so 2.7 is shown as 2.
        const auto number = [](const Cy_Variant& value) {
            return value.GetTag() == CY_VT_EMPTY ? 0 : int(value.ToDouble());
        };
        SetItemText(kEdgeXEditId, std::to_string(number(edge->GetFirst())));
        SetItemText(kEdgeYEditId, std::to_string(number(edge->GetSecond())));
    }
}

void CDlgSPEBackground::LoadGradation(Cy_PropertyValue_Interface& value)
{
    auto* gradation = dynamic_cast<Cy_Gradations*>(&value);
    if (gradation == nullptr || gradation->ChkDefault() != 0)
        return;
    const std::string style = EnumValueName(gradation->GetStyle());
    const auto& g = kGradationStyleIds;
    // No colours are read for "none"; the control falls back to plain white to black.
    if (style == "none") {
        CheckOnly(g[0], {g[0], g[1], g[2], g[3], g[4], g[5]});
        ResetGradient();
        return;
    }
    CGradient& colours = m_gradient.Gradient();
    const auto colourOf = [](const Cy_Colorref& c) { return RGB(c.r, c.g, c.b); };
    // The old inner pegs go first, otherwise a second load would add to them. A missing start or
    // end object keeps the colour that was there.
    colours.DeleteAllPegs();
    if (gradation->GetStart() != nullptr)
        colours.SetStartPegColour(colourOf(gradation->GetStart()->GetValueColor()));
    if (gradation->GetEnd() != nullptr)
        colours.SetEndPegColour(colourOf(gradation->GetEnd()->GetValueColor()));
    // Only the first coordinate places a peg: 25 becomes 0.25. Pegs without a point are skipped.
    if (const Cy_PointColorList* pegs = gradation->GetPegList())
        for (int i = 0; i < pegs->GetCount(); ++i)
            if (const Cy_PointColor* peg = pegs->GetAt(i); peg != nullptr && peg->GetValuePoint() != nullptr)
                (void)colours.InsertPeg(colourOf(peg->GetValueColor()),
                                        float(PointPercent(peg->GetValuePoint()->GetFirst())) / 100.0f);
    m_gradient.Invalidate(TRUE);
    // Radial is recognised by its style alone; its points are not compared.
    if (style == "radial") {
        CheckOnly(g[5], {g[0], g[1], g[2], g[3], g[4], g[5]});
        return;
    }
    // The direction needs both end points. For another style, or with a point missing, the colours
    // are loaded but the button marks stay as they were.
    if (style != "linear" || gradation->GetStart() == nullptr || gradation->GetEnd() == nullptr)
        return;
    const Cy_Scalar2* start = gradation->GetStart()->GetValuePoint();
    const Cy_Scalar2* end = gradation->GetEnd()->GetValuePoint();
    if (start == nullptr || end == nullptr)
        return;
    // Reverses what OnGradationStyle writes: start 100 0 and end 0 50 give kLeft again, which
    // marks button 1.
    const LinearDirection direction =
        DirectionFromPoints(PointPercent(start->GetFirst()), PointPercent(start->GetSecond()),
                            PointPercent(end->GetFirst()), PointPercent(end->GetSecond()));
    // Points that match no direction give kNone, which equals no entry, so all four linear buttons
    // end up unchecked.
    for (int i = 0; i < 4; ++i)
        CheckButton(g[i + 1], direction == kLinearButtons[i]);
    // None and radial lie outside the loop, so they are cleared separately to keep a single mark
    // in the group.
    CheckButton(g[0], false);
    CheckButton(g[5], false);
}
