// The alert box on the platform's road: what the builder fills in and how
// the box keeps it, the fitted size the frame grows to under the default
// theme, the keys that close it (Escape on its press, Enter on its
// release, Tab nothing) and its close button.
#include "tests/Dialog/DialogRoad.h"

#include "lumwidgets/Button/Cy_Button.h"
#include "lumwidgets/Dialog/Cy_Alert.h"
#include "tests/Button/ButtonScene.h"

#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Style/Cy_Font.h"
#include "lumcore/PlatformLib/Style/Cy_Picture.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"

#include <algorithm>
#include <string>

namespace {

using namespace lum_dialog_test;

std::string S(const Cy_XString& text)
{
    return text.GetString() ? std::string(text.GetString(), size_t(text.GetLength())) : std::string();
}

// The extent the theme's "Dotum,9" gives a text, measured as a painter
// measures it.
Cy_Rect Measure(const char* fontText, const std::string& text, bool multiLine)
{
    Cy_ObjectPtrT<Cy_Font> font(new Cy_Font());
    (void)font->Load(Cy_XString(fontText), Cy_XString(","));
    Cy_ObjectPtrT<Cy_Painter> painter(new Cy_Painter());
    Cy_Rect out;
    if (text.empty())
        return out;
    if (multiLine) {
        const Cy_Rect screen(0, 0, 1 << 20, 1 << 20);
        (void)painter->GetTextExtent(font->GetFontInfo(), &screen, &out, Cy_XString(text.c_str()), 0x1080, 0);
    } else {
        (void)painter->GetTextExtent(font->GetFontInfo(), &out, Cy_XString(text.c_str()));
    }
    return out;
}

class AlertRoad : public DialogRoad {
protected:
    // Shows an alert; steps queued before run while it is open. The number
    // of steps that ran.
    int Show(const char* title, const char* text, const char* type = "default")
    {
        ran = 0;
        EXPECT_EQ(App().ShowAlertForm(Cy_XString(title), Cy_XString(text), &App(), Cy_XString(type)), 0);
        return ran;
    }
    void Step(std::function<void(Cy_Alert&)> step)
    {
        Then([this, step] {
            ++ran;
            Cy_Alert* box = OpenBox();
            ASSERT_NE(box, nullptr);
            if (ran == 1)
                Onload(*box);
            step(*box);
        });
    }
    int ran = 0;
};

TEST_F(AlertRoad, TheBuilderFillsTheBoxAndEscapeClosesIt)
{
    const struct {
        const char* text;
        const char* kept;
    } rows[] = {
        {"a\nb", "a\r\nb"},
        {"a\\nb", "a\r\nb"},
        {"a\r\nb", "a\r\nb"},
        {"one line, however long it is", "one line, however long it is"},
        {"a\\nb\nc", "a\\nb\r\nc"},  // a real line feed: the pair stays
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        Step([&](Cy_Alert& box) {
            EXPECT_EQ(S(box.GetMessage()), row.kept);
            Cy_Variant title;
            ASSERT_EQ(box.GetProperty(Cy_XString("titletext"), title), 0);
            EXPECT_EQ(box.GetType(), 0);
            // The OK button has the focus from the start.
            EXPECT_EQ(Focused(), box.GetOKButton());
            plat::headless::KeyDown(VK_ESCAPE);
        });
        EXPECT_EQ(Show("Title", row.text), 1);
    }
}

TEST_F(AlertRoad, EnterClosesOnItsReleaseTabMovesNothing)
{
    Step([&](Cy_Alert& box) {
        Press(VK_TAB);
        plat::headless::KeyDown(VK_RETURN);
    });
    Step([&](Cy_Alert& box) {
        // Still open after Tab and the press of Enter.
        EXPECT_EQ(Focused(), box.GetOKButton());
        plat::headless::KeyUp(VK_RETURN);
    });
    EXPECT_EQ(Show("t", "m"), 2);

    // The close button in the title strip closes too.
    Step([&](Cy_Alert& box) {
        Cy_Button* close = box.GetCloseButton();
        ASSERT_NE(close, nullptr);
        EXPECT_EQ(close->GetCanvasRect().Width(), 16);
        EXPECT_EQ(close->GetCanvasRect().Height(), 16);
        Cy_Variant result;
        EXPECT_EQ(close->CallMethod(Cy_XString("click"), nullptr, 0, result), 0);
    });
    EXPECT_EQ(Show("t", "m"), 1);
}

// Fitted size under the theme (border 1, title 21, buttons 60 × 20):
// frame 2 + 6, then max(72, title + 6 + 16 + 1, icon + text + 1) wide and
// 24 + 21 + icon + text high.
TEST_F(AlertRoad, TheFittedSizeAndTheFrame)
{
    const std::string longText(60, 'w');
    const std::string longTitle(70, 'T');
    const struct {
        const char* what;
        std::string title, text;
        const char* type;
        bool icon;
        bool questionIcon;
        int lines;
    } rows[] = {
        {"short", "t", "x", "default", false, false, 1},
        {"long text", "t", longText, "default", false, false, 1},
        {"long title", longTitle, "x", "default", false, false, 1},
        {"two lines", "t", "ab\ncd", "default", false, false, 2},
        {"question falls back to icon", "t", "x", "question", true, false, 1},
        {"question icon of its own", "t", "x", "question", true, true, 1},
        {"no icon reserves nothing", "t", "x", "question", false, false, 1},
    };
    const Cy_ImagePtr picture = lum_button_test::MakeImage(32, 30, [](int, int) { return 0xFF2060A0u; });
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Step([&](Cy_Alert& box) {
            if (row.icon) {
                Cy_Variant value;
                ASSERT_EQ(box.GetProperty(Cy_XString(row.questionIcon ? "questionicon" : "icon"), value), 0);
                auto* held = dynamic_cast<Cy_Picture*>(value.Deref().ToObject());
                ASSERT_NE(held, nullptr);
                held->SetImage(picture);
            }
            Cy_Rect fit;
            ASSERT_EQ(box.GetCalcComponentFitSize(nullptr, fit), 0);
            const Cy_Rect title = Measure("Dotum,9", row.title, false);
            const Cy_Rect text = Measure("Dotum,9", box.GetMessage().GetString(), true);
            const int iconW = row.icon ? 38 : 0, iconH = row.icon ? 30 : 0;
            const int wantW = 8 + std::max<int>({72, int(title.Width()) + 6 + 16 + 1, iconW + int(text.Width()) + 1});
            const int wantH = 8 + 24 + 21 + iconH + int(text.Height());
            EXPECT_EQ(fit.left, 0);
            EXPECT_EQ(fit.top, 0);
            EXPECT_EQ(fit.right, wantW);
            EXPECT_EQ(fit.bottom, wantH);
            if (row.lines == 2) {
                EXPECT_EQ(text.Height(), 2 * Measure("Dotum,9", "ab", true).Height());
            }
            // The builder placed the box at the fit, at least 160 × 80 (the
            // icon came after, so without it).
            plat::headless::KeyDown(VK_ESCAPE);
        });
        EXPECT_EQ(Show(row.title.c_str(), row.text.c_str(), row.type), 1);
    }
}

