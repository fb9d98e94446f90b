// What the edit component context paints, read back from the window: the
// insert caret's line, the overwrite caret's underline as wide as the
// character under it (9 pixels at the text's end), a selection across two
// wrapped lines, a composition's target clause and block, and a scene of
// an edit with a selection and the caret beside a wrapped text area whose
// vertical bar shows the context's scroll state, compared with the
// reference image beside this file (scenes/edit.png) on the headless back
// end and, with LUM_WINDOW_BACKEND=gtk on an X display, on the screen
// (scenes/edit-gtk.png is such a screenshot, taken under Xvfb and saved
// through LUM_EDIT_SCENE_SAVE). A window that differs is written to
// edit-actual.png in the working folder. On the GTK back end the suite
// also reads copy and cut back from the display's clipboard with xclip.
#include "tests/Button/ButtonScene.h"
#include "tests/doubles/Cy_TestEditComp.h"

#include "lumwidgets/Framework/Cy_ScrollBar.h"
#include "lumwidgets/TextEdit/Cy_EditCompCtx.h"
#include "lumwidgets/TextEdit/Cy_EditKeywords.h"

#include "lumpaint/PlatformLib/Raster/Cy_StaticFontRender.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "platform/image/PngWrite.h"
#include "platform/window/WindowBackend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr char kFont[] = "antialias 10 DejaVu Sans Mono";
constexpr uint32_t kPaper = 0xFFFFFFFF, kSelection = 0xFF2B6CB0, kCaret = 0xFFD0021B;

