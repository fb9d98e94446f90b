// The global dataset view's edits of whole datasets, headless: what each
// edit leaves in the file and which calls it makes to the tree, the
// engine and the undo list, in order.
#include "lumide/views/globalds/GlobalDatasetEditor.h"

#include "lumide/tests/views/globalds/GlobalDatasetTestSite.h"

#include "lumide/formdesigner/edits/FormClipboard.h"

#include <gtest/gtest.h>
#include <libxml/tree.h>

#include <filesystem>
#include <fstream>

using namespace lumide::globalds;
namespace fs = std::filesystem;

namespace {

using Log = std::vector<std::string>;

// The editor over the site's file, its list filled from the file's
// dataset children as the project tree would list them.
struct Scene {
    // The site is declared before the editor, so it is complete when the editor is given it and is
    // destroyed after it.
    explicit Scene(const char* globals = "<GlobalVariables/>") : site(globals), editor(site)
    {
        std::vector<DatasetEntry> entries;
        for (_xmlNode* child = xmlFirstElementChild(site.DatasetsRoot()); child; child = xmlNextElementSibling(child)) {
            // Other elements stay in the file but get no entry, so a list position and an element
            // index can differ.
            if (!IsPasteableDatasetName(ElementNameOf(child)))
                continue;
            // The site owns the object and the entry borrows its pointer. The vector holds
            // unique_ptrs, so its growth does not move the objects.
            site.objects.push_back(std::make_unique<CTiObject>(child, nullptr, nullptr, DatasetIdOf(child).c_str(), 13,
                                                               nullptr, 0));
            entries.push_back({site.objects.back().get(), child, DatasetIdOf(child)});
        }
        // A file that starts with datasets starts with its folder, so a later add logs no
        // "folder+".
        site.folder = !entries.empty();
        editor.SetEntries(std::move(entries));
    }
    RecordingDatasetSite site;
    GlobalDatasetEditor editor;
};

}  // namespace

// Starts from an empty root, so the site's folder flag is false and the first add logs "folder+"
// before its item; the second add finds the flag set. Each add is one undo step of its own: tree
// item, engine item, undo record with action 1 and the element's index, then the point.
TEST(GlobalDatasetEditor, TheFirstAddMakesTheFolderAndTheLastDeleteRemovesIt)
{
    Scene scene;
    EXPECT_EQ(scene.editor.AddDataset(), 0);
    EXPECT_EQ(scene.editor.AddDataset(), 1);
    EXPECT_EQ(scene.site.GlobalsText(),
              "<GlobalVariables><Dataset id=\"Dataset0\"/><Dataset id=\"Dataset1\"/></GlobalVariables>");
    EXPECT_EQ(scene.site.log, (Log{"folder+", "item+ Dataset0", "engine+ Dataset Dataset0", "undo 1 0", "point",
                                   "item+ Dataset1", "engine+ Dataset Dataset1", "undo 1 1", "point"}));
    EXPECT_TRUE(scene.site.folder);

    // Cleared so that the next comparison holds the delete's calls alone.
    scene.site.log.clear();
    scene.editor.SetSelection({0, 1});
    EXPECT_EQ(scene.editor.DeleteSelected(), -1);
    // From the last to the first, one undo step for both.
    EXPECT_EQ(scene.site.log, (Log{"undo 2 1", "engine- Dataset Dataset1", "item- Dataset1", "undo 2 0",
                                   "engine- Dataset Dataset0", "item- Dataset0", "point", "folder-"}));
    EXPECT_EQ(scene.site.GlobalsText(), "<GlobalVariables/>");
    EXPECT_FALSE(scene.site.folder);
}