// An icon whose image had not loaded when the box was given it (here it
// had no owner to load for yet) is loaded when the box is fitted, so the
// frame makes room for it.
TEST_F(AlertRoad, AnIconNotLoadedYetIsLoadedForTheFit)
{
    Step([&](Cy_Alert& box) {
        Cy_Rect without;
        ASSERT_EQ(box.GetCalcComponentFitSize(nullptr, without), 0);
        Cy_Variant value;
        ASSERT_EQ(box.GetProperty(Cy_XString("icon"), value), 0);
        auto* held = dynamic_cast<Cy_Picture*>(value.Deref().ToObject());
        ASSERT_NE(held, nullptr);
        const Cy_ImagePtr image = held->GetImageObject();
        ASSERT_TRUE(image);
        Cy_Object* owner = image->GetOwner();
        image->SetOwner(nullptr);
        (void)held->Load(Cy_XString("URL('theme://tb_close.png')"));
        image->SetOwner(owner);
        ASSERT_EQ(image->GetLoadedImage(), nullptr);

        Cy_Rect with;
        ASSERT_EQ(box.GetCalcComponentFitSize(nullptr, with), 0);
        void* loaded = image->GetLoadedImage();
        ASSERT_NE(loaded, nullptr);
        int width = 0, height = 0;
        ASSERT_GE(Cy_Painter::GetImageSize(loaded, &width, &height, 0), 0);
        ASSERT_GT(height, 0);
        EXPECT_EQ(with.bottom, without.bottom + height);
        EXPECT_GE(with.right, 8 + width + 6);
        plat::headless::KeyDown(VK_ESCAPE);
    });
    EXPECT_EQ(Show("t", "x"), 1);
}

