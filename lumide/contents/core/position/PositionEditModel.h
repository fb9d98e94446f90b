// The position editor's model: the six distances of one component's
// `position2` (left, top, right, bottom, width, height), each set or unset
// and in pixels or percent, changed on the live engine object so that the
// component moves at once, and put back before the editor closes. What it
// hands back is the change list the caller writes with undo.
//
// Axes: left, right and width (rows 0, 2, 4) share the horizontal one, top,
// bottom and height (rows 1, 3, 5) the vertical one; clearing one member
// sets the other two of its axis from the current geometry.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "lumdesignmodel/util/CTiPositionKeeper.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class Cy_Object;
class Cy_Position2;

namespace lumide::contents {

// The rows' members, in row order.
inline constexpr const char* kPositionMembers[6] = {"left", "top", "right", "bottom", "width", "height"};

// What a row shows after a refresh.
struct PositionRowState {
    bool enabled = false;  // the check box
    bool checked = false;
    std::string text;      // the edit box and the unit list are enabled with a text
    int unit = -1;         // the unit list's selection, -1 none
};

class PositionEditModel {
public:
    using Changes = std::vector<std::pair<Cy_XString, Cy_XString>>;

    // The object is kept only when it, or its outermost super object, is a
    // component.
    explicit PositionEditModel(Cy_Object* object);
    ~PositionEditModel();
    PositionEditModel(const PositionEditModel&) = delete;
    PositionEditModel& operator=(const PositionEditModel&) = delete;

    // Reads the position and records the starting values; false leaves
    // every row and OK disabled.
    bool Open();
    bool Enabled() const { return m_position != nullptr; }
    // Edit boxes take digits only unless the position type is position2.
    bool DigitsOnly() const { return !m_position2Type; }

    // The unit lists' texts: "px", "%".
    std::vector<std::string> Units() const;
    // Member k's text, digits and "." only; with actual, an unset member
    // gives the component's current pixel amount.
    std::string ReadMember(int k, bool actual) const;
    PositionRowState Row(int k) const;

    // The check box of row k ticked or cleared; the axis' rows change.
    void Check(int k, bool ticked);
    // The edit box of row k lost the focus with text in the unit shown.
    void Commit(int k, const std::string& text, const std::string& unit);
    // The unit list of row k changed.
    void ChangeUnit(int k, const std::string& unit);

    // OK: the starting values back, and true (IDOK) when position2 differs
    // from where it started; the change list then holds it.
    bool Ok();
    // Cancel: the starting values back.
    void Cancel();
    const Changes& ChangeList() const { return m_changes; }

private:
    int SetMember(int k, const std::string& text);
    void Apply();

    Cy_Object* m_object = nullptr;
    Cy_Position2* m_position = nullptr;
    std::unique_ptr<CTiPositionValueRecover> m_recorder;
    bool m_position2Type = false;
    Changes m_changes;
};

}  // namespace lumide::contents
