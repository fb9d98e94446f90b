// The combo's drop-down list: the popup and the list box in it, made on
// first need; opening (DropDown, and the search and filter step while the
// user types), its size and place on the screen, the keys and the mouse
// while it is open, a pick, and closing with "oncloseup".
//
// Placement. The list is H = item height x rows shown + the list's
// padding and border + the combo's margin high. With displayrowcount
// below 0 it opens below the combo, shortened at the screen's bottom, and
// above the combo when less than three rows would be left; with a count of
// 0 or more it opens below when it fits, else above when that fits, else
// on the side with more room:
//
//   T - H - 2 ┌──────┐            (above: bottom T - 1)
//             └──────┘
//   T         ┌──────────┐ combo
//   B         └──────────┘
//   B ... B+H ┌──────────┐        (below)
//
// One list is open at a time in the process (the open flag); a combo
// clears the flag whenever its list goes, however it goes.
#include "lumwidgets/List/Cy_Combo.h"

#include "lumwidgets/Button/Cy_Button.h"
#include "lumwidgets/Common/Cy_WidgetDraw.h"
#include "lumwidgets/Common/Cy_WidgetEvents.h"
#include "lumwidgets/Edit/Cy_Edit.h"
#include "lumwidgets/Framework/Cy_ScrollBar.h"
#include "lumwidgets/List/Cy_ComboCloseUpEventInfo.h"
#include "lumwidgets/List/Cy_ListBox.h"
#include "lumwidgets/TextEdit/Cy_EditCompCtx.h"

#include "lumbase/text/Cy_TextEscape.h"
#include "lumcore/PlatformLib/AppServices/Cy_PointerSettings.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Component/Cy_PopupComponent.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_MouseEventInfo.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Style/Cy_Border.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_Font.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumdata/Cy_Dataset.h"
#include "lumdata/Cy_FilteredDataset.h"
#include "platform/window/WinUser.h"

#include <algorithm>
#include <string>

using namespace cy_widget_events;

namespace {

// Set while a combo's list is open, in the whole process.
int g_comboListOpen = 0;

constexpr uint32_t kEventStateChange = 0x800A;
constexpr uint32_t kEventValueChange = 0x800E;
constexpr int kKeyBackspace = 8;
constexpr int kKeyDelete = 46;
constexpr int kKeyEnter = 0x0D;
constexpr int kKeyEscape = 0x1B;
constexpr int kKeyLeft = 0x25;
constexpr int kKeyUp = 0x26;
constexpr int kKeyRight = 0x27;
constexpr int kKeyDown = 0x28;
// The two placement types that override the spot beside the combo. A popuptype of another value,
// or a style that gives none (read as 1), keeps the rectangle that PlaceVertically worked out.
constexpr int kPopupNone = 0;
constexpr int kPopupCenter = 2;
// Only a starting rectangle for the list's canvas; ShowPopup moves the list to its real size
// before it is seen.
const Cy_Rect kPartStart(0, 0, 17, 17);
constexpr uint32_t kCodeLButtonUp = 1042;
constexpr uint32_t kCodeWheel = 1152;
constexpr uint32_t kCodeActivate = 1664;
constexpr uint32_t kCodeDeactivate = 1665;
constexpr uint32_t kCodeDisplayChange = 1816;

// The whole rectangle of the monitor nearest to point.
Cy_Rect ScreenOf(Cy_Point point)
{
    MONITORINFO info{};
    // GetMonitorInfoW fails unless the size is filled in first; a failure gives the callers an
    // empty rectangle.
    info.cbSize = sizeof(info);
    POINT at{point.x, point.y};
    if (!GetMonitorInfoW(MonitorFromPoint(at, MONITOR_DEFAULTTONEAREST), &info))
        return Cy_Rect(0, 0, 0, 0);
    // rcMonitor is the full monitor, taskbar included, not the work area. On a desktop of several
    // monitors left and top need not be 0, so callers must add them rather than count from the
    // origin.
    return Cy_Rect(info.rcMonitor.left, info.rcMonitor.top, info.rcMonitor.right, info.rcMonitor.bottom);
}

int SideOf(const Cy_Scalar* side)
{
    // A side that is not set counts as 0, so a half-filled box still adds up.
    return side ? cy_widget_draw::NumberOf(side->GetValue()) : 0;
}

int BoxSides(const Cy_BoxValue* box, int vertical)
{
    // A nonzero vertical asks for top plus bottom, 0 for left plus right; the same switch runs
    // through BorderSides and ListPaddingBorderMargin.
    if (!box)
        return 0;
    return vertical ? SideOf(box->GetTop()) + SideOf(box->GetBottom())
                    : SideOf(box->GetLeft()) + SideOf(box->GetRight());
}

int BorderSides(const Cy_Border* border, int vertical)
{
    if (!border)
        return 0;
    return vertical ? border->GetWidthTop() + border->GetWidthBottom()
                    : border->GetWidthLeft() + border->GetWidthRight();
}

// The vertical rules: a rectangle starting below the combo (T top, B
// bottom of the combo), placed against the screen's top ST and bottom SB.
void PlaceVertically(Cy_Rect& rect, int height, int itemHeight, int rowCountSet, int T, int B, int ST, int SB)
{
    // The rectangle is cut at the screen's bottom first and then judged by what is left. With T
    // 900, B 920, SB 1000, rows of 20 and a height of 200, the list keeps 920 to 1000, since 80 is
    // not below 60. With SB 970 only 50 would remain, so it goes above instead, from 698 to 899.
    if (rowCountSet < 0) {
        if (rect.bottom > SB)
            rect.bottom = SB;
        if (SB - rect.top < 3 * itemHeight) {
            rect.bottom = T - 1;
            // Above the combo the list may be cut as well: its top never rises past the screen's
            // top.
            rect.top = std::max(T - height - 2, ST);
        }
        return;
    }
    if (rect.bottom <= SB)
        return;
    // The gap of one unit above the combo is kept, and the span is height + 1: T 900 and a height
    // of 200 give 698 to 899.
    rect.bottom = T - 1;
    rect.top = T - height - 2;
    if (rect.top >= ST)
        return;
    rect.top = B + 1;
    rect.bottom = B + height + 2;
    if (rect.bottom <= SB)
        return;
    // Neither side holds the whole list, so it is cut to the larger one, and a tie goes above.
    // With the screen from 0 to 600 and a height of 400, a combo at 200 to 220 has 380 below
    // against 200 above and gets 221 to 600; one at 300 to 320 has 280 against 300 and gets 0 to
    // 299.
    if (SB - B > T - ST) {
        rect.top = B + 1;
        rect.bottom = SB;
    } else {
        rect.top = ST;
        rect.bottom = T - 1;
    }
}

// UTF-16 units of an engine text: every byte but a continuation byte
// starts one (a surrogate half is its own three bytes).
int Utf16Length(const Cy_XString& text)
{
    // ShowSearch needs this count because the script's substring works in UTF-16 units while
    // GetLength counts bytes. A text of "a" and "é" is three bytes but two units.
    int units = 0;
    for (int i = 0; i < text.GetLength(); ++i)
        if ((static_cast<unsigned char>(text.GetString()[i]) & 0xC0) != 0x80)
            ++units;
    return units;
}

// A column name the filter text may carry as it is: letters, digits and
// underscores, not starting with a digit.
bool IsPlainName(const Cy_XString& name)
{
    // ShowSearch puts the name unquoted into a filter expression, so whatever could end the name
    // or start an operator is refused here. "item_1" passes; "1st", "a b", a name with non-ASCII
    // letters, an empty text and null do not.
    const char* text = name.GetString();
    if (!text || !*text || (*text >= '0' && *text <= '9'))
        return false;
    for (; *text; ++text) {
        const char c = *text;
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'))
            return false;
    }
    return true;
}

}  // namespace

