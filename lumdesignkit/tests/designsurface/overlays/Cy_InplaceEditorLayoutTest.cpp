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
    // What the user typed, as the editor holds it.
    void Type(const char* text)
    {
        ASSERT_EQ(surface->GetInplaceEdit()->SetProperty(Cy_XString("value"), Cy_Variant(Cy_XString(text))), 0);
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

TEST_F(InplaceEditor, TypedTextAndEnterWriteTheTextAndTellTheHost)
{
    Open();
    const size_t from = surface->m_log.size();
    Type("Go");
    Press(VK_RETURN);
    EXPECT_EQ(Text(a, "text"), "Go");
    EXPECT_EQ(Hooks(from, {"OnUpdateSelection", "OnUpdateProperty", "OnUndoPoint"}),
              (std::vector<std::string>{"OnUpdateSelection", "OnUpdateProperty \"text\" \"\"", "OnUndoPoint"}));
    EXPECT_EQ(surface->GetInplaceEdit(), nullptr);
    EXPECT_FALSE(EditorOnTheForm());
    EXPECT_EQ(surface->IsFocusFormLayout(), 1);
    EXPECT_EQ(surface->GetMainSelectedComp(), a);
}

TEST_F(InplaceEditor, UnchangedOrUndefinedTextChangesNothing)
{
    for (const char* typed : {"", "undefined"}) {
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
    Type("Gone");
    Press(VK_ESCAPE);
    EXPECT_EQ(Text(a, "text"), "A");
    EXPECT_TRUE(Hooks(from, {"OnUpdateProperty", "OnUndoPoint"}).empty());
    EXPECT_EQ(surface->GetInplaceEdit(), nullptr);
    EXPECT_FALSE(EditorOnTheForm());
}

TEST_F(InplaceEditor, LosingTheFocusToAnotherOverlayCommits)
{
    Open();
    Type("Kept");
    surface->GetLayoutControl()->SetFocus(surface->GetResizeLayoutPtr());
    EXPECT_EQ(Text(a, "text"), "Kept");
    EXPECT_FALSE(EditorOnTheForm());
    EXPECT_EQ(surface->Count("OnUndoPoint"), 1u);
}

TEST_F(InplaceEditor, TheSurfaceGoesWithTheEditorOpen)
{
    Open();
    Type("x");
    // The fixture's teardown releases the surface now; the editor goes
    // with it and the sanitizers watch the rest.
}

}  // namespace Cy_InplaceEditorLayoutTest
