// The animation editor over the main frame (AnimationAssembly.h).
#include "lumide/assembly/AnimationAssembly.h"

#include "lumide/animation/core/AnimationHost.h"
#include "lumide/animation/ui/BarAnimation.h"
#include "lumide/animation/ui/DlgAniTrigger.h"
#include "lumide/animation/ui/DlgEditEffect.h"
#include "lumide/frame/CMainFrame.h"
#include "lumide/frame/FramePorts.h"
#include "lumide/images/CQDImageListArray.h"
#include "lumide/options/ConfigFile.h"
#include "lumide/panes/CQDPaneManager.h"
#include "lumide/toolbars/components/CQDCompToolBar.h"

#include "lumdesignmodel/project/CBasicCompList.h"
#include "lumuikit/commandbars/CXTPControl.h"
#include "lumuikit/commandbars/CXTPControls.h"
#include "platform/window/MessageBox.h"

namespace lumide {

namespace {

class FrameEffectEditorSite : public animation::EffectEditorSite {
public:
    explicit FrameEffectEditorSite(CMainFrame& frame) : m_frame(frame) {}

    bool FindAnimationClass(const char* typeName, animation::AnimationClassRecord& record) override
    {
        const CBasicCompList* list =
            m_frame.GetProjectPort() != nullptr ? m_frame.GetProjectPort()->GetComponentList() : nullptr;
        const _BASIC_COMP_INFO_* entry = list != nullptr ? list->FindComponentByName(typeName) : nullptr;
        CQDCompToolBar* bar = m_frame.GetObjectsBar();
        if (entry == nullptr || bar == nullptr || bar->GetControls() == nullptr)
            return false;
        const CString caption = CString::FromUtf8(entry->id.GetString());
        for (int i = 0; i < bar->GetControls()->GetCount(); ++i) {
            CXTPControl* control = bar->GetControls()->GetAt(i);
            if (control != nullptr && CString(control->GetCaption()) == caption) {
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
        return m_frame.MessageBox(text.GetString(), nullptr, MB_YESNO | MB_ICONQUESTION) == IDYES;
    }

private:
    CMainFrame& m_frame;
};

}  // namespace

bool RunFrameEffectEditor(CTiPropGridItem* row)
{
    CMainFrame* frame = GetMainFrame();
    if (frame == nullptr || row == nullptr)
        return false;
    FrameEffectEditorSite site(*frame);
    animation::CDlgEditEffect editor(frame, site, row);
    editor.DoModal();
    return true;
}

void InstallAnimationPane()
{
    // No selection is told to the pane yet, so it never binds and its host
    // is never asked; the frame's services join it with the preview.
    static animation::AnimationHost host;
    RegisterPaneFactory(animation::CBarAnimation::kPaneId,
                        [](const PaneInfo&) { return std::make_unique<animation::CBarAnimation>(host, nullptr); });
}

bool AskFrameAnimationTrigger(Cy_Object* component, Cy_Object* animation, Cy_XString& trigger)
{
    return animation::AskAnimationTrigger(GetMainFrame(), component, animation, trigger);
}

}  // namespace lumide