// Selections and results are list positions, while undo records carry element indexes. The root
// holds v, a, b, c at 0 to 3 and the list shows a, b, c at 0 to 2, so b is position 1 but is
// recorded as index 2.
TEST(GlobalDatasetEditor, DeleteSelectsTheItemAtTheLowestDeletedPosition)
{
    Scene scene("<GlobalVariables><Variable id=\"v\"/><Dataset id=\"a\"/><Dataset id=\"b\"/>"
                "<Dataset id=\"c\"/></GlobalVariables>");
    scene.editor.SetSelection({1});
    // The result 1 is the place b left, where c now stands.
    EXPECT_EQ(scene.editor.DeleteSelected(), 1);
    // The element's index counts the root's elements, the variable too.
    EXPECT_EQ(scene.site.log, (Log{"undo 2 2", "engine- Dataset b", "item- b", "point"}));
    EXPECT_EQ(scene.editor.ShownIds(), (std::vector<std::string>{"a", "c"}));
    scene.editor.SetSelection({});
    // With nothing selected the delete returns -1 and logs nothing, so the four earlier lines
    // remain.
    EXPECT_EQ(scene.editor.DeleteSelected(), -1);
    EXPECT_EQ(scene.site.log.size(), 4u);
}

// The copied id ds01 ends in two digits, so candidates are counted from 00 at that width. The
// first paste finds ds00 free; the second passes over ds00 and ds01 and takes ds02.
TEST(GlobalDatasetEditor, PasteBesideItselfKeepsTheDigitsWidth)
{
    Scene scene("<GlobalVariables><Dataset id=\"ds01\"><Rows/></Dataset></GlobalVariables>");
    scene.editor.SetSelection({0});
    ASSERT_TRUE(scene.editor.CopySelected());
    // The result is the list position of the pasted dataset: 1, then 2.
    EXPECT_EQ(scene.editor.Paste(), 1);
    EXPECT_EQ(scene.editor.Paste(), 2);
    EXPECT_EQ(scene.editor.ShownIds(), (std::vector<std::string>{"ds01", "ds00", "ds02"}));
    // Each paste closes with its own point, so the two can be undone apart.
    EXPECT_EQ(scene.site.log, (Log{"item+ ds00", "engine+ Dataset ds00", "undo 1 1", "point", "item+ ds02",
                                   "engine+ Dataset ds02", "undo 1 2", "point"}));
    EXPECT_EQ(scene.site.GlobalsText(), "<GlobalVariables><Dataset id=\"ds01\"><Rows/></Dataset>"
                                        "<Dataset id=\"ds00\"><Rows/></Dataset><Dataset id=\"ds02\"><Rows/></Dataset>"
                                        "</GlobalVariables>");
}

// IsIdUsed ignores case, so DS counts as used beside ds. A paste compares exactly: DS keeps its
// id, and the second ds, having no trailing digits, becomes ds0. The Bogus element is passed over
// without failing the rest, and one point covers both datasets.
TEST(GlobalDatasetEditor, ThePasteCollisionHasCaseAndTheIdCheckHasNone)
{
    Scene scene("<GlobalVariables><Dataset id=\"ds\"/></GlobalVariables>");
    EXPECT_TRUE(scene.editor.IsIdUsed("DS"));
    EXPECT_FALSE(scene.editor.IsIdUsed("ds1"));
    const std::string text = "<QdFormClipBoard><Dataset id=\"DS\"/><Bogus id=\"x\"/><PivotDataset id=\"ds\"/>"
                             "</QdFormClipBoard>";
    EXPECT_TRUE(scene.editor.CanPasteText(text));
    EXPECT_EQ(scene.editor.PasteText(text), 2);
    EXPECT_EQ(scene.editor.ShownIds(), (std::vector<std::string>{"ds", "DS", "ds0"}));
    EXPECT_EQ(scene.site.log, (Log{"item+ DS", "engine+ Dataset DS", "undo 1 1", "item+ ds0",
                                   "engine+ PivotDataset ds0", "undo 1 2", "point"}));

    // Refused in turn: no text, a root without children, a root of another name, a root that is
    // never closed, and a root whose only child is no dataset.
    struct Refused {
        const char* text;
    } refused[] = {{""}, {"<QdDatasetClipBoard/>"}, {"<Other><Dataset id=\"a\"/></Other>"}, {"<QdDatasetClipBoard>"},
                   {"<QdDatasetClipBoard><Row/></QdDatasetClipBoard>"}};
    for (const Refused& row : refused) {
        EXPECT_FALSE(scene.editor.CanPasteText(row.text)) << row.text;
        EXPECT_EQ(scene.editor.PasteText(row.text), -1) << row.text;
    }
    // Still the three datasets from before, so no refused text added an entry.
    EXPECT_EQ(scene.editor.Entries().size(), 3u);
}