int Cy_Combo::IsAnyListOpen()
{
    return g_comboListOpen;
}

int Cy_Combo::IsDropped() const
{
    // The answer comes from the popup's own state, not from the open flag, so it turns 0 even when
    // the popup was closed without CloseDrop. In that case the flag stays set until CloseDrop runs
    // and sees m_holdsOpenFlag.
    return m_popup && m_list && m_popup->IsPopup() ? 1 : 0;
}

Cy_Dataset* Cy_Combo::ShownDataset() const
{
    // m_listSource 1 stands for the inner dataset and 0 for the filtered one. DropDown sets 1 even
    // when it shows m_filtered, because it has emptied the filter first.
    return m_listSource ? m_innerDataset.Get() : static_cast<Cy_Dataset*>(m_filtered.Get());
}

// --- the popup and the list -------------------------------------------------------------------

int Cy_Combo::CreatePopupComp()
{
    // In design mode this reports success without making anything, so a caller must still test
    // m_popup and m_list, as ShowPopup does.
    if (m_popup || IsDesign())
        return 1;
    Cy_ClassObjectBase* popupClass = Cy_PopupComponent::GetClassObject();
    Cy_ObjectPtrT<Cy_PopupComponent> popup(
        popupClass ? static_cast<Cy_PopupComponent*>(popupClass->CreateInstanceObject()) : nullptr);
    if (!popup)
        return 0;
    popup->SetName(Cy_XString("popupwindow"));
    popup->SetStyleUseType(0);
    popup->ownerComponent = this;
    (void)popup->OnCreate(this, nullptr, nullptr, 0);
    popup->GetPositionValue()->SetValueRect(Cy_Rect(0, 0, 1, 1));
    (void)popup->positionType->Load(Cy_XString("position"));
    if (canvas) {
        if (!popup->CreateComponentCanvas(nullptr, nullptr, nullptr))
            return 0;
        (void)popup->RunOnCreated();
    }
    // The list's canvas is created inside this container, so without it there is nothing to put
    // the list in. Up to here the members are still null, and the next opening starts again from
    // the beginning.
    Cy_Canvas* host = popup->GetComponentCanvas();
    if (!host || !host->ContainerCanvas())
        return 0;

    // The list has two parents: as a component it belongs to the combo, while its canvas lives in
    // the popup's window.
    Cy_ClassObjectBase* listClass = Cy_ListBox::GetClassObject();
    Cy_ObjectPtrT<Cy_ListBox> list(listClass ? static_cast<Cy_ListBox*>(listClass->CreateInstanceObject()) : nullptr);
    if (!list)
        return 0;
    list->SetName(Cy_XString("combolist"));
    (void)list->OnCreate(this, nullptr, nullptr, 0);
    // CreateCanvas answers 0 for success, unlike CreateComponentCanvas above, which answers 0 for
    // failure.
    if (list->CreateCanvas(list.Get(), host->ContainerCanvas(), this, kPartStart, 0,
                           CY_CANVAS_SUBWINDOW | CY_CANVAS_FOCUSACCEPT) != 0)
        return 0;
    list->ReferItemStylesTo(this);
    (void)list->SetProperty(Cy_XString("scrollbars"), Cy_Variant(Cy_XString("autovert")));
    list->m_multiselect = 0;
    (void)AddControl(list.Get());
    // The member is set before the handlers are attached, since several of them reach the list
    // through m_list.
    m_list = list;
    ListenTo(list.Get(), "onitemclick", &Cy_Combo::OnListItemClick);
    ListenTo(list.Get(), "onitemchanged", &Cy_Combo::OnListItemChanged);
    ListenTo(list.Get(), "onmousemove", &Cy_Combo::OnListMouseMove);
    ListenTo(list.Get(), "onlbuttondown", &Cy_Combo::OnListLButtonDown);
    ListenTo(list.Get(), "onlbuttonup", &Cy_Combo::OnListLButtonUp);
    ListenTo(list.Get(), "onhscroll", &Cy_Combo::OnListHScroll);
    ListenTo(list.Get(), "onvscroll", &Cy_Combo::OnListVScroll);
    ListenTo(list.Get(), "onmouseenter", &Cy_Combo::OnListMouseEnter);
    ListenTo(list.Get(), "onmouseleave", &Cy_Combo::OnListMouseLeave);
    (void)list->RunOnCreated();
    // Set last, because a non-null m_popup is what makes the next call return at once as already
    // done.
    m_popup = popup;
    m_shownItemHeight = m_shownListHeight = 0;
    return 1;
}

