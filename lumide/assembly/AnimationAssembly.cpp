// The animation editor over the main frame (AnimationAssembly.h).
#include "lumide/assembly/AnimationAssembly.h"

#include "lumide/animation/core/AnimationHost.h"
#include "lumide/animation/ui/BarAnimation.h"
#include "lumide/app/CQdStudioApp.h"
#include "lumide/assembly/FormCanvasSites.h"
#include "lumide/assembly/ProjectAssembly.h"
#include "lumide/formdesigner/canvas/CQDFormCtrl.h"
#include "lumide/formdesigner/designform/CQDPIDFormBase.h"
#include "lumide/formdesigner/view/CFormDesignView.h"
#include "lumide/project/model/CBarProjectModel.h"
#include "lumide/project/model/ports/DesignGlobalTools.h"
#include "lumide/project/pane/CBarProject.h"
#include "lumide/reports/ReportListener.h"
#include "lumide/animation/ui/DlgAniTrigger.h"
#include "lumide/animation/ui/DlgEditEffect.h"
#include "lumide/frame/CMainFrame.h"
#include "lumide/frame/FramePorts.h"
#include "lumide/images/CQDImageListArray.h"
#include "lumide/options/ConfigFile.h"
#include "lumide/panes/CQDPaneManager.h"
#include "lumide/toolbars/components/CQDCompToolBar.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumdesignmodel/project/CBasicCompList.h"
#include "lumdesignmodel/project/CTiADLItem.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/project/CTiFileItem.h"
#include "lumdesignmodel/project/CTiTypedefItem.h"
#include "lumuikit/commandbars/CXTPControl.h"
#include "lumuikit/commandbars/CXTPControls.h"
#include "platform/window/MessageBox.h"

#include <libxml/tree.h>

#include <cstring>

namespace lumide {

namespace {

// Connects the effect editor and the animation pane to the main frame. FrameEffectEditorSite
// serves a single modal run and holds a reference to its frame, while one static
// FrameAnimationHost serves the panes made by the factory and looks up the frame, the project
// model and the form views again at each call. Requests about a form find its open view through
// ViewOfForm; the undo requests turn to the item's file when there is no such view. Where a link
// in these lookups is absent, the answer is null, 0, false or empty.
class FrameEffectEditorSite : public animation::EffectEditorSite {
public:
    explicit FrameEffectEditorSite(CMainFrame& frame) : m_frame(frame) {}