// The clipboard text is handed to the form designer's own reader, which ties the two formats
// together: a change to the root name or layout on one side fails here.
TEST(GlobalDatasetEditor, TheCopyIsTheClipboardDocumentTheFormDesignerPastes)
{
    Scene scene("<GlobalVariables><Dataset id=\"a\"><Rows/></Dataset><Dataset id=\"b\"/>"
                "<FilteredDataset id=\"f\"/></GlobalVariables>");
    // Selected in reverse on purpose: the copy follows the list's order, so a comes before f.
    scene.editor.SetSelection({2, 0});
    ASSERT_TRUE(scene.editor.CopySelected());
    // A match at position 0 means that the text starts with the root element, with no declaration
    // before it.
    EXPECT_EQ(scene.site.clipboard.rfind("<QdDatasetClipBoard>", 0), 0u) << scene.site.clipboard;
    EXPECT_EQ(scene.site.clipboard.find("<?xml"), std::string::npos);

    lumide::formclipboard::ClipboardDocument document;
    ASSERT_EQ(lumide::formclipboard::ReadClipboardDocument(Cy_XString(scene.site.clipboard.c_str()), document),
              lumide::formclipboard::ClipboardKind::Dataset);
    std::vector<std::string> pasted;
    for (_xmlNode* child = xmlFirstElementChild(document.Root()); child; child = xmlNextElementSibling(child))
        pasted.push_back(std::string(reinterpret_cast<const char*>(child->name)) + " " + DatasetIdOf(child));
    EXPECT_EQ(pasted, (std::vector<std::string>{"Dataset a", "FilteredDataset f"}));

    scene.editor.SetSelection({});
    // An empty selection makes the copy return false.
    EXPECT_FALSE(scene.editor.CopySelected());
}

// Editing needs exactly one selected entry, and that one a plain Dataset. SelectedObject is less
// strict: it also returns a single FilteredDataset, and gives null once two entries are selected.
TEST(GlobalDatasetEditor, OnlyASingleSelectedDatasetIsEditable)
{
    Scene scene("<GlobalVariables><Dataset id=\"a\"/><FilteredDataset id=\"f\"/></GlobalVariables>");
    scene.editor.SetSelection({0});
    EXPECT_TRUE(scene.editor.IsSelectionEditable());
    scene.editor.SetSelection({1});
    EXPECT_FALSE(scene.editor.IsSelectionEditable());
    EXPECT_EQ(scene.editor.SelectedObject(), scene.editor.Entries()[1].object);
    scene.editor.SetSelection({0, 1});
    EXPECT_FALSE(scene.editor.IsSelectionEditable());
    EXPECT_EQ(scene.editor.SelectedObject(), nullptr);
}

// The rename changes the id the list shows and sends the engine one update of the property "id".
// It adds no undo record and no tree call, which the exact log would show.
TEST(GlobalDatasetEditor, ARenameReachesTheEngineOnce)
{
    Scene scene("<GlobalVariables><Dataset id=\"a\"/></GlobalVariables>");
    scene.editor.DatasetRenamed(scene.editor.Entries()[0].object, "a", "b");
    EXPECT_EQ(scene.site.log, (Log{"engine~ Dataset id a b"}));
    EXPECT_EQ(scene.editor.ShownIds(), (std::vector<std::string>{"b"}));
}

