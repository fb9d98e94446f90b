// The in-place editor: the second click's delayed edit opens a real "Edit"
// over a GroupBox and a "TextArea" over a Button (whose text is multi-line),
// each with the component's text; typed characters, Backspace, the arrows
// and a composition edit it, Enter writes the text and tells the host; an
// unchanged, "undefined" or refused text and Escape change nothing; losing the
// focus commits; the editor is off the form after every end, also when the
// surface goes with it open.
#include "lumdesignkit/designsurface/overlays/Cy_InplaceEditorLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_ResizeLayout.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"
#include "lumwidgets/Display/Cy_GroupBox.h"
#include "platform/window/WinUser.h"
#include "tests/designsurface/overlays/TiModesSurface.h"

#include <gtest/gtest.h>

namespace Cy_InplaceEditorLayoutTest {

// A GroupBox whose text refuses the word "no", as a validating setter would.
class RefusingBox : public Cy_GroupBox {
public:
    int32_t SetProperty(const Cy_XString& name, const Cy_Variant& value) override
    {
        if (name == "text" && value.Deref().ToString() == "no")
            return 1;
        return Cy_GroupBox::SetProperty(name, value);
    }
};

struct InplaceEditor : TiModesSurface {
    // A GroupBox "S" (240, 90, 320, 120) in base space, under the Buttons:
    // its text is a single line.
    Cy_Object* s = nullptr;
    void SetUp() override
    {
        TiModesSurface::SetUp();
        if (HasFatalFailure())
            return;
        s = surface->CreateComponent(Cy_XString("GroupBox"), Cy_XString("S"), 240, 90, 320, 120, nullptr, 0);
        ASSERT_TRUE(s);
        ASSERT_EQ(s->SetProperty(Cy_XString("text"), Cy_Variant(Cy_XString("S"))), 0);
    }
    Cy_InplaceEditorLayout* Layout() const { return surface->GetInplaceEditorLayoutPtr(); }
    Cy_Object* Editor() const { return surface->GetInplaceEdit(); }
    void Advance(uint32_t ms)
    {
        plat::headless::AdvanceClock(ms);
        TiSurfaceScene::Pump();
    }
    // Selects the component by a click at the base point, then the second
    // click and the half second that open the editor.
    void Open(Cy_Point at)
    {
        // The host gives the design window the keys.
        SetActiveWindow(GetParent(scene.Window()));
        ::SetFocus(scene.Window());
        Click(W(at.x, at.y));
        Advance(1000);
        Click(W(at.x, at.y));
        Advance(500);
        ASSERT_TRUE(Editor());
    }
    void OpenStatic() { Open(Cy_Point(260, 100)); }
    void OpenButton() { Open(Cy_Point(250, 30)); }
    // Typed into the design window, which holds the keys.
    void Type(const std::u16string& text)
    {
        ASSERT_TRUE(plat::headless::Characters(text));
        TiSurfaceScene::Pump();
    }
    void Press(UINT key, UINT held = 0)
    {
        if (held)
            ASSERT_TRUE(plat::headless::KeyDown(held));
        ASSERT_TRUE(plat::headless::KeyDown(key));
        ASSERT_TRUE(plat::headless::KeyUp(key));
        if (held)
            ASSERT_TRUE(plat::headless::KeyUp(held));
        TiSurfaceScene::Pump();
    }
    bool EditorOnTheForm() const { return Get("InplaceEdit") != nullptr; }
    std::vector<std::string> Written(size_t from) const
    {
        return Hooks(from, {"OnUpdateSelection", "OnUpdateProperty", "OnUndoPoint"});
    }
    static std::vector<std::string> TextWritten()
    {
        return {"OnUpdateSelection", "OnUpdateProperty \"text\" \"\"", "OnUndoPoint"};
    }
};

TEST_F(InplaceEditor, TheSecondClickOpensAnEditorOfTheTextsKind)
{
    const struct {
        Cy_Point at;
        const char* id;
        const char* kind;
        const char* shown;  // the editor's property that holds the text
        int multiLine;
    } rows[] = {
        {{260, 100}, "S", "Edit", "value", 0},
        {{250, 30}, "A", "TextArea", "value", 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id);
        Open(row.at);
        Cy_Object* target = Get(row.id);
        EXPECT_STREQ(Editor()->GetTypeName(), row.kind);
        EXPECT_TRUE(EditorOnTheForm());
        EXPECT_EQ(Text(Editor(), row.shown), row.id);
        EXPECT_EQ(Text(target, "text"), "") << "the component's own text is hidden while it is edited";
        EXPECT_EQ(Text(Editor(), "background"), "#ffffff00");
        EXPECT_EQ(Layout()->IsMultiLineEditor(), row.multiLine);
        EXPECT_EQ(surface->IsFocusInplaceEditLayout(), 1);
        Press(VK_ESCAPE);
        EXPECT_EQ(Text(target, "text"), row.id);
    }
}

TEST_F(InplaceEditor, TypedTextBackspaceArrowsAndEnterWriteTheText)
{
    OpenStatic();
    const size_t from = surface->m_log.size();
    Type(u"Gox");
    Press(VK_BACK);
    Press(VK_LEFT);
    Type(u"r");
    EXPECT_EQ(Text(Editor(), "value"), "Gro");
    Press(VK_RETURN);
    EXPECT_EQ(Text(s, "text"), "Gro");
    EXPECT_EQ(Written(from), TextWritten());
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_FALSE(EditorOnTheForm());
    EXPECT_EQ(surface->IsFocusFormLayout(), 1);
    EXPECT_EQ(surface->GetMainSelectedComp(), s);
}

// The Button's gradation stays off the editor and the editor's background
// is clear: with no text, the editor's rectangle shows what lies under it.
TEST_F(InplaceEditor, TheEditorLetsTheFormShowThroughWithoutAGradation)
{
    ASSERT_EQ(a->SetProperty(Cy_XString("background"), Cy_Variant(Cy_XString("#3366cc"))), 0);
    ASSERT_EQ(a->SetProperty(Cy_XString("gradation"), Cy_Variant(Cy_XString("linear 0,0 red 100,100 blue"))),
              0);
    ASSERT_EQ(a->SetProperty(Cy_XString("text"), Cy_Variant(Cy_XString(""))), 0);
    OpenButton();
    EXPECT_EQ(Text(Editor(), "gradation"), "");
    const auto picture = [this] {
        surface->Redraw(4);
        TiSurfaceScene::Pump();
        plat::headless::Image image;
        EXPECT_TRUE(plat::headless::GetWindowImage(scene.Window(), &image));
        return image;
    };
    const plat::headless::Image open = picture();
    Press(VK_ESCAPE);
    ASSERT_FALSE(Editor());
    const plat::headless::Image closed = picture();
    ASSERT_EQ(open.width, closed.width);
    // A's rectangle less its border and the caret at its left end.
    int differing = 0;
    for (int y = W(0, 23).y; y < W(0, 47).y; ++y)
        for (int x = W(248, 0).x; x < W(297, 0).x; ++x)
            for (int c = 0; c < 4; ++c) {
                const size_t at = (size_t(y) * open.width + x) * 4 + c;
                differing += open.bgra[at] != closed.bgra[at];
            }
    EXPECT_EQ(differing, 0);
}

TEST_F(InplaceEditor, APressInsideTheEditedRectangleReachesTheEditor)
{
    OpenStatic();
    Type(u"Gro");
    // Real input at the editor's left end puts the caret before the text.
    POINT at{W(241, 105).x, W(241, 105).y};
    ASSERT_TRUE(ClientToScreen(scene.Window(), &at));
    ASSERT_TRUE(plat::headless::Click(at.x, at.y));
    TiSurfaceScene::Pump();
    ASSERT_TRUE(Editor()) << "the press stays with the editor";
    Type(u"X");
    EXPECT_EQ(Text(Editor(), "value"), "XGro");
    EXPECT_EQ(surface->GetMainSelectedComp(), s);
}

TEST_F(InplaceEditor, CtrlEnterBreaksAMultiLineTextAndEnterCompletesIt)
{
    OpenButton();
    const size_t from = surface->m_log.size();
    Type(u"Go");
    // The key is kept from the surface; its line feed reaches the editor.
    Press(VK_RETURN, VK_CONTROL);
    ASSERT_TRUE(Editor()) << "Ctrl+Enter does not complete a multi-line edit";
    EXPECT_TRUE(Written(from).empty());
    Type(u"on");
    Press(VK_RETURN);
    EXPECT_EQ(Text(a, "text"), "Go\r\non");
    EXPECT_EQ(Written(from), TextWritten());
    EXPECT_FALSE(EditorOnTheForm());
}

TEST_F(InplaceEditor, ACompositionCommitsItsResultText)
{
    OpenStatic();
    const HWND window = scene.Window();
    ASSERT_TRUE(plat::headless::ImeSetOpen(window, true));
    ASSERT_TRUE(plat::headless::ImeCompose(window, "wo"));
    ASSERT_TRUE(plat::headless::ImeCompose(window, "wor"));
    TiSurfaceScene::Pump();
    ASSERT_TRUE(plat::headless::ImeCommit(window, "world"));
    TiSurfaceScene::Pump();
    EXPECT_EQ(Text(Editor(), "value"), "world");
    ASSERT_TRUE(plat::headless::ImeSetOpen(window, false));
    Press(VK_RETURN);
    EXPECT_EQ(Text(s, "text"), "world");
}

TEST_F(InplaceEditor, ARefusedTextLeavesTheOldOneAndRemovesTheEditor)
{
    // Placed on the form as the surface places a new component.
    const Cy_ObjectPtr box(new RefusingBox);
    (void)box->RunOnCreate(surface, nullptr, nullptr, 0);
    box->SetName("R");
    Cy_PIDFormBase::MovePosition(box.Get(), Cy_Rect(330, 90, 390, 120));
    (void)Cy_PIDFormBase::STSetParentComp(box.Get(), surface);
    ASSERT_GE(surface->AddChild("R", box.Get()), 0);
    ASSERT_TRUE(Cy_PIDFormBase::STCreateComponentCanvas(box.Get(), surface->GetComponentCanvas(), surface));
    (void)box->RunOnCreated();
    ASSERT_EQ(box->SetProperty(Cy_XString("text"), Cy_Variant(Cy_XString("R"))), 0);
    Open(Cy_Point(350, 100));
    const size_t from = surface->m_log.size();
    Type(u"no");
    Press(VK_RETURN);
    EXPECT_EQ(Text(box.Get(), "text"), "R");
    EXPECT_TRUE(Written(from).empty());
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_FALSE(EditorOnTheForm());
    EXPECT_EQ(surface->IsFocusFormLayout(), 1);
}

TEST_F(InplaceEditor, UnchangedOrUndefinedTextChangesNothing)
{
    for (const char16_t* typed : {u"", u"undefined"}) {
        OpenStatic();
        const size_t from = surface->m_log.size();
        if (*typed)
            Type(typed);
        Press(VK_RETURN);
        EXPECT_EQ(Text(s, "text"), "S");
        EXPECT_TRUE(Hooks(from, {"OnUpdateProperty", "OnUndoPoint"}).empty());
        EXPECT_FALSE(EditorOnTheForm());
    }
}

TEST_F(InplaceEditor, EscapeRestoresTheOldText)
{
    OpenStatic();
    const size_t from = surface->m_log.size();
    Type(u"Gone");
    Press(VK_ESCAPE);
    EXPECT_EQ(Text(s, "text"), "S");
    EXPECT_TRUE(Hooks(from, {"OnUpdateProperty", "OnUndoPoint"}).empty());
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_FALSE(EditorOnTheForm());
}

TEST_F(InplaceEditor, LosingTheFocusToAnotherOverlayCommits)
{
    OpenStatic();
    Type(u"Kept");
    surface->GetLayoutControl()->SetFocus(surface->GetResizeLayoutPtr());
    EXPECT_EQ(Text(s, "text"), "Kept");
    EXPECT_FALSE(EditorOnTheForm());
    EXPECT_EQ(surface->Count("OnUndoPoint"), 1u);
}

TEST_F(InplaceEditor, TheSurfaceGoesWithTheEditorOpen)
{
    OpenStatic();
    Type(u"x");
    // The fixture's teardown releases the surface now; the editor goes
    // with it and the sanitizers watch the rest.
}

}  // namespace Cy_InplaceEditorLayoutTest