int Cy_Combo::DestroyPopupComp()
{
    if (!m_popup)
        return 0;
    // Closing comes first, while popup and list still exist, so that the open flag is cleared, the
    // capture is given back and oncloseup can still fire.
    CloseDrop(m_index);
    if (m_list) {
        // The handlers are detached before the teardown, so the dying list's events no longer
        // reach the combo.
        StopListening(m_list.Get());
        // The local pointer keeps the list alive through the teardown while the member is already
        // null; code that runs in between and tests m_list then finds no list instead of a
        // half-destroyed one. The popup below is handled the same way.
        const Cy_ObjectPtrT<Cy_ListBox> list = m_list;
        m_list.Release();
        (void)DelControl(list.Get());
        list->OnDestroy();
        list->SetParentObject(nullptr);
    }
    const Cy_ObjectPtrT<Cy_PopupComponent> popup = m_popup;
    m_popup.Release();
    popup->OnDestroy();
    popup->SetParentObject(nullptr);
    return 1;
}

// --- opening ---------------------------------------------------------------------------------------

int Cy_Combo::DropDown(int focus)
{
    // A combo without a canvas, hidden, disabled or read-only does not open, and no event is fired
    // for the attempt.
    if (!canvas || (canvas->GetStatus() & (CY_CANVAS_HIDDEN | CY_CANVAS_DISABLED)) || m_readonly)
        return 0;
    // Setting the focus and firing events can run handlers that let go of the combo; this
    // reference keeps it alive until the method returns.
    const Cy_ObjectPtrT<Cy_Combo> keep(this);
    if (focus)
        (void)SetFocus();
    if (CanFire(*this, ondropdown)) {
        const Cy_ObjectPtrT<Cy_EventObject> hold(ondropdown);
        const Cy_ObjectPtrT<Cy_EventInfo> info(new Cy_EventInfo);
        // A handler's answer of 0 forbids the opening. The check stands before anything is saved
        // or changed, so a refusal leaves nothing to undo.
        if (info && hold->FireEvent(this, info.Get(), 1) == 0)
            return 0;
    }
    NotifyEvent(kEventStateChange, 0, 1);
    // This has to run before the list opens, because Escape, a press on the combo and a display
    // change later call RestoreIndex.
    SaveCurrent();
    m_listSource = 1;
    // The filter left from the last typing is emptied, so the whole dataset is offered. That also
    // lets m_index, a row of the inner dataset, serve as the row to select in the filtered one.
    if (m_type == kTypeFilter && m_filtered) {
        m_filtered->SetCurrentFilterStr(Cy_XString());
        (void)m_filtered->ReFilter(0);
        return ShowPopup(m_filtered.Get(), m_index) != -1 ? 1 : 0;
    }
    return ShowPopup(m_innerDataset.Get(), m_index) != -1 ? 1 : 0;
}

int Cy_Combo::ListPaddingBorderMargin(int vertical)
{
    // Only after CreatePopupComp is there a list to read the styles from; until then the answer is
    // 0.
    if (!m_list)
        return 0;
    Cy_ListBox& list = *m_list;
    return BoxSides(CyStyleValueOf<Cy_Padding>(list, list.padding, "padding"), vertical) +
           BorderSides(CyStyleValueOf<Cy_Border>(list, list.border, "border"), vertical) +
           BoxSides(CyStyleValueOf<Cy_Margin>(list, list.margin, "margin"), vertical);
}

