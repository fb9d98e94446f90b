// ChooseColorW on the GTK back end (under xvfb-run; skipped without a
// display): GtkColorChooserDialog shows the colour the record starts
// from, and the colour the user settles on comes back as a COLORREF; a
// cancel answers FALSE with no dialog error.
#include "platform/dialog/ColorDialog.h"
#include "platform/dialog/FileDialog.h"
#include "platform/window/WindowBackend.h"

#include <gtk/gtk.h>

#include <cmath>
#include <cstdlib>
#include <functional>

#include <gtest/gtest.h>

namespace GtkColorChooserTestLocal {

// Runs during static initialisation, before any test body, so the variable is in place when SetUp
// asks for the current backend. The last argument replaces a value already in the environment.
const bool kChosen = setenv("LUM_WINDOW_BACKEND", "gtk", 1) == 0;

struct User {
    std::function<void(GtkColorChooser*)> act;
    GdkRGBA shown{};
    bool seen = false;
    int rounds = 0;
};

// Runs from the GLib main loop while ChooseColorW blocks the test, so data must point at a User
// that outlives that call.
gboolean Play(gpointer data)
{
    auto* user = static_cast<User*>(data);
    GtkWidget* dialog = nullptr;
    GList* all = gtk_window_list_toplevels();
    for (GList* it = all; it; it = it->next)
        if (GTK_IS_COLOR_CHOOSER_DIALOG(it->data) && gtk_widget_get_mapped(GTK_WIDGET(it->data)))
            dialog = GTK_WIDGET(it->data);
    g_list_free(all);
    // The count rises only on ticks that find a mapped dialog, because || stops before the
    // increment otherwise. Ticks one and two return here and the third goes on, about 100 ms after
    // the first.
    if (!dialog || ++user->rounds < 3)
        return user->rounds > 400 ? G_SOURCE_REMOVE : G_SOURCE_CONTINUE;
    user->seen = true;
    // Read before act runs, since act may set another colour.
    gtk_color_chooser_get_rgba(GTK_COLOR_CHOOSER(dialog), &user->shown);
    user->act(GTK_COLOR_CHOOSER(dialog));
    return G_SOURCE_REMOVE;
}

class GtkColorChooserTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
            GTEST_SKIP() << "no display";
        ASSERT_TRUE(kChosen);
        ASSERT_STREQ(plat::CurrentWindowBackend().Name(), "gtk");
        ASSERT_NE(plat::GetNativeColorChooser(), nullptr);
    }
};

}  // namespace GtkColorChooserTestLocal

using GtkColorChooserTestLocal::GtkColorChooserTest;
using GtkColorChooserTestLocal::User;

TEST_F(GtkColorChooserTest, TheColourSettledOnComesBack)
{
    COLORREF custom[16]{};
    CHOOSECOLORW cc{};
    cc.lStructSize = sizeof cc;
    cc.rgbResult = 0x000080FF;  // orange: red FF, green 80
    cc.lpCustColors = custom;
    // Without this flag rgbResult is output only, and the orange above would not be the starting
    // colour.
    cc.Flags = CC_RGBINIT;
    User user;
    user.act = [](GtkColorChooser* chooser) {
        const GdkRGBA blue{0.0, 0.25, 1.0, 1.0};
        gtk_color_chooser_set_rgba(chooser, &blue);
        gtk_dialog_response(GTK_DIALOG(chooser), GTK_RESPONSE_OK);
    };
    // Queued before the call below, which returns only once the dialog has been answered.
    g_timeout_add(50, &GtkColorChooserTestLocal::Play, &user);
    ASSERT_TRUE(ChooseColorW(&cc));
    ASSERT_TRUE(user.seen);
    EXPECT_EQ(255, std::lround(user.shown.red * 255));
    EXPECT_EQ(128, std::lround(user.shown.green * 255));
    EXPECT_EQ(0, std::lround(user.shown.blue * 255));
    // 0.25 * 255 is 63.75, which rounds to 64, hex 40; cutting the fraction off would give 3F and
    // fail here.
    EXPECT_EQ(COLORREF(0x00FF4000), cc.rgbResult);  // blue FF, green 40 (0.25 of 255, rounded)

    User cancelling;
    cancelling.act = [](GtkColorChooser* chooser) { gtk_dialog_response(GTK_DIALOG(chooser), GTK_RESPONSE_CANCEL); };
    g_timeout_add(50, &GtkColorChooserTestLocal::Play, &cancelling);
    EXPECT_FALSE(ChooseColorW(&cc));
    EXPECT_TRUE(cancelling.seen);
    EXPECT_EQ(0u, CommDlgExtendedError());
    EXPECT_EQ(COLORREF(0x00FF4000), cc.rgbResult);
}
