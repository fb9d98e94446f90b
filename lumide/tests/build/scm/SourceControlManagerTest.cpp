// The source-control manager over the test adaptor LUMVCSTest: discovery
// and binding across its variants, the merged menus and the toolbar, the
// options it keeps to itself, the project's and files' events, the status
// refresh, the files each command runs on and the commands' state. Each
// test loads a copy of a variant from a scratch module folder and reads
// back the adaptor's record of every call.
#include "lumide/build/scm/CQDSourceControlManager.h"
#include "lumide/build/scm/ScmChoiceOverManager.h"
#include "lumide/options/ConfigFile.h"
#include "lumide/options/pages/model/OptSCMPage.h"

#include "lumdesignmodel/project/CTiFile.h"
#include "lummfc/object/CCmdUI.h"
#include "lumuikit/commandbars/CXTPToolBar.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sys/stat.h>

namespace lumide::scm::test {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// A scratch module folder holding copies of test-adaptor variants under
// the names given; the process's module folder points there while it
// lives.
class ScratchModules {
public:
    ScratchModules()
    {
        // mkdtemp replaces the X characters in place, so the pattern has to be a writable array
        // and not a string literal.
        char folder[] = "/tmp/lumscmmodules.XXXXXX";
        if (mkdtemp(folder) != nullptr)
            m_folder = folder;
        // The previous folder is read before it is replaced. Some tests make a second
        // ScratchModules inside the fixture's one, and destroying them in reverse order brings
        // each earlier folder back.
        m_previous = plat::ModuleFolder();
        plat::SetModuleFolder(m_folder.c_str());
    }
    ~ScratchModules()
    {
        plat::SetModuleFolder(m_previous.c_str());
        // The error_code form of remove_all reports failures through its argument, which keeps a
        // failed removal from throwing out of a destructor.
        std::error_code ignored;
        fs::remove_all(m_folder, ignored);
    }
    ScratchModules(const ScratchModules&) = delete;
    ScratchModules& operator=(const ScratchModules&) = delete;

    // Copies the variant's library into the scratch folder under the given file name and returns
    // the full path. The variants share one library name in the build tree and are told apart by
    // folder. copy_file throws if the target exists, so two copies in one scratch folder need
    // different names.
    std::string Add(const std::string& variant, const std::string& file = "libLUMVCSTest.so")
    {
        const std::string target = m_folder + "/" + file;
        fs::copy_file(std::string(LUMVCS_TEST_MODULES) + "/" + variant + "/libLUMVCSTest.so", target);
        ::chmod(target.c_str(), 0755);
        return target;
    }
    const std::string& Folder() const { return m_folder; }
    Lines Record() const
    {
        // The file is read afresh on each call. If it does not exist the result is empty, so
        // removing it in ClearRecord is the same as forgetting the calls made so far.
        std::ifstream in(m_folder + "/LUMVCSTest.record");
        Lines lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    void ClearRecord() const { fs::remove(m_folder + "/LUMVCSTest.record"); }
    // The record's lines that begin with a call's name.
    Lines Calls(const std::string& name) const
    {
        // The opening bracket is part of the match, so asking for RefreshStatus does not also
        // return RefreshStatusAll. Some calls leave two lines, one on entry and one with the
        // answer, and the counts in the tests allow for that.
        Lines found;
        for (const std::string& line : Record())
            if (line.rfind(name + "(", 0) == 0)
                found.push_back(line);
        return found;
    }

private:
    std::string m_folder;
    std::string m_previous;
};

// RTLD_NOLOAD returns a handle only for a library that is already in the process and never loads
// it. A successful call still adds a reference, which dlclose gives back so that the question does
// not keep the library loaded.
bool IsLoaded(const std::string& path)
{
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (handle == nullptr)
        return false;
    ::dlclose(handle);
    return true;
}

// A project tree of items made here.
struct Item {
    int type = 0;
    std::unique_ptr<CTiFile> file;
    // Parent and children are plain links; the items themselves are owned by the TreeSite that
    // made them.
    Item* parent = nullptr;
    std::vector<Item*> children;
    bool modified = false;
};

// Plays the IDE's side for the manager. Public fields hold the answers a test wants given, and the
// vectors collect what the manager asked for or ordered. A tree handle is simply the address of an
// Item, so handles stay good for as long as the site lives.
class TreeSite : public SourceControlSite {
public:
    explicit TreeSite(const std::string& folder) : m_folder(folder) {}

    // An item of the type below the parent, with a file (relative to the
    // project folder, written to disk) or none.
    Item* AddItem(Item* parent, int type, const std::string& file = {})
    {
        // Each item is allocated on its own, so its address, which serves as its handle, does not
        // change when the vector grows.
        auto& item = m_items.emplace_back(std::make_unique<Item>());
        item->type = type;
        item->parent = parent;
        if (!file.empty()) {
            const std::string path = m_folder + "/" + file;
            // The file must really exist on disk, since the manager treats a file that is missing
            // there differently. stream and folder are made before the path is given to the
            // CTiFile.
            fs::create_directories(fs::path(path).parent_path());
            std::ofstream(path) << "x";
            item->file = std::make_unique<CTiFile>();
            item->file->SetPath(path.c_str());
        }
        if (parent != nullptr)
            parent->children.push_back(item.get());
        // Children keep the order in which they were added, and the expected path lists in the
        // tests depend on it.
        return item.get();
    }
    static HTREEITEM H(Item* item) { return reinterpret_cast<HTREEITEM>(item); }
    static Item* I(HTREEITEM item) { return reinterpret_cast<Item*>(item); }
    // Needs an item with a file; a service has none, so callers that may meet one test for it
    // first.
    std::string PathOf(Item* item) const { return item->file->GetFileFullPath().GetString(); }

