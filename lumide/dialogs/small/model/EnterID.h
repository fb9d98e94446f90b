// EnterID: the new identifier asked for when one collides, without its
// window. The caption names the kind ("Enter new name"), the text the
// colliding identifier; OK refuses an empty entry (a warning), one that
// is no identifier (the checker's error) and one the owner reports taken
// (the entry then becomes the colliding identifier and the question
// stays); anything else is accepted.
#pragma once

#include <functional>
#include <string>

namespace lumide::dialogs {

struct EnterIDAnswer {
    enum class Outcome { kAccepted, kEmpty, kInvalid, kTaken };
    Outcome outcome = Outcome::kAccepted;
    std::string message;  // kEmpty "Warning", kInvalid "Error"
};

class EnterID {
public:
    static constexpr const char* kEmptyText = "ID is empty. Enter ID.";

    static std::string Caption(const std::string& word) { return "Enter new " + word; }
    static std::string TakenText(const std::string& id) { return "'" + id + "' is already exist."; }

    // taken answers the owner's question (null: no owner, nothing taken).
    static EnterIDAnswer Check(const std::string& entry, const std::function<bool(const std::string&)>& taken);
};

}  // namespace lumide::dialogs