// Runs a program that asks this process over the display for the
// clipboard, serving the display meanwhile (a 10 ms timer turns the
// message loop) for at most ten seconds; its output. Empty when it cannot
// be started.
std::string RunServing(const std::vector<std::string>& args)
{
    int ends[2] = {-1, -1};
    if (pipe2(ends, O_CLOEXEC) != 0)
        return "";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, ends[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    if (pid < 0) {
        close(ends[0]);
        return "";
    }
    const UINT_PTR timer = SetTimer(nullptr, 0, 10, nullptr);
    bool ended = false;
    MSG msg{};
    for (int i = 0; i < 1000 && !ended && GetMessageW(&msg, nullptr, 0, 0) > 0; ++i) {
        DispatchMessageW(&msg);
        ended = waitpid(pid, nullptr, WNOHANG) == pid;
    }
    KillTimer(nullptr, timer);
    if (!ended) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    std::string text;
    char chunk[4096];
    for (ssize_t got; (got = read(ends[0], chunk, sizeof chunk)) > 0;)
        text.append(chunk, size_t(got));
    close(ends[0]);
    return text;
}

class EditCompCtxPaint : public lum_button_test::ButtonScene {
protected:
    struct Edit {
        Cy_ObjectPtrT<Cy_TestEditOwner> owner;
        Cy_ObjectPtrT<Cy_EditCompCtx> context;
        Cy_Rect area;  // in the window
        Cy_ContainerCanvas* canvas = nullptr;
    };

    void TearDown() override
    {
        for (Edit& edit : edits) {
            (void)edit.context->OnKillFocus(nullptr);
            edit.context->Detach();
        }
        edits.clear();
        lum_button_test::ButtonScene::TearDown();
    }

    // The advance of one character of the scene's fixed-pitch face.
    static int Advance()
    {
        Cy_StaticFontRender render;
        const Cy_VGFontInfo info("DejaVu Sans Mono", 10, Cy_VGFontInfo::kAntialias);
        (void)render.SetFontInfo(&info);
        Cy_Rect one;
        (void)render.GetTextExtent(&one, Cy_XString("a"));
        return one.right - one.left;
    }

    // An edit of the kind at area (window coordinates), bound and focused,
    // drawn by a canvas of the form as its owner would draw it: the text,
    // then the caret.
    Edit& Place(uint32_t kind, const char* text, const Cy_Rect& area,
                const std::function<void(Cy_TestEditOwner&)>& setup = {})
    {
        Edit edit{Cy_ObjectPtrT<Cy_TestEditOwner>(new Cy_TestEditOwner),
                  Cy_ObjectPtrT<Cy_EditCompCtx>(new Cy_EditCompCtx), area};
        Cy_TestEditOwner& owner = *edit.owner;
        owner.SetClientRect(Cy_Rect(0, 0, area.right - area.left, area.bottom - area.top));
        (void)owner.set_font(Cy_Variant(Cy_XString(kFont)));
        (void)owner.set_color(Cy_Variant(Cy_XString("#1a202c")));
        owner.SetEditStyle<Cy_Color>("selectbackground", "#2b6cb0");
        owner.SetEditStyle<Cy_Color>("selectcolor", "#ffffff");
        owner.SetEditStyle<Cy_Color>("caretcolor", "#d0021b");
        if (setup)
            setup(owner);
        owner.Set(Cy_EditProp::Value, Cy_Variant(Cy_XString(text)));
        (void)edit.context->SetCompProp(&owner, kind, 0);
        (void)edit.context->OnSetFocus(nullptr);
        // Held, the caret is drawn and does not blink while the test looks.
        (void)edit.context->GetCaret().HoldCaret(edit.context.Get());

        Cy_ContainerCanvas* canvas = Container(form->GetComponentCanvas(), area, kPaper);
        edit.canvas = canvas;
        Cy_EditCompCtx* context = edit.context.Get();
        Of(canvas)->draw = [context](Cy_Painter& painter, const Cy_Size& size) {
            context->PaintText(&painter, Cy_Rect(0, 0, size.cx, size.cy));
            context->PaintCaret(&painter);
        };
        edits.push_back(edit);
        return edits.back();
    }

    // Whether text is drawn between the columns (rows 10 to 40): a dark
    // pixel that is not the caret.
    bool Inked(int left, int right)
    {
        const plat::WindowPixels shown = Presented();
        for (int y = 10; y < std::min(40, shown.height); ++y)
            for (int x = std::max(left, 0); x < std::min(right, shown.width); ++x) {
                const uint8_t* p = &shown.bgra[(size_t(y) * shown.width + x) * 4];
                const uint32_t seen = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | 0xFF000000u;
                if (seen != kCaret && p[0] < 0x80 && p[1] < 0x80)
                    return true;
            }
        return false;
    }

    // A deque: Place hands out references that later places keep valid.
    std::deque<Edit> edits;
};

TEST_F(EditCompCtxPaint, TheInsertCaretIsALineTheOverwriteCaretUnderlinesTheCharacter)
{
    Build(200, 60, "");
    const int a = Advance();
    ASSERT_GT(a, 0);
    Edit& edit = Place(CY_EDITKIND_EDIT, "abc", Cy_Rect(10, 10, 190, 40));
    Cy_EditCompCtx& context = *edit.context;
    context.SetCaretPos(1);
    PaintAll();
    // The caret's rows in its column (the line is centred in the edit).
    const int x = 10 + a;
    int top = -1, bottom = -1;
    for (int y = 0; y < 60; ++y)
        if (PixelAt(x, y) == kCaret)
            (top < 0 ? top : bottom) = y;
    ASSERT_GE(top, 10);
    EXPECT_EQ(bottom - top + 1, context.GetCaretHeight());
    EXPECT_NE(PixelAt(x + 3, bottom), kCaret);

    // Overwrite: an underline on the caret's last row as wide as the "b".
    context.SetInsertMode(0);
    PaintAll();
    EXPECT_NE(PixelAt(x, top + 2), kCaret);
    EXPECT_EQ(PixelAt(x, bottom), kCaret);
    EXPECT_EQ(PixelAt(x + a - 1, bottom), kCaret);
    EXPECT_NE(PixelAt(x + a, bottom), kCaret);
    // At the end nothing stands under the caret: 9 pixels.
    context.SetCaretPos(-1);
    PaintAll();
    const int end = 10 + 3 * a;
    EXPECT_EQ(PixelAt(end, bottom), kCaret);
    EXPECT_EQ(PixelAt(end + 8, bottom), kCaret);
    EXPECT_NE(PixelAt(end + 9, bottom), kCaret);
}

// A TAB takes the room of tab-size blanks; the caret after it stands at
// their end.
TEST_F(EditCompCtxPaint, ATabIsDrawnAsTheRoomOfItsBlanks)
{
    Build(200, 60, "");
    const int a = Advance();
    Edit& edit = Place(CY_EDITKIND_EDIT, "\tx", Cy_Rect(10, 10, 190, 40));
    edit.context->SetCaretPos(1);
    PaintAll();
    EXPECT_FALSE(Inked(10, 10 + 4 * a));
    EXPECT_TRUE(Inked(10 + 4 * a, 10 + 5 * a));
    bool caretThere = false;
    for (int y = 10; y < 40; ++y)
        caretThere = caretThere || PixelAt(10 + 4 * a, y) == kCaret;
    EXPECT_TRUE(caretThere);
}

// A search combo's edit shows the text searched for in place of its own.
TEST_F(EditCompCtxPaint, ASearchComboShowsItsSearchText)
{
    Build(200, 60, "");
    const int a = Advance();
    Edit& edit = Place(CY_EDITKIND_EDIT, "abcdef", Cy_Rect(10, 10, 190, 40));
    edit.context->SetSearchText(Cy_XString("zz"));
    Cy_EditCompCtx* context = edit.context.Get();
    Of(edit.canvas)->draw = [context](Cy_Painter& painter, const Cy_Size& size) {
        context->PaintTextForSearchCombo(&painter, Cy_Rect(0, 0, size.cx, size.cy));
    };
    PaintAll();
    EXPECT_TRUE(Inked(10, 10 + 2 * a));
    EXPECT_FALSE(Inked(10 + 2 * a + 1, 190));
}

TEST_F(EditCompCtxPaint, ASelectionAcrossWrappedLines)
{
    Build(200, 80, "");
    const int a = Advance();
    Edit& edit = Place(CY_EDITKIND_TEXTAREA, "abcdefghij", Cy_Rect(10, 10, 10 + 5 * a + 2, 70),
                       [](Cy_TestEditOwner& owner) {
                           owner.Set(Cy_EditProp::WordWrap, Cy_Variant(int32_t(CY_WORDWRAP_CHAR)));
                       });
    Cy_EditCompCtx& context = *edit.context;
    ASSERT_EQ(context.GetLineCount(), 2);
    context.SetSelect(3, 7);
    PaintAll();
    const int pitch = context.GetLinePitch();
    const int first = 10 + 1, second = 10 + pitch + 1;
    EXPECT_EQ(PixelAt(10 + 3 * a + 1, first), kSelection);
    EXPECT_EQ(PixelAt(10 + 5 * a - 1, first), kSelection);
    EXPECT_EQ(PixelAt(10 + 2 * a, first), kPaper);
    EXPECT_EQ(PixelAt(10 + 1, second), kSelection);
    EXPECT_EQ(PixelAt(10 + 2 * a - 1, second), kSelection);
    EXPECT_EQ(PixelAt(10 + 2 * a + 2, second), kPaper);
}

// A Japanese composition underlines its target clause: 2 pixels in the
// selected-text colour at the line's top plus the line height. A Korean
// one shows its character as a block in the caret colour before the caret.
TEST_F(EditCompCtxPaint, TheCompositionShowsItsClauseOrItsBlock)
{
    constexpr uint32_t kClause = 0xFF008000;
    Build(200, 60, "");
    const int a = Advance();
    Edit& edit = Place(CY_EDITKIND_EDIT, "x", Cy_Rect(10, 10, 190, 40), [](Cy_TestEditOwner& owner) {
        owner.SetEditStyle<Cy_Color>("selectcolor", "#008000");
    });
    Cy_EditCompCtx& context = *edit.context;
    context.SetCaretPos(-1);
    Cy_TestCharChange japanese("", "", "abc", 0x0411);
    japanese.message.targetStart = 0;
    japanese.message.targetEnd = 2;
    japanese.message.cursor = 3;
    (void)context.OnCharChange(&japanese.message);
    ASSERT_EQ(context.GetCompositeContext().targetEnd, 3);
    (void)context.GetCaret().HoldCaret(&context);
    PaintAll();
    // The caret's first row is the line's top.
    const int caretX = 10 + 4 * a;
    int top = -1;
    for (int y = 0; y < 60 && top < 0; ++y)
        if (PixelAt(caretX, y) == kCaret)
            top = y;
    ASSERT_GE(top, 10);
    const int height = context.GetLineHeightPx();
    const int inClause = 10 + a + a / 2, pastClause = 10 + 3 * a + a / 2;
    EXPECT_NE(PixelAt(inClause, top + height - 2), kClause);
    EXPECT_EQ(PixelAt(inClause, top + height - 1), kClause);
    EXPECT_EQ(PixelAt(inClause, top + height), kClause);
    EXPECT_NE(PixelAt(inClause, top + height + 1), kClause);
    EXPECT_NE(PixelAt(pastClause, top + height), kClause);
    context.CompositeCancel();

    Cy_TestCharChange korean("", "", "k", 0x0412);
    (void)context.OnCharChange(&korean.message);
    ASSERT_GT(context.GetCompositeContext().plainLength, 0);
    (void)context.GetCaret().HoldCaret(&context);
    PaintAll();
    // The block runs from the composed character's left to the caret.
    EXPECT_EQ(PixelAt(10 + a, top), kCaret);
    EXPECT_EQ(PixelAt(10 + 2 * a - 1, top), kCaret);
    EXPECT_NE(PixelAt(10 + a - 1, top), kCaret);
    EXPECT_NE(PixelAt(10 + 2 * a + 1, top), kCaret);
    context.CompositeCancel();
}

// An edit with a selection and the caret, and a text area wrapping English
// text whose vertical bar, scrolled by a line, takes the context's scroll
// state as the text area hands it over.
TEST_F(EditCompCtxPaint, SceneOfAnEditAndAWrappedTextArea)
{
    Build(260, 120,
          R"(<VScrollBar id="v" left="178" top="44" width="17" height="66" background="#e8eaee"/>)");
    const char* const english = "The quick brown fox jumps over the lazy dog. Pack my box with five dozen "
                                "liquor jugs. How vexingly quick daft zebras jump!";
    Edit& area = Place(CY_EDITKIND_TEXTAREA, english, Cy_Rect(10, 44, 178, 110), [](Cy_TestEditOwner& owner) {
        owner.Set(Cy_EditProp::WordWrap, Cy_Variant(int32_t(CY_WORDWRAP_ENGLISH)));
        owner.Set(Cy_EditProp::ScrollBars, Cy_Variant(int32_t(0x5)));
    });
    // The edit takes the focus last: its caret is the one shown.
    Edit& line = Place(CY_EDITKIND_EDIT, "Hello, wide world", Cy_Rect(10, 10, 195, 34));
    line.context->SetSelect(7, 11);

    area.context->SetCaretPos(-1);
    auto* bar = dynamic_cast<Cy_ScrollBar*>(form->GetComponentObject(Cy_XString("v")));
    ASSERT_NE(bar, nullptr);
    for (Cy_Component* part : {bar->GetDecButton(), bar->GetIncButton(), bar->GetTrackBar()}) {
        ASSERT_NE(part, nullptr);
        (void)part->SetProperty(Cy_XString("background"), Cy_Variant(Cy_XString("#c8ccd2")));
        (void)part->SetProperty(Cy_XString("border"), Cy_Variant(Cy_XString("1px solid #5a6470")));
    }
    (void)bar->GetTrackBar()->SetProperty(Cy_XString("background"), Cy_Variant(Cy_XString("#7a8594")));
    Cy_ObjectPtrT<Cy_ScrollEventInfo> vertical(new Cy_ScrollEventInfo), horizontal(new Cy_ScrollEventInfo);
    bar->GetScrollInfo(*vertical);
    Cy_Rect client(0, 0, 168, 66);
    (void)area.context->CheckNScroll(client, horizontal.Get(), vertical.Get(), 1);
    ASSERT_EQ(vertical->enabled, 1);
    ASSERT_GT(vertical->max, area.context->GetLinePitch());
    EXPECT_EQ(horizontal->enabled, 0);
    // Scrolled by one line, as a press on the bar's arrow would.
    vertical->pos = area.context->GetLinePitch();
    EXPECT_EQ(area.context->OnVScroll(bar, vertical.Get()), 1);
    (void)area.context->CheckNScroll(client, horizontal.Get(), vertical.Get(), 1);
    EXPECT_EQ(vertical->pos, area.context->GetLinePitch());
    bar->SetScrollInfo(*vertical);
    (void)bar->RecalcLayout(4);
    Cy_ObjectPtrT<Cy_ScrollEventInfo> shown(new Cy_ScrollEventInfo);
    bar->GetScrollInfo(*shown);
    EXPECT_EQ(shown->pos, vertical->pos);
    EXPECT_EQ(shown->max, vertical->max);
    PaintAll();

    const plat::WindowPixels pixels = Presented();
    const std::string png = plat::EncodePng(pixels.bgra.data(), pixels.width, pixels.height, pixels.width * 4,
                                            plat::PixelOrder::BGRA, true);
    const std::string reference = std::string(LUM_ENGINE_SOURCE_DIR) + "lumwidgets/tests/TextEdit/scenes/edit.png";
    if (const char* save = std::getenv("LUM_EDIT_SCENE_SAVE"))
        std::ofstream(save, std::ios::binary | std::ios::trunc) << png;
    std::ifstream file(reference, std::ios::binary);
    const std::string expected((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (png != expected) {
        std::ofstream("edit-actual.png", std::ios::binary | std::ios::trunc) << png;
        ADD_FAILURE() << "the window differs from " << reference << "; what it showed is in edit-actual.png";
    }
}

// What copy and cut put on the clipboard is what another program of the
// display reads (a password edit's stars).
TEST_F(EditCompCtxPaint, CopyAndCutReachTheDisplaysClipboard)
{
    if (std::strcmp(plat::CurrentWindowBackend().Name(), "gtk") != 0)
        GTEST_SKIP() << "the display's clipboard is the GTK back end's";
    if (access("/usr/bin/xclip", X_OK) != 0)
        GTEST_SKIP() << "xclip is not installed";
    Build(200, 60, "");
    Edit& edit = Place(CY_EDITKIND_EDIT, "copy \xc3\xbc and cut", Cy_Rect(10, 10, 190, 40));
    const std::vector<std::string> read = {"xclip", "-o", "-selection", "clipboard", "-t", "UTF8_STRING"};
    edit.context->SetSelect(5, 7);
    ASSERT_EQ(edit.context->OnCopy(), 1);
    EXPECT_EQ(RunServing(read), "\xc3\xbc");
    edit.context->SetSelect(12, -1);
    ASSERT_EQ(edit.context->OnCut(), 1);
    EXPECT_EQ(RunServing(read), "cut");
    EXPECT_EQ(Std(edit.context->GetDisplayText()), "copy \xc3\xbc and ");

    Edit& secret = Place(CY_EDITKIND_EDIT, "pa55", Cy_Rect(10, 10, 190, 40), [](Cy_TestEditOwner& owner) {
        owner.Set(Cy_EditProp::Password, Cy_Variant(int32_t(1)));
    });
    secret.context->SetSelect(0, -1);
    ASSERT_EQ(secret.context->OnCopy(), 1);
    EXPECT_EQ(RunServing(read), "****");
}

}  // namespace