    Item* root = nullptr;
    Item* selected = nullptr;
    bool inUse = true;
    std::string tool = "LUMVCSTest";
    std::vector<std::pair<std::string, std::string>> stored;
    bool reloading = false;
    std::map<std::string, std::string> serviceFolders;
    bool canRemove = true, removeAnswer = true, canRename = true;
    // Each list takes one entry per call, in call order. For an item without a file the entry is
    // "?".
    std::vector<std::string> removed, renamed, reloaded, openViews, modifiedForms, closedViews;
    bool saveAllAnswer = false;
    // One inner list for each time the manager asked, holding the paths it asked about.
    std::vector<std::vector<std::string>> saveAllAsked;
    std::vector<std::string> statusTexts;
    // The site owns the toolbars. RemoveToolBar merely counts and destroys nothing, so a bar stays
    // valid until the site goes.
    std::vector<std::unique_ptr<CXTPToolBar>> bars;
    int barsRemoved = 0;

    std::string InstallFolder() override { return "/opt/lumetra"; }
    bool IsInUse() override { return inUse; }
    void SetInUse(bool on) override { inUse = on; }
    std::string ConfiguredTool() override { return tool; }
    std::vector<std::pair<std::string, std::string>> StoredOptions() override { return stored; }
    std::string ProjectFilePath() override { return m_folder + "/orders.jprj"; }
    std::string ProjectFolder() override { return m_folder; }
    bool IsReloadingProject() override { return reloading; }
    HTREEITEM RootItem() override { return H(root); }
    HTREEITEM SelectedItem() override { return H(selected); }
    HTREEITEM ParentItem(HTREEITEM item) override { return H(I(item)->parent); }
    std::vector<HTREEITEM> ChildItems(HTREEITEM item) override
    {
        std::vector<HTREEITEM> list;
        for (Item* child : I(item)->children)
            list.push_back(H(child));
        return list;
    }
    int ItemType(HTREEITEM item) override { return I(item)->type; }
    CTiFile* ItemFile(HTREEITEM item) override { return I(item)->file.get(); }
    bool IsItemModified(HTREEITEM item) override { return I(item)->modified; }
    std::string ServiceFolder(HTREEITEM service) override
    {
        // Goes from the item back to its folder by looking up each known name. An item that is not
        // a registered service gives an empty string.
        for (const auto& [name, folder] : serviceFolders)
            if (FindServiceItem(name) == service)
                return folder;
        return {};
    }
    HTREEITEM FindServiceItem(const std::string& name) override
    {
        auto found = m_services.find(name);
        return found != m_services.end() ? H(found->second) : nullptr;
    }
    bool CanRemove(HTREEITEM) override { return canRemove; }
    bool RemoveItem(HTREEITEM item) override
    {
        removed.push_back(I(item)->file ? PathOf(I(item)) : "?");
        return removeAnswer;
    }
    bool CanRename(HTREEITEM) override { return canRename; }
    void StartRename(HTREEITEM item) override { renamed.push_back(PathOf(I(item))); }
    HTREEITEM ReloadItem(HTREEITEM item) override
    {
        reloaded.push_back(I(item)->file ? PathOf(I(item)) : "?");
        // The same handle is returned because the tree is not rebuilt; the pointers a test holds
        // stay usable after a reload.
        return item;
    }
    bool KeepsViewsOnReload(HTREEITEM) override { return false; }
    bool IsFileOpenInView(const std::string& path) override
    {
        return std::find(openViews.begin(), openViews.end(), path) != openViews.end();
    }
    bool IsFormViewModified(const std::string& path) override
    {
        return std::find(modifiedForms.begin(), modifiedForms.end(), path) != modifiedForms.end();
    }
    void CloseViews(const std::string& path) override { closedViews.push_back(path); }
    void OpenTextView(const std::string&, const char*) override {}
    void OpenItem(HTREEITEM) override {}
    bool AskSaveAll(const std::vector<std::string>& paths) override
    {
        // The question is recorded before it is answered; an answer of false stands for cancel.
        saveAllAsked.push_back(paths);
        return saveAllAnswer;
    }
    void SetStatusText(const char* text) override { statusTexts.emplace_back(text); }
    void ShowWaitCursor(bool) override {}
    void RedrawFrame() override {}
    CXTPToolBar* AddToolBar(const CString& title) override
    {
        bars.push_back(std::make_unique<CXTPToolBar>());
        bars.back()->SetTitle(title.GetString());
        return bars.back().get();
    }
    void RemoveToolBar(CXTPToolBar*) override { ++barsRemoved; }

