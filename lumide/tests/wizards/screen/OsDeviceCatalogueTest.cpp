// The device and OS catalogue on a data folder of its own: the built-in
// default written byte for byte and read without a rewrite, older files
// upgraded and written back whole (an old Os section kept), newer ones read
// as they are, and files that cannot serve leaving empty lists and the file
// untouched.
#include "lumide/wizards/core/screen/OsDeviceCatalogue.h"

#include "lumide/resources/ModelResources.h"
#include "lumide/wizards/core/screen/ScreenDataFiles.h"
#include "tests/ModelTestSupport.h"

#include "lumbase/xml/Cy_XmlNode.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

using namespace lumide::wizards;

namespace OsDeviceCatalogueTest {

using Texts = std::vector<std::string>;

// The tests run the catalogue loader on a file in the fixture's folder and then check two results:
// the sections of the parsed document and the bytes left on disk. Each test first puts the file
// into a state (missing, old, newer, unusable, read-only folder), then calls
// LoadOsDeviceCatalogue, which gives 1 for a usable catalogue and 0 otherwise. The section helpers
// turn XML into plain text and id lists so that a whole section is compared at once. The document
// member is reused by successive loads within a test, so each load has to replace what the one
// before left there.
class OsDeviceCatalogue : public model_test_support::ModelTest {
protected:
    std::string File() const { return OsDeviceCataloguePath(); }
    // Reads the built-in default straight from the resources, so the expected bytes follow the
    // resource when it changes. A resource that is not found gives an empty string instead of a
    // null dereference.
    static std::string Default()
    {
        const TiResource* found = lumide::FindModelResource(kTiResourceHtml, lumide::kResOsDevice);
        return found ? std::string(reinterpret_cast<const char*>(found->data), found->size) : std::string();
    }
    // The element's subtree as text, for comparing sections.
    static std::string Text(_xmlNode* element)
    {
        // A null element leaves the text empty, so an absent section can be compared like any
        // other.
        Cy_XString out;
        if (element)
            Cy_XmlNode(element).SaveXML_NODECL(out, 0);
        return out.GetString();
    }
    // The ids become UTF-8 strings so that they compare with plain literals and print readably
    // when a check fails.
    static Texts Ids(_xmlNode* section)
    {
        Texts ids;
        for (const CString& id : CatalogueSectionIds(section))
            ids.push_back(id.ToUtf8());
        return ids;
    }
    Cy_ObjectPtrT<Cy_XmlDoc> document{new Cy_XmlDoc()};
};

TEST_F(OsDeviceCatalogue, AMissingFileBecomesTheDefaultByteForByte)
{
    // Ties the path the loader uses to the file that Read and Write touch. If the two differed,
    // the checks below would look at the wrong file, so the test stops here.
    ASSERT_EQ(OsDeviceCataloguePath(), Path("lumetra_os_device.xml"));
    // Nothing has been written yet, so this load has to create the file itself and still report
    // success.
    ASSERT_EQ(1, LoadOsDeviceCatalogue(File(), *document));
    const std::string written = Read(File());
    EXPECT_EQ(Default(), written);  // version 1.3: no upgrade, no rewrite
    // Found at position 0, the text must open with the three-byte UTF-8 mark, then the
    // declaration, with a bare line feed after each line.
    EXPECT_EQ(0u, written.find("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<UpdateList version=\"1.3\">\n"
                               "  <Systemtype>\n    <Windows id=\"Windows\">\n      <Type id=\"Windows\"/>\n"));
    EXPECT_EQ(std::string::npos, written.find('\r'));

    _xmlNode* root = document->GetRootNode();
    // The system families sit one level down, so they are looked up inside Systemtype and not from
    // the root.
    _xmlNode* systems = CatalogueSection(root, "Systemtype");
    EXPECT_EQ((Texts{"Windows", "Windows 7", "Windows Vista", "Windows Server 2003 / Windows XP 64-bit", "Windows XP",
                     "Windows 2000", "Windows NT"}),
              Ids(CatalogueSection(systems, "Windows")));
    EXPECT_EQ((Texts{"Android", "Android 2.1", "Android 2.2", "Android 2.3", "Android 3.0", "Android 3.1",
                     "Android 4.0", "Android 4.1", "Android 4.2", "Android 4.3", "Android 4.4"}),
              Ids(CatalogueSection(systems, "Android")));
    EXPECT_EQ((Texts{"iOS", "iOS 3", "iOS 4", "iOS 5", "iOS 6", "iOS 7"}), Ids(CatalogueSection(systems, "iOS")));
    EXPECT_EQ((Texts{"default"}), Ids(CatalogueSection(root, "Device")));
    EXPECT_EQ((Texts{"Object", "Theme", "File", "Engine"}), Ids(CatalogueSection(root, "Resource")));
    // These are the sections that the upgrade test below meets in older files or expects gone; the
    // default has none of them.
    for (const char* absent : {"Os", "TemplateDevice", "Graphics"})
        EXPECT_EQ(nullptr, CatalogueSection(root, absent)) << absent;

    // The basic templates, attributes absent and empty as the catalogue has them.
    _xmlNode* basic = CatalogueSection(root, "BasicTemplate");
    std::string screens;
    // The three groups are joined in a fixed order, so one comparison covers their content.
    for (const char* group : {"Desktop", "Tablet", "Phone"})
        screens += Text(CatalogueSection(basic, group));
    // The eight sized rows are the same for tablets and phones apart from the type, which the %
    // sign holds open.
    const std::string sizes =
        "<Screen name=\"HD1080_L\" type=\"%\" screenwidth=\"1920\" sizeorientation=\"landscape\"/>"
        "<Screen name=\"HD1080_P\" type=\"%\" screenwidth=\"1080\" sizeorientation=\"portrait\"/>"
        "<Screen name=\"HD720_L\" type=\"%\" screenwidth=\"1280\" sizeorientation=\"landscape\"/>"
        "<Screen name=\"HD720_P\" type=\"%\" screenwidth=\"720\" sizeorientation=\"portrait\"/>"
        "<Screen name=\"WVGA_L\" type=\"%\" screenwidth=\"854\" sizeorientation=\"landscape\"/>"
        "<Screen name=\"WVGA_P\" type=\"%\" screenwidth=\"480\" sizeorientation=\"portrait\"/>"
        "<Screen name=\"QVGA_L\" type=\"%\" screenwidth=\"320\" sizeorientation=\"landscape\"/>"
        "<Screen name=\"QVGA_P\" type=\"%\" screenwidth=\"240\" sizeorientation=\"portrait\"/>";
    auto group = [&](const std::string& tag, const std::string& type) {
        std::string rows = sizes;
        // Each pass searches from the start and swaps one % for the type, so type="%" becomes
        // type="tablet". The loop ends because the types passed in contain no % themselves.
        for (size_t at; (at = rows.find('%')) != std::string::npos;)
            rows.replace(at, 1, type);
        return "<" + tag + "><Screen name=\"" + type + "_l\" type=\"" + type +
               "\" screenwidth=\"\" sizeorientation=\"landscape\" autozoom=\"true\"/><Screen name=\"" + type +
               "_p\" type=\"" + type + "\" screenwidth=\"\" sizeorientation=\"portrait\" autozoom=\"true\"/>" + rows +
               "</" + tag + ">";
    };
    EXPECT_EQ("<Desktop><Screen name=\"desktop\" type=\"desktop\"/></Desktop>" + group("Tablet", "tablet") +
                  group("Phone", "phone"),
              screens);
    const std::vector<ScreenTemplateGroup> groups = BasicTemplateGroups(*document);
    // Stops the test before the indexing below if a group is missing. The 10 rows of a tablet or
    // phone group are its two autozoom rows plus the eight sized ones; Desktop has a single row.
    ASSERT_EQ(3u, groups.size());
    EXPECT_EQ(1u, groups[0].screens.size());
    EXPECT_EQ(10u, groups[1].screens.size());
    EXPECT_EQ(10u, groups[2].screens.size());
}

TEST_F(OsDeviceCatalogue, OlderFilesAreUpgradedAndWrittenBackWhole)
{
    // A second document holds the parsed default, the reference for the sections that an upgrade
    // takes over.
    Cy_ObjectPtrT<Cy_XmlDoc> defaults(new Cy_XmlDoc());
    ASSERT_TRUE(defaults->LoadXML(Default().data(), static_cast<int>(Default().size())));
    const std::string old = Fixture("wizards/os_device_1_2.xml");
    struct Row {
        const char* name;
        std::string bytes;
    } rows[] = {
        {"1.2", old},
        {"no version", [&] {
             std::string bytes = old;
             // The 14 characters are the leading space, version, the equals sign and the quoted
             // 1.2 (1 + 7 + 1 + 5). If the fixture lost that attribute, find would give npos and
             // replace would throw, so the row cannot silently test the wrong input.
             bytes.replace(bytes.find(" version=\"1.2\""), 14, "");
             return bytes;
         }()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Puts old bytes back for each row; otherwise the second row would load the file the first
        // one had already upgraded.
        Write("lumetra_os_device.xml", row.bytes);
        ASSERT_EQ(1, LoadOsDeviceCatalogue(File(), *document));
        // The file is parsed afresh from disk, so a correct document in memory cannot hide a
        // faulty write.
        Cy_ObjectPtrT<Cy_XmlDoc> again(new Cy_XmlDoc());
        const std::string written = Read(File());
        EXPECT_EQ(0u, written.find("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<UpdateList"));
        ASSERT_TRUE(again->LoadXML(written.data(), static_cast<int>(written.size())));
        // The same checks run on the loaded document and on the reread one, since both have to
        // hold the upgraded catalogue.
        for (Cy_XmlDoc* read : {document.Get(), again.Get()}) {
            _xmlNode* root = read->GetRootNode();
            EXPECT_STREQ("1.3", Cy_XmlNode(root).GetAttrStr("version"));
            EXPECT_EQ(nullptr, CatalogueSection(root, "TemplateDevice"));
            EXPECT_EQ(nullptr, CatalogueSection(root, "Graphics"));
            EXPECT_EQ("<Os><Type id=\"Windows\"/><Type id=\"Android\"/></Os>", Text(CatalogueSection(root, "Os")));
            // These four sections must match the default exactly, while Os above keeps the old
            // file's own entries.
            for (const char* section : {"BasicTemplate", "Systemtype", "Device", "Resource"})
                EXPECT_EQ(Text(CatalogueSection(defaults->GetRootNode(), section)), Text(CatalogueSection(root, section)))
                    << section;
        }
    }
}

TEST_F(OsDeviceCatalogue, NewerFilesAreReadAsTheyAre)
{
    // Version 2.0 is above the default's 1.3. The text has no byte order mark and no declaration,
    // so even a rewrite with the same content would change the bytes and be noticed.
    const std::string newer = "<UpdateList version=\"2.0\"><Device><Type id=\"mine\"/></Device>"
                              "<BasicTemplate><Tablet><Screen name=\"pad\" type=\"tablet\" extra=\"x\"/></Tablet>"
                              "</BasicTemplate></UpdateList>";
    Write("lumetra_os_device.xml", newer);
    ASSERT_EQ(1, LoadOsDeviceCatalogue(File(), *document));
    EXPECT_EQ(newer, Read(File()));
    EXPECT_EQ((Texts{"mine"}), Ids(CatalogueSection(document->GetRootNode(), "Device")));
    const std::vector<ScreenTemplateGroup> groups = BasicTemplateGroups(*document);
    ASSERT_EQ(1u, groups.size());  // the missing groups give no entries
    EXPECT_EQ("Tablet", groups[0].name.ToUtf8());
    // Column 0 is the name. The cells at 4 and 5 read false and 100% although the element has no
    // such attributes: they are filled in while reading, not in the file.
    EXPECT_EQ("pad", groups[0].screens.at(0)[0].ToUtf8());
    EXPECT_EQ("false", groups[0].screens.at(0)[4].ToUtf8());
    EXPECT_EQ("100%", groups[0].screens.at(0)[5].ToUtf8());
}

TEST_F(OsDeviceCatalogue, FilesThatCannotServeGiveNothingAndStayUntouched)
{
    // Well-formed and marked 1.2, so it would be due for an upgrade, but its 300 nested elements
    // make the load fail.
    std::string deep = "<UpdateList version=\"1.2\">";
    for (int i = 0; i < 300; ++i)
        deep += "<a>";
    for (int i = 0; i < 300; ++i)
        deep += "</a>";
    deep += "</UpdateList>";
    // The empty string is a file that exists with no content. Unlike a missing file, it must not
    // be replaced by the default.
    const std::string rows[] = {"not xml <", "", "<!-- only a comment -->", deep};
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(i);
        Write("lumetra_os_device.xml", rows[i]);
        EXPECT_EQ(0, LoadOsDeviceCatalogue(File(), *document));
        EXPECT_EQ(nullptr, document->GetRootNode());
        EXPECT_TRUE(BasicTemplateGroups(*document).empty());
        EXPECT_EQ(rows[i], Read(File()));
    }
    // An upgrade whose default lacks a section fails: nothing is read or written.
    const char broken[] = "<UpdateList version=\"1.3\"><BasicTemplate/></UpdateList>";
    // Puts a default with only BasicTemplate under the built-in one's key. The size leaves out the
    // literal's closing zero, which is not part of the XML.
    ASSERT_EQ(1, TiAddResource(kTiResourceHtml, lumide::kResOsDevice, broken, sizeof broken - 1));
    const std::string old = Fixture("wizards/os_device_1_2.xml");
    Write("lumetra_os_device.xml", old);
    // EXPECT and not ASSERT, so that a failure still reaches the removal on the next line and the
    // broken default does not leak into other tests.
    EXPECT_EQ(0, LoadOsDeviceCatalogue(File(), *document));
    TiRemoveResource(kTiResourceHtml, lumide::kResOsDevice);
    EXPECT_EQ(old, Read(File()));
    // No data folder: nothing is written anywhere.
    EXPECT_EQ(0, LoadOsDeviceCatalogue("", *document));
}

TEST_F(OsDeviceCatalogue, AReadOnlyFolderKeepsItsFileAndStillGivesTheLists)
{
    const std::string old = Fixture("wizards/os_device_1_2.xml");
    Write("lumetra_os_device.xml", old);
    // Without write permission on the folder no new file can be created in it, though the old one
    // can still be read.
    ASSERT_EQ(0, ::chmod(m_folder.c_str(), 0555));
    // Root ignores permission bits, so the load runs without privileges. The result tells failures
    // apart: 1 for a failed load, 2 for a wrong number of groups, 0 for success.
    const int code = model_test_support::RunUnprivileged([&] {
        Cy_ObjectPtrT<Cy_XmlDoc> read(new Cy_XmlDoc());
        if (LoadOsDeviceCatalogue(File(), *read) != 1)
            return 1;
        return BasicTemplateGroups(*read).size() == 3 ? 0 : 2;
    });
    ::chmod(m_folder.c_str(), 0755);
    EXPECT_EQ(0, code);
    // The three groups were available although the upgrade could not be saved, and the old bytes
    // are still whole.
    EXPECT_EQ(old, Read(File()));
}

}  // namespace OsDeviceCatalogueTest
