// The in-place editor: the second click's delayed edit opens a real "Edit"
// over the Button with the Button's text; a typed text and Enter write the
// text and tell the host; an unchanged or "undefined" text, Escape and
// a refused value change nothing; losing the focus commits; the editor is
// off the form after every end, also when the surface goes with it open.
#include "lumdesignkit/designsurface/overlays/Cy_InplaceEditorLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_ResizeLayout.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"
#include "tests/designsurface/overlays/TiModesSurface.h"

#include <gtest/gtest.h>

namespace Cy_InplaceEditorLayoutTest {

struct InplaceEditor : TiModesSurface {
    Cy_InplaceEditorLayout* Layout() const { return surface->GetInplaceEditorLayoutPtr(); }
    void Advance(uint32_t ms)
    {
        plat::headless::AdvanceClock(ms);
        TiSurfaceScene::Pump();
    }
    // Selects A, then the second click and the half second that opens the editor.
    void Open()
    {
        // The host gives the design window the keys.
        SetActiveWindow(GetParent(scene.Window()));
        ::SetFocus(scene.Window());
        Click(W(250, 30));
        Advance(1000);
        Click(W(250, 30));
        Advance(500);
        ASSERT_TRUE(surface->GetInplaceEdit());
    }
    // Typed into the design window, which holds the keys.
    void Type(const std::u16string& text)
    {
        ASSERT_TRUE(plat::headless::Characters(text));
        TiSurfaceScene::Pump();
    }
    void Press(UINT key)
    {
        ASSERT_TRUE(plat::headless::KeyDown(key));
        ASSERT_TRUE(plat::headless::KeyUp(key));
        TiSurfaceScene::Pump();
    }
    bool EditorOnTheForm() const { return Get("InplaceEdit") != nullptr; }
};

TEST_F(InplaceEditor, TheSecondClickOpensAnEditWithTheButtonsText)
{
    Open();
    Cy_Object* editor = surface->GetInplaceEdit();
    EXPECT_STREQ(editor->GetTypeName(), "Edit");
    EXPECT_TRUE(EditorOnTheForm());
    EXPECT_EQ(Text(editor, "value"), "A");
    EXPECT_EQ(Text(a, "text"), "") << "the Button's own text is hidden while it is edited";
    EXPECT_EQ(Text(editor, "background"), "#ffffff00");
    EXPECT_EQ(Layout()->IsMultiLineEditor(), 0);
    EXPECT_EQ(surface->IsFocusInplaceEditLayout(), 1);
}

TEST_F(InplaceEditor, TypedTextBackspaceArrowsAndEnterWriteTheText)
{
    Open();
    const size_t from = surface->m_log.size();
    Type(u"Gox");
    Press(VK_BACK);
    Press(VK_LEFT);
    Type(u"r");
    EXPECT_EQ(Text(surface->GetInplaceEdit(), "value"), "Gro");
    Press(VK_RETURN);
    EXPECT_EQ(Text(a, "text"), "Gro");
    EXPECT_EQ(Hooks(from, {"OnUpdateSelection", "OnUpdateProperty", "OnUndoPoint"}),
              (std::vector<std::string>{"OnUpdateSelection", "OnUpdateProperty \"text\" \"\"", "OnUndoPoint"}));
    EXPECT_EQ(surface->GetInplaceEdit(), nullptr);
    EXPECT_FALSE(EditorOnTheForm());
    EXPECT_EQ(surface->IsFocusFormLayout(), 1);
    EXPECT_EQ(surface->GetMainSelectedComp(), a);
}

TEST_F(InplaceEditor, UnchangedOrUndefinedTextChangesNothing)
{
    for (const char16_t* typed : {u"", u"undefined"}) {
        Open();
        const size_t from = surface->m_log.size();
        if (*typed)
            Type(typed);
        Press(VK_RETURN);
        EXPECT_EQ(Text(a, "text"), "A");
        EXPECT_TRUE(Hooks(from, {"OnUpdateProperty", "OnUndoPoint"}).empty());
        EXPECT_FALSE(EditorOnTheForm());
    }
}

TEST_F(InplaceEditor, EscapeRestoresTheOldText)
{
    Open();
    const size_t from = surface->m_log.size();
    Type(u"Gone");
    Press(VK_ESCAPE);
    EXPECT_EQ(Text(a, "text"), "A");
    EXPECT_TRUE(Hooks(from, {"OnUpdateProperty", "OnUndoPoint"}).empty());
    EXPECT_EQ(surface->GetInplaceEdit(), nullptr);
    EXPECT_FALSE(EditorOnTheForm());
}

TEST_F(InplaceEditor, LosingTheFocusToAnotherOverlayCommits)
{
    Open();
    Type(u"Kept");
    surface->GetLayoutControl()->SetFocus(surface->GetResizeLayoutPtr());
    EXPECT_EQ(Text(a, "text"), "Kept");
    EXPECT_FALSE(EditorOnTheForm());
    EXPECT_EQ(surface->Count("OnUndoPoint"), 1u);
}

TEST_F(InplaceEditor, TheSurfaceGoesWithTheEditorOpen)
{
    Open();
    Type(u"x");
    // The fixture's teardown releases the surface now; the editor goes
    // with it and the sanitizers watch the rest.
}

}  // namespace Cy_InplaceEditorLayoutTest