    void AddService(const std::string& name, Item* item, const std::string& folder)
    {
        // Both maps must use the same name, because ServiceFolder takes a name from one and finds
        // its item through the other.
        m_services[name] = item;
        serviceFolders[name] = folder;
    }

private:
    std::string m_folder;
    std::vector<std::unique_ptr<Item>> m_items;
    std::map<std::string, Item*> m_services;
};

// The orders-like project: the root (0) with its file, the type
// definition (1), a service (2) holding two forms (38), the application
// (21) with a style sheet reference (34), the global variables (11) with
// an image (18, never collected) and a component file (5, never either).
class SourceControlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char folder[] = "/tmp/lumscmproject.XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        m_project = folder;
        site = std::make_unique<TreeSite>(m_project);
        // The order of these calls is the order of the project tree, and with it the order of
        // paths in the lists the adaptor receives: a parent comes before its children, and
        // siblings come as added.
        root = site->AddItem(nullptr, 0, "orders.jprj");
        site->root = root;
        typedefs = site->AddItem(root, 1, "typedefinition.xml");
        // The service has no file of its own; it is known by its folder, registered on the next
        // line.
        service = site->AddItem(root, 2);
        site->AddService("Base", service, m_project + "/Base");
        formA = site->AddItem(service, 38, "Base/main.jfdl");
        formB = site->AddItem(service, 38, "Base/orders.jfdl");
        application = site->AddItem(root, 21, "orders.jadl");
        style = site->AddItem(application, 34, "orders.css");
        globals = site->AddItem(root, 11, "globals.jgvl");
        image = site->AddItem(globals, 18, "images/logo.png");
        component = site->AddItem(root, 5, "comp/Grid.jcmp");
        site->selected = root;
        // Made last, since it works on the site by reference and the tree should be complete by
        // then.
        manager = std::make_unique<CQDSourceControlManager>(*site);
    }
    void TearDown() override
    {
        // The manager goes first, while the site, the project files and the module folder it may
        // still use are all there.
        manager.reset();
        std::error_code ignored;
        fs::remove_all(m_project, ignored);
    }
    // Discover and bind the variant, with the project opened in it.
    void BindOpen(const std::string& variant = "full")
    {
        // The steps depend on each other: discovery fills the list, selection picks from it,
        // binding loads the library, and only then can the project be opened in it. Clearing the
        // record at the end leaves a test with just the calls it causes itself.
        modules.Add(variant);
        ASSERT_EQ(manager->DiscoverAdaptors(), 1);
        ASSERT_TRUE(manager->SelectAdaptor(u"LUMVCSTest"));
        ASSERT_TRUE(manager->BindAdaptor());
        manager->OnProjectOpened();
        modules.ClearRecord();
    }
    std::string P(Item* item) const { return site->PathOf(item); }
    // Puts the path in quotes, the way the adaptor's record writes its string arguments.
    std::string Q(Item* item) const { return "\"" + P(item) + "\""; }

    // Declared first and therefore destroyed last: the library copies and the redirected module
    // folder outlast both the site and the manager.
    ScratchModules modules;
    std::string m_project;
    std::unique_ptr<TreeSite> site;
    Item *root, *typedefs, *service, *formA, *formB, *application, *style, *globals, *image, *component;
    std::unique_ptr<CQDSourceControlManager> manager;
};

class RecordedUpdate : public CCmdUI {
public:
    explicit RecordedUpdate(UINT id) { m_nID = id; }
    // Stays -1 until the manager calls Enable, which separates "was never answered" from "was
    // switched off" (0).
    int enabled = -1;
    void Enable(BOOL on) override { enabled = on != FALSE ? 1 : 0; }
};

TEST_F(SourceControlTest, DiscoveryListsAdaptorsAndReleasesEveryLibrary)
{
    // The prefix in upper case is found; the variant without the probe,
    // a copy others may write and a library of another name are not.
    const std::string full = modules.Add("full");
    const std::string noProbe = modules.Add("noprobe", "liblumvcsNoProbe.so");
    // The same variant as the accepted one, so the write permission for others is what keeps it
    // off the list.
    const std::string writable = modules.Add("full", "libLumVcsShared.so");
    ::chmod(writable.c_str(), 0777);
    modules.Add("full", "libother.so");

    ASSERT_EQ(manager->DiscoverAdaptors(), 1);
    ASSERT_EQ(manager->GetAdaptorCount(), 1);
    EXPECT_EQ(manager->GetAdaptors()[0].toolName, CString(u"LUMVCSTest"));
    EXPECT_EQ(manager->GetAdaptors()[0].libraryFile, "libLUMVCSTest.so");
    // A single line shows that the probe of one library was called; a second accepted copy would
    // have left its own line.
    EXPECT_EQ(modules.Record(), Lines({"IsQdSCMAdaptor() fills \"LUMVCSTest\" -> 1"}));
    // Discovery keeps a name and a file name, not a loaded library. Loading for use is left to
    // BindAdaptor.
    EXPECT_FALSE(IsLoaded(full));
    EXPECT_FALSE(IsLoaded(noProbe));

    CStringArray names;
    EXPECT_TRUE(manager->ListAdaptorNames(names));
    ASSERT_EQ(names.GetSize(), 1);
    EXPECT_FALSE(manager->SelectAdaptor(u"lumvcstest"));  // exact case
    EXPECT_TRUE(manager->SelectAdaptor(u"LUMVCSTest"));
}

TEST_F(SourceControlTest, DiscoveryOfAMissingFolderFails)
{
    plat::SetModuleFolder((m_project + "/none").c_str());
    EXPECT_EQ(manager->DiscoverAdaptors(), 0);
    plat::SetModuleFolder(modules.Folder().c_str());
}

TEST_F(SourceControlTest, BindingAcrossTheVariants)
{
    struct Case {
        const char* variant;
        bool binds;
    };
    for (const Case& c : {Case{"full", true}, Case{"noserviceui", true}, Case{"noclose", false}}) {
        SCOPED_TRACE(c.variant);
        // A module folder of its own for each case keeps the count of discovered adaptors at 1 and
        // its record apart from the other cases.
        ScratchModules own;
        const std::string library = own.Add(c.variant);
        CQDSourceControlManager one(*site);
        ASSERT_EQ(one.DiscoverAdaptors(), 1);
        ASSERT_TRUE(one.SelectAdaptor(u"LUMVCSTest"));
        // A missing service export does not prevent binding, while missing close exports do. After
        // a refusal the manager is not active and the library is out of the process again.
        EXPECT_EQ(one.BindAdaptor(), c.binds);
        EXPECT_EQ(one.IsActiveAdaptor(), c.binds);
        EXPECT_EQ(IsLoaded(library), c.binds);
        if (!c.binds) {
            // The object made before the missing export was found is
            // released by the adaptor before its library goes.
            const Lines record = own.Record();
            ASSERT_GE(record.size(), 3u);
            EXPECT_EQ(record[1], "CreateAdaptor(\"LUMVCSTest\") -> adaptor");
            EXPECT_EQ(record[2], "DeleteAdaptor(adaptor)");
        }
        // Called in the refused case too, where nothing is bound; in both cases the library must
        // be gone afterwards.
        one.UnbindAdaptor();
        EXPECT_FALSE(IsLoaded(library));
    }
}

