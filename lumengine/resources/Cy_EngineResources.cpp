// The string tables and the class icon. The icon is drawn here rather
// than read from a file so that the library carries it wherever it goes:
// a rounded blue tile with a white frame-and-bar mark.
#include "lumengine/resources/Cy_EngineResources.h"

#include "platform/window/Icon.h"

#include <cstdlib>
#include <cstring>

namespace lumrt {
namespace {

struct Entry {
    int id;
    const char16_t* text;
};

constexpr Entry kNeutral[] = {
    {106, u"Start Initialization"},
    {108, u"Load Framework Module"},
    {109, u"Load Extend Module"},
    {110, u"Execute Framework Script"},
    {111, u"Load Application"},
    {112, u"Load Application Initialization Failure. Click And Close"},
    {113, u"Load Framework Module Failure. Click And Close"},
};

constexpr Entry kJapanese[] = {
    {106, u"初期化を開始しています"},
    {108, u"フレームワークモジュールを読み込んでいます"},
    {109, u"拡張モジュールを読み込んでいます"},
    {110, u"フレームワークスクリプトを実行しています"},
    {111, u"アプリケーションを読み込んでいます"},
    {112, u"アプリケーションの初期化に失敗しました。クリックして閉じてください"},
    {113, u"フレームワークモジュールの読み込みに失敗しました。クリックして閉じてください"},
};

template <size_t N>
const char16_t* Find(const Entry (&table)[N], int id)
{
    for (const Entry& e : table)
        if (e.id == id)
            return e.text;
    return nullptr;
}

bool Covered(int x, int y)
{
    // A 28 x 28 tile with corners of radius 5, centred.
    const int lo = 2, hi = 29, r = 5;
    if (x < lo || x > hi || y < lo || y > hi)
        return false;
    const int cx = x < lo + r ? lo + r : (x > hi - r ? hi - r : x);
    const int cy = y < lo + r ? lo + r : (y > hi - r ? hi - r : y);
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
}

bool Mark(int x, int y)
{
    const bool frame = x >= 8 && x <= 23 && y >= 8 && y <= 23 && (x <= 9 || x >= 22 || y <= 9 || y >= 22);
    const bool bar = x >= 12 && x <= 19 && y >= 14 && y <= 17;
    return frame || bar;
}

}  // namespace

const char16_t* CyEngineResourceString(int id, uint16_t primaryLanguage)
{
    if (primaryLanguage == kLangJapanese)
        return Find(kJapanese, id);
    return Find(kNeutral, id);  // neutral and Korean share the English texts
}

uint16_t CyEngineUiLanguage()
{
    const char* locale = nullptr;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = std::getenv(name);
        if (locale && *locale)
            break;
    }
    if (!locale)
        return kLangNeutral;
    if (std::strncmp(locale, "ja", 2) == 0)
        return kLangJapanese;
    if (std::strncmp(locale, "ko", 2) == 0)
        return kLangKorean;
    return kLangNeutral;
}

const uint8_t* CyEngineIconPixels()
{
    static const auto* pixels = [] {
        static uint8_t bgra[kEngineIconSize * kEngineIconSize * 4];
        for (int y = 0; y < kEngineIconSize; ++y)
            for (int x = 0; x < kEngineIconSize; ++x) {
                uint8_t* p = bgra + (y * kEngineIconSize + x) * 4;
                if (!Covered(x, y))
                    continue;  // transparent, all zero
                const bool white = Mark(x, y);
                p[0] = white ? 255 : 0xC8;
                p[1] = white ? 255 : 0x78;
                p[2] = white ? 255 : 0x1E;
                p[3] = 255;
            }
        return bgra;
    }();
    return pixels;
}

extern const unsigned char kSplashPicture104[];
extern const unsigned int kSplashPicture104Size;
extern const unsigned char kSplashPicture130[];
extern const unsigned int kSplashPicture130Size;

namespace {

// Resource type names compare as Windows compares them: ASCII case apart.
bool SameTypeName(const char16_t* a, const char16_t* b)
{
    for (; *a && *b; ++a, ++b) {
        const char16_t x = *a >= u'a' && *a <= u'z' ? char16_t(*a - 32) : *a;
        const char16_t y = *b >= u'a' && *b <= u'z' ? char16_t(*b - 32) : *b;
        if (x != y)
            return false;
    }
    return *a == *b;
}

}  // namespace

const uint8_t* CyEngineResourceData(const char16_t* type, int id, int32_t& length)
{
    if (type && reinterpret_cast<uintptr_t>(type) >= 0x10000 && SameTypeName(type, kSplashResourceType)) {
        if (id == kSplashPictureId) {
            length = int32_t(kSplashPicture104Size);
            return kSplashPicture104;
        }
        if (id == kSplashSecondPictureId) {
            length = int32_t(kSplashPicture130Size);
            return kSplashPicture130;
        }
        return nullptr;
    }
    if (reinterpret_cast<uintptr_t>(type) != kResourceTypeIcon || id != kEngineIconId)
        return nullptr;
    length = kEngineIconSize * kEngineIconSize * 4;
    return CyEngineIconPixels();
}

HICON CyEngineIcon()
{
    static HICON icon = plat::CreateIconFromPixels(kEngineIconSize, kEngineIconSize, CyEngineIconPixels());
    return icon;
}

}  // namespace lumrt