int Cy_Combo::MeasureWidest(Cy_Dataset* shown)
{
    Cy_Window* window = canvas ? canvas->GetRootWindow() : nullptr;
    Cy_Painter* painter = window ? window->GetPainter() : nullptr;
    // With 0 from here the list gets at least the combo's width, as ShowPopup only ever widens it.
    if (!painter || !shown)
        return 0;
    // Each row is measured in six states, since a state may bring its own font, border or padding;
    // the widest result counts, so the width need not change when a row is hovered or selected.
    // The cost grows with rows x 6, which matters for long datasets.
    const int count = std::max(0, shown->GetRowCount());
    // Every state of the pseudo table; the empty row is the normal state.
    static constexpr int kStates[] = {2, 12, 17, 20, 14, 1};
    int widest = 0;
    for (int row = 0; row < count; ++row) {
        const Cy_XString shownText = m_type == kTypeFilter ? GetFilterItemText(row) : GetItemText(row);
        for (const int state : kStates) {
            Cy_Variant fontValue, borderValue, paddingValue;
            (void)AnswerItemStyle(Cy_XString("font"), fontValue, state, row, 1);
            (void)AnswerItemStyle(Cy_XString("itemborder"), borderValue, state, row, 1);
            (void)AnswerItemStyle(Cy_XString("itempadding"), paddingValue, state, row, 1);
            auto* itemFont = dynamic_cast<Cy_Font*>(fontValue.ToObject());
            // A row style without a font falls back to the list's own.
            if (!itemFont)
                itemFont = CyStyleValueOf<Cy_Font>(*m_list, m_list->font, "font");
            // The answer is the rasteriser's own (it may be -1 for a text it
            // measured); an unmeasured text leaves the extent empty.
            Cy_Rect extent;
            if (itemFont)
                (void)painter->GetTextExtent(itemFont->GetFontInfo(), &extent, shownText);
            int width = extent.Width();
            // Padding brings one extra unit besides its sides. A text of 80 with a padding of 4
            // and a border of 1 on both sides gives 80 + 8 + 1 + 2 = 91.
            if (auto* pad = dynamic_cast<Cy_Padding*>(paddingValue.ToObject()))
                width += BoxSides(pad, 0) + 1;
            if (auto* line = dynamic_cast<Cy_Border*>(borderValue.ToObject()))
                width += BorderSides(line, 0);
            widest = std::max(widest, width);
        }
    }
    return widest;
}

int Cy_Combo::ShowPopup(Cy_Dataset* dataset, int row)
{
    (void)CreatePopupComp();
    // The answer is 0 for an opened list and -1 for none. A set open flag ends the call here,
    // whichever combo holds it, before the list is given another dataset.
    if (!dataset || !m_popup || !m_list || g_comboListOpen)
        return -1;
    const int itemHeight = m_list->GetItemHeight();
    if (itemHeight <= 0)
        return -1;
    const int count = std::max(0, dataset->GetRowCount());
    // An empty list is never shown; CloseDrop also clears the open flag if this combo still holds
    // it.
    if (count == 0) {
        CloseDrop(m_index);
        return -1;
    }
    // A count of 0, a negative one or one beyond the dataset shows all rows. For 30 rows of 20
    // units, a count of 8 and 4 units of frame the height is 20 x 8 + 4 = 164.
    const int shownRows = m_displayRowCount > 0 && m_displayRowCount < count ? m_displayRowCount : count;
    const int height = itemHeight * shownRows + ListPaddingBorderMargin(1);

    Cy_Rect combo;
    (void)GetCanvasRect(combo, CY_COORD_SCREEN);
    const int T = combo.top, B = combo.bottom;
    Cy_Rect rect(combo.left, B, combo.right, B + height);
    if (canvas && canvas->GetRootWindow()) {
        int barWidth = 0;
        if (Cy_ScrollBar* bar = m_list->GetVScrollBar())
            barWidth = bar->GetCanvasRect().Width();
        // The list is at least as wide as the combo and grows to the right for long texts. A combo
        // from 200 to 300 whose rows need 140 gets a list from 200 to 340, then starting one unit
        // lower.
        const int needed = MeasureWidest(dataset) + ListPaddingBorderMargin(0) + barWidth;
        if (rect.Width() < needed)
            rect = Cy_Rect(combo.left, B + 1, combo.left + needed, B + 1 + height);
    }
    // Kept so that the shifts below move the list sideways without narrowing it: 1850 to 1990 on a
    // screen ending at 1920 becomes 1780 to 1920.
    const int w0 = rect.Width();
    // The monitor is chosen by the list's top left corner, not by the combo's middle.
    const Cy_Rect screen = ScreenOf(Cy_Point(rect.left, rect.top));
    PlaceVertically(rect, height, itemHeight, m_displayRowCount, T, B, screen.top, screen.bottom);
    if (rect.left < screen.left)
        rect = Cy_Rect(screen.left, rect.top, screen.left + w0, rect.bottom);
    if (rect.right > screen.right)
        rect = Cy_Rect(screen.right - w0, rect.top, screen.right, rect.bottom);

    // The list shows the dataset; the column positions are its own.
    m_list->m_innerDataset = dataset;
    m_list->m_codeColumn = m_codeColumn;
    m_list->m_dataColumn = m_dataColumn;
    // The column positions are looked up in the dataset about to be shown, so this must come
    // before they are copied to the list.
    PickItemColumns(*dataset);
    m_list->m_dataColumnIndex = m_dataColumnIndex;
    m_list->m_codeColumnIndex = m_codeColumnIndex;
    // The rows held from an earlier opening are dropped before the layout is calculated for the
    // new dataset.
    m_list->InvalidateList();
    (void)m_list->RecalcLayout(4);

    auto* kind = CyStyleValueOf<Cy_Enum>(*this, m_popuptype, "popuptype");
    const int popupType = kind ? kind->GetCurValue() : 1;
    // The opening still runs to its end with an empty rectangle, so the open flag is taken and
    // CloseDrop is needed as usual.
    if (popupType == kPopupNone) {
        rect = Cy_Rect(0, 0, 0, 0);
    } else if (popupType == kPopupCenter) {
        // Centring uses the size left after the placement above, cut or not. On a screen from 0 to
        // 1080 a height of 164 gives a top of 540 - 82 = 458; the screen's own top is added for a
        // monitor that does not start at 0.
        const int w = rect.Width(), h = rect.Height();
        const int top = screen.top + (screen.bottom - screen.top) / 2 - h / 2;
        const int left = screen.left + (screen.right - screen.left) / 2 - w / 2;
        rect = Cy_Rect(left, top, left + w, top + h);
    }
    const int w = rect.Width(), h = rect.Height();
    (void)m_list->MovePosition(Cy_Rect(std::min(0, w), std::min(0, h), std::max(0, w), std::max(0, h)));
    // Its bars are decided at the size it is shown at.
    (void)m_list->RecalcLayout(4);
    m_list->SetSelectAll(0);
    // Without a current row (-1) nothing is selected and no row is hovered; the list opens all the
    // same.
    if (row >= 0 && row < count) {
        m_list->ChangeIndex4Combo(row);
        m_list->SetSelect(row, 1);
        POINT cursor{};
        // The row under the mouse is hovered if there is one, else the selected row. Selection and
        // hover can therefore differ from the start, and the keys go on from the hovered row.
        int hover = row;
        if (GetCursorPos(&cursor)) {
            Cy_Point at = Screen2Component(Cy_Point(cursor.x, cursor.y));
            // The point is relative to the combo and is moved to start one unit below its bottom
            // edge: for a combo 20 high, y 50 becomes 29.
            at.y -= combo.Height() + 1;
            const int under = m_list->Pos2Index(at, 1);
            if (under >= 0 && under < count)
                hover = under;
        }
        m_list->SetMouseOverIndex(hover);
    }
    (void)m_list->SetClientClippingRect(0);
    if (Cy_Canvas* popupCanvas = m_popup->GetComponentCanvas(); popupCanvas && canvas)
        (void)popupCanvas->RunDialogCapturing(canvas.Get());
    (void)m_popup->Popup(rect.left, rect.top, w, h, nullptr);
    m_popup->Redraw(1);
    // The flag is taken only once the popup has been opened, so the early returns above leave it
    // untouched. m_holdsOpenFlag records that it is this combo's to clear.
    g_comboListOpen = 1;
    m_holdsOpenFlag = 1;
    // CalcPopupRect works from these two. The height is the full one before any cut, so a later
    // placement with more room can show the whole list again.
    m_shownItemHeight = itemHeight;
    m_shownListHeight = height;
    return 0;
}