TEST_F(SourceControlTest, StartUpBindsTheConfiguredToolOrSwitchesSourceControlOff)
{
    modules.Add("full");
    // These options are handed to the adaptor during start-up, in the stored order and with the
    // stored spelling.
    site->stored = {{"Update file(s) when opening the project", "False"}, {"Diff program", "/usr/bin/meld"}};
    manager->StartUp();
    EXPECT_TRUE(site->inUse);
    EXPECT_TRUE(manager->IsActiveAdaptor());
    EXPECT_EQ(modules.Calls("SetOption"),
              Lines({"SetOption(\"Update file(s) when opening the project\", \"False\") -> 1",
                     "SetOption(\"Diff program\", \"/usr/bin/meld\") -> 1"}));
    ASSERT_NE(manager->GetToolBar(), nullptr);
    EXPECT_EQ(manager->GetToolBar()->GetBarID(), 21072u);
    EXPECT_EQ(CString(manager->GetToolBar()->GetTitle()), CString(u"LUMVCSTest"));

    // A tool that is not among the adaptors, and an adaptor that lacks
    // both close exports: the setting goes off and the toolbar goes.
    struct Case {
        const char* variant;
        const char* tool;
    };
    for (const Case& c : {Case{"full", "Harvest"}, Case{"noclose", "LUMVCSTest"}}) {
        SCOPED_TRACE(c.variant);
        ScratchModules own;
        own.Add(c.variant);
        // The setting is put back on for each case because the failed start-up before it switched
        // it off, and the site is shared.
        site->inUse = true;
        site->tool = c.tool;
        CQDSourceControlManager one(*site);
        one.StartUp();
        EXPECT_FALSE(site->inUse);
        EXPECT_FALSE(one.IsBound());
        EXPECT_EQ(one.GetToolBar(), nullptr);
    }
}

TEST_F(SourceControlTest, MenusCarryTheAdaptorItemsInOrder)
{
    BindOpen();
    CMenu bar;
    ASSERT_TRUE(bar.CreateMenu());
    for (const char16_t* caption : {u"&File", u"&Edit", u"&View", u"&Build", u"&Tools"}) {
        CMenu popup;
        popup.CreatePopupMenu();
        // Detach gives up the popup's handle, so the CMenu leaving scope does not destroy a menu
        // that now belongs to the bar.
        bar.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(popup.Detach()), caption);
    }
    // The bar starts as File 0, Edit 1, View 2, Build 3, Tools 4. The adaptor's popup goes in at 3
    // and moves Build to 4, which the two caption checks confirm.
    ASSERT_TRUE(manager->AttachAdaptorMenu(bar));
    CString caption;
    bar.GetMenuString(3, caption, MF_BYPOSITION);
    EXPECT_EQ(caption, CString(u"LUMVCSTest"));
    bar.GetMenuString(4, caption, MF_BYPOSITION);
    EXPECT_EQ(caption, CString(u"&Build"));

    // Turns a popup into text lines, "id caption" for an item and "-" for a separator, so that the
    // menu bar's popup and the context menu's can be compared with one expected list.
    auto items = [](CMenu& popup) {
        Lines out;
        for (int i = 0; i < static_cast<int>(popup.GetMenuItemCount()); ++i) {
            CString text;
            popup.GetMenuString(static_cast<UINT>(i), text, MF_BYPOSITION);
            const bool separator = popup.GetMenuState(static_cast<UINT>(i), MF_BYPOSITION) & MF_SEPARATOR;
            out.push_back(separator ? "-" : std::to_string(popup.GetMenuItemID(i)) + " " + text.ToUtf8());
        }
        return out;
    };
    const Lines expected = {"39001 &Get", "39002 &Commit", "-", "39007 &Rename"};
    EXPECT_EQ(items(*bar.GetSubMenu(3)), expected);

    CMenu context;
    ASSERT_TRUE(context.CreatePopupMenu());
    context.AppendMenu(MF_STRING, 34300, u"&Open");
    ASSERT_TRUE(manager->AppendContextMenu(context));
    // One item was there before; the manager adds a separator and the submenu, which makes three.
    ASSERT_EQ(context.GetMenuItemCount(), 3u);
    EXPECT_TRUE(context.GetMenuState(1, MF_BYPOSITION) & MF_SEPARATOR);
    context.GetMenuString(2, caption, MF_BYPOSITION);
    EXPECT_EQ(caption, CString(u"LUMVCSTest"));
    EXPECT_EQ(items(*context.GetSubMenu(2)), expected);
    bar.DestroyMenu();
    context.DestroyMenu();
}

