// The component toolbar against the real engine and component libraries:
// the class list read from their exports, "Select" alone without a
// project, the group, type and option filters, the missing-image road to
// icon 18 with its output line, rebuilds that never duplicate, the command
// ids and the searches from the back.
#include "lumide/toolbars/components/CQDCompToolBar.h"

#include "lumdesignmodel/project/CBasicCompList.h"
#include "lummfc/gdi/CBitmap.h"
#include "lummfc/gdi/CDC.h"
#include "lummfc/gdi/CImageList.h"
#include "lumuikit/commandbars/CXTPControl.h"
#include "lumuikit/commandbars/CXTPControls.h"
#include "platform/module/Module.h"

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <string>
#include <vector>

namespace comp_toolbar_test {

// Runs a CQDCompToolBar against a recording site and the loadable component libraries, comparing
// captions, command ids, icons and output lines after a refill. The site answers the bar's
// questions from plain members that a test sets beforehand; while project is false it hands out no
// component list. Entries reach that list as small XML documents, and the bar reads them when
// RefillComponentToolBar runs, so entries, exclusions and the project flag must be in place first.
// A separate test drives InnerClassCatalog through a loader that logs each library it is asked
// for.
class RecordingSite : public CQDCompToolBarSite {
public:
    const CBasicCompList* GetComponentList() override { return project ? &components : nullptr; }
    CImageList* GetComponentImages() override { return &images; }
    Cy_PlatformGlobal* GetDesignPlatformGlobal() override { return nullptr; }
    bool IsShowMode() override { return false; }
    std::vector<Cy_XString> GetExcludedClasses() override { return excluded; }
    Cy_XString GetUserClassKindText(const Cy_XString&) override { return Cy_XString(); }
    void AddOutputLine(int kind, uint32_t stringId, const Cy_XString& text) override
    {
        // Joined as kind, string id and text, so a whole call compares as one string such as "0
        // 16560 User image not found : ...".
        lines.push_back(std::to_string(kind) + " " + std::to_string(stringId) + " " + text.GetString());
    }

    bool project = false;
    CBasicCompList components;
    CImageList images;
    std::vector<Cy_XString> excluded;
    std::vector<std::string> lines;
};

// Adds a component entry as the type definition would list it.
void AddEntry(CBasicCompList& list, const std::string& id, const std::string& className, const char* type = "",
              int image = -1)
{
    // The values go into the attributes unescaped, so callers must pass plain names without
    // quotes, ampersands or angle brackets.
    const std::string text = "<Component id=\"" + id + "\" classname=\"" + className + "\" type=\"" + type + "\"/>";
    // A negative image leaves the attribute out altogether, which is a different case from an
    // index beyond the image list, such as 99.
    const std::string info = image < 0 ? "<i/>" : "<i image=\"" + std::to_string(image) + "\"/>";
    xmlDoc* component = xmlReadMemory(text.c_str(), int(text.size()), "c.xml", nullptr, 0);
    xmlDoc* information = xmlReadMemory(info.c_str(), int(info.size()), "i.xml", nullptr, 0);
    // Both documents are freed right after this call, so the nodes passed here are valid only
    // while it runs.
    list.AddComponent(xmlDocGetRootElement(component), xmlDocGetRootElement(information), 0);
    xmlFreeDoc(component);
    xmlFreeDoc(information);
}

std::vector<std::string> Captions(CQDCompToolBar& bar)
{
    std::vector<std::string> captions;
    for (int i = 0; i < bar.GetControls()->GetCount(); ++i)
        captions.push_back(bar.GetControls()->GetAt(i)->GetCaption().ToUtf8());
    return captions;
}

// Gives the first class of a group, so the tests need not fix a class name. The pointer belongs to
// the bar's own entry; null means no class has that group, and callers must check before building
// a std::string from it.
const char* ClassOfGroup(const CQDCompToolBar& bar, int group)
{
    for (const auto& info : bar.GetInnerClasses()) {
        if (info->group == group)
            return info->name.GetString();
    }
    return nullptr;
}

class CompToolBar : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Twenty icons, enough for index 18.
        ASSERT_TRUE(site.images.Create(16, 16, ILC_COLOR32, 20, 0));
        CDC memory;
        ASSERT_TRUE(memory.CreateCompatibleDC(nullptr));
        CBitmap strip;
        // One strip holds all the icons side by side: 20 cells of 16 pixels, 320 by 16, cell i
        // starting at x = 16 * i.
        ASSERT_TRUE(strip.CreateBitmap(16 * 20, 16, 1, 32, nullptr));
        CBitmap* old = memory.SelectObject(&strip);
        for (int i = 0; i < 20; ++i)
            memory.FillSolidRect(i * 16, 0, 16, 16, RGB(10 * i, 100, 200));
        // The strip is taken out of the DC before Add, since GDI does not let an image list read a
        // bitmap that is still selected.
        memory.SelectObject(old);
        // Add returns the index of the first new image, or -1 on failure, so 0 is a success here.
        ASSERT_GE(site.images.Add(&strip, CLR_NONE), 0);
        bar.SetSite(&site);
        ASSERT_TRUE(bar.LoadToolBar(CQDCompToolBar::kBarId));
    }
    // The bar keeps working with this site, so the site is declared first: members are destroyed
    // in reverse order and the bar goes before it.
    RecordingSite site;
    CQDCompToolBar bar;
};