// Unlike a paste, an import compares ids without case: ds collides with DS, and the new name is
// formed with an underscore, ds_0. The Variable element counts as the one failure in the total of
// three. The summary goes to the output pane before the single point that closes both adds.
TEST(GlobalDatasetEditor, ImportRenamesCollisionsCountsFailuresAndIsOneStep)
{
    // The process id keeps parallel runs from sharing the file.
    const fs::path path = fs::temp_directory_path() / ("globalds-import-" + std::to_string(::getpid()) + ".xml");
    std::ofstream(path) << "<Root><Dataset id=\"ds\"><Rows/></Dataset><Variable id=\"v\"/>"
                           "<FilteredDataset id=\"f\"/></Root>";
    Scene scene("<GlobalVariables><Dataset id=\"DS\"/></GlobalVariables>");
    scene.site.chosenFile = path.string();
    EXPECT_EQ(scene.editor.ImportDatasets(), 2);
    fs::remove(path);
    EXPECT_EQ(scene.site.log,
              (Log{"open Import Dataset", "item+ ds_0", "engine+ Dataset ds_0", "undo 1 1", "item+ f",
                   "engine+ FilteredDataset f", "undo 1 2", "output 2 Import dataset : Success 2, Fail 1, Total 3.",
                   "point"}));
    EXPECT_EQ(scene.site.GlobalsText(), "<GlobalVariables><Dataset id=\"DS\"/><Dataset id=\"ds_0\"><Rows/></Dataset>"
                                        "<FilteredDataset id=\"f\"/></GlobalVariables>");
}

TEST(GlobalDatasetEditor, ImportAndExportRefusals)
{
    // chosenFile is not set yet, so the site's dialog gives back what the editor takes as a
    // cancel.
    Scene scene("<GlobalVariables><Dataset id=\"a\"/></GlobalVariables>");
    // Cancelled: nothing but the question.
    EXPECT_EQ(scene.editor.ImportDatasets(), -1);
    scene.editor.ExportDatasets();
    EXPECT_EQ(scene.site.log, (Log{"open Import Dataset", "save Export Dataset"}));

    const fs::path folder = fs::temp_directory_path() / ("globalds-refusals-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    scene.site.log.clear();
    scene.site.chosenFile = (folder / "missing.xml").string();
    EXPECT_EQ(scene.editor.ImportDatasets(), -1);
    // The element a is never closed, so the text is not well-formed and the parser refuses it.
    std::ofstream(folder / "bad.xml") << "<Root>\n<a>\n</Root>\n";
    scene.site.chosenFile = (folder / "bad.xml").string();
    EXPECT_EQ(scene.editor.ImportDatasets(), -1);
    // Nothing selected: the file is asked for first.
    scene.site.chosenFile = (folder / "out").string();
    scene.editor.ExportDatasets();
    // Two refused imports and one export log a question and an answer each, six lines. The
    // assertion stops the test before the indexes below could run past the end.
    ASSERT_EQ(scene.site.log.size(), 6u);
    EXPECT_EQ(scene.site.log[1], "box File is not exist.\n\"" + (folder / "missing.xml").string() + "\"");
    // Only the start is compared, because the parser's own words follow it.
    EXPECT_EQ(scene.site.log[3].rfind("output 0 Fail to load xml : \"" + (folder / "bad.xml").string() + "\", ", 0), 0u)
        << scene.site.log[3];
    EXPECT_EQ(scene.site.log[4], "save Export Dataset");
    EXPECT_EQ(scene.site.log[5], "box Select dataset(s).");

    scene.site.log.clear();
    scene.editor.SetSelection({0});
    scene.editor.ExportDatasets();
    // The chosen name "out" has no extension, so the export writes out.xml and reports that full
    // path.
    EXPECT_EQ(scene.site.log, (Log{"save Export Dataset", "output 2 Export dataset : \"" + (folder / "out.xml").string() + "\""}));
    EXPECT_TRUE(fs::exists(folder / "out.xml"));
    fs::remove_all(folder);
}
