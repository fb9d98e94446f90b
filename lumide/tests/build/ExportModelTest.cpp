// The project export's model on a project of three applications, two of
// which name one form: the tree, the tick rules, the export list, the
// archive's name and questions, and the archive read back.
#include "BuildTestHost.h"

#include "lumide/build/core/ExportModel.h"
#include "lumcore/PlatformLib/Style/Theme/CJThemeReader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sys/stat.h>

namespace lumide::build::test {
namespace {

// Made absolute and normalized with forward slashes, because the tests compare paths as plain
// strings.
const std::string kProject =
    std::filesystem::absolute(std::string(LUM_BUILD_FIXTURES) + "/export/prj").lexically_normal().generic_string();

// One line an item: indentation, image, label, state and tick.
std::string Dump(const ExportModel& model)
{
    std::string out;
    // A std::function, because the lambda has to call itself by name. Each level indents by two
    // blanks, so "    38 f.jfdl 2+" is an item at depth 2 with image 38 and state 2, ticked.
    std::function<void(int, int)> walk = [&](int index, int depth) {
        const ExportItem& item = model.Item(index);
        out += std::string(depth * 2, ' ') + std::to_string(item.image) + " " + item.label + " " +
               std::to_string(item.state) + (item.ticked ? "+" : "-") + "\n";
        for (int child : item.children)
            walk(child, depth + 1);
    };
    // Item 0 is the root of the tree; a model without items dumps as an empty string.
    if (!model.Items().empty())
        walk(0, 0);
    return out;
}

struct PackageItem {
    std::string name;
    std::string bytes;
};

// The package's mask, magic, version and items (names in table order,
// each inflated through the reader).
std::vector<PackageItem> ReadPackage(const std::string& path, std::string* head)
{
    // The archive is opened twice: this file walks the header and the table in stored order, while
    // the reader below fetches the bytes by name. The fields have to be read in exactly this
    // sequence, as each read moves the position on.
    CJThemeFile file;
    EXPECT_EQ(file.LoadFile(path.c_str()), 1);
    unsigned char mask[2] = {0, 0};
    Cy_XString magic, version;
    int32_t count = 0, dataSize = 0;
    EXPECT_TRUE(file.Read(mask, 2) && file.ReadString(magic) && file.ReadString(version) && file.ReadInt32(count) &&
                file.ReadInt32(dataSize));
    char text[64];
    std::snprintf(text, sizeof text, "%02X %02X %s %s", mask[0], mask[1], magic.GetString(), version.GetString());
    *head = text;
    CJThemeReader reader;
    EXPECT_EQ(reader.Load(path.c_str()), 1);
    std::vector<PackageItem> items;
    // Both sizes are read only to reach the next entry. A table shorter than its count ends the
    // loop, and the caller then sees too few items.
    for (int32_t i = 0; i < count; ++i) {
        Cy_XString name;
        int32_t size = 0, stored = 0;
        if (!file.ReadString(name) || !file.ReadInt32(size) || !file.ReadInt32(stored))
            break;
        Cy_Buffer bytes;
        reader.GetItem(name.GetString(), bytes);
        // The length is passed along, so content with NUL bytes is kept whole.
        items.push_back({name.GetString(), std::string(reinterpret_cast<const char*>(bytes.GetData()),
                                                       static_cast<size_t>(bytes.GetLength()))});
    }
    return items;
}

class ExportModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The theme and export folders are only named here, not created, and lie in the scratch
        // folder so that no archive lands among the fixtures.
        host.themeFolder = scratch.Path() + "/ide/themes";
        host.exportFolder = scratch.Path() + "/exports";
        ASSERT_TRUE(model.Build(kProject + "/prj.jprj"));
    }
    int Item(const std::string& label, int image = -1)
    {
        // Labels can repeat, so an image narrows the search; -1 leaves it open. A missing label
        // fails the test but still returns the negative index.
        const int index = model.Find(label, image);
        EXPECT_GE(index, 0) << label;
        return index;
    }

    ScratchFolder scratch;
    ScriptedHost host;
    // The model takes the host in its initializer, so it has to stay declared after it.
    ExportModel model{host};
};