TEST_F(SourceControlTest, OptionsTheManagerKeepsToItself)
{
    BindOpen();
    CStringArray names, kinds;
    manager->GetAdaptorOptions(names, kinds);
    ASSERT_EQ(names.GetSize(), 4);
    EXPECT_EQ(names.GetAt(0), CString(u"Check LUMVCSTest status when opened project"));
    EXPECT_EQ(kinds.GetAt(0), CString(u"BOOL"));
    EXPECT_EQ(names.GetAt(1), CString(u"Update file(s) when opening the project"));

    // The name and the value are both written in another letter case than the listed option, and
    // both must still be understood.
    manager->SetAdaptorOption(u"check lumvcstest STATUS when opened project", u"TRUE");
    EXPECT_TRUE(manager->IsCheckStatusOnOpen());
    manager->SetAdaptorOption(u"Check LUMVCSTest status when opened project", u"False");
    EXPECT_FALSE(manager->IsCheckStatusOnOpen());
    EXPECT_TRUE(modules.Calls("SetOption").empty());  // never passed on

    // Update on open turns the status check on as well, although that option was set to False just
    // above: an update on open makes no sense to the manager without a known status.
    manager->SetAdaptorOption(u"Update file(s) when opening the project", u"True");
    EXPECT_TRUE(manager->IsUpdateOnOpen());
    EXPECT_TRUE(manager->IsCheckStatusOnOpen());
    manager->SetAdaptorOption(u"Commit file(s) when closing the project", u"true");
    EXPECT_TRUE(manager->IsCommitOnClose());
    // Two calls, for update and commit. Those options are noted by the manager and passed on as
    // well, unlike the status check.
    EXPECT_EQ(modules.Calls("SetOption").size(), 2u);
}

TEST_F(SourceControlTest, ProjectOpenCheckAndClose)
{
    // Binds step by step and not through BindOpen, which would clear away the calls made on
    // opening the project.
    modules.Add("full");
    manager->DiscoverAdaptors();
    manager->SelectAdaptor(u"LUMVCSTest");
    ASSERT_TRUE(manager->BindAdaptor());
    modules.ClearRecord();
    manager->OnProjectOpened();
    // The project is described before it is opened. Its name, orders, is the project file's name
    // without the extension.
    EXPECT_EQ(modules.Record(),
              Lines({"SetProjectInfo(\"/opt/lumetra\", \"orders\", \"" + m_project + "\") -> 1", "ProjectOpen() -> 1"}));

    // Without the option nothing is asked; with it the whole tree is read.
    manager->CheckStatusOnOpen();
    EXPECT_TRUE(modules.Calls("IsUnderSourceControl").empty());
    manager->SetAdaptorOption(u"Update file(s) when opening the project", u"True");
    modules.ClearRecord();
    // The manager asks once, for the project folder, whether it is under source control, and then
    // refreshes the tree; the form's own mark shows that the result reached the files.
    manager->CheckStatusOnOpen();
    EXPECT_EQ(modules.Calls("IsUnderSourceControl"),
              Lines({"IsUnderSourceControl(\"" + m_project + "\") -> 1"}));
    EXPECT_EQ(modules.Calls("RefreshStatusAll"), Lines({"RefreshStatusAll() -> 1"}));
    EXPECT_EQ(modules.Calls("RefreshStatus(").size(), 0u);
    EXPECT_TRUE(formA->file->IsUnderSourceControl());

    // A reload closes without the list; a close gives collection A.
    modules.ClearRecord();
    // While the project is being reloaded the adaptor gets the plain close alone, since the
    // project is about to be opened again.
    site->reloading = true;
    manager->OnProjectClosed();
    EXPECT_EQ(modules.Record(), Lines({"ProjectClose() -> 1"}));
    manager->OnProjectOpened();
    modules.ClearRecord();
    site->reloading = false;
    manager->OnProjectClosed();
    // The list runs depth first: each item's file, then those of its children. The service
    // contributes no entry because it has no file, and the image and the component are left out.
    const std::string all = "[" + Q(root) + ", " + Q(typedefs) + ", " + Q(formA) + ", " + Q(formB) + ", " +
                            Q(application) + ", " + Q(style) + ", " + Q(globals) + "]";
    EXPECT_EQ(modules.Record(), Lines({"ProjectClose() -> 1", "ProjectCloseWithList(" + all + ") -> 1"}));
}

TEST_F(SourceControlTest, StatusRefreshMarksFilesAndShowsItsProgress)
{
    BindOpen();
    image->file->SetSourceControlEditReported(1);
    manager->RefreshStatus(TreeSite::H(service));
    EXPECT_EQ(site->statusTexts, Lines({"Update source control status ...", "Ready"}));
    // The general refresh comes first, then the service folder, then each form. A file leaves two
    // lines, one with the status the adaptor gives and one with its return value; 131072 is 2 <<
    // 16, the value the form keeps.
    EXPECT_EQ(modules.Record(),
              Lines({"RefreshStatusAll() -> 1", "RefreshServiceStatus(\"" + m_project + "/Base\") -> 1",
                     "RefreshStatus(" + Q(formA) + ", 0) status 131072", "RefreshStatus(" + Q(formA) + ", 0) -> 1",
                     "RefreshStatus(" + Q(formB) + ", 0) status 131072", "RefreshStatus(" + Q(formB) + ", 0) -> 1"}));
    EXPECT_TRUE(formA->file->IsUnderSourceControl());
    EXPECT_TRUE(formA->file->IsSourceControlStatusKnown());
    EXPECT_EQ(formA->file->GetSourceControlStatus(), 2 << 16);
    // Refreshing a service leaves files outside it alone, so the type definition is still unknown.
    EXPECT_FALSE(typedefs->file->IsSourceControlStatusKnown());

    // The root is bulk; the image below the globals is never asked, a file
    // missing from disk is known without asking.
    fs::remove(P(style));
    modules.ClearRecord();
    manager->RefreshStatus(TreeSite::H(root));
    const Lines asked = modules.Calls("RefreshStatus");
    // Six files with two lines each make 12. The style sheet is missing from disk and the image is
    // not collected, so neither appears.
    EXPECT_EQ(asked.size(), 2u * 6);  // root, type definition, forms, application, globals
    for (const std::string& line : asked) {
        EXPECT_EQ(line.find(P(image)), std::string::npos);
        EXPECT_EQ(line.find(P(style)), std::string::npos);
    }
    // On the root each file is asked with 1 as the second argument, where the service refresh
    // above passed 0.
    EXPECT_EQ(asked[0], "RefreshStatus(" + Q(root) + ", 1) status 65537");
    EXPECT_TRUE(style->file->IsSourceControlStatusKnown());
    EXPECT_FALSE(style->file->IsUnderSourceControl());
    int status = 0;
    EXPECT_TRUE(manager->GetFileStatus(*formB->file, status));
    EXPECT_EQ(status, 2 << 16);
    // A known status is not enough: the style sheet counts as outside source control, so there is
    // no status to hand out.
    EXPECT_FALSE(manager->GetFileStatus(*style->file, status));
}

