// Property edits with undo and redo on a generated 2,000-form project
// (4 form services, global variables, an application whose MainFrame holds
// a frame set of 50 ChildFrames), beside the same edits applied straight
// through CTiObject::SetProperty in the same run. Ours is the property
// pane's whole path (OnPropertyChanged: the owner's lock, undo point and
// follow-ups) and the file's undo and redo with the tree mirroring each
// step through the model's message window; the peer records the same
// change through SetProperty into the same undo list and undoes and redoes
// it with no one told. 10,000 edits a side in 5 interleaved rounds; each
// round checks the frames hold the values it set last. Reported: µs per
// edit with its undo and redo of each and the ratio (goal: within 2x).
#include "lumide/project/model/engines/DesignEngines.h"
#include "lumide/project/model/paths/CBarProjectModel.h"
#include "lumide/project/model/tree/ItemTypes.h"
#include "lumide/tests/project/doubles/RecordingPorts.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumdesignmodel/project/CTiADLItem.h"
#include "lumdesignkit/propgrid/CTiPropGridItem.h"

#include "Cy_BenchKit.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using cy_bench::Samples;

constexpr int kForms = 2000;
constexpr int kServices = 4;
constexpr int kFrames = 50;
constexpr int kRounds = 5;
constexpr int kEditsPerRound = 2000;

void WriteFile(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

void WriteProject(const fs::path& folder)
{
    fs::remove_all(folder);
    std::string services;
    for (int s = 0; s < kServices; ++s)
        services += "<Service prefixid=\"S" + std::to_string(s) + "\" type=\"form\" url=\"./S" + std::to_string(s) +
                    "/\"/>";
    WriteFile(folder / "td.xml", "<TypeDefinition version=\"1.1\"><Components><Component id=\"Button\" "
                                 "classname=\"Button\" type=\"BIN\" module=\"lumwidgets\"/></Components><Services>" +
                                     services + "</Services></TypeDefinition>");
    WriteFile(folder / "globals.xml", "<GlobalVariables><Dataset id=\"ds\"/></GlobalVariables>");
    std::string frames;
    for (int i = 0; i < kFrames; ++i)
        frames += "<ChildFrame id=\"cf" + std::to_string(i) + "\" formurl=\"S0::f0.jfdl\"/>";
    WriteFile(folder / "a.jadl", "<ADL version=\"1.2\"><TypeDefinition url=\"td.xml\"/><GlobalVariables "
                                 "url=\"globals.xml\"/><Application id=\"a\"><Layout><MainFrame id=\"MainFrame\">"
                                 "<FrameSet id=\"fs\"><Frames>" + frames + "</Frames></FrameSet></MainFrame></Layout>"
                                 "</Application></ADL>");
    WriteFile(folder / "p.jprj", "<Project active_adl=\"a\" version=\"1.3\"><ADL id=\"a\" url=\"a.jadl\"/>"
                                 "<TypeDefinition url=\"td.xml\"/><GlobalVariables url=\"globals.xml\"/></Project>");
    for (int f = 0; f < kForms; ++f)
        WriteFile(folder / ("S" + std::to_string(f % kServices)) / ("f" + std::to_string(f) + ".jfdl"),
                  "<FDL version=\"1.5\"><TypeDefinition url=\"../td.xml\"/><GlobalVariables url=\"../globals.xml\"/>"
                  "<Form id=\"f" + std::to_string(f) + "\"><Layout><Button id=\"b\"/></Layout></Form></FDL>");
}

struct BenchFrame : project_doubles::RecordingFrame {
    void SetStatusText(const char*) override {}
};

struct BenchEngines : lumide::project::DesignEngines {
    void SetupForApplication(const char*) override {}
};

std::string Title(int round, int edit)
{
    std::string title("t");
    title.append(std::to_string(round)).append("_").append(std::to_string(edit));
    return title;
}

// The frames' titles as the round left them: each frame's last edit.
void CheckTitles(const std::vector<CTiObject*>& frames, int round)
{
    for (int edit = kEditsPerRound - kFrames; edit < kEditsPerRound; ++edit)
        if (std::string(frames[edit % kFrames]->GetAttrStr("titletext").GetString()) != Title(round, edit))
            cy_bench::Fail("a frame's title", edit);
}

} // namespace

int main()
{
    const fs::path folder = fs::temp_directory_path() / ("lumideeditbench-" + std::to_string(::getpid()));
    WriteProject(folder);
    BenchEngines engines;
    BenchFrame frame;
    lumide::project::CBarProjectModel model;
    model.SetFrame(&frame);
    model.SetDesignTools(&engines);
    HWND window = model.AttachMessageWindow();
    if (!window || model.OpenProject((folder / "p.jprj").string().c_str()) != 1)
        cy_bench::Fail("open");
    auto& tree = model.GetTree();
    std::vector<CTiObject*> frames;
    CTiADLItem* application = nullptr;
    for (HTREEITEM item = tree.GetRootItem(); item; item = tree.GetNextItem(item, FALSE)) {
        if (tree.GetItemType(item) == 27)
            frames.push_back(tree.GetItemData(item));
        if (tree.GetItemType(item) == lumide::project::kItemApplication)
            application = dynamic_cast<CTiADLItem*>(tree.GetItemData(item));
    }
    if (static_cast<int>(frames.size()) != kFrames || !application)
        cy_bench::Fail("frames", static_cast<int>(frames.size()));
    Samples ours, peer;
    for (int round = 0; round < kRounds; ++round) {
        for (int side = 0; side < 2; ++side) {
            const bool mirrored = (round + side) % 2 == 0;
            tree.SetParentWnd(mirrored ? window : nullptr);
            const double ms = cy_bench::Millis([&] {
                for (int edit = 0; edit < kEditsPerRound; ++edit) {
                    CTiObject* object = frames[edit % kFrames];
                    const std::string title = Title(round, edit);
                    if (mirrored) {
                        CTiPropGridItem row(CString("titletext"), CString(title.c_str()).GetString());
                        if (model.OnPropertyChanged(object, &row) != 0)
                            cy_bench::Fail("edit", edit);
                    } else {
                        if (object->SetProperty("titletext", Cy_Variant(Cy_XString(title.c_str())),
                                                application->GetUndoItem(), 14, nullptr, nullptr) < 0)
                            cy_bench::Fail("set", edit);
                        application->OnUndoPoint();
                    }
                    application->Undo();
                    application->Redo();
                }
            });
            CheckTitles(frames, round);
            (mirrored ? ours : peer).values.push_back(ms);
        }
    }
    std::printf("property edits with undo and redo, %d forms, %d frames; %d rounds of %d edits a side\n", kForms,
                kFrames, kRounds, kEditsPerRound);
    std::printf("  ours %.2f us/edit (min %.2f); SetProperty %.2f us/edit (min %.2f); ratio %.2f (goal within 2x)\n",
                ours.Median() * 1000 / kEditsPerRound, ours.Min() * 1000 / kEditsPerRound,
                peer.Median() * 1000 / kEditsPerRound, peer.Min() * 1000 / kEditsPerRound,
                ours.Median() / peer.Median());
    model.CloseProject(false);
    fs::remove_all(folder);
    return 0;
}
