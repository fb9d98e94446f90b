// Tree items shown on the preview form, read back from the window's
// pixels at P (3 pixels inside ButtonD's top-left corner) and Q (on the
// form, outside the button): each rule and the cascade of the display
// instance, the Form rule, an alpha colour, a pseudo class with the check
// box, a descendant selector, and the inner object a "#id" names.
#include "lumide/views/css/preview/CssItemPreview.h"

#include "lumdesignmodel/css/cssLoader.h"
#include "lumide/views/css/CssSelectorTree.h"

#include "PreviewScene.h"

namespace CssItemPreviewTest_ns {

using namespace lumide::css;
using csspreviewtest::Near;
using csspreviewtest::Pixel;
using csspreviewtest::PixelAt;

struct ItemPreview : csspreviewtest::PreviewForm {
    cssLoader sheet;
    CssSelectorTree tree;
    std::unique_ptr<CssItemPreview> preview;

    void Load(const char* text)
    {
        ASSERT_GE(sheet.LoadCSS(CString(text)), 0) << text;
        tree.Build(sheet);
        if (!preview)
            preview = std::make_unique<CssItemPreview>(*form, templ);
        preview->ApplyFormRule(tree);
    }
    HWND Window() const { return form->GetFormWindow()->GetWindowHandle(); }
    Pixel P() const { return PixelAt(Window(), 84, 70); }
    Pixel Q() const { return PixelAt(Window(), 20, 20); }
    const CssTreeItem* Top(int index) const { return tree.GetRoot()->GetChild(index); }
};

TEST_F(ItemPreview, RulesFormAndAlphaReachThePixels)
{
    const Pixel formDefault = Q();
    Load("Button { background: #ff0000; }");
    preview->Show(Top(0), tree, false);
    EXPECT_STREQ("ButtonD", form->GetDisplayInstance()->GetName());
    EXPECT_TRUE(Near({0, 0, 255}, P()));
    EXPECT_TRUE(Near(formDefault, Q()));
    // The property instance, what the pane edits, has the rule alone.
    EXPECT_EQ(form->GetPropertyInstance(), preview->ItemObject(Top(0)));
    EXPECT_EQ(nullptr, preview->ItemObject(tree.GetRoot()));

    Load("Button { background: #0000ff; }\nForm { background: #00ff00; }");
    preview->Show(Top(0), tree, false);
    EXPECT_TRUE(Near({255, 0, 0}, P()));
    EXPECT_TRUE(Near({0, 255, 0}, Q()));

    // The alpha byte comes last: half red over white.
    Load("Form { background: #ffffff; }\nButton { background: #ff000080; }");
    preview->Show(Top(1), tree, false);
    const Pixel p = P();
    EXPECT_TRUE(Near({127, 127, 255}, p, 2)) << p.b << "," << p.g << "," << p.r;

    preview->Show(tree.GetRoot(), tree, false);
    EXPECT_EQ(nullptr, form->GetDisplayInstance());
}

TEST_F(ItemPreview, DisabledPseudoClassFollowsTheCheckBox)
{
    Load("Button { background: #ff0000; }\nButton:disabled { background: #e2e2e2; }");
    preview->Show(Top(1), tree, true);
    EXPECT_TRUE(Near({0xe2, 0xe2, 0xe2}, P()));
    form->SetDisplayDisabled(0);
    const Pixel p = P();
    EXPECT_TRUE(Near({0, 0, 255}, p)) << p.b << "," << p.g << "," << p.r;
}

TEST_F(ItemPreview, DescendantSelectorStylesItsLastSegment)
{
    Load("Div Button { background: #ff0000; }");
    const CssTreeItem* button = Top(0)->GetChild(0);
    EXPECT_EQ("Button", std::string(preview->TypeOf(button).GetString()));
    preview->Show(button, tree, false);
    ASSERT_TRUE(form->GetDisplayInstance());
    EXPECT_STREQ("ButtonD", form->GetDisplayInstance()->GetName());
    EXPECT_TRUE(Near({0, 0, 255}, P()));
}

TEST_F(ItemPreview, ComboEditGetsTheCascadeAndThePropertyInstanceItsRule)
{
    Load("Combo>#comboedit { color:red }\nCombo>#comboedit:focused { color:blue; }");
    const CssTreeItem* focused = Top(0)->GetChild(1);
    preview->Show(focused, tree, false);
    ASSERT_TRUE(form->GetDisplayInstance());
    EXPECT_STREQ("ComboD", form->GetDisplayInstance()->GetName());
    const auto inner = [](Cy_Object* instance) -> Cy_Object* {
        Cy_Variant value;
        if (!instance || instance->GetProperty(Cy_XString("comboedit"), value) != 0)
            return nullptr;
        return value.Deref().GetObjectRaw();
    };
    Cy_Object* displayEdit = inner(form->GetDisplayInstance());
    Cy_Object* propertyEdit = inner(form->GetPropertyInstance());
    ASSERT_TRUE(displayEdit && propertyEdit);
    // The item designates the property instance's comboedit.
    EXPECT_EQ(propertyEdit, preview->ItemObject(focused));
    // The joined inline sheet the display instance's comboedit got is one
    // the engine's inline-sheet reader takes.
    EXPECT_EQ(0, displayEdit->SetProperty(Cy_XString("style"),
                                          Cy_Variant(Cy_XString("color:red;:focused {color:blue;}; "))));
}

}  // namespace CssItemPreviewTest_ns