Cy_Rect Cy_Combo::CalcPopupRect(const Cy_Rect& current)
{
    // The combo's rectangle is read afresh, so the result follows a combo that has moved. Only the
    // width, and for a centred list the height, is taken from the rectangle passed in.
    Cy_Rect combo;
    (void)GetCanvasRect(combo, CY_COORD_SCREEN);
    const int w = current.Width();
    const Cy_Rect screen = ScreenOf(Cy_Point(current.left, current.top));
    Cy_Rect rect(combo.left, combo.bottom, combo.left + w, combo.bottom + m_shownListHeight);
    PlaceVertically(rect, m_shownListHeight, m_shownItemHeight, m_displayRowCount, combo.top, combo.bottom, screen.top,
                    screen.bottom);
    if (combo.left < screen.left)
        rect = Cy_Rect(screen.left, rect.top, screen.left + w, rect.bottom);
    else if (combo.right > screen.right)
        rect = Cy_Rect(screen.right - w, rect.top, screen.right, rect.bottom);
    auto* kind = CyStyleValueOf<Cy_Enum>(*this, m_popuptype, "popuptype");
    const int popupType = kind ? kind->GetCurValue() : 1;
    if (popupType == kPopupNone)
        return Cy_Rect(0, 0, 0, 0);
    if (popupType == kPopupCenter) {
        const int h = current.Height();
        const int top = screen.top + (screen.bottom - screen.top) / 2 - h / 2;
        const int left = screen.left + (screen.right - screen.left) / 2 - w / 2;
        return Cy_Rect(left, top, left + w, top + h);
    }
    return rect;
}

// --- closing -----------------------------------------------------------------------------------