TEST_F(CompToolBar, ClassListHoldsEveryRowOfTheLoadableLibraries)
{
    // Counted independently of the bar, by asking each library's own export. A library that does
    // not load, or lacks the export, adds nothing.
    size_t rows = 0;
    std::vector<std::string> loaded;
    for (const char* name : InnerClassLibraries()) {
        plat::ModuleHandle module = plat::LoadModule(name);
        if (!module)
            continue;
        // The address is valid only while the module is loaded, so the count is taken before
        // FreeModule.
        auto count = reinterpret_cast<int32_t (*)()>(plat::GetProcAddress(module, "GetInnerClassMapCount"));
        if (count) {
            rows += static_cast<size_t>(count());
            loaded.emplace_back(name);
        }
        plat::FreeModule(module);
    }
    // Without this floor the test would also pass when no library loads, as 0 rows would equal 0
    // classes.
    for (const char* built : {"lumbase", "lumcore", "lumwidgets", "lumsheet", "lumplot"})
        EXPECT_NE(std::find(loaded.begin(), loaded.end(), built), loaded.end()) << built;
    EXPECT_EQ(bar.GetInnerClasses().size(), rows);
    EXPECT_EQ(bar.GetClassGroup(Cy_XString("Grid")), 6);
    // An unknown class gets 6, the same group as Grid, so the group alone does not tell whether a
    // class exists.
    EXPECT_EQ(bar.GetClassGroup(Cy_XString("NoSuchClass")), 6);
    EXPECT_NE(ClassOfGroup(bar, 1), nullptr); // the datasets
    EXPECT_NE(ClassOfGroup(bar, 4), nullptr); // the frames
}

// The libraries a catalogue asked its loader for, in order.
std::vector<std::string>& Asked()
{
    // Shared by the whole process because RecordingLoad receives nothing but a library name; a
    // test has to clear it before use.
    static std::vector<std::string> asked;
    return asked;
}

plat::ModuleHandle RecordingLoad(const char* library)
{
    // Noted before loading, so a library that fails to load still appears in the list.
    Asked().emplace_back(library);
    return plat::LoadModule(library);
}

// The rows share one catalogue and build on each other, so their order matters. Dataset stops
// after lumwidgets; Grid needs two more requests, one of them failing; the second Dataset asks for
// nothing new. Chart reaches the last library, after which NoSuchClass has nothing left to load.
TEST(InnerClassCatalog, ReadsTheLibrariesOnlyAsFarAsANameNeeds)
{
    Asked().clear();
    const std::vector<const char*> libraries = {"lumwidgets", "nosuchlibrary", "lumsheet", "lumplot"};
    InnerClassCatalog catalogue(libraries, RecordingLoad);
    using Names = std::vector<std::string>;
    const Names every = {"lumwidgets", "nosuchlibrary", "lumsheet", "lumplot"};
    const struct Row {
        const char* name;
        int group;
        Names asked;
    } rows[] = {
        {"Dataset", 1, {"lumwidgets"}},
        {"Form", 5, {"lumwidgets"}},
        // Read through the library that does not load.
        {"Grid", 6, {"lumwidgets", "nosuchlibrary", "lumsheet"}},
        {"Dataset", 1, {"lumwidgets", "nosuchlibrary", "lumsheet"}},
        {"Chart", 6, every},
        {"NoSuchClass", 6, every},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(catalogue.GetClassGroup(Cy_XString(row.name)), row.group) << row.name;
        EXPECT_EQ(Asked(), row.asked) << row.name;
    }

    // Read whole, the lazy list holds what reading every library at once
    // gives, row for row.
    InnerClassCatalog eager(libraries);
    const InnerClassList& all = eager.GetAll();
    const InnerClassList& lazy = catalogue.GetAll();
    ASSERT_EQ(lazy.size(), all.size());
    for (size_t i = 0; i < all.size(); ++i) {
        EXPECT_STREQ(lazy[i]->name.GetString(), all[i]->name.GetString()) << i;
        EXPECT_EQ(lazy[i]->group, all[i]->group) << i;
    }
    // Still four requests after GetAll, the failed library included: neither the full read nor the
    // failure led to a second attempt.
    EXPECT_EQ(Asked().size(), libraries.size()) << "nothing read twice";
}