TEST_F(ExportModelTest, TheTreeOfTheProject)
{
    // State 2 marks required items, 1 a ticked application and 0 the rest. The form f.jfdl is
    // named by two applications but stands once in the tree, whereas common.css is listed under
    // both the application and the form that use it.
    EXPECT_EQ(Dump(model), "0 Project 'prj' 0-\n"
                           "  1 TypeDefinition (typedef.xml) 2+\n"
                           "  11 GlobalVariables (globals.xml) 2+\n"
                           "    17 Images 0-\n"
                           "      18 logo (img/logo.png) 0-\n"
                           "      18 icon (img/icon.png) 0-\n"
                           "    12 Datasets 0-\n"
                           "      13 ds (data/ds.xml) 0-\n"
                           "  21 ADL (app.jadl) 1+\n"
                           "    33 Styles 0-\n"
                           "      34 Base/common.css 0-\n"
                           "  21 ADL (app2.jadl) 1+\n"
                           "    49 Theme (green.jtheme) 0-\n"
                           "  21 ADL (app3.jadl) 1+\n"
                           "  2 Base 0-\n"
                           "    38 comp.jfdl 2+\n"
                           "    38 f.jfdl 2+\n"
                           "      33 Styles 0-\n"
                           "        34 Base/common.css 0-\n"
                           "    38 g.jfdl 2+\n"
                           "    38 menu.jfdl 0-\n"
                           "    47 s.jjs 0-\n"
                           "  2 Img 0-\n"
                           "    3 other.png 0-\n"
                           "  2 Theme 0-\n");
    EXPECT_EQ(model.Item(Item("f.jfdl")).path, kProject + "/Base/f.jfdl");
    // The label shows the file name alone, while the path still includes the themes folder.
    EXPECT_EQ(model.Item(Item("Theme (green.jtheme)")).path, kProject + "/themes/green.jtheme");
    EXPECT_EQ(model.Item(Item("f.jfdl")).references, 2);
}

TEST_F(ExportModelTest, TickRulesFollowTheApplications)
{
    const int app = Item("ADL (app.jadl)"), app2 = Item("ADL (app2.jadl)"), app3 = Item("ADL (app3.jadl)");
    // f.jfdl is needed by app and app2, and g.jfdl stays tied to app3; the steps below build on
    // each other, so their order matters.
    const int form = Item("f.jfdl"), composite = Item("comp.jfdl"), typedefItem = Item("TypeDefinition (typedef.xml)");
    // Required items keep their tick.
    EXPECT_FALSE(model.Toggle(form));
    EXPECT_FALSE(model.Toggle(composite));
    EXPECT_FALSE(model.Toggle(typedefItem));
    EXPECT_TRUE(model.Item(form).ticked);
    // One of the two applications naming f.jfdl unticked: still required.
    EXPECT_TRUE(model.Toggle(app));
    EXPECT_EQ(model.Item(app).state, 0);
    // app2 still names the form, so dropping app alone must not release it.
    EXPECT_EQ(model.Item(form).state, 2);
    // Both: ticked, no longer required; now it unticks.
    EXPECT_TRUE(model.Toggle(app2));
    // Losing its last application frees the form but does not untick it; that is left to the next
    // Toggle on the form itself.
    EXPECT_EQ(model.Item(form).state, 0);
    EXPECT_TRUE(model.Item(form).ticked);
    // The last ticked application stays ticked; its form stays required.
    EXPECT_FALSE(model.Toggle(app3));
    // Toggle returns false when it refuses a change, so at least one application is always
    // exported.
    EXPECT_EQ(model.Item(app3).state, 1);
    EXPECT_EQ(model.Item(Item("g.jfdl")).state, 2);
    EXPECT_TRUE(model.Toggle(form));
    EXPECT_FALSE(model.Item(form).ticked);
    // A group ticks its plain items below, the required ones stay.
    EXPECT_TRUE(model.Toggle(Item("Base", kImageService)));
    // The group reaches items that were never ticked, such as menu.jfdl, as well as the form
    // unticked just before.
    EXPECT_TRUE(model.Item(Item("menu.jfdl")).ticked);
    EXPECT_TRUE(model.Item(form).ticked);
    // Ticking an application again makes it state 1 and its form required.
    EXPECT_TRUE(model.Toggle(app));
    EXPECT_EQ(model.Item(app).state, 1);
    EXPECT_EQ(model.Item(form).state, 2);
}

