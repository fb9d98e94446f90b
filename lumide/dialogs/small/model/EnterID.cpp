// The new identifier's checks (EnterID.h).
#include "lumide/dialogs/small/model/EnterID.h"

#include "lumdesignmodel/util/TiNames.h"

namespace lumide::dialogs {

// Tests an entry in a fixed order, and the first test that fails decides the outcome: empty,
// invalid, then taken. The owner is thus asked only about well-formed identifiers, and a null
// callback skips that question.
EnterIDAnswer EnterID::Check(const std::string& entry, const std::function<bool(const std::string&)>& taken)
{
    using Outcome = EnterIDAnswer::Outcome;
    if (entry.empty())
        return {Outcome::kEmpty, kEmptyText};
    CString message;
    if (!::CheckValidIDString(CString::FromUtf8(entry.c_str()), &message, 1))
        return {Outcome::kInvalid, message.ToUtf8()};
    if (taken && taken(entry))
        return {Outcome::kTaken, std::string()};
    return {Outcome::kAccepted, std::string()};
}

}  // namespace lumide::dialogs