    bool FindAnimationClass(const char* typeName, animation::AnimationClassRecord& record) override
    {
        const CBasicCompList* list =
            m_frame.GetProjectPort() != nullptr ? m_frame.GetProjectPort()->GetComponentList() : nullptr;
        // The full name is tried first and the shortened one only when that fails: "Cy_Fade" is
        // looked up as is, then as "Fade". typeName must not be null, since the prefix test reads
        // it.
        const _BASIC_COMP_INFO_* entry = list != nullptr ? list->FindComponentByName(typeName) : nullptr;
        // The type definition names the class by its script name, the
        // engine's type name without its "Cy_".
        if (entry == nullptr && list != nullptr && std::strncmp(typeName, "Cy_", 3) == 0)
            entry = list->FindComponentByName(typeName + 3);
        // The component list alone is not enough: the command id comes from the button on this
        // bar, so without the bar or its controls the class counts as not found.
        CQDCompToolBar* bar = m_frame.GetObjectsBar();
        if (entry == nullptr || bar == nullptr || bar->GetControls() == nullptr)
            return false;
        // The button is matched by its caption, which must equal the component's id exactly; a
        // button captioned differently would not be found.
        const CString caption = CString::FromUtf8(entry->id.GetString());
        for (int i = 0; i < bar->GetControls()->GetCount(); ++i) {
            CXTPControl* control = bar->GetControls()->GetAt(i);
            if (control != nullptr && CString(control->GetCaption()) == caption) {
                // The record is filled only on a match and the first matching button wins; when
                // false is returned it still holds what the caller put there.
                record.commandId = control->GetID();
                record.image = entry->imageIndex;
                record.name = entry->id;
                return true;
            }
        }
        return false;
    }
    CImageList* ComponentImages() override
    {
        CQDImageListArray* lists = GetImageListArray();
        return lists != nullptr ? lists->GetImageList(0) : nullptr;
    }
    void ApplyScriptEditorStyle(CLumcodeedit* editor) override
    {
        (void)GetOptionItems().font.ApplyScriptEditorStyle(editor);
    }
    bool AskYesNo(const CString& text) override
    {
        // Any answer but Yes, including a box that could not be shown, counts as no.
        return m_frame.MessageBox(text.GetString(), nullptr, MB_YESNO | MB_ICONQUESTION) == IDYES;
    }

private:
    // Not owned: the frame must outlive the site, which holds here because the site lives only for
    // the length of RunFrameEffectEditor.
    CMainFrame& m_frame;
};

project::CBarProjectModel* ProjectModelOfFrame()
{
    CMainFrame* frame = GetMainFrame();
    CBarProject* pane = frame != nullptr ? FrameProjectPane(*frame) : nullptr;
    // The model is part of the pane, so the pointer is good only as long as the pane; callers
    // fetch it anew and do not keep it.
    return pane != nullptr ? &pane->GetModel() : nullptr;
}

CFormDesignView* ViewOfForm(CTiObject* formItem)
{
    // The null test keeps a view without a form item from matching a null argument. Both sides are
    // compared as CTiObject pointers, since GetFDLItem returns another pointer type.
    for (CFormDesignView* view : CFormDesignView::OpenViews())
        if (formItem != nullptr && static_cast<CTiObject*>(view->GetFDLItem()) == formItem)
            return view;
    return nullptr;
}

// The animation pane's end in the IDE: the open form views, the project's
// files and engines, the install folder and the output pane. It holds
// nothing of its own; every answer is read from the frame when asked.
class FrameAnimationHost : public animation::AnimationHost {
public:
    Cy_PIDFormBase* DesignFormOf(CTiObject* formItem) override
    {
        CFormDesignView* view = ViewOfForm(formItem);
        return view != nullptr ? view->GetDesignForm() : nullptr;
    }
    CTiUndoItem* UndoGroupOf(CTiObject* item) override
    {
        if (item == nullptr)
            return nullptr;
        // An open view decides alone: if it has no canvas host, the answer is null and the file's
        // undo item is not tried.
        if (CFormDesignView* view = ViewOfForm(item->GetFDLItem()))
            return view->GetCanvasHost() != nullptr ? view->GetCanvasHost()->GetPendingUndo() : nullptr;
        // The cast gives null when the item belongs to no file item or to one of another class,
        // which ends as "no undo group".
        auto* file = dynamic_cast<CTiFileItem*>(item->GetFileItem());
        return file != nullptr ? file->GetUndoItem() : nullptr;
    }
    int MarkUndoPoint(CTiObject* item) override
    {
        if (item == nullptr)
            return 0;
        // Takes the same path as UndoGroupOf, view first and then file, so the undo point lands
        // where that group is kept. The two must be changed together.
        if (CFormDesignView* view = ViewOfForm(item->GetFDLItem())) {
            if (view->GetCanvasHost() == nullptr)
                return 0;
            (void)view->GetCanvasHost()->SendMessage(QDFORM_MSG_UNDOPOINT);
            // Reports that the message was sent; the canvas's own answer is not looked at.
            return 1;
        }
        auto* file = dynamic_cast<CTiFileItem*>(item->GetFileItem());
        // A negative result from the file means failure and becomes 0; zero and above become 1.
        return file != nullptr && file->OnUndoPoint() >= 0 ? 1 : 0;
    }
    void UpdateGlobalItem(_xmlNode* element, const char* elementName, const char* oldId, const char* newId) override
    {
        project::CBarProjectModel* model = ProjectModelOfFrame();
        if (model != nullptr && model->GetDesignTools() != nullptr)
            model->GetDesignTools()->UpdateGlobalItem(element, elementName, oldId, newId);
    }
    CTiObject* ActiveApplicationItem() override
    {
        project::CBarProjectModel* model = ProjectModelOfFrame();
        return model != nullptr ? model->GetActiveAdlItem() : nullptr;
    }
    Cy_XString ActiveApplicationPath() override
    {
        project::CBarProjectModel* model = ProjectModelOfFrame();
        CTiADLItem* item = model != nullptr ? model->GetActiveAdlItem() : nullptr;
        // An application item without a file gives the same empty path as having no active
        // application.
        return item != nullptr && item->GetFile() != nullptr ? item->GetFile()->GetFileFullPath() : Cy_XString();
    }
    Cy_XString InstallFolder() override
    {
        auto* app = dynamic_cast<CQdStudioApp*>(AfxGetApp());
        Cy_XString folder;
        if (app != nullptr)
            app->GetInstallFolder(folder, 0);
        return folder;
    }
    Cy_XString LibraryFolder() override
    {
        project::CBarProjectModel* model = ProjectModelOfFrame();
        Cy_XString path;
        if (model != nullptr)
            model->GetProjectLibraryPath(path, "", true);
        return path;
    }
    int64_t ReportNumber() override { return int64_t(ReportListener::ReportNumber()); }
    bool TypeDefinitionHasComponents() override
    {
        project::CBarProjectModel* model = ProjectModelOfFrame();
        CTiTypedefItem* typedefs = model != nullptr ? model->GetTypedefItem() : nullptr;
        Cy_XmlDoc* document = typedefs != nullptr ? typedefs->GetDocument() : nullptr;
        // The wrapper can exist without a parsed tree inside, so both levels are tested before
        // asking for the root.
        _xmlNode* root = document != nullptr && document->GetDocument() != nullptr
                             ? xmlDocGetRootElement(document->GetDocument())
                             : nullptr;
        // Only direct children of the root are compared, and case matters; a "Components" element
        // deeper in the tree does not count.
        for (_xmlNode* child = root != nullptr ? root->children : nullptr; child != nullptr; child = child->next)
            if (child->type == XML_ELEMENT_NODE && xmlStrcmp(child->name, BAD_CAST "Components") == 0)
                return true;
        return false;
    }
    void AddOutputLine(int, const Cy_XString& text) override { FrameCanvasSites().shell.AddMessage(text); }
    // The form's invisible-object list follows the new id.
    void FormObjectRenamed(CTiObject* item) override
    {
        CFormDesignView* view = item != nullptr ? ViewOfForm(item->GetFDLItem()) : nullptr;
        // The engine object travels as a plain pointer in the message parameter. SendMessage
        // returns only after the canvas has handled it, so the pointer need not be kept alive for
        // a later delivery.
        if (view != nullptr && view->GetCanvasHost() != nullptr && item->GetObject() != nullptr)
            (void)view->GetCanvasHost()->SendMessage(QDFORM_MSG_INVID, reinterpret_cast<WPARAM>(item->GetObject()));
    }
    int FilterInputWhileDatasetEditing(HWND window, unsigned message) override
    {
        CMainFrame* frame = GetMainFrame();
        return frame != nullptr ? frame->FilterInputWhileDatasetEditing(window, message) : 0;
    }
};

}  // namespace

bool RunFrameEffectEditor(CTiPropGridItem* row)
{
    CMainFrame* frame = GetMainFrame();
    if (frame == nullptr || row == nullptr)
        return false;
    // The site is declared before the editor so that it is destroyed after it, as the editor is
    // constructed with it.
    FrameEffectEditorSite site(*frame);
    animation::CDlgEditEffect editor(frame, site, row);
    // The dialog's result is dropped: true from this function means the editor was run, not that
    // the user confirmed it.
    editor.DoModal();
    return true;
}

void InstallAnimationPane()
{
    // The host reads everything from the frame when asked, so one serves
    // every pane the factory makes.
    static FrameAnimationHost host;
    // The factory runs long after this function has returned, so it may use the host only because
    // that is static; a local captured by reference would be gone.
    RegisterPaneFactory(animation::CBarAnimation::kPaneId,
                        [](const PaneInfo&) { return std::make_unique<animation::CBarAnimation>(host, nullptr); });
}

bool AskFrameAnimationTrigger(Cy_Object* component, Cy_Object* animation, Cy_XString& trigger)
{
    return animation::AskAnimationTrigger(GetMainFrame(), component, animation, trigger);
}

}  // namespace lumide