void Cy_Combo::CloseDrop(int postindex)
{
    // Calling this without an open list is harmless: no event fires and the edit's search text is
    // left alone, which is why ShowSearch clears that text itself.
    if (!IsDropped()) {
        // A list that went some other way still lets the others open.
        if (m_holdsOpenFlag) {
            g_comboListOpen = 0;
            m_holdsOpenFlag = 0;
        }
        return;
    }
    const Cy_ObjectPtrT<Cy_Combo> keep(this);
    (void)m_popup->ClosePopup();
    // The flag is cleared before oncloseup fires, so a handler may open another combo's list.
    g_comboListOpen = 0;
    m_holdsOpenFlag = 0;
    // Only the combo's own capture is released; one that another canvas has taken meanwhile stays.
    if (canvas && GetCapture() == canvas.Get())
        (void)ReleaseCapture();
    if (CanFire(*this, oncloseup)) {
        const Cy_ObjectPtrT<Cy_ComboCloseUpEventInfo> info(new Cy_ComboCloseUpEventInfo);
        if (info) {
            // The event pairs the current index with postindex. Callers that pick or restore must
            // do so before closing, since they pass m_index and the event reports it as it then
            // stands.
            info->SetIndexes(m_index, postindex);
            info->SetTexts(GetItemText(m_index), GetItemText(postindex));
            info->SetValues(GetItemValue(m_index), GetItemValue(postindex));
            const Cy_ObjectPtrT<Cy_EventObject> hold(oncloseup);
            (void)hold->FireEvent(this, info.Get(), 0);
        }
    }
    if (Cy_EditCompCtx* context = GetEditContext())
        context->SetSearchText(Cy_XString());
}

// --- the search and filter step -------------------------------------------------------------------

void Cy_Combo::ShowSearch(const Cy_XString& typed)
{
    const Cy_ObjectPtrT<Cy_Combo> keep(this);
    if (!canvas || (canvas->GetStatus() & (CY_CANVAS_HIDDEN | CY_CANVAS_DISABLED)) || typed.IsEmpty() ||
        GetItemCount() <= 0) {
        CloseDrop(m_index);
        return;
    }
    // Read before anything below can close the list, because it decides whether ondropdown is due.
    const int wasOpen = IsDropped();
    // ondropdown fires only on the way from closed to open, not again for each letter typed, and a
    // handler's 0 stops the opening as in DropDown.
    const auto mayOpen = [&] {
        if (wasOpen || !CanFire(*this, ondropdown))
            return true;
        const Cy_ObjectPtrT<Cy_EventObject> hold(ondropdown);
        const Cy_ObjectPtrT<Cy_EventInfo> info(new Cy_EventInfo);
        return !info || hold->FireEvent(this, info.Get(), 1) != 0;
    };
    if (m_type == kTypeSearch) {
        const int row = m_innerDataset->LookupDataRowAs(m_dataColumnIndex, typed, 0, -1);
        Cy_EditCompCtx* context = GetEditContext();
        if (row < 0) {
            CloseDrop(m_index);
            if (context)
                context->SetSearchText(Cy_XString());
            return;
        }
        // After Backspace or Delete the found text is not offered, or what the user has just
        // removed would come straight back.
        if (m_lastEditKey != kKeyBackspace && m_lastEditKey != kKeyDelete && context && !m_readonly)
            context->SetSearchText(GetItemText(row));
        // The key counts for one step only; the next step must not be held back by an old
        // Backspace.
        m_lastEditKey = 0;
        if (!mayOpen())
            return;
        // The source and the capture change only when the list really opened. With the capture the
        // combo receives the mouse for the whole screen, and ProcessOpenMouse hands on what falls
        // on the list.
        if (ShowPopup(m_innerDataset.Get(), row) == 0) {
            m_listSource = 1;
            (void)SetCapture();
        }
        return;
    }
    if (m_type != kTypeFilter || !m_filtered)
        return;
    // Only a column the dataset knows, named plainly, goes into the
    // filter text; the typed text goes in as a quoted string.
    const Cy_XString& column = !m_dataColumn.IsEmpty() ? m_dataColumn : m_codeColumn;
    if (!IsPlainName(column) || m_innerDataset->GetColIndex(column) < 0) {
        CloseDrop(m_index);
        return;
    }
    m_filtered->SetParentObject(GetBaseForm());
    // Typing "ab" for a column called name gives name.toString().substring(0,2) == "ab", a match
    // on the start of the text. toString lets number columns take part, and the length is in
    // UTF-16 units to agree with substring.
    const std::string filter = std::string(column.GetString()) + ".toString().substring(0," +
                               std::to_string(Utf16Length(typed)) + ") == " + CyQuoteStr(typed, '"').GetString();
    m_filtered->SetCurrentFilterStr(Cy_XString(filter.c_str()));
    // A filter that fails and one that matches no row end alike, with the list closed.
    if (m_filtered->ReFilter(0) < 0 || m_filtered->GetRowCount() <= 0) {
        CloseDrop(m_index);
        return;
    }
    if (!mayOpen())
        return;
    if (ShowPopup(m_filtered.Get(), 0) == 0) {
        // From here on row numbers count in the filtered dataset, so Enter must go through
        // SelectFilterItem and the hover text through GetFilterItemText.
        m_listSource = 0;
        (void)SetCapture();
    }
}

// --- keys while open -------------------------------------------------------------------------------

void Cy_Combo::MoveHover(int row)
{
    // Moving the hover changes the text shown but does not assign m_index; the pick comes with
    // Enter, and Escape goes back through RestoreIndex.
    ShowText(m_listSource ? GetItemText(row) : GetFilterItemText(row));
    m_list->ChangeIndex4Combo(row);
    m_list->SetMouseOverIndex(row);
    m_list->Redraw(4);
    NotifyEvent(kEventValueChange, 0, 1);
}

void Cy_Combo::AutoSkipNext()
{
    // Moving on to the next component applies only to a search combo with autoskip set and an
    // edit; for other types a pick stays where it is.
    if (m_type != kTypeSearch || !m_autoskip || !m_edit)
        return;
    if (Cy_Component* parent = GetParentComponent())
        (void)parent->OperateAutoSkip(this, 1);
}

