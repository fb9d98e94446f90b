// The dialogs the adaptor has until its own are built (SvnDialogs.h).
#include "core/SvnDialogs.h"

#include "progress/CDlgProgress.h"

#include "lumdesignmodel/util/TiMessages.h"

namespace lumvcssvn {

int DefaultSvnDialogs::Progress(const SvnSession& session, const ProgressInputs& inputs)
{
    CDlgProgress dialog(session, inputs);
    dialog.DoModal();
    return dialog.GetResult();
}

int DefaultSvnDialogs::Message(const CString& text, UINT style)
{
    return MsgBox(text, kSvnCaption, style);
}

}  // namespace lumvcssvn
