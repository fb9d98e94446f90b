// One measured run of the form-undo bench (undo_bench.sh beside it) beside
// its GTK 3 peer (peer_gtk_undo.c): a plain frame of 1260 x 980 holding a
// canvas host, the generated form loaded into it from a project item in
// a project tree (as the project pane opens it), shown on the window back
// end in force (GTK under the bench). Then, each timed to the paint that
// follows it reaching the screen:
//   open          the form file read, loaded and painted;
//   move-undo     after Select All and one drag of the whole selection by
//                 40 pixels (one undo group), the Undo of that move;
//   select-all    Select All;
//   delete        Delete of the whole selection (one group);
//   delete-undo   the Undo of that deletion.
// Each step is checked: the drag moved the first button by 40 pixels and
// its Undo put it back; the deletion left no component and its Undo gave
// the document back byte for byte.
//
//   lumide_formundo_bench PROJECT-FOLDER
//
// Prints "ours: open-ms N", "ours: move-undo-ms N", "ours: select-all-ms N",
// "ours: delete-ms N", "ours: delete-undo-ms N" and "ours: components N";
// exits 1 with the reason when a step fails.
#include "lumbase/text/Cy_XString.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumdesignkit/designsurface/Cy_PIDFormBase.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"
#include "lumdesignmodel/undo/CTiUndoItemList.h"
#include "lumide/formdesigner/bench/CanvasBenchScene.h"
#include "lumide/formdesigner/edits/FormUndo.h"
#include "lumide/project/model/CBarProjectModel.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

