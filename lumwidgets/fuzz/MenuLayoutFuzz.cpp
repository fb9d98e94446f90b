// Fuzzes the rows of a popup menu and a menu bar through what follows
// their binding: measuring, painting, hit testing, the keys and the hot
// keys, with the menus shown on the headless screen. The first byte picks
// how the rows come: bit 0 set, the rest of the input is the innerdataset
// text itself (XML or anything else); else the rest is read as rows, each
// a level byte, a caption and a hot-key text (up to a zero byte each),
// written into a dataset text. Bit 1 turns autohotkey on; bit 2 gives the
// popup an icon column that names no picture. The second byte picks the
// keys. It aborts when:
//   - a measured size is negative or the walk over a level's items does
//     not ascend through the rows;
//   - a hit test answers a row that is not bound, or, on the bar, one
//     that is not a top item;
//   - a key leaves the popup's current row outside the rows;
//   - a menu closed is still shown or leaves the popup-open flag set.
#include "lumwidgets/Menu/Cy_Menu.h"
#include "lumwidgets/Menu/Cy_PopupMenu.h"

#include "lumcore/PlatformLib/AppServices/Cy_FrameState.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumcore/PlatformLib/Style/Cy_HotKey.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"

#include "FormFuzzScene.h"
#include "FuzzFonts.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {

using form_fuzz::Check;
using form_fuzz::Pump;

constexpr int kMaxRows = 64;
const int kKeys[] = {13, 37, 38, 39, 40, 18, 27, 9};
const char* const kHotKeys[] = {"", "CTRL+O", "ctrl+shift+F5", "ALT+", "+", "CTRL+CTRL+X", "F13", "SHIFT+Z"};

std::string Escaped(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '&')
            out += "&amp;";
        else if (static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) < 0x7f)
            out += c;
    }
    return out;
}

// The next text up to a zero byte (or the end).
std::string Take(const uint8_t*& data, size_t& size)
{
    std::string text;
    while (size > 0 && *data != 0 && text.size() < 200) {
        text += char(*data);
        ++data, --size;
    }
    if (size > 0)
        ++data, --size;
    return text;
}

std::string RowsText(const uint8_t* data, size_t size)
{
    std::string xml = "<Dataset id=\"d\"><ColumnInfo><Column id=\"id\" type=\"STRING\" size=\"8\"/>"
                      "<Column id=\"caption\" type=\"STRING\" size=\"256\"/><Column id=\"level\" type=\"INT\"/>"
                      "<Column id=\"hotkey\" type=\"STRING\" size=\"256\"/><Column id=\"enable\" "
                      "type=\"STRING\" size=\"8\"/></ColumnInfo><Rows>";
    for (int row = 0; row < kMaxRows && size > 0; ++row) {
        const uint8_t level = *data++;
        --size;
        const std::string caption = Take(data, size);
        std::string hotkey = Take(data, size);
        if (hotkey.size() == 1)
            hotkey = kHotKeys[uint8_t(hotkey[0]) % 8];
        xml += "<Row><Col id=\"id\">r" + std::to_string(row) + "</Col><Col id=\"caption\">" + Escaped(caption) +
               "</Col><Col id=\"level\">" + std::to_string(int(level % 6) - 1) + "</Col><Col id=\"hotkey\">" +
               Escaped(hotkey) + "</Col><Col id=\"enable\">" + (level & 0x80 ? "false" : "") + "</Col></Row>";
    }
    return xml + "</Rows></Dataset>";
}

CY_WINMSG_KEY_ARG KeyRecord(int virtualKey, bool ctrl)
{
    CY_WINMSG_KEY_ARG record{};
    record.size = sizeof(record);
    record.code = 1280;
    record.keys = ctrl ? CY_KEY_CTRL : 0;
    record.virtualKey = virtualKey;
    return record;
}

template <class Menu>
int Key(Menu& menu, int virtualKey, bool ctrl = false)
{
    CY_WINMSG_KEY_ARG record = KeyRecord(virtualKey, ctrl);
    const Cy_ObjectPtrT<Cy_WinMsgEventInfo> info(new Cy_WinMsgEventInfo(&record));
    return info ? menu.OnKeyDown(menu.GetComponentCanvas(), info.Get()) : 0;
}

void Bind(Cy_Component& menu, const std::string& text, bool autoHotKey, bool icons)
{
    const char* names[][2] = {{"idcolumn", "id"},       {"captioncolumn", "caption"}, {"levelcolumn", "level"},
                              {"hotkeycolumn", "hotkey"}, {"enablecolumn", "enable"},
                              {"iconcolumn", icons ? "caption" : ""}};
    for (const auto& [name, value] : names)
        (void)menu.SetProperty(Cy_XString(name), Cy_Variant(Cy_XString(value)));
    (void)menu.SetProperty(Cy_XString("autohotkey"), Cy_Variant(Cy_XString(autoHotKey ? "true" : "false")));
    (void)menu.SetProperty(Cy_XString("innerdataset"), Cy_Variant(Cy_XString(text.data(), int(text.size()))));
}

