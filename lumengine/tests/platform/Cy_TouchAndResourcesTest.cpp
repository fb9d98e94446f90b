// The touch calls bound at run time, and the engine's own resources.
#include "lumengine/platform/Cy_SystemUtil.h"
#include "lumengine/platform/Cy_TouchApiHandler.h"
#include "lumengine/resources/Cy_EngineResources.h"
#include "platform/window/Icon.h"
#include "tests/window/RuntimeWindowTestSupport.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace lumrt {
namespace {

class Cy_TouchApiHandlerTest : public testwin::HeadlessWindows {
protected:
    void TearDown() override
    {
        Cy_TouchApiHandler::Release();
        testwin::HeadlessWindows::TearDown();
    }
};

TEST_F(Cy_TouchApiHandlerTest, WithoutTheCallsEveryWrapperAnswersZero)
{
    HWND hwnd = testwin::MakeWindow(0, 0, 10, 10);
    for (int round = 0; round < 2; ++round) {
        // Round 0: never bound; round 1: bound, then released.
        if (round == 1) {
            ASSERT_EQ(Cy_TouchApiHandler::Init(), 1);
            ASSERT_NE(Cy_TouchApiHandler::RegisterTouchWindow(hwnd, 0), 0);
            ULONG flags = 0;
            EXPECT_NE(Cy_TouchApiHandler::IsTouchWindow(hwnd, &flags), 0);
            Cy_TouchApiHandler::Release();
        }
        ULONG flags = 0;
        TOUCHINPUT input{};
        EXPECT_EQ(Cy_TouchApiHandler::RegisterTouchWindow(hwnd, 0), 0);
        EXPECT_EQ(Cy_TouchApiHandler::IsTouchWindow(hwnd, &flags), 0);
        EXPECT_EQ(Cy_TouchApiHandler::UnregisterTouchWindow(hwnd), 0);
        EXPECT_EQ(Cy_TouchApiHandler::GetTouchInputInfo(nullptr, 1, &input, sizeof input), 0);
        EXPECT_EQ(Cy_TouchApiHandler::CloseTouchInputHandle(nullptr), 0);
    }
    // The digitizer answer comes from the system metrics, calls or not.
    EXPECT_EQ(Cy_TouchApiHandler::IsSupportTouch(), GetSystemMetrics(SM_DIGITIZER) != 0 ? 1 : 0);
    DestroyWindow(hwnd);
}

TEST(Cy_EngineResources, StageStringsByLanguage)
{
    struct Row { int id; uint16_t language; const char16_t* text; };
    const Row rows[] = {
        {106, kLangNeutral, u"Start Initialization"},
        {108, kLangKorean, u"Load Framework Module"},
        {109, kLangNeutral, u"Load Extend Module"},
        {110, 0x09, u"Execute Framework Script"},  // English: no table of its own
        {111, kLangNeutral, u"Load Application"},
        {112, kLangNeutral, u"Load Application Initialization Failure. Click And Close"},
        {113, kLangKorean, u"Load Framework Module Failure. Click And Close"},
        {111, kLangJapanese, u"アプリケーションを読み込んでいます"},
        {112, kLangJapanese, u"アプリケーションの初期化に失敗しました。クリックして閉じてください"},
    };
    for (const Row& row : rows) {
        const char16_t* text = CyEngineResourceString(row.id, row.language);
        ASSERT_NE(text, nullptr) << row.id;
        EXPECT_EQ(std::u16string(text), std::u16string(row.text)) << row.id;
    }
    for (int id : {105, 107, 114})
        EXPECT_EQ(CyEngineResourceString(id, kLangNeutral), nullptr) << id;
    for (int id = 106; id <= 113; ++id)
        EXPECT_EQ(CyEngineResourceString(id, kLangJapanese) != nullptr, id != 107) << id;
}

TEST(Cy_EngineResources, IconHoldsItsPixels)
{
    plat::IconPixels pixels;
    ASSERT_TRUE(plat::GetIconPixels(CyEngineIcon(), pixels));
    EXPECT_EQ(pixels.width, kEngineIconSize);
    EXPECT_EQ(pixels.height, kEngineIconSize);
    EXPECT_EQ(pixels.bgra[3], 0);  // a transparent corner
    const size_t centre = (16 * kEngineIconSize + 4) * 4;  // the blue tile
    EXPECT_EQ(pixels.bgra[centre + 0], 0xC8);
    EXPECT_EQ(pixels.bgra[centre + 3], 255);
    EXPECT_EQ(CyEngineIcon(), CyEngineIcon());
}

TEST(Cy_EngineResources, LoadedThroughTheEngineModule)
{
    const void* engine = reinterpret_cast<const void*>(&CyEngineIconPixels);
    // The C library's own strlen: the sanitizers put one of their own in
    // the test program.
    const void* other = dlsym(RTLD_NEXT, "strlen");
    ASSERT_NE(other, nullptr);
    const char* before = std::getenv("LC_ALL");
    const std::string saved = before ? before : "";
    struct Row { const void* module; int id; const char* locale; int result; const char16_t* text; };
    const Row rows[] = {
        {engine, 106, "C", 0, u"Start Initialization"},
        {engine, 106, "ko_KR.UTF-8", 0, u"Start Initialization"},
        {engine, 106, "ja_JP.UTF-8", 0, u"初期化を開始しています"},
        {engine, 107, "C", -1, u"untouched"},
        {nullptr, 106, "C", -1, u"untouched"},
        {other, 106, "C", -1, u"untouched"},
    };
    for (const Row& row : rows) {
        setenv("LC_ALL", row.locale, 1);
        Cy_XString out(u"untouched");
        EXPECT_EQ(Cy_SystemUtil::LoadResourceString(row.module, row.id, out), row.result) << row.id;
        EXPECT_EQ(std::u16string(out.GetString()), std::u16string(row.text)) << row.id << row.locale;
    }
    if (before)
        setenv("LC_ALL", saved.c_str(), 1);
    else
        unsetenv("LC_ALL");

    const auto* icon = reinterpret_cast<const char16_t*>(kResourceTypeIcon);
    Cy_Buffer bytes;
    ASSERT_EQ(Cy_SystemUtil::LoadResourceData(engine, kEngineIconId, icon, bytes), 0);
    ASSERT_EQ(bytes.GetLength(), kEngineIconSize * kEngineIconSize * 4);
    EXPECT_EQ(std::memcmp(bytes.GetData(), CyEngineIconPixels(), size_t(bytes.GetLength())), 0);
    // The splash pictures by type name, any case: PNG files of 500 x 240.
    for (int id : {104, 130}) {
        Cy_Buffer png;
        ASSERT_EQ(Cy_SystemUtil::LoadResourceData(engine, id, id == 104 ? u"DEFAULT_SPLASH" : u"default_splash", png), 0);
        ASSERT_GT(png.GetLength(), 24);
        const auto* p = reinterpret_cast<const unsigned char*>(png.GetData());
        EXPECT_EQ(std::memcmp(p, "\x89PNG\r\n\x1a\n", 8), 0);
        EXPECT_EQ((p[16] << 24 | p[17] << 16 | p[18] << 8 | p[19]), 500);
        EXPECT_EQ((p[20] << 24 | p[21] << 16 | p[22] << 8 | p[23]), 240);
        EXPECT_EQ(p[25], 6);  // colour type: RGB with alpha
    }
    EXPECT_EQ(Cy_SystemUtil::LoadResourceData(engine, 105, u"DEFAULT_SPLASH", bytes), -1);
    EXPECT_EQ(bytes.GetLength(), kEngineIconSize * kEngineIconSize * 4);
    EXPECT_EQ(Cy_SystemUtil::LoadResourceData(other, kEngineIconId, icon, bytes), -1);
    EXPECT_EQ(bytes.GetLength(), kEngineIconSize * kEngineIconSize * 4);
}

}  // namespace
}  // namespace lumrt
