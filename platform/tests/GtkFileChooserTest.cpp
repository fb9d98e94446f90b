// The common file dialogs on the GTK back end (run under xvfb-run; skipped
// without a display): GetOpenFileNameW shows GTK's chooser with the
// record's title and filters, a file picked there comes back in the
// record, a multiple choice as the folder and the names, and the folder
// browser answers the folder picked. The user is played by a GLib timeout
// that finds the chooser's window, shoots it and answers it.
#include "platform/dialog/FileDialog.h"
#include "platform/window/WinUser.h"
#include "platform/window/WindowBackend.h"

#include <gtk/gtk.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

const bool kChosen = setenv("LUM_WINDOW_BACKEND", "gtk", 1) == 0 && setenv("GTK_USE_PORTAL", "0", 1) == 0;

// What the played user does once the chooser shows.
struct User {
    std::function<void(GtkWindow*)> act;
    std::string title;
    std::vector<std::string> filterNames;
    bool shown = false;
    bool multiple = false;
    int rounds = 0;
};

GtkWindow* ShownChooser()
{
    GtkWindow* found = nullptr;
    GList* all = gtk_window_list_toplevels();
    for (GList* it = all; it; it = it->next)
        if (GTK_IS_FILE_CHOOSER(it->data) && gtk_widget_get_mapped(GTK_WIDGET(it->data)))
            found = GTK_WINDOW(it->data);
    g_list_free(all);
    return found;
}

// Lets the chooser take in what it was told (a selection in a folder that
// is still being read waits for the folder), for a bounded while.
void Pump()
{
    for (int i = 0; i < 50; ++i) {
        while (gtk_events_pending())
            gtk_main_iteration();
        g_usleep(2000);
    }
}

void Settle(GtkFileChooser* chooser, const std::string& path)
{
    gtk_file_chooser_select_filename(chooser, path.c_str());
    Pump();
}

gboolean Play(gpointer data)
{
    auto* user = static_cast<User*>(data);
    GtkWindow* chooser = ShownChooser();
    // A chooser that never shows is cancelled by the test failing below;
    // one that shows is answered after it has been drawn.
    if (!chooser || ++user->rounds < 5)
        return user->rounds > 400 ? G_SOURCE_REMOVE : G_SOURCE_CONTINUE;
    user->shown = true;
    user->multiple = gtk_file_chooser_get_select_multiple(GTK_FILE_CHOOSER(chooser));
    user->title = gtk_window_get_title(chooser) ? gtk_window_get_title(chooser) : "";
    GSList* filters = gtk_file_chooser_list_filters(GTK_FILE_CHOOSER(chooser));
    for (GSList* f = filters; f; f = f->next)
        user->filterNames.push_back(gtk_file_filter_get_name(GTK_FILE_FILTER(f->data)));
    g_slist_free(filters);
    user->act(chooser);
    return G_SOURCE_REMOVE;
}

class GtkFileChooserTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
            GTEST_SKIP() << "no display";
        ASSERT_TRUE(kChosen);
        ASSERT_STREQ(plat::CurrentWindowBackend().Name(), "gtk");
        ASSERT_NE(plat::GetNativeFileChooser(), nullptr);
        char pattern[] = "/tmp/lumgtkchooser.XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        root = pattern;
        for (const char* name : {"a.txt", "b.txt", "c.log"})
            std::ofstream(root + "/" + name) << name;
        std::filesystem::create_directory(root + "/sub");
        std::filesystem::create_directory(root + "/two");
        for (const char* name : {"a.txt", "c.log"})
            std::ofstream(root + "/two/" + name) << name;
    }
    void TearDown() override
    {
        std::error_code error;
        if (!root.empty())
            std::filesystem::remove_all(root, error);
    }

    std::string root;
};

std::u16string Wide(const std::string& text)
{
    return std::u16string(text.begin(), text.end());  // the tests' paths are ASCII
}