// The site's project flag is still false, so the refill gets a null component list and must cope
// with it.
TEST_F(CompToolBar, WithoutAProjectOnlySelect)
{
    bar.RefillComponentToolBar();
    ASSERT_EQ(Captions(bar), (std::vector<std::string>{"Select"}));
    CXTPControl* select = bar.GetControls()->GetAt(0);
    EXPECT_EQ(select->GetID(), 21000);
    EXPECT_EQ(bar.GetButtonImage(21000), 0);
    EXPECT_NE(select->GetCustomIcon(), nullptr);
    EXPECT_EQ(bar.GetBarID(), 164u);
}

// An entry's id is 21001 plus its position in the list, whether or not earlier entries are shown:
// Unknown is at position 3 and gets 21004, Lost at 6 gets 21007. Filtered entries therefore leave
// gaps instead of shifting later ids.
TEST_F(CompToolBar, FiltersAndIdsOverRebuilds)
{
    const char* eventInfo = ClassOfGroup(bar, 2);
    const char* form = ClassOfGroup(bar, 5);
    ASSERT_NE(eventInfo, nullptr);
    ASSERT_NE(form, nullptr);
    site.project = true;
    AddEntry(site.components, "Button", "Button", "", 3);     // 21001
    AddEntry(site.components, "EventInfo", eventInfo);        // group 2: none
    AddEntry(site.components, "AForm", form);                 // group 5: none
    AddEntry(site.components, "Unknown", "MyOwnClass", "", 4); // group 6: 21004
    AddEntry(site.components, "UF", "Button", "userform");    // never
    AddEntry(site.components, "Proto", "Button", "Protocol"); // never
    AddEntry(site.components, "Lost", "Button", "", 99);      // 21007, icon 18
    AddEntry(site.components, "Mine", "MyHiddenClass");        // excluded by the options
    // Written in lower case on purpose: the exclusion must match MyHiddenClass without regard to
    // case.
    site.excluded = {Cy_XString("myhiddenclass")};
    for (int rebuild = 0; rebuild < 2; ++rebuild)
        bar.RefillComponentToolBar();
    EXPECT_EQ(Captions(bar), (std::vector<std::string>{"Select", "Button", "Unknown", "Lost"}));
    std::vector<int> ids;
    for (int i = 0; i < bar.GetControls()->GetCount(); ++i)
        ids.push_back(bar.GetControls()->GetAt(i)->GetID());
    EXPECT_EQ(ids, (std::vector<int>{21000, 21001, 21004, 21007}));
    EXPECT_EQ(bar.GetButtonImage(21001), 3);
    EXPECT_EQ(bar.GetButtonImage(21007), 18);
    // One line per rebuild for the missing image.
    EXPECT_EQ(site.lines, (std::vector<std::string>{"0 16560 User image not found : \"Lost\"",
                                                   "0 16560 User image not found : \"Lost\""}));
    // rfind from position 0 tests for a prefix; the description after the dash is left open.
    EXPECT_EQ(bar.GetControls()->GetAt(1)->GetTooltip().ToUtf8().rfind("Button\n - ", 0), 0u);

    EXPECT_EQ(FindCommandBarControlByCaption(&bar, u"Unknown"), bar.GetControls()->GetAt(2));
    EXPECT_EQ(FindCommandBarControlById(&bar, 21007), bar.GetControls()->GetAt(3));
    // Unlike the exclusion list, the caption search is case-sensitive.
    EXPECT_EQ(FindCommandBarControlByCaption(&bar, u"unknown"), nullptr);
    EXPECT_EQ(FindCommandBarControlById(nullptr, 21000), nullptr);
    RemoveComponentButtons(&bar);
    EXPECT_EQ(Captions(bar), (std::vector<std::string>{"Select"}));
}

} // namespace comp_toolbar_test