namespace {

using canvas_bench::NowMs;

constexpr int kFrameWidth = 1260;
constexpr int kFrameHeight = 980;
constexpr int kDrag = 40;

// The form's pending repaint served and what reached the screen read back:
// false when the screen could not be read.
bool Painted(CQDPIDFormBase& form, CWnd& frame)
{
    ::UpdateWindow(form.GetWindowHandle());
    canvas_bench::Pump();
    plat::WindowPixels pixels;
    return plat::ReadWindowPixels(frame.GetSafeHwnd(), &pixels) && pixels.bgra.size() >= 4;
}

int Fail(const char* what)
{
    std::fprintf(stderr, "lumide_formundo_bench: %s\n", what);
    return 1;
}

class BenchView : public FormCtrlView {
public:
    CTiUndoItemList* GetDesignUndoList() override { return &undo; }
    CTiUndoItemList* GetSubEditUndoList() override { return &subEdit; }
    Cy_XString GetServiceId() const override { return Cy_XString("Base"); }
    CTiUndoItemList undo;
    CTiUndoItemList subEdit;
};

// The Undo command of the form view, over the bench's lists.
int UndoOnce(CQDFormCtrl& canvas, BenchView& view)
{
    return lumide::formundo::RunFormUndoCommand(
        canvas.GetDesignForm(), view.undo, view.subEdit, *canvas.GetPendingUndo(), 1,
        [&canvas](CTiUndoItem& group, int index, int how) { canvas.ApplyUndoRecord(group, index, how); }, nullptr);
}

std::string DocumentText(CQDFormCtrl& canvas)
{
    Cy_XString text;
    if (Cy_XmlDoc* doc = canvas.GetFormDoc())
        (void)doc->SaveXML(text, Cy_XString("utf-8"), 0);
    return text.GetString() ? text.GetString() : "";
}

// The form's project items in the bench's own project tree, as the
// project pane keeps them.
class ModelItems : public lumide::ProjectItemSite {
public:
    explicit ModelItems(std::optional<lumide::project::CBarProjectModel>& model) : m_model(model) {}
    std::optional<HTREEITEM> AddProjectItem(const char* text, _xmlNode* element, int type, HTREEITEM folder) override
    {
        return m_model->AddFileItem(text, element, type, folder);
    }
    bool DeleteProjectItem(HTREEITEM gone) override
    {
        (void)m_model->GetTree().DeleteItem(gone);
        return true;
    }

private:
    std::optional<lumide::project::CBarProjectModel>& m_model;
};

int Run(const std::string& project)
{
    // The project tree the form's objects are listed in, as the pane has
    // it; it and the view outlive the scene's canvas.
    std::optional<lumide::project::CBarProjectModel> model;
    BenchView view;
    view.undo.SetMaxUndo(1024);
    ModelItems items(model);
    canvas_bench::Scene scene;
    if (const char* failed =
            scene.Start(u"Form undo bench", u"FormUndoBench", kFrameWidth, kFrameHeight, &view, items))
        return Fail(failed);
    model.emplace();
    CWnd& frame = scene.frame;
    CQDFormCtrl* canvas = scene.canvas.get();
    frame.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    canvas_bench::Pump();

    // 1. The open.
    double started = NowMs();
    lumide::project::CQDFilterTreeModel& tree = model->GetTree();
    HTREEITEM formTree = tree.InsertItem("bench.jfdl", 38, nullptr, 0, TVI_ROOT, TVI_LAST, 0);
    auto* item = dynamic_cast<CTiFDLItem*>(tree.GetItemData(formTree));
    if (!item || !item->Open(Cy_XString((project + "/Base/bench.jfdl").c_str()), 127))
        return Fail("the form file did not open");
    if (canvas->LoadForm(item, nullptr) != 1 || model->LoadFormTree(item, formTree) != 1)
        return Fail("LoadForm did not load the form");
    CQDPIDFormBase* form = canvas->GetDesignForm();
    frame.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    if (!form || !Painted(*form, frame))
        return Fail("the form never reached the screen");
    const double open = NowMs() - started;
    Cy_Object* first = form->GetComponentObject(Cy_XString("button0"));
    if (!first)
        return Fail("the form has no button0");
    const std::string loaded = DocumentText(*canvas);

    // 2. Select All, one drag of the selection, the Undo of the move.
    form->SetFocusFormLayout();
    if (canvas->SelectAll() != 1)
        return Fail("Select All did nothing");
    const int components = form->GetSelectedCompCount();
    const Cy_Rect home = Cy_PIDFormBase::GetRect(first);
    const Cy_Point zero = form->GetZeroPos();
    const Cy_Point grab(zero.x + (home.left + home.right) / 2, zero.y + (home.top + home.bottom) / 2);
    (void)form->OnFormLButtonDown(grab, MK_LBUTTON);
    (void)form->OnFormMouseMove(Cy_Point(grab.x + kDrag / 2, grab.y), MK_LBUTTON);
    (void)form->OnFormMouseMove(Cy_Point(grab.x + kDrag, grab.y), MK_LBUTTON);
    (void)form->OnFormLButtonUp(Cy_Point(grab.x + kDrag, grab.y), 0);
    if (!Painted(*form, frame))
        return Fail("the move never reached the screen");
    if (Cy_PIDFormBase::GetRect(first).left != home.left + kDrag || view.undo.Count() != 1)
        return Fail("the drag did not move the selection as one group");
    started = NowMs();
    if (UndoOnce(*canvas, view) != 1 || !Painted(*form, frame))
        return Fail("the move's Undo did nothing");
    const double moveUndo = NowMs() - started;
    if (Cy_PIDFormBase::GetRect(first) != home || DocumentText(*canvas) != loaded)
        return Fail("the move's Undo did not put the selection back");

    // 3. Select All, Delete, the Undo of the deletion.
    started = NowMs();
    form->SetFocusFormLayout();
    if (canvas->SelectAll() != 1 || !Painted(*form, frame))
        return Fail("Select All did nothing");
    const double selectAll = NowMs() - started;
    started = NowMs();
    if (canvas->DeleteSelection() != 1 || !Painted(*form, frame))
        return Fail("Delete did nothing");
    const double deleted = NowMs() - started;
    if (form->GetComponentObject(Cy_XString("button0")))
        return Fail("Delete left the components");
    started = NowMs();
    if (UndoOnce(*canvas, view) != 1 || !Painted(*form, frame))
        return Fail("the deletion's Undo did nothing");
    const double deleteUndo = NowMs() - started;
    if (DocumentText(*canvas) != loaded)
        return Fail("the deletion's Undo did not give the document back");

    std::printf("ours: open-ms %.1f\nours: move-undo-ms %.1f\nours: select-all-ms %.1f\nours: delete-ms %.1f\n"
                "ours: delete-undo-ms %.1f\nours: components %d\n",
                open, moveUndo, selectAll, deleted, deleteUndo, components);
    std::fflush(stdout);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: lumide_formundo_bench PROJECT-FOLDER\n");
        return 2;
    }
    return Run(argv[1]);
}
