// The expanding control of the Customize sheet's tools
// (CCustomizeExternalTools.h).
#include "lumide/menus/CCustomizeExternalTools.h"

#include "lumide/menus/CustomizeToolList.h"

#include "lumuikit/commandbars/CXTPControls.h"
#include "lumuikit/commandbars/XTPCommandBarsDefines.h"

#include <vector>

// Replaces one placeholder control on a command bar with a button for each external tool, rebuilt
// at every layout. OnCalcDynamicSize clears its earlier buttons, asks ExpandToolButtons what to
// show and inserts the result behind itself. Each button carries its tool record's address as tag,
// and a click leads through RunToolOf back to that record.
LUM_IMPLEMENT_DYNCREATE(CCustomizeExternalTools, CXTPControlButton)

namespace {

// A tool's button: a click starts its tool.
class ToolButton : public CXTPControlButton {
public:
    void OnExecute() override
    {
        // When no tool was run, the click gets the plain button's handling.
        if (!CCustomizeExternalTools::RunToolOf(this))
            CXTPControlButton::OnExecute();
    }
};

}  // namespace

CCustomizeExternalTools::CCustomizeExternalTools() = default;
CCustomizeExternalTools::~CCustomizeExternalTools() = default;

void CCustomizeExternalTools::OnCalcDynamicSize(DWORD)
{
    CXTPControls* controls = GetControls();
    if (controls == nullptr)
        return;
    // The buttons of the last layout go first.
    const int at = GetIndex();
    // Removing always happens at the same index because later controls move up by one. The loop
    // stops at the first control with another id, so the bar's own controls behind the buttons
    // stay.
    while (at + 1 < controls->GetCount() && controls->GetAt(at + 1)->GetID() == int(lumide::kToolButtonId))
        controls->Remove(at + 1);
    const std::vector<lumide::ToolBarEntry> entries =
        lumide::ExpandToolButtons(lumide::CustomizeToolList(), IsCustomizeMode() != FALSE, GetBeginGroup() != FALSE);
    // A single entry marked as control means the placeholder itself is shown. It must be unhidden
    // here, as an earlier layout may have hidden it.
    if (entries.size() == 1 && entries.front().isControl) {
        SetHideFlags(xtpNoHide);
        SetEnabled(entries.front().enabled ? TRUE : FALSE);
        return;
    }
    SetHideFlags(xtpHideGeneric);
    // Buttons go in list order: with the placeholder at 3, two tools land at 4 and 5.
    int before = at + 1;
    for (const lumide::ToolBarEntry& entry : entries) {
        CXTPControl* button = controls->Add(new ToolButton, int(entry.id), nullptr, before++, TRUE);
        if (button == nullptr)
            continue;
        button->SetCaption(entry.caption);
        button->SetTag(reinterpret_cast<DWORD_PTR>(entry.tag));
        button->SetIconId(entry.iconId);
        button->SetBeginGroup(entry.beginGroup ? TRUE : FALSE);
        if (entry.manualUpdate)
            button->SetFlags(button->GetFlags() | xtpFlagManualUpdate);
    }
}

bool CCustomizeExternalTools::RunToolOf(const CXTPControl* control)
{
    if (control == nullptr || control->GetID() != int(lumide::kToolButtonId) || control->GetTag() == 0)
        return false;
    // The tag names a record of the list only while the list holds it.
    const auto* tool = reinterpret_cast<const CToolRec*>(control->GetTag());
    // The tag is only compared as an address and not followed. A button left over from a replaced
    // list finds no match and gives false.
    for (const auto& record : lumide::CustomizeToolList())
        if (record.get() == tool)
            return lumide::RunCustomizeTool(*record);
    return false;
}
