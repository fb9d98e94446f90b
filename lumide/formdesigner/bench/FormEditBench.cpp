// The measured edits of the property-edit bench (edit_bench.sh beside it)
// on the design canvas, run round after round beside its GTK 3 peer
// (peer_edits_gtk.c): the generated form is loaded onto a canvas host in a
// plain frame of 1260 x 980 on the window back end in force (GTK under the
// bench), its project tree built as the project pane builds it, and then,
// each timed until what reached the screen was read back:
//   1. Select All (every component of the form selected) and one colour
//      edit from the grid: one message 3024 of the style row "color" with
//      "#0000ff", every selected component's element written and
//      recorded, the frame repainted;
//   2. one drag of the whole selection 10 pixels right: the engine moves
//      every selected component, as the design surface does, and one
//      message 2125 of "position1" writes them all; the frame repainted.
//
//   lumide_formedit_bench PROJECT-FOLDER
//
// Prints "ours: components N", "ours: colour-ms N" and "ours: drag-ms N";
// exits 1 with the reason when a step fails.
#include "lumdesignkit/designsurface/Cy_PIDTypes.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumdesignkit/propgrid/CTiPropGridItem.h"
#include "lumide/formdesigner/bench/CanvasBenchScene.h"
#include "lumide/project/model/paths/CBarProjectModel.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using canvas_bench::NowMs;
using canvas_bench::PaintAndRead;

constexpr int kFrameWidth = 1260;
constexpr int kFrameHeight = 980;

int Fail(const char* what)
{
    std::fprintf(stderr, "lumide_formedit_bench: %s\n", what);
    return 1;
}

constexpr UINT kPropertyChanged = 3024;

int Run(const std::string& project)
{
    // The project model outlives the scene: the canvas goes before the
    // items it shows.
    std::unique_ptr<lumide::project::CBarProjectModel> model;
    canvas_bench::Scene scene;
    if (const char* failed = scene.Start(u"Form edit bench", u"FormEditBench", kFrameWidth, kFrameHeight))
        return Fail(failed);
    CWnd& frame = scene.frame;
    CQDFormCtrl* canvas = scene.canvas.get();

    // The form item with its project tree, as the project pane opens it.
    model = std::make_unique<lumide::project::CBarProjectModel>();
    const HTREEITEM formTree = model->GetTree().InsertItem("bench.jfdl", 38, nullptr, 0, TVI_ROOT, TVI_LAST, 0);
    auto* item = dynamic_cast<CTiFDLItem*>(model->GetTree().GetItemData(formTree));
    if (!item || item->Open(Cy_XString((project + "/Base/bench.jfdl").c_str()), 127) != 1)
        return Fail("the form file did not open");
    if (canvas->LoadForm(item, nullptr) != 1 || model->LoadFormTree(item, formTree) != 1)
        return Fail("LoadForm did not load the form");
    CQDPIDFormBase* form = canvas->GetDesignForm();
    plat::WindowPixels pixels;
    if (!form || PaintAndRead(frame, pixels) <= 0)
        return Fail("the form never reached the screen");

    // 1. Select All and one colour edit, until repainted.
    const double colourStarted = NowMs();
    const int count = form->GetComponentObjectCount();
    for (int i = 0; i < count; ++i)
        (void)form->AddTracker(CYTRCK_COMPONENT, nullptr, form->GetComponentObject(i), i > 0 ? 1 : 0);
    (void)form->OnUpdateSelection();
    const int selected = form->GetSelectedItems().Get() ? form->GetSelectedItems().Get()->GetCount() : 0;
    CTiPropGridItem row(CString(u"color"), u"#0000ff");
    row.SetPropType(row.GetPropType() | TI_ROW_STYLE);
    const LRESULT coloured = canvas->SendMessage(kPropertyChanged, reinterpret_cast<WPARAM>(form->GetComponentObject(0)),
                                                 reinterpret_cast<LPARAM>(&row));
    const long afterColour = PaintAndRead(frame, pixels);
    const double colour = NowMs() - colourStarted;
    if (selected != count || coloured != 0 || afterColour <= 0)
        return Fail("the colour edit did not reach every component");

    // 2. One drag of the whole selection, until repainted.
    const double dragStarted = NowMs();
    for (int i = 0; i < count; ++i) {
        Cy_Object* component = form->GetComponentObject(i);
        Cy_Variant left;
        (void)component->GetProperty(Cy_XString("left"), left);
        (void)component->SetProperty(Cy_XString("left"), Cy_Variant(left.Deref().ToInt32() + 10));
    }
    Cy_XString position("position1");
    const LRESULT moved = canvas->SendMessage(2125, reinterpret_cast<WPARAM>(&position), 0);
    const long afterDrag = PaintAndRead(frame, pixels);
    const double drag = NowMs() - dragStarted;
    if (moved != 0 || afterDrag <= 0)
        return Fail("the drag was not written");
    CTiObject* first = item->FindObjectItem(form->GetComponentObject(0));
    if (!first || first->GetAttrStr("style").Find("#0000ff") < 0)
        return Fail("the colour is not in the element");

    std::printf("ours: components %d\nours: colour-ms %.1f\nours: drag-ms %.1f\n", count, colour, drag);
    std::fflush(stdout);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: lumide_formedit_bench PROJECT-FOLDER\n");
        return 2;
    }
    return Run(argv[1]);
}
