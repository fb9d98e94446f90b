// Service type codes and masks, file URLs, service locations and the
// listing of a service's files.
#include "lumemit/services/ServiceFolders.h"

#include "lumbase/object/Cy_Object.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "tests/support/EmitTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

using namespace lumemit;

namespace ServiceFoldersTest {

// A path that doesn't start with the prefix is kept whole, so an entry from an unexpected folder
// shows up in the comparison instead of being shortened. An empty prefix gives the texts back
// unchanged.
std::vector<std::string> Listed(const Cy_XStrArray& list, const std::string& prefix)
{
    std::vector<std::string> names;
    for (int i = 0; i < list.GetSize(); ++i) {
        std::string path = list.GetAt(i).GetString();
        if (path.compare(0, prefix.size(), prefix) == 0)
            path.erase(0, prefix.size());
        names.push_back(path);
    }
    return names;
}

// A theme folder of its own for the test: %THEME% lies below XDG_DATA_HOME.
class SavedDataHome {
public:
    // Only records the variable. The test changes it afterwards, and the destructor puts the
    // recorded state back.
    SavedDataHome()
    {
        const char* value = std::getenv("XDG_DATA_HOME");
        m_had = value != nullptr;
        // Copied into a string of its own, since a later setenv may invalidate the pointer getenv
        // returned.
        m_value = value ? value : "";
    }
    ~SavedDataHome()
    {
        if (m_had)
            ::setenv("XDG_DATA_HOME", m_value.c_str(), 1);
        else
            ::unsetenv("XDG_DATA_HOME");
    }

private:
    // Tells a variable that was not set from one set to the empty text. Both leave m_value empty,
    // but the first has to be unset again.
    bool m_had;
    std::string m_value;
};

}  // namespace ServiceFoldersTest

