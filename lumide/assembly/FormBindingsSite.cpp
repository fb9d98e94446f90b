// The binding site over the main frame (FormBindingsSite.h).
#include "lumide/assembly/FormBindingsSite.h"

#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Registry/Cy_GlobalVariableContext.h"
#include "lumcore/PlatformLib/Style/Cy_CSSObject.h"
#include "lumdata/Cy_Dataset.h"
#include "lumdata/Cy_DatasetArray.h"
#include "lumdesignkit/propgrid/CTiPropGrid.h"
#include "lumdesignkit/propgrid/CTiPropGridItem.h"
#include "lumide/assembly/AnimationAssembly.h"
#include "lumide/assembly/ContentsAssembly.h"
#include "lumide/assembly/FormCanvasSites.h"
#include "lumide/assembly/ProjectAssembly.h"
#include "lumide/formdesigner/canvas/CQDFormCtrl.h"
#include "lumide/frame/CMainFrame.h"
#include "lumide/project/model/CBarProjectModel.h"
#include "lumide/project/pane/CBarProperty.h"

namespace lumide {

namespace {

// Answers dataset binding's questions from the property pane, the default design-time engine and
// the project model, and hands its dialogs on to the assembly's functions. Row questions go from a
// UTF-8 property name through BindingRow to the pane's row, which then gives its type or takes a
// column list. No object found here is kept between calls, so a missing pane, engine or project
// shows up as a neutral answer (0, an empty string or list, null) and callers must be ready for
// it.
CBarProperty* BindingPropertyPane() { return lumide::MainFramePropertyPane(); }

CTiPropGridItem* BindingRow(const char* name)
{
    CBarProperty* pane = BindingPropertyPane();
    // A null or empty name is turned away before the conversion and the search, so it counts as a
    // row that does not exist.
    return pane != nullptr && name != nullptr && *name != '\0' ? pane->FindRowByPath(CString::FromUtf8(name), CString())
                                                              : nullptr;
}

// The datasets of the default screen's design-time global context, in
// its order, each name once.
BindingSite::NamedObjects DefaultScreenDatasets()
{
    BindingSite::NamedObjects datasets;
    // The empty key asks for the default screen's engine.
    Cy_PlatformGlobal* global = FrameCanvasSites().engine.PlatformGlobal(Cy_XString());
    Cy_GlobalVariableContext* context = global != nullptr ? global->GetGlobalVariableContext() : nullptr;
    const Cy_DatasetArray* globals = context != nullptr ? &context->GetDatasetList() : nullptr;
    // Get() is tested before the arrow is used, because the dataset array may hold nothing; the
    // test also ends the loop at once when there is no context.
    for (int i = 0; globals != nullptr && globals->Get() && i < (*globals)->GetCount(); ++i) {
        const char* name = globals->GetNameAt(i);
        Cy_Dataset* dataset = globals->GetDataset(i);
        // Entries are offered by name, so one without a name or without a dataset is passed over.
        if (dataset == nullptr || name == nullptr || *name == '\0')
            continue;
        bool listed = false;
        // A linear search over what is already listed keeps the first of equal names: ds1, ds2,
        // ds1 gives ds1 and ds2, with the first ds1's dataset.
        for (const auto& entry : datasets)
            listed = listed || entry.first == Cy_XString(name);
        if (!listed)
            datasets.push_back({Cy_XString(name), dataset});
    }
    return datasets;
}

}  // namespace

int FrameBinding::PropertyRowType(const char* name)
{
    CTiPropGridItem* row = BindingRow(name);
    // 0 stands for no row, whether the pane is missing or the name is unknown to it.
    return row != nullptr ? row->GetEditType() : 0;
}

void FrameBinding::SetColumnList(const char* name, Cy_Object* dataset)
{
    CBarProperty* pane = BindingPropertyPane();
    CTiPropGridItem* row = BindingRow(name);
    // A null dataset does not clear the row's columns; the call then changes nothing.
    if (pane != nullptr && row != nullptr && dataset != nullptr)
        pane->GetGrid().SetColumnList(row, dataset);
}

BindingSite::NamedObjects FrameBinding::GlobalDatasets()
{
    return DefaultScreenDatasets();
}

Cy_XString FrameBinding::CurrentPseudo()
{
    CBarProperty* pane = BindingPropertyPane();
    // Status 1 is the state without a pseudo: it gives the empty string and is not looked up, and
    // a missing pane counts as 1 too.
    const int status = pane != nullptr ? pane->GetSelectedStatus() : 1;
    return status == 1 ? Cy_XString() : Cy_CSSObject::GetPseudoString(status);
}

const project::CQDTreeModel* FrameBinding::ProjectTree()
{
    project::CBarProjectModel* model = FrameProjectModel();
    // A model without a project item has its tree withheld, so a non-null answer means a project
    // is there. The pointer leads into the model and is not the caller's to free.
    if (model == nullptr || model->GetProjectItem() == nullptr)
        return nullptr;
    return &model->GetTree();
}

bool FrameBinding::AskAnimationTrigger(Cy_Object* component, Cy_Object* animation, Cy_XString& trigger)
{
    return AskFrameAnimationTrigger(component, animation, trigger);
}

bool FrameBinding::AskInnerBinding(Cy_Object* component, Cy_Object* dataset,
                                   std::vector<std::pair<Cy_XString, Cy_XString>>& pairs)
{
    return RunInnerBindDialog(component, dataset, pairs);
}

_xmlNode* FrameBinding::RunBindItemEditor(const formbindings::BindItemEditorRequest& request)
{
    return lumide::RunBindItemEditor(request);
}

bool FrameBinding::EditDatasetContents(Cy_Object* component, _xmlNode* element, _xmlNode* dataset, _xmlNode*& result)
{
    return RunContentsEditor(component, element, dataset, result);
}

}  // namespace lumide