bool PopupOpen(form_fuzz::Scene& scene)
{
    Cy_FrameState* state = Cy_FrameStateOf(scene.global);
    return state && state->IsPopupOpen();
}

void CheckPopup(Cy_PopupMenu& popup)
{
    const int count = popup.GetDataCount();
    Cy_Size size;
    popup.MeasureMenu(size);
    Check(size.cx >= 0 && size.cy >= 0);
    int previous = -1;
    for (int row = popup.NextItem(-1); row >= 0; row = popup.NextItem(row)) {
        Check(row > previous && row < count);
        previous = row;
    }
    for (int y = -3; y < size.cy + 6; y += 3) {
        const int row = popup.Pos2Index(Cy_Point(4, y));
        Check(row == -1 || (row >= 0 && row < count));
    }
    const int current = popup.currentRow;
    Check(current >= -2 && current < std::max(count, 0));
}

void DrivePopup(form_fuzz::Scene& scene, Cy_PopupMenu& popup, uint8_t keys)
{
    CheckPopup(popup);
    Cy_Variant at[2] = {Cy_Variant(int32_t(1900)), Cy_Variant(int32_t(1060))}, ignored;
    (void)popup.CallMethod(Cy_XString("trackPopup"), at, 2, ignored);
    scene.window->GetAttachedCanvas()->RedrawCanvas(4);
    scene.window->UpdateWindow();
    Pump();
    for (int i = 0; i < 4 && popup.IsPopup(); ++i) {
        (void)Key(popup, kKeys[(keys >> (2 * i)) & 7]);
        Pump();
        CheckPopup(popup);
    }
    (void)popup.ClosePopup();
    Pump();
    Check(!popup.IsPopup() && !popup.IsChildPopup());
    Check(!PopupOpen(scene));
}

void DriveBar(form_fuzz::Scene& scene, Cy_Menu& bar, uint8_t keys)
{
    const int count = bar.GetDataCount();
    for (int x = -4; x < 400; x += 7) {
        Cy_Rect cell;
        const int row = bar.Pos2Index(Cy_Point(x, 10), cell);
        Check(row == -1 || (row >= 0 && row < count && bar.GetLevel(row) == 0));
    }
    (void)bar.SetFocus();
    for (int i = 0; i < 4; ++i) {
        (void)Key(bar, kKeys[(keys >> (2 * i)) & 7]);
        Pump();
        if (Cy_PopupMenu* popup = bar.GetPopupMenu())
            CheckPopup(*popup);
    }
    for (const int key : {'O', 'F', 'Z', 'X'}) {
        CY_WINMSG_KEY_ARG record = KeyRecord(key, true);
        const Cy_ObjectPtrT<Cy_WinMsgEventInfo> info(new Cy_WinMsgEventInfo(&record));
        (void)bar.OnHotKeyDown(nullptr, info.Get());
    }
    scene.window->GetAttachedCanvas()->RedrawCanvas(4);
    scene.window->UpdateWindow();
    Pump();
    (void)bar.ClosePopupMenu();
    Pump();
    Check(!bar.IsPopupShown());
    Check(!PopupOpen(scene));
}

}  // namespace

// The captions are measured and drawn with the bundled fonts.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    lum_fuzz_fonts::PinBundledFonts();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static form_fuzz::Scene scene = form_fuzz::Build(
        420, 200,
        R"(<Menu id="bar" left="0" top="0" width="400" height="22" font="9 DejaVu Sans" popupitemheight="18"/>
<PopupMenu id="popup" left="0" top="30" width="10" height="10" font="9 DejaVu Sans" itemheight="18"/>)",
        nullptr);
    if (size < 2)
        return 0;
    const uint8_t pick = data[0], keys = data[1];
    data += 2;
    size -= 2;
    const std::string text = pick & 1 ? std::string(reinterpret_cast<const char*>(data), size) : RowsText(data, size);
    auto* bar = dynamic_cast<Cy_Menu*>(scene.Component("bar"));
    auto* popup = dynamic_cast<Cy_PopupMenu*>(scene.Component("popup"));
    Check(bar && popup);
    Bind(*popup, text, pick & 2, pick & 4);
    DrivePopup(scene, *popup, keys);
    Bind(*bar, text, pick & 2, pick & 4);
    DriveBar(scene, *bar, keys);
    // The next input starts from nothing bound.
    (void)popup->SetProperty(Cy_XString("innerdataset"), Cy_Variant(Cy_XString()));
    (void)bar->SetProperty(Cy_XString("innerdataset"), Cy_Variant(Cy_XString()));
    Pump();
    return 0;
}