TEST_F(SourceControlTest, FileEditIsSentOncePerFileUntilAMarkIsCleared)
{
    BindOpen();
    site->selected = formA;
    // Returns the file that was reported, or null when nothing was sent. The first call sets a
    // mark on the file, which makes the second one return null.
    EXPECT_EQ(manager->NotifyFileEdit(), formA->file.get());
    EXPECT_EQ(manager->NotifyFileEdit(), nullptr);
    EXPECT_EQ(modules.Calls("FileEdit"), Lines({"FileEdit(" + Q(formA) + ", 131072) -> 1"}));
    // A command clears the mark...
    manager->OnAdaptorCommand(39002);
    EXPECT_EQ(manager->NotifyFileEdit(), formA->file.get());
    // ...and so does a status refresh.
    manager->RefreshStatus(TreeSite::H(formA));
    EXPECT_EQ(manager->NotifyFileEdit(), formA->file.get());
    // Three reports in all: the first edit, the one after the command and the one after the
    // refresh.
    EXPECT_EQ(modules.Calls("FileEdit").size(), 3u);
    // A file outside source control is never reported.
    fs::remove(P(formB));
    site->selected = formB;
    EXPECT_EQ(manager->NotifyFileEdit(), nullptr);
}

TEST_F(SourceControlTest, CommandTargetsByTheAdaptorsQuestions)
{
    BindOpen();
    // Turns the CString list into plain strings, so a mismatch prints readable paths.
    const auto paths = [](const std::vector<CString>& list) {
        Lines out;
        for (const CString& entry : list)
            out.push_back(entry.ToUtf8());
        return out;
    };
    // 39014 needs the whole project (collection A of the root).
    site->selected = formA;
    EXPECT_EQ(paths(manager->CommandTargets(39014)),
              Lines({P(root), P(typedefs), P(formA), P(formB), P(application), P(style), P(globals)}));
    // 39013 is a service command: the service folder.
    site->selected = service;
    EXPECT_EQ(paths(manager->CommandTargets(39013)), Lines({m_project + "/Base"}));
    // Anything else by the item's type: a service's children, a form.
    EXPECT_EQ(paths(manager->CommandTargets(39002)), Lines({P(formA), P(formB)}));
    site->selected = globals;
    EXPECT_EQ(paths(manager->CommandTargets(39002)), Lines({P(globals)}));
    site->selected = style;
    EXPECT_TRUE(manager->CommandTargets(39002).empty());

    // 39001 needs saved files: the modified form is asked for; cancelled,
    // the command runs on the rest.
    site->selected = service;
    formB->modified = true;
    // The modified form is dropped because the site answers the save question with false; the
    // unmodified one goes ahead. With the answer true, both do.
    EXPECT_EQ(paths(manager->CommandTargets(39001)), Lines({P(formA)}));
    ASSERT_EQ(site->saveAllAsked.size(), 1u);
    EXPECT_EQ(site->saveAllAsked[0], Lines({P(formB)}));
    site->saveAllAnswer = true;
    EXPECT_EQ(paths(manager->CommandTargets(39001)), Lines({P(formA), P(formB)}));
    // A form open in a view is saved by its view unless the view is a
    // modified form design view.
    site->saveAllAsked.clear();
    site->openViews = {P(formB)};
    EXPECT_EQ(paths(manager->CommandTargets(39001)), Lines({P(formA), P(formB)}));
    EXPECT_TRUE(site->saveAllAsked.empty());
    // On the root the adaptor runs the project item alone.
    site->selected = root;
    // The same root gives the full collection for 39014 but a single path for 39001, so the
    // targets depend on the command and not on the selection alone.
    EXPECT_EQ(paths(manager->CommandTargets(39001)), Lines({P(root)}));
}

TEST_F(SourceControlTest, ThemeImagesOfTheProjectFolder)
{
    // The folder is searched with its subfolders. Files ending in .sig are left out in either
    // letter case, and c.png is left out because it does not lie below ThemeImages.
    for (const char* file : {"Base/ThemeImages/a.png", "Base/ThemeImages/a.SIG", "Base/ThemeImages/dark/b.gif",
                             "Base/ThemeImages/dark/b.sig", "Base/Other/c.png"}) {
        fs::create_directories(fs::path(m_project + "/" + file).parent_path());
        std::ofstream(m_project + "/" + file) << "x";
    }
    // The list already holds an entry, which must stay in front: the method appends, and 1 + 2
    // images gives 3.
    std::vector<CString> list{u"first"};
    CQDSourceControlManager::AddThemeImages(m_project, list);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[1].ToUtf8(), m_project + "/Base/ThemeImages/a.png");
    EXPECT_EQ(list[2].ToUtf8(), m_project + "/Base/ThemeImages/dark/b.gif");
}