int Cy_Combo::OpenKey(int key, int ctrl, int count)
{
    if (Cy_EditCompCtx* context = GetEditContext())
        context->SetSearchText(Cy_XString());
    // The caller must make sure the list exists, as m_list is used without a test.
    const int hover = m_list->GetMouseOverIndex();
    // With Ctrl the arrows scroll without moving the hover, and only they answer 1. Other keys
    // fall through, so Ctrl with Enter still picks.
    if (ctrl) {
        switch (key) {
        case kKeyDown: (void)m_list->ScrollDown(); return 1;
        case kKeyUp: (void)m_list->ScrollUp(); return 1;
        case kKeyLeft: m_list->ScrollLeft(); return 1;
        case kKeyRight: m_list->ScrollRight(); return 1;
        default: break;
        }
    }
    int next = -1;
    switch (key) {
    case kKeyUp:
        // With no row hovered (-1) Up does nothing, while Down goes to row 0. On the first row Up
        // gives max(0, -1) = 0, the same row, which the test at the end drops.
        if (hover >= 0)
            next = std::max(0, hover - 1);
        break;
    case kKeyDown:
        if (hover < count - 1)
            next = hover + 1;
        break;
    case kKeyEnter: {
        if (m_edit)
            (void)m_edit->SetFocus();
        // The pick comes before the close, so that oncloseup sees m_index as the pick left it; the
        // edit has the focus back before both.
        if (m_listSource == 0)
            (void)SelectFilterItem(hover, 1);
        else if (SelectItem(hover, 1) != 0)
            AutoSkipNext();
        CloseDrop(m_index);
        return 0;
    }
    case kKeyEscape:
        // Restoring first makes oncloseup report the index gone back to, not the row last hovered.
        RestoreIndex();
        CloseDrop(m_index);
        return 0;
    default:
        if (count <= 0)
            CloseDrop(m_index);
        return 0;
    }
    if (next >= 0 && next != hover && next < count)
        MoveHover(next);
    return 0;
}

// --- the list's events -------------------------------------------------------------------------

int32_t Cy_Combo::OnListItemChanged(const Cy_Object*, Cy_Object* info)
{
    const Cy_ObjectPtrT<Cy_Combo> keep(this);
    auto* change = dynamic_cast<Cy_ItemChangeEventInfo*>(info);
    if (!change)
        return 0;
    Cy_Variant post;
    (void)change->get_postindex(post);
    // The row counts in the dataset the list shows, so a filter combo goes through
    // SelectFilterItem to reach the right item.
    const int row = post.ToInt32();
    const int picked = m_type == kTypeFilter ? SelectFilterItem(row, 1) : SelectItem(row, 1);
    if (picked)
        AutoSkipNext();
    return 0;
}

int32_t Cy_Combo::OnListItemClick(const Cy_Object*, Cy_Object* info)
{
    // The list's events are passed on as the combo's own, with the list's event info, so a script
    // listens to the combo alone.
    return FirePassed(onitemclick, info, 0);
}

int32_t Cy_Combo::OnListLButtonDown(const Cy_Object*, Cy_Object* info)
{
    return FirePassed(onlbuttondown, info, 0);
}

int32_t Cy_Combo::OnListLButtonUp(const Cy_Object*, Cy_Object* info)
{
    return FirePassed(onlbuttonup, info, 0);
}

int32_t Cy_Combo::OnListMouseMove(const Cy_Object*, Cy_Object* info)
{
    return FirePassed(onmousemove, info, 0);
}

int32_t Cy_Combo::OnListHScroll(const Cy_Object*, Cy_Object*)
{
    return 0;
}

int32_t Cy_Combo::OnListVScroll(const Cy_Object*, Cy_Object*)
{
    return 0;
}

int32_t Cy_Combo::OnListMouseEnter(const Cy_Object*, Cy_Object*)
{
    // The list lies in a window of its own; a mouse that enters it no longer counts as over the
    // combo.
    if (mouseOverStatus == kMouseInside) {
        Change(mouseOverStatus, previousMouseOverStatus, kMouseOutside);
        (void)onchange_mouseover(nullptr);
    }
    return 0;
}

int32_t Cy_Combo::OnListMouseLeave(const Cy_Object*, Cy_Object* info)
{
    POINT cursor{};
    Cy_Rect combo;
    (void)GetCanvasRect(combo, CY_COORD_SCREEN);
    // Leaving the list does not mean entering the combo, so the real cursor position decides
    // whether the combo counts as hovered again.
    if (GetCursorPos(&cursor) && combo.Contains(cursor.x, cursor.y)) {
        Change(mouseOverStatus, previousMouseOverStatus, kMouseInside);
        (void)onchange_mouseover(info);
    }
    if (m_list) {
        m_list->SetMouseOverIndex(-1);
        m_list->Redraw(4);
    }
    return 0;
}

// --- the mouse while open ------------------------------------------------------------------------