TEST_F(ExportModelTest, TheArchiveHoldsEachTickedFileOnce)
{
    // A style ticked under the application and under the form.
    for (int i = 0; i < static_cast<int>(model.Items().size()); ++i)
        if (model.Item(i).image == kImageStyle)
            model.Toggle(i);
    const std::string common = kProject + "/Base/common.css";
    const std::vector<std::string> list = model.ExportList();
    // Both style items resolve to the same path, so the list has to drop the duplicate.
    EXPECT_EQ(std::count(list.begin(), list.end(), common), 1);
    ASSERT_EQ(model.Export("exp"), 1);
    const std::string archive = host.exportFolder + "/exp.jPrj_Export";
    EXPECT_EQ(host.lines.back(), std::make_pair(kLinePlain, "Successfully created file : \"" + archive + "\""));
    std::string head;
    const std::vector<PackageItem> items = ReadPackage(archive, &head);
    EXPECT_EQ(head, "1F 8B ZORVANET-JTHEME 1.1");
    std::vector<std::string> names;
    for (const PackageItem& item : items) {
        names.push_back(item.name);
        // Names are stored with backslashes, so they are turned round before the fixture file is
        // looked up.
        std::string relative = item.name;
        std::replace(relative.begin(), relative.end(), '\\', '/');
        EXPECT_EQ(item.bytes, ReadFileBytes(kProject + "/" + relative)) << item.name;
    }
    // The table puts app ahead of Base, which a plain byte comparison would reverse. Items without
    // a tick, such as menu.jfdl and the theme, are left out.
    EXPECT_EQ(names, (std::vector<std::string>{"app.jadl", "app2.jadl", "app3.jadl", "Base\\common.css",
                                                "Base\\comp.jfdl", "Base\\f.jfdl", "Base\\g.jfdl", "globals.xml",
                                                "typedef.xml"}));
}

TEST_F(ExportModelTest, ArchiveNamesAndTheQuestionsBeforeOverwriting)
{
    // The extension is recognized in any case and kept as typed. A name that ends in only part of
    // it, like a.jprj_exp, gets the full extension appended.
    const struct {
        const char* name;
        const char* archive;
    } names[] = {{"exp", "exp.jPrj_Export"}, {"x.JPRJ_EXPORT", "x.JPRJ_EXPORT"}, {"a.jprj_exp", "a.jprj_exp.jPrj_Export"}};
    for (const auto& row : names)
        EXPECT_EQ(ExportModel::ArchiveName(row.name), row.archive);
    EXPECT_EQ(model.ArchivePath("exp"), host.exportFolder + "/exp.jPrj_Export");

    EXPECT_EQ(model.Export(""), 0);
    EXPECT_EQ(model.Export("a:b"), 0);
    // Both names are refused, yet only one box appears for the two calls.
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].title, "Error");
    // Cleared so that the counts below cover just the next export.
    host.boxes.clear();

    const std::string archive = scratch.Write("exports/exp.jPrj_Export", "old");
    host.answers = {kBoxNo};
    EXPECT_EQ(model.Export("exp"), 0);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, "The archive file is already exist. Do you want to overwrite?\n\"" + archive + "\"");
    EXPECT_EQ(ReadFileBytes(archive), "old");

    ASSERT_EQ(::chmod(archive.c_str(), 0444), 0);
    host.boxes.clear();
    // Answers are taken in order: yes to overwriting, then no to making the file writable. The
    // second question comes only for a read-only file, and refusing it leaves the old bytes and an
    // error line.
    host.answers = {kBoxYes, kBoxNo};
    EXPECT_EQ(model.Export("exp"), 0);
    ASSERT_EQ(host.boxes.size(), 2u);
    EXPECT_EQ(host.boxes[1].text, "File is read-only. Do you want to make it writable?\n\"" + archive + "\"");
    EXPECT_EQ(host.lines.back(),
              std::make_pair(kLineError, "Fail to create file. The file is read-only : \"" + archive + "\""));
    EXPECT_EQ(ReadFileBytes(archive), "old");

    // The file is still read-only after the refusal, so both questions come again and need two
    // answers.
    host.answers = {kBoxYes, kBoxYes};
    EXPECT_EQ(model.Export("exp"), 1);
    EXPECT_NE(ReadFileBytes(archive), "old");
}

TEST(ExportFolderTest, TheInstallFolderWhileWritableElseTheDataHome)
{
    ScratchFolder scratch;
    // A new scratch folder is writable by its owner, so it is used as it is, with no subfolder
    // added.
    EXPECT_EQ(ChooseExportFolder(scratch.Path(), "/data", "/home/u"), scratch.Path());
    // A folder that does not exist counts as not writable, and the data home takes over.
    EXPECT_EQ(ChooseExportFolder(scratch.Path() + "/missing", "/data", "/home/u"), "/data/lumetra/14/exports");
    // A data home that is not absolute is ignored, as the XDG rules ask, and the path is built
    // from the home folder instead.
    EXPECT_EQ(ChooseExportFolder(scratch.Path() + "/missing", "relative", "/home/u"),
              "/home/u/.local/share/lumetra/14/exports");
}

}  // namespace
}  // namespace lumide::build::test
