// The host's defaults: output lines through the IDE's output pane, the id
// check through the project model's.
#include "lumide/contents/core/ContentsHost.h"

#include "lumide/base/IdeState.h"
#include "lumide/project/model/names/UniqueNames.h"

namespace lumide::contents {

void ContentsHost::AddOutputLine(bool error, const std::string& text)
{
    if (IdeOutputLines* output = IdeState::Get().output)
        output->AddMessage(error ? 0 : 1, 0, Cy_XString(text.c_str()));
}

bool ContentsHost::ValidateComponentId(const std::string& id, bool report)
{
    return lumide::project::ValidateComponentId(id.c_str(), report ? 1 : 0, 0, TypeDefinitionRoot()) == 1;
}

}  // namespace lumide::contents
