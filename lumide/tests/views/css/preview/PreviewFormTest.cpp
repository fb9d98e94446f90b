// The preview form over the delivered template: which instances each
// selection makes, keeps or removes, where they sit, what the template's
// definitions set, what the style does to the pixels and what a left
// click does.
#include "PreviewScene.h"

namespace PreviewFormTest_ns {

using csspreviewtest::Near;
using csspreviewtest::Pixel;
using csspreviewtest::PixelAt;
using csspreviewtest::Pump;
using PreviewForm = csspreviewtest::PreviewForm;

// Drives the preview form by component type and checks the two instances it makes: a visible one
// whose name ends in D, and a hidden one ending in P at the same place. Show selects a type;
// selecting the same type again keeps both objects, while another type replaces them. Later tests
// work on the display instance through its style, its disabled flag and its datasets, and read
// results from properties, window pixels or the keyboard focus. Instance pointers are fetched
// again after a change of type, since the old objects are gone from the form.
TEST_F(PreviewForm, ButtonInstancesSitAtTheTemplateSizeAndAreKept)
{
    Show("Button");
    Cy_Object* display = form->GetDisplayInstance();
    Cy_Object* property = form->GetPropertyInstance();
    ASSERT_TRUE(display && property);
    EXPECT_STREQ("ButtonD", display->GetName());
    EXPECT_STREQ("ButtonP", property->GetName());
    // The button is 132 x 57, centred in the 294 x 191 form: 147 - 66 = 81 and 95 - 28 = 67. These
    // are the spans 45 % and 30 % give in PreviewExtentTest.
    EXPECT_EQ(Cy_Rect(81, 67, 213, 124), RectOf(display));
    EXPECT_EQ(Cy_Rect(81, 67, 213, 124), RectOf(property));
    EXPECT_EQ("Button", Text(display, "text"));
    EXPECT_EQ("true", Text(display, "visible"));
    EXPECT_EQ("false", Text(property, "visible"));
    EXPECT_EQ(display, form->GetChildObject("ButtonD"));
    Show("Button");
    EXPECT_EQ(display, form->GetDisplayInstance());
    EXPECT_EQ(property, form->GetPropertyInstance());
}

TEST_F(PreviewForm, AnotherTypeReplacesTheInstances)
{
    Show("Button");
    Show("Combo");
    EXPECT_EQ(nullptr, form->GetChildObject("ButtonD"));
    EXPECT_EQ(nullptr, form->GetChildObject("ButtonP"));
    ASSERT_TRUE(form->GetDisplayInstance());
    EXPECT_STREQ("ComboD", form->GetDisplayInstance()->GetName());
    // The design-mode flag is back after the run-mode creation.
    EXPECT_EQ(1, global->IsDesignMode());
    // Div has no definition: the template's 80 % x 80 %.
    Show("Div");
    // 80 % of 294 is 235, and half the form less half the size, both rounded down, gives 147 - 117
    // = 30. Halving the difference instead would give 29. Vertically it is 95 - 76 = 19, plus 152
    // is 171.
    EXPECT_EQ(Cy_Rect(30, 19, 265, 171), RectOf(form->GetDisplayInstance()));
}

TEST_F(PreviewForm, UnknownTypesAndMissingEntries)
{
    Show("NoSuchType");
    EXPECT_EQ(nullptr, form->GetDisplayInstance());
    // No entry: the default rectangle, 48 inside every edge.
    form->ShowComponent(Cy_XString("Button"), 0, Cy_XmlNode());
    EXPECT_EQ(Cy_Rect(48, 48, 246, 143), RectOf(form->GetDisplayInstance()));
    form->ClearComponents();
    EXPECT_EQ(nullptr, form->GetDisplayInstance());
    EXPECT_EQ(nullptr, form->GetChildObject("ButtonD"));
    // Clearing must also forget the type shown last, or this call would take the button as already
    // there and make nothing.
    Show("Button");
    EXPECT_TRUE(form->GetDisplayInstance());
}

TEST_F(PreviewForm, DisabledFlagFollowsTheCheckBox)
{
    Show("Button", 1);
    auto* display = CyObjectAs<Cy_Component>(form->GetDisplayInstance());
    ASSERT_TRUE(display);
    EXPECT_EQ(0, display->IsEnabled());
    // The flag changes on the existing instance; the component is not created again.
    form->SetDisplayDisabled(0);
    EXPECT_EQ(1, display->IsEnabled());
}

TEST_F(PreviewForm, StyleReachesThePixels)
{
    const HWND window = form->GetFormWindow()->GetWindowHandle();
    // Read before any style is set, so that the later comparison shows the button's style did not
    // spill onto the form.
    const Pixel formDefault = PixelAt(window, 20, 20);
    Show("Button");
    ASSERT_EQ(0, form->GetDisplayInstance()->SetProperty(Cy_XString("style"),
                                                          Cy_Variant(Cy_XString("background:#ff0000;"))));
    Pixel p = PixelAt(window, 84, 70);
    // Pixels are in blue, green, red order, so {0, 0, 255} is #ff0000. The point (84, 70) lies 3
    // pixels inside the corner at (81, 67).
    EXPECT_TRUE(Near({0, 0, 255}, p)) << p.b << "," << p.g << "," << p.r;
    EXPECT_TRUE(Near(formDefault, PixelAt(window, 20, 20)));
    // The form is styled after the button, to show that its new background leaves the button's own
    // in place.
    ASSERT_EQ(0, form->SetProperty(Cy_XString("style"), Cy_Variant(Cy_XString("background:#00ff00;"))));
    EXPECT_TRUE(Near({0, 255, 0}, PixelAt(window, 20, 20)));
    p = PixelAt(window, 84, 70);
    EXPECT_TRUE(Near({0, 0, 255}, p)) << p.b << "," << p.g << "," << p.r;
}

TEST_F(PreviewForm, TextColourDrawsInsideTheButtonOnly)
{
    const HWND window = form->GetFormWindow()->GetWindowHandle();
    Show("Button");
    // Without a theme the engine has no default font: the sheet names one.
    ASSERT_EQ(0, form->GetDisplayInstance()->SetProperty(
                     Cy_XString("style"), Cy_Variant(Cy_XString("color:#ff00ff;font:10 DejaVu Sans;"))));
    Pump();
    plat::headless::Image image;
    ASSERT_TRUE(plat::headless::GetWindowImage(window, &image));
    int inside = 0, outside = 0;
    const Cy_Rect button = form->GetInstanceRect();
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            // Four bytes per pixel, row after row. Only pixels of the exact text colour count, so
            // blended glyph edges are passed over; the right and bottom edges belong to the
            // outside.
            const uint8_t* at = &image.bgra[(static_cast<size_t>(y) * image.width + x) * 4];
            if (at[0] == 255 && at[1] == 0 && at[2] == 255)
                ++(x >= button.left && x < button.right && y >= button.top && y < button.bottom ? inside : outside);
        }
    EXPECT_GT(inside, 0);
    EXPECT_EQ(0, outside);
}

