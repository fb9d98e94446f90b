// The engine library's own resources: the splash stage strings (a neutral
// table, the same English texts for Korean, and a Japanese table) and the
// window class icon, resource 101.
#pragma once

#include "platform/window/WinDef.h"

#include <cstdint>

namespace lumrt {

// Primary language numbers of the string tables.
inline constexpr uint16_t kLangNeutral = 0x00;
inline constexpr uint16_t kLangJapanese = 0x11;
inline constexpr uint16_t kLangKorean = 0x12;

inline constexpr int kEngineIconId = 101;

// The string id in the table of primaryLanguage (neutral for any language
// without its own table); null when the id has no entry.
const char16_t* CyEngineResourceString(int id, uint16_t primaryLanguage);
// The primary language of the user's locale (LC_ALL, LC_MESSAGES, LANG):
// "ja..." Japanese, "ko..." Korean, anything else neutral.
uint16_t CyEngineUiLanguage();
// Icon 101, made once per process; shared, never destroyed.
HICON CyEngineIcon();
// The icon's pixels: 32 x 32, top-down BGRA, straight alpha.
const uint8_t* CyEngineIconPixels();
inline constexpr int kEngineIconSize = 32;

// Resource types by number, as a type pointer carries them.
inline constexpr uintptr_t kResourceTypeIcon = 3;

// The splash pictures: type "DEFAULT_SPLASH", 104 (the one shown) and 130,
// both 500 x 240 PNG files with alpha (splash/make_splash.py draws them).
inline constexpr const char16_t* kSplashResourceType = u"DEFAULT_SPLASH";
inline constexpr int kSplashPictureId = 104;
inline constexpr int kSplashSecondPictureId = 130;
inline constexpr int kSplashPictureWidth = 500;
inline constexpr int kSplashPictureHeight = 240;

// The bytes of data resource id of type (a number below 0x10000 in the
// pointer, or a name); null, length untouched, when the library has none.
// Icon 101's bytes are its pixels; the splash pictures' their PNG files.
const uint8_t* CyEngineResourceData(const char16_t* type, int id, int32_t& length);

// Popup menus 105 (quick view) and 107 (edit context), loaded with
// LoadMenuW(CyEngineModule(), MAKEINTRESOURCEW(id)) once registered.
inline constexpr int kQuickviewMenuId = 105;
inline constexpr int kEditMenuId = 107;
HINSTANCE CyEngineModule();
// Registers both tables with the window layer; once a process.
void CyRegisterEngineMenus();

}  // namespace lumrt