TEST_F(GtkFileChooserTest, OpenShowsTheFiltersAndAnswersThePickedFile)
{
    User user;
    const std::string picked = root + "/b.txt";
    user.act = [&](GtkWindow* chooser) {
        // The shot of the chooser as it shows, for a person to look at.
        GdkWindow* window = gtk_widget_get_window(GTK_WIDGET(chooser));
        GdkPixbuf* shot = gdk_pixbuf_get_from_window(window, 0, 0, gdk_window_get_width(window),
                                                     gdk_window_get_height(window));
        if (shot) {
            const char* folder = std::getenv("LUM_SHOT_DIR");
            const std::string file = std::string(folder ? folder : ".") + "/gtk_file_chooser_open.png";
            gdk_pixbuf_save(shot, file.c_str(), "png", nullptr, nullptr);
            g_object_unref(shot);
        }
        gtk_file_chooser_select_filename(GTK_FILE_CHOOSER(chooser), picked.c_str());
        gtk_dialog_response(GTK_DIALOG(chooser), GTK_RESPONSE_ACCEPT);
    };
    g_timeout_add(50, &Play, &user);

    std::u16string buffer(512, u'\0');
    const std::u16string folder = Wide(root);
    OPENFILENAMEW ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.lpstrFilter = u"Text(*.txt)\0*.txt\0All(*.*)\0*.*\0";
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = buffer.data();
    ofn.nMaxFile = DWORD(buffer.size());
    ofn.lpstrInitialDir = folder.c_str();
    ofn.lpstrTitle = u"Pick a report";
    ofn.Flags = OFN_NOCHANGEDIR;
    ASSERT_TRUE(GetOpenFileNameW(&ofn));
    EXPECT_TRUE(user.shown);
    EXPECT_EQ(user.title, "Pick a report");
    EXPECT_EQ(user.filterNames, (std::vector<std::string>{"Text(*.txt)", "All(*.*)"}));
    EXPECT_EQ(std::u16string(buffer.c_str()), Wide(picked));
    EXPECT_EQ(ofn.nFilterIndex, 1u);
}

TEST_F(GtkFileChooserTest, SeveralFilesAndACancel)
{
    User user;
    user.act = [&](GtkWindow* chooser) {
        // Choosing a file by name replaces the selection; a person picks
        // the two with the mouse, the test takes the whole folder.
        Settle(GTK_FILE_CHOOSER(chooser), root + "/two/a.txt");
        gtk_file_chooser_select_all(GTK_FILE_CHOOSER(chooser));
        Pump();
        gtk_dialog_response(GTK_DIALOG(chooser), GTK_RESPONSE_ACCEPT);
    };
    g_timeout_add(50, &Play, &user);
    std::u16string buffer(512, u'\0');
    const std::u16string folder = Wide(root + "/two");
    OPENFILENAMEW ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.lpstrFilter = u"All(*.*)\0*.*\0";
    ofn.lpstrFile = buffer.data();
    ofn.nMaxFile = DWORD(buffer.size());
    ofn.lpstrInitialDir = folder.c_str();
    ofn.Flags = 0x81A08;
    ASSERT_TRUE(GetOpenFileNameW(&ofn));
    EXPECT_TRUE(user.multiple);
    // The folder, then the names in the chooser's order.
    const std::u16string names = buffer.substr(folder.size() + 1, 13);
    EXPECT_EQ(buffer.substr(0, folder.size() + 1), folder + u'\0');
    EXPECT_TRUE(names == std::u16string(u"a.txt\0c.log\0\0", 13) || names == std::u16string(u"c.log\0a.txt\0\0", 13))
        << std::string(names.begin(), names.end());

    User cancelling;
    cancelling.act = [](GtkWindow* chooser) { gtk_dialog_response(GTK_DIALOG(chooser), GTK_RESPONSE_CANCEL); };
    g_timeout_add(50, &Play, &cancelling);
    EXPECT_FALSE(GetOpenFileNameW(&ofn));
    EXPECT_TRUE(cancelling.shown);
    EXPECT_EQ(CommDlgExtendedError(), 0u);
}

TEST_F(GtkFileChooserTest, TheFolderBrowserAnswersTheFolderPicked)
{
    User user;
    const std::string picked = root + "/sub";
    user.act = [&](GtkWindow* chooser) {
        Settle(GTK_FILE_CHOOSER(chooser), picked);
        gtk_dialog_response(GTK_DIALOG(chooser), GTK_RESPONSE_ACCEPT);
    };
    g_timeout_add(50, &Play, &user);
    BROWSEINFOW info{};
    info.lpszTitle = u"Folder";
    info.ulFlags = BIF_RETURNONLYFSDIRS;
    PIDLIST_ABSOLUTE item = SHBrowseForFolderW(&info);
    ASSERT_NE(item, nullptr);
    WCHAR path[512] = {};
    ASSERT_TRUE(SHGetPathFromIDListEx(item, path, 512, 0));
    EXPECT_EQ(std::u16string(path), Wide(picked));
    ILFree(item);
}

}  // namespace