TEST_F(PreviewForm, ClickOutsideTheButtonFocusesThePreview)
{
    const HWND window = form->GetFormWindow()->GetWindowHandle();
    Show("Button");
    auto* display = CyObjectAs<Cy_Component>(form->GetDisplayInstance());
    ASSERT_TRUE(display);
    Pump();
    // x = 213 is the right edge, outside; the state comes back as it was.
    for (int x : {20, 213}) {
        // Focus is taken away first, so finding it on the preview window proves the click put it
        // there.
        SetFocus(nullptr);
        ASSERT_TRUE(plat::headless::Click(x, 70));
        Pump();
        EXPECT_EQ(window, GetFocus()) << x;
        EXPECT_EQ(1, display->IsEnabled()) << x;
    }
    form->SetDisplayDisabled(1);
    SetFocus(nullptr);
    // This point is inside the button. With the button disabled, the click still focuses the
    // preview and must not enable the button.
    ASSERT_TRUE(plat::headless::Click(100, 90));
    Pump();
    EXPECT_EQ(window, GetFocus());
    EXPECT_EQ(0, display->IsEnabled());
}

// The template's datasets exist before any component, and the list
// components show their rows.
TEST_F(PreviewForm, TemplateDatasetsFeedTheLists)
{
    const auto rows = [](Cy_Object* dataset) {
        Cy_Variant value;
        // -1 keeps a missing dataset or an unreadable property apart from a dataset with no rows.
        if (!dataset || dataset->GetProperty(Cy_XString("rowcount"), value) != 0)
            return -1;
        return static_cast<int>(value.Deref().ToInt32());
    };
    EXPECT_EQ(9, rows(form->GetInvisibleObject(Cy_XString("Dataset0"), 0)));
    EXPECT_EQ(3, rows(form->GetInvisibleObject(Cy_XString("Dataset1"), 0)));
    for (const char* type : {"ListBox", "Combo"}) {
        Show(type);
        ASSERT_TRUE(form->GetDisplayInstance()) << type;
        Cy_Variant inner;
        ASSERT_EQ(0, form->GetDisplayInstance()->GetProperty(Cy_XString("innerdataset"), inner)) << type;
        // The counts are those of Dataset0 and Dataset1 above, now reached through the component's
        // own property.
        EXPECT_EQ(std::string(type) == "ListBox" ? 9 : 3, rows(inner.Deref().GetObjectRaw())) << type;
    }
}

}  // namespace PreviewFormTest_ns