int Cy_Combo::ProcessOpenMouse(CY_WINDOW_MESSAGE_ARGUMENT* record, int& handled)
{
    Cy_Window* own = GetWindow();
    Cy_Window* popupWindow = m_popup->GetInnerWindow();
    // Only messages sent to the combo's own window need redirecting, and the size test must come
    // before the cast, which reads the mouse fields.
    if (!own || !popupWindow || record->window != own || record->size < sizeof(CY_WINMSG_MOUSE_ARG))
        return 0;
    auto* mouse = static_cast<CY_WINMSG_MOUSE_ARG*>(record);
    Cy_Rect shown;
    // Off the list the message stays unhandled, and ProcessMessageMap gives it to the combo's
    // normal handling.
    if (!popupWindow->GetWindowRect(shown) || !shown.Contains(mouse->screenX, mouse->screenY))
        return 0;
    // Over the list while the combo holds the capture: the list's window
    // takes the message at its own point, then the record is put back.
    const CY_WINMSG_MOUSE_ARG kept = *mouse;
    // For a popup window whose client area starts at 450, 380 the screen point 500, 400 becomes
    // 50, 20.
    Cy_Point at(mouse->screenX, mouse->screenY);
    (void)popupWindow->ScreenToClient(at);
    mouse->x = at.x;
    mouse->y = at.y;
    mouse->window = popupWindow;
    (void)popupWindow->ProcessMouseEnterLeave(mouse, 0);
    (void)popupWindow->ProcessMouseHover(mouse);
    int32_t answer = 0;
    Cy_Canvas* hit = popupWindow->HitTestCanvases(at);
    if (hit) {
        // Dispatching can pick a row and close the list, so the canvas is held until its handler
        // has returned.
        const Cy_ObjectPtrT<Cy_Canvas> holdHit(hit);
        mouse->target = hit;
        int innerHandled = 0;
        answer = hit->DispatchWindowMessage(mouse, innerHandled);
    }
    // A part of the list may have taken the capture for the press and let it go on release; the
    // combo takes it back as long as the list is still open.
    if (record->code == kCodeLButtonUp && canvas && IsDropped() && GetCapture() != canvas.Get())
        (void)SetCapture();
    static_cast<CY_WINMSG_MOUSE_ARG&>(*mouse) = kept;
    // The wheel over the list is the list's alone when the host says so.
    const Cy_PointerSettings* settings = Cy_PointerSettingsOf(GetPlatformGlobal());
    // This must follow the line that puts the record back, which would otherwise wipe the result.
    if (record->code == kCodeWheel && settings && settings->IsComboListWheelHandled())
        record->result = 1;
    handled = 1;
    return answer;
}

int32_t Cy_Combo::ProcessMessageMap(void* message, int& handled)
{
    auto* record = static_cast<CY_WINDOW_MESSAGE_ARGUMENT*>(message);
    if (record && IsDropped()) {
        const Cy_ObjectPtrT<Cy_Combo> keep(this);
        const Cy_Canvas* popupCanvas = m_popup->GetComponentCanvas();
        // Activation changes between the combo and its own popup are swallowed; those that concern
        // other windows go on to the base class.
        if (record->code == kCodeActivate || record->code == kCodeDeactivate) {
            if (record->window == m_popup->GetInnerWindow() || record->target == popupCanvas ||
                record->target == canvas.Get()) {
                handled = 1;
                return 0;
            }
        } else if (CyIsPointerCode(record->code)) {
            const int answer = ProcessOpenMouse(record, handled);
            // The handled mark decides, not the answer, as 0 is also a valid answer of the list.
            if (handled)
                return answer;
        } else if (record->code == kCodeDisplayChange) {
            // The list was placed for the old screen, so it is closed with the index restored; the
            // message then still goes to the base class.
            RestoreIndex();
            CloseDrop(m_index);
        }
    }
    return Cy_ContainerComponent::ProcessMessageMap(message, handled);
}

int Cy_Combo::OnLButtonDown(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (!info || !IsDropped())
        return 0;
    // Only a press aimed at the combo itself (its body, or anywhere while
    // it holds the capture): one on a part or on the list comes up here
    // after that one's own handler has done what the press does.
    const CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    if ((record && record->target && record->target != canvas.Get()) || (target && target != canvas.Get()))
        return 0;
    const Cy_ObjectPtrT<Cy_Combo> keep(this);
    // The press closes the list wherever it fell, but onlbuttondown fires only when it was inside
    // the combo's client area.
    int32_t result = 0;
    const CY_WINMSG_MOUSE_ARG* mouse = MouseOf(RecordOf(info));
    Cy_Rect client;
    (void)GetClientRect(client, CY_COORD_ROOTWINDOW);
    if (mouse && client.Contains(mouse->x, mouse->y))
        result = Fire<Cy_MouseEventInfo>(*this, onlbuttondown, RecordOf(info));
    RestoreIndex();
    CloseDrop(m_index);
    return result;
}

int Cy_Combo::OnLButtonUp(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    // A release can leave the combo without the capture while the list is open; it is taken again
    // so that later presses elsewhere still arrive here.
    if (info && IsDropped() && canvas && GetCapture() != canvas.Get())
        (void)SetCapture();
    return 0;
}

int Cy_Combo::OnMouseMove(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (!IsDropped())
        return 0;
    const CY_WINMSG_MOUSE_ARG* mouse = MouseOf(RecordOf(info));
    Cy_Rect combo;
    (void)GetCanvasRect(combo, CY_COORD_SCREEN);
    // With the capture held, moves arrive from the whole screen; only those over the combo count
    // as moves on it.
    if (mouse && combo.Contains(mouse->screenX, mouse->screenY))
        return Cy_ContainerComponent::OnMouseMove(target, info);
    return 0;
}