TEST_F(SourceControlTest, RemoveRenameAndReloadCommands)
{
    BindOpen();
    site->selected = formA;
    // Remove (39011) asks the explorer first: refused, nothing runs.
    site->removeAnswer = false;
    manager->OnAdaptorCommand(39011);
    // The explorer was asked about the form even though its refusal then kept the command from
    // running.
    EXPECT_EQ(site->removed, Lines({P(formA)}));
    EXPECT_TRUE(modules.Calls("Execute").empty());
    site->removeAnswer = true;
    manager->OnAdaptorCommand(39011);
    EXPECT_EQ(modules.Calls("Execute").size(), 2u);  // "runs" and its answer

    // Rename (39007) hands over to the explorer; its report clears the flag.
    modules.ClearRecord();
    // The command ends with the explorer's rename started and nothing executed. The in-progress
    // mark outlives the command and is cleared by NotifyFileRename, which then tells the adaptor
    // both paths.
    manager->OnAdaptorCommand(39007);
    EXPECT_TRUE(manager->IsRenameInProgress());
    EXPECT_EQ(site->renamed, Lines({P(formA)}));
    EXPECT_TRUE(modules.Calls("Execute").empty());
    manager->NotifyFileRename(u"/old.jfdl", CString::FromUtf8(P(formA)));
    EXPECT_FALSE(manager->IsRenameInProgress());
    EXPECT_EQ(modules.Calls("FileRename"), Lines({"FileRename(\"/old.jfdl\", " + Q(formA) + ") -> 1"}));

    // A reload command (39005) on an application reloads the project with
    // the adaptor's update held back around it.
    manager->SetAdaptorOption(u"Update file(s) when opening the project", u"True");
    modules.ClearRecord();
    site->selected = application;
    manager->OnAdaptorCommand(39005);
    // The application was selected, yet the item reloaded is the root, which stands for the whole
    // project.
    EXPECT_EQ(site->reloaded, Lines({P(root)}));
    // The option goes to False before the reload and back to True after it, so opening the project
    // again does not start another update.
    EXPECT_EQ(modules.Calls("SetOption"),
              Lines({"SetOption(\"Update file(s) when opening the project\", \"False\") -> 1",
                     "SetOption(\"Update file(s) when opening the project\", \"True\") -> 1"}));
    // On a form open in a view: its service reloads and the view closes.
    site->reloaded.clear();
    site->selected = formA;
    site->openViews = {P(formA)};
    manager->OnAdaptorCommand(39005);
    // The "?" is the service, which has no file: a form is reloaded by way of the service above
    // it.
    EXPECT_EQ(site->reloaded, Lines({"?"}));
    EXPECT_EQ(site->closedViews, Lines({P(formA)}));
}

TEST_F(SourceControlTest, RestrictionFlagByItem)
{
    BindOpen();
    // An item without a file, of type 22 below the application; it must get the same answer as the
    // application.
    Item* frames = site->AddItem(application, 22);
    struct Case {
        Item* item;
        int expected;
    };
    EXPECT_EQ(manager->ItemRestriction(TreeSite::H(root)), 0);
    for (const Case& c : {Case{typedefs, 0}, Case{globals, 0}, Case{application, 0}, Case{frames, 0},
                          Case{style, 1}, Case{formA, 1}, Case{service, 1}}) {
        EXPECT_EQ(manager->ItemRestriction(TreeSite::H(c.item)), c.expected) << c.item->type;
    }
    // A second application; a style sheet below a form open in a view.
    site->AddItem(root, 21, "second.jadl");
    // The answer for the application changes from 0 to 1 although the item itself did not change:
    // it depends on there being a single application below the root.
    EXPECT_EQ(manager->ItemRestriction(TreeSite::H(application)), 1);
    Item* formStyle = site->AddItem(formA, 34, "Base/main.css");
    EXPECT_EQ(manager->ItemRestriction(TreeSite::H(formStyle)), 1);
    site->openViews = {P(formA)};
    // An open view of the parent form lifts the restriction from its style sheet, so the answer
    // has to be worked out anew and not remembered.
    EXPECT_EQ(manager->ItemRestriction(TreeSite::H(formStyle)), 0);
}

TEST_F(SourceControlTest, CommandStateFromTheAdaptor)
{
    BindOpen();
    site->selected = formA;
    // This update runs before any refresh. An unknown status must switch the command off and not
    // leave it as it was.
    RecordedUpdate before(39002);
    manager->OnUpdateAdaptorCommand(&before);
    EXPECT_EQ(before.enabled, 0);  // status not known yet
    manager->RefreshStatus(TreeSite::H(root));
    modules.ClearRecord();
    RecordedUpdate after(39002);
    manager->OnUpdateAdaptorCommand(&after);
    EXPECT_EQ(after.enabled, 1);
    // The adaptor is asked once, with the form's stored status 131072 as the second argument.
    EXPECT_EQ(modules.Calls("UpdateCommandUI"), Lines({"UpdateCommandUI(39002, 131072, 1, 1, 1) -> 1"}));
    // The remove command without the explorer's consent stays off and
    // the adaptor is not asked.
    site->canRemove = false;
    modules.ClearRecord();
    RecordedUpdate remove(39011);
    manager->OnUpdateAdaptorCommand(&remove);
    EXPECT_EQ(remove.enabled, 0);
    EXPECT_TRUE(modules.Calls("UpdateCommandUI").empty());
    // The root through its own export, a service through the service's.
    site->selected = root;
    modules.ClearRecord();
    RecordedUpdate project(39002);
    manager->OnUpdateAdaptorCommand(&project);
    // The root goes to the project's own export and passes its own status; the expected text fixes
    // the order of the arguments.
    EXPECT_EQ(modules.Calls("UpdateProjectCommandUI"), Lines({"UpdateProjectCommandUI(39002, 65537, 1, 0, 1) -> 1"}));
    site->selected = service;
    RecordedUpdate serviceUpdate(39002);
    manager->OnUpdateAdaptorCommand(&serviceUpdate);
    EXPECT_EQ(modules.Calls("UpdateServiceCommandUI"),
              Lines({"UpdateServiceCommandUI(39002, \"" + m_project + "/Base\") -> 1"}));
}