TEST_F(AlertRoad, PropertiesThroughTheRows)
{
    Step([&](Cy_Alert& box) {
        const struct {
            const char* name;
            const char* value;
            const char* read;
        } rows[] = {
            {"type", "warning", "warning"},
            {"type", "no such type", "default"},
            {"okbuttontext", "Fine", "Fine"},
        };
        for (const auto& row : rows) {
            SCOPED_TRACE(row.name);
            ASSERT_EQ(box.SetProperty(Cy_XString(row.name), Cy_Variant(Cy_XString(row.value))), 0);
            Cy_Variant read;
            ASSERT_EQ(box.GetProperty(Cy_XString(row.name), read), 0);
            EXPECT_EQ(S(read.Deref().ToString()), row.read);
        }
        // The caption went straight to the button.
        EXPECT_EQ(S(box.GetOKButton()->text), "Fine");
        Cy_Variant object;
        ASSERT_EQ(box.GetProperty(Cy_XString("okbutton"), object), 0);
        EXPECT_EQ(object.Deref().ToObject(), box.GetOKButton());
        // The theme's caption reached the button when it was made.
        EXPECT_EQ(box.SetProperty(Cy_XString("okbutton"), Cy_Variant(int32_t(1))) == 0, false);
        plat::headless::KeyDown(VK_ESCAPE);
    });
    EXPECT_EQ(Show("t", "m"), 1);
}

TEST_F(AlertRoad, TheThemesCaptionsReachTheButtons)
{
    Step([&](Cy_Alert& box) {
        EXPECT_EQ(S(box.GetOKButton()->text), "OK");
        plat::headless::KeyDown(VK_ESCAPE);
    });
    EXPECT_EQ(Show("t", "m"), 1);
}

}  // namespace

namespace {

// Every icon is switched to synchronous loading as it is given, wherever
// it comes from.
TEST(AlertIcons, EveryIconLoadsSynchronously)
{
    Cy_ObjectPtr made(Cy_Alert::GetClassObject()->CreateInstanceObject());
    ASSERT_TRUE(made);
    auto* box = static_cast<Cy_Alert*>(made.Get());
    const struct {
        const char* property;
        const char* value;
        int sync;
    } rows[] = {
        {"icon", "URL('theme://images/alert.png')", 1},
        {"erroricon", "URL('file:///srv/app/error.png')", 1},
        {"questionicon", "URL('http://host/q.png')",1},
        {"warningicon", "URL('HTTPS://host/w.png')",1},
        {"informationicon", "URL('images/i.png')",1},  // relative: wherever the form came from
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.value);
        ASSERT_EQ(box->SetProperty(Cy_XString(row.property), Cy_Variant(Cy_XString(row.value))), 0);
        Cy_Variant value;
        ASSERT_EQ(box->GetProperty(Cy_XString(row.property), value), 0);
        auto* picture = dynamic_cast<Cy_Picture*>(value.Deref().ToObject());
        ASSERT_NE(picture, nullptr);
        ASSERT_TRUE(picture->GetImageObject());
        EXPECT_EQ(picture->GetImageObject()->GetSync(), row.sync);
    }
}

}  // namespace

namespace {

// A press on the box's body hands the focus to the box's focus target,
// the OK button; Enter then acts on it.
class AlertScene : public lum_button_test::ButtonScene {};

TEST_F(AlertScene, APressOnTheBodyLeavesTheFocusOnOK)
{
    Build(200, 110, R"(<Alert id="a" left="0" top="0" width="180" height="100" buttonheight="20"/>)");
    auto* box = Get<Cy_Alert>("a");
    ASSERT_NE(box, nullptr);
    Listen(box->GetOKButton(), {"onclick"});
    plat::headless::Click(90, 40);
    PumpAsLoop();
    Cy_Canvas* focused = m_global->GetGlobalFocusedWindow();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->GetAttachedObject(), box->GetOKButton());
    plat::headless::KeyDown(VK_RETURN);
    PumpAsLoop();
    EXPECT_TRUE(Events().empty());  // a click waits for the release
    plat::headless::KeyUp(VK_RETURN);
    PumpAsLoop();
    EXPECT_EQ(Events(), std::vector<std::string>{"onclick"});
}

}  // namespace
