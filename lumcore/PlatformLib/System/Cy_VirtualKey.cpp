// The virtual-key class, its class object and the key table it publishes.
#include "lumcore/PlatformLib/System/Cy_VirtualKey.h"

#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/value/Cy_Variant.h"

#include <iterator>

namespace {

using ClassObject = Cy_VirtualKey::Cy_VirtualKeyClassObject;

// Several codes carry more than one name (21 is kana, hangeul and hangul);
// 251, the zoom key, carries none.
constexpr Cy_NamedConstant kKeys[] = {
    {"lbutton", 1}, {"rbutton", 2}, {"cancel", 3}, {"mbutton", 4}, {"xbutton1", 5}, {"xbutton2", 6},
    {"back", 8}, {"tab", 9}, {"clear", 12}, {"return", 13}, {"shift", 16}, {"control", 17}, {"menu", 18},
    {"pause", 19}, {"capital", 20}, {"kana", 21}, {"hangeul", 21}, {"hangul", 21}, {"junja", 23}, {"final", 24},
    {"hanja", 25}, {"kanji", 25}, {"escape", 27}, {"convert", 28}, {"nonconvert", 29}, {"accept", 30},
    {"modechange", 31}, {"space", 32}, {"prior", 33}, {"next", 34}, {"end", 35}, {"home", 36}, {"left", 37},
    {"up", 38}, {"right", 39}, {"down", 40}, {"select", 41}, {"print", 42}, {"execute", 43}, {"snapshot", 44},
    {"insert", 45}, {"delete", 46}, {"help", 47}, {"lwin", 91}, {"rwin", 92}, {"apps", 93}, {"sleep", 95},
    {"numpad0", 96}, {"numpad1", 97}, {"numpad2", 98}, {"numpad3", 99}, {"numpad4", 100}, {"numpad5", 101},
    {"numpad6", 102}, {"numpad7", 103}, {"numpad8", 104}, {"numpad9", 105}, {"multiply", 106}, {"add", 107},
    {"separator", 108}, {"subtract", 109}, {"decimal", 110}, {"divide", 111}, {"f1", 112}, {"f2", 113},
    {"f3", 114}, {"f4", 115}, {"f5", 116}, {"f6", 117}, {"f7", 118}, {"f8", 119}, {"f9", 120}, {"f10", 121},
    {"f11", 122}, {"f12", 123}, {"f13", 124}, {"f14", 125}, {"f15", 126}, {"f16", 127}, {"f17", 128},
    {"f18", 129}, {"f19", 130}, {"f20", 131}, {"f21", 132}, {"f22", 133}, {"f23", 134}, {"f24", 135},
    {"numlock", 144}, {"scroll", 145}, {"oem_nec_equal", 146}, {"oem_fj_jisho", 146}, {"oem_fj_masshou", 147},
    {"oem_fj_touroku", 148}, {"oem_fj_loya", 149}, {"oem_fj_roya", 150}, {"lshift", 160}, {"rshift", 161},
    {"lcontrol", 162}, {"rcontrol", 163}, {"lmenu", 164}, {"rmenu", 165}, {"browser_back", 166},
    {"browser_forward", 167}, {"browser_refresh", 168}, {"browser_stop", 169}, {"browser_search", 170},
    {"browser_favorites", 171}, {"browser_home", 172}, {"volume_mute", 173}, {"volume_down", 174},
    {"volume_up", 175}, {"media_next_track", 176}, {"media_prev_track", 177}, {"media_stop", 178},
    {"media_play_pause", 179}, {"launch_mail", 180}, {"launch_media_select", 181}, {"launch_app1", 182},
    {"launch_app2", 183}, {"oem_1", 186}, {"oem_plus", 187}, {"oem_comma", 188}, {"oem_minus", 189},
    {"oem_period", 190}, {"oem_2", 191}, {"oem_3", 192}, {"oem_4", 219}, {"oem_5", 220}, {"oem_6", 221},
    {"oem_7", 222}, {"oem_8", 223}, {"oem_ax", 225}, {"oem_102", 226}, {"ico_help", 227}, {"ico_00", 228},
    {"processkey", 229}, {"ico_clear", 230}, {"packet", 231}, {"oem_reset", 233}, {"oem_jump", 234},
    {"oem_pa1", 235}, {"oem_pa2", 236}, {"oem_pa3", 237}, {"oem_wsctrl", 238}, {"oem_cusel", 239},
    {"oem_attn", 240}, {"oem_finish", 241}, {"oem_copy", 242}, {"oem_auto", 243}, {"oem_enlw", 244},
    {"oem_backtab", 245}, {"attn", 246}, {"crsel", 247}, {"exsel", 248}, {"ereof", 249}, {"play", 250},
    {"noname", 252}, {"pa1", 253}, {"oem_clear", 254},
};
static_assert(std::size(kKeys) == Cy_VirtualKey::kKeyCount);

constexpr auto kClassRows = CyConstantRows<ClassObject>(kKeys);
constexpr std::span<const _MAP_OBJMETHOD_INFO> kNoMethods{};

constexpr _MAP_OBJMETHOD_INFO kInstanceMethods[] = {Cy_VirtualKey::ConstructorRow()};
constexpr _MAP_OBJPROP_INFO kInstanceRows[] = {Cy_VirtualKey::NameRow()};

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_VirtualKey, Cy_Object, kInstanceRows, kInstanceMethods)
CY_IMPLEMENT_MEMBER_MAPS(Cy_VirtualKey::Cy_VirtualKeyClassObject, Cy_Object, kClassRows, kNoMethods)

const Cy_NamedConstant* Cy_VirtualKey::Keys()
{
    return kKeys;
}

CY_IMPLEMENT_CONSTANT_CLASS(Cy_VirtualKey)

CY_PUBLISH_CLASS(Platform, 68, "VirtualKey", Cy_VirtualKey, 0x11, CY_CLASSGROUP_TEMPLATE)
