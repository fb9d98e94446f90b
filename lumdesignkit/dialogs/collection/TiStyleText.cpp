// The chart editor's style text (TiStyleText.h).
#include "lumdesignkit/dialogs/collection/TiStyleText.h"

#include "lumbase/text/Cy_CompareStr.h"

namespace TiStyleTextParts {

bool IsNormal(const std::string& pseudo) { return pseudo.empty() || CompareStrNoCase(pseudo.c_str(), "enabled") == 0; }

bool SameState(const std::string& a, const std::string& b)
{
    return IsNormal(a) ? IsNormal(b) : CompareStrNoCase(a.c_str(), b.c_str()) == 0;
}

}  // namespace TiStyleTextParts

using namespace TiStyleTextParts;

std::string BuildStyleText(const std::vector<TiStyleGroup>& groups, const TiStyleChange& change)
{
    std::string text;
    for (const TiStyleGroup& group : groups) {
        const bool changedState = SameState(group.pseudo, change.pseudo);
        std::string pairs;
        for (const TiStyleValue& v : group.values) {
            std::string value = v.value;
            if (changedState && CompareStrNoCase(v.name.c_str(), change.name.c_str()) == 0)
                value = change.value.empty() ? std::string(" ") : change.value;
            if (value.empty())
                continue;
            pairs += v.name + ":" + value + ";";
        }
        if (pairs.empty())
            continue;
        if (!text.empty())
            text += " ";
        text += IsNormal(group.pseudo) ? pairs : ":" + group.pseudo + " {" + pairs + "}";
    }
    return text;
}