TEST(EmitServices, TypeTextsGiveTheirCodesAndMasks)
{
    // The masks are compared element by element, so their order within a row counts. The mixed
    // case of "FORM", "file" and "Js" checks that type texts match in either case; "xml" and the
    // empty text share code 1, which has no masks.
    struct Row {
        const char* type;
        int code;
        std::vector<std::string> masks;
    } rows[] = {
        {"FORM", 2, {"*.jfdl", "*.jjs", "*.js"}}, {"file", 3, {"*.*"}},          {"Js", 4, {"*.jjs", "*.js"}},
        {"asp", 5, {"*.jjs", "*.js"}},             {"jsp", 6, {"*.jjs", "*.js"}}, {"sap", 7, {}},
        {"bs", 8, {}},                             {"xml", 1, {}},                {"", 1, {}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(ServiceTypeCode(Cy_XString(row.type)), row.code) << row.type;
        Cy_XStrArray masks;
        // The masks are asked for by the row's expected code, so a wrong code from ServiceTypeCode
        // doesn't also fail the mask check.
        ServiceFileMasks(row.code, masks);
        EXPECT_EQ(ServiceFoldersTest::Listed(masks, ""), row.masks) << row.type;
    }
}

TEST(EmitServices, PathsBecomeFileUrls)
{
    EXPECT_STREQ(ToFileUrl(Cy_XString("/a/b.js"), 1), "file:///a/b.js");
    EXPECT_STREQ(ToFileUrl(Cy_XString("/a/b.js"), 0), "/a/b.js");
    EXPECT_STREQ(ToFileUrl(Cy_XString("file:///a/b.js"), 1), "file:///a/b.js");
    EXPECT_STREQ(ToFileUrl(Cy_XString("C:\\a\\b.js"), 1), "file://C:/a/b.js");
    EXPECT_STREQ(ToFileUrl(Cy_XString("C:\\a\\b.js"), 0), "C:/a/b.js");
}

TEST(EmitServices, LocationsResolveThroughServicesTheBaseAndTheThemeFolder)
{
    // Must stand before the setenv below, to record the value from before the test. It is restored
    // on every way out, a failed ASSERT included.
    ServiceFoldersTest::SavedDataHome saved;
    EmitTestSupport::TempFolder folder;
    ::setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
    const std::string themes = ThemeFolder().GetString();
    ASSERT_EQ(themes.back(), '/');
    // Stops the test before anything is written if the theme folder isn't below the temporary one;
    // the next lines would otherwise write into the user's own theme folder.
    ASSERT_EQ(themes.compare(0, (folder / "data").size(), folder / "data"), 0);
    EmitTestSupport::WriteWholeFile(themes + "lib/x.js", "x");
    EmitTestSupport::WriteWholeFile(themes + "blue.jtheme", "t");
    // The two Base folders hold different files, a.jfdl beside the application and b.jfdl beside
    // the type definition, so a resolved path shows which of the two it started from.
    EmitTestSupport::WriteWholeFile(folder / "p/Base/forms/a.jfdl", "<FDL/>");
    EmitTestSupport::WriteWholeFile(folder / "p/typedef/typedefinition.xml", "<TypeDefinition/>");
    EmitTestSupport::WriteWholeFile(folder / "p/typedef/Base/forms/b.jfdl", "<FDL/>");
    EmitTestSupport::WriteWholeFile(folder / "p/app.jadl", "<ADL/>");

    Cy_ObjectPtrT<Cy_XmlDoc> document(new Cy_XmlDoc);
    // The first entry differs from the second in the case of its element name and of its prefix,
    // and points at a folder that doesn't exist. "Base::" has to pass it over and take the second.
    ASSERT_TRUE(document->LoadXML("<Services><service prefixid=\"base\" url=\"./none/\"/>"
                                  "<Service prefixid=\"Base\" url=\"./Base\"/></Services>",
                                  -1));
    ServiceScope scope;
    scope.applicationPath = Cy_XString((folder / "p/app.jadl").c_str());
    scope.typeDefinitionPath = Cy_XString((folder / "p/typedef/typedefinition.xml").c_str());
    scope.services = Cy_XmlNode(document->GetRootNode());
    auto resolve = [&](const char* location, const std::string& base) {
        return std::string(ResolveServiceFolder(Cy_XString(location), Cy_XString(base.c_str()), scope));
    };
    // A service's relative url counts from the type definition's folder: "./Base" with "forms"
    // gives p/typedef/Base/forms/.
    EXPECT_EQ(resolve("Base::forms", ""), folder / "p/typedef/Base/forms/");  // a folder keeps its separator
    EXPECT_EQ(resolve("Base::forms/b.jfdl", ""), folder / "p/typedef/Base/forms/b.jfdl");
    EXPECT_EQ(resolve("Nope::forms", ""), "");
    // Without "::" the services play no part: with an empty base the path counts from the
    // application's folder, and in the next line from the base given.
    EXPECT_EQ(resolve("Base/forms/a.jfdl", ""), folder / "p/Base/forms/a.jfdl");
    EXPECT_EQ(resolve("a.jfdl", folder / "p/Base/forms/"), folder / "p/Base/forms/a.jfdl");
    // There is no p/lib beside the base file, so the theme folder's lib is found. Unlike the
    // service folder above, it comes back without a closing separator.
    EXPECT_EQ(resolve("lib", folder / "p/app.jadl"), themes + "lib");
    EXPECT_EQ(resolve("blue.jtheme", ""), themes + "blue.jtheme");
    EXPECT_EQ(resolve("missing.jtheme", ""), "");
    EXPECT_EQ(resolve("", ""), "");
}

TEST(EmitServices, AServicesFilesAreListedMaskByMaskAndSorted)
{
    EmitTestSupport::TempFolder folder;
    for (const char* name : {"b.jfdl", "A.JFDL", "c.jjs", "d.js", "e.txt", ".hidden.jfdl", "sub/f.jfdl",
                             "sub/deeper/g.png", ".secret/h.png", "z.png"})
        EmitTestSupport::WriteWholeFile(folder / name, "x");
    // Lies beside the temporary folder, reached only through the link made next. The temporary
    // folder's own unique name in it keeps parallel runs apart.
    EmitTestSupport::WriteWholeFile(folder / "../outside-" + folder.Path().filename().string() + "/o.png", "x");
    std::filesystem::create_directory_symlink(folder.Path().parent_path() /
                                                  ("outside-" + folder.Path().filename().string()),
                                              folder.Path() / "linked");
    const std::string base = folder.Path().string() + "/";

    Cy_XStrArray forms;
    // Forms come from the top folder alone: sub/f.jfdl is left out although the last argument is
    // 1. "*.jfdl" also takes A.JFDL, while .hidden.jfdl is skipped.
    EXPECT_EQ(CollectServiceFiles(Cy_XString(folder.Path().c_str()), forms, kServiceForm, 1), 4);
    EXPECT_EQ(ServiceFoldersTest::Listed(forms, base),
              (std::vector<std::string>{"A.JFDL", "b.jfdl", "c.jjs", "d.js"}));

    Cy_XStrArray files;
    // Here the 1 does bring in the subfolders. Hidden files, the hidden folder and the linked
    // folder's o.png stay out, and sorting goes by the whole path, so sub/deeper/g.png comes
    // before sub/f.jfdl.
    CollectServiceFiles(Cy_XString(base.c_str()), files, kServiceFile, 1);
    EXPECT_EQ(ServiceFoldersTest::Listed(files, base),
              (std::vector<std::string>{"A.JFDL", "b.jfdl", "c.jjs", "d.js", "e.txt", "sub/deeper/g.png",
                                        "sub/f.jfdl", "z.png"}));

    Cy_XStrArray flat;
    CollectServiceFiles(Cy_XString(base.c_str()), flat, kServiceFile, 0);
    // The top folder's own visible files: A.JFDL, b.jfdl, c.jjs, d.js, e.txt and z.png.
    EXPECT_EQ(flat.GetSize(), 6);
    Cy_XStrArray none;
    EXPECT_EQ(CollectServiceFiles(Cy_XString(base.c_str()), none, kServiceOther, 1), 0);
    EXPECT_EQ(CollectServiceFiles(Cy_XString((folder / "missing").c_str()), none, kServiceFile, 1), 0);
    // TempFolder removes just its own folder, and removing the link there leaves its target in
    // place, so the target is removed here.
    std::filesystem::remove_all(folder.Path().parent_path() / ("outside-" + folder.Path().filename().string()));
}