TEST_F(SourceControlTest, WithoutTheServiceExportAServiceIsAskedAsAnItemWithoutFile)
{
    BindOpen("noserviceui");
    site->selected = service;
    RecordedUpdate update(39002);
    manager->OnUpdateAdaptorCommand(&update);
    // With that export missing, the general one is called. A service has no file, so its status
    // and the three flags after it are all 0.
    EXPECT_EQ(modules.Calls("UpdateCommandUI"), Lines({"UpdateCommandUI(39002, 0, 0, 0, 0) -> 1"}));
}

TEST_F(SourceControlTest, FrameRoutingAndStatusIcons)
{
    BindOpen();
    site->selected = formA;
    // The frame hands over 39001-39020 alone.
    RecordedUpdate outside(34529);
    // False leaves the command to other handlers; a true here would take over a command that
    // belongs to the rest of the IDE.
    EXPECT_FALSE(manager->OnOwnerCommand(34529, CN_UPDATE_COMMAND_UI, &outside, nullptr));
    EXPECT_TRUE(manager->OnOwnerCommand(39002, CN_COMMAND, nullptr, nullptr));
    // One run of the command leaves two lines in the record, its start and its answer.
    EXPECT_EQ(modules.Calls("Execute").size(), 2u);
    EXPECT_TRUE(manager->IsActive());
    // The adaptor is still bound at this point: being active needs the setting as well.
    site->inUse = false;
    EXPECT_FALSE(manager->IsActive());

    // The status icon's rectangle passes through unchanged.
    modules.ClearRecord();
    manager->DrawStatusIcon(nullptr, CRect(4, 20, 60, 36), 2 << 16);
    EXPECT_EQ(modules.Record(), Lines({"DrawStatusIcon(131072, 4, 20, 60, 36) -> 0"}));
}

TEST_F(SourceControlTest, NothingIsForwardedWithoutABoundAdaptor)
{
    site->selected = formA;
    // No adaptor was discovered or bound in this test, so each of these calls has to return
    // without effect. In particular, none may assume that a library is loaded.
    manager->OnProjectOpened();
    manager->RefreshStatus(TreeSite::H(root));
    manager->OnAdaptorCommand(39002);
    EXPECT_EQ(manager->NotifyFileEdit(), nullptr);
    RecordedUpdate update(39002);
    manager->OnUpdateAdaptorCommand(&update);
    // 0 and not -1: the command is actively switched off, not just passed over.
    EXPECT_EQ(update.enabled, 0);
    CMenu menu;
    menu.CreatePopupMenu();
    EXPECT_FALSE(manager->AppendContextMenu(menu));
    EXPECT_EQ(menu.GetMenuItemCount(), 0u);
    menu.DestroyMenu();
    // The refresh on the root stops before it shows its progress text, so the status bar does not
    // flicker for nothing.
    EXPECT_TRUE(site->statusTexts.empty());
}

// The options page over this manager: the adaptor's rows by type, a
// browsed program as its command template, every row handed on at OK.
TEST_F(SourceControlTest, OptionsPageChoosesTheAdaptorAndHandsItsRowsOn)
{
    modules.Add("full");
    ASSERT_EQ(manager->DiscoverAdaptors(), 1);
    // A minimal owner for the page: it supplies the option items, which are read again at the end
    // of the test.
    class PageSite : public optpages::OptionsPagesSite {
    public:
        CQdOptionItems& Items() override { return items; }
        CQdOptionItems items;
    } pageSite;
    ScmChoiceOverManager choice(*manager);
    optpages::OptSCMPage page(pageSite, choice);
    page.Load();
    EXPECT_EQ(page.tools, (std::vector<std::string>{"Not Used.", "LUMVCSTest"}));
    // Entry 0 is "Not Used.", the choice while no adaptor is bound.
    EXPECT_EQ(page.selectedTool, 0);
    // Choosing a tool binds its adaptor at once, before the page is saved; the rows are then
    // filled from that adaptor's options.
    page.SelectTool(1);
    EXPECT_TRUE(manager->IsActiveAdaptor());
    std::vector<std::string> captions;
    for (const optpages::ScmOptionRow& row : page.rows)
        captions.push_back(row.caption);
    EXPECT_EQ(captions, (std::vector<std::string>{"Check LUMVCSTest status when opened project",
                                                  "Update file(s) when opening the project",
                                                  "Commit file(s) when closing the project", "Diff program"}));
    EXPECT_EQ(page.rows[3].kind, optpages::ScmOptionRow::Kind::File);
    // Row 3 is the file row. The browsed path contains a blank, so the template puts it in quotes
    // and adds two quoted %s places after it.
    page.BrowseFile(3, "/opt/my tool/meld");
    modules.ClearRecord();
    EXPECT_EQ(page.SaveOptions(), 1);
    // Four rows are saved but three reach the adaptor: the status check stays with the manager.
    // The two switches that were not touched are sent as False.
    EXPECT_EQ(modules.Calls("SetOption"),
              Lines({"SetOption(\"Update file(s) when opening the project\", \"False\") -> 1",
                     "SetOption(\"Commit file(s) when closing the project\", \"False\") -> 1",
                     "SetOption(\"Diff program\", \"\"/opt/my tool/meld\" \"%s\" \"%s\"\") -> 1"}));
    EXPECT_NE(manager->GetToolBar(), nullptr);
    EXPECT_STREQ(pageSite.items.scm.type, "LUMVCSTest");
}

}  // namespace
}  // namespace lumide::scm::test
