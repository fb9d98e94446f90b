// The arrangement of a manager's panes as plain data: which panes dock in
// which strips and tab groups, which float, which are folded into the
// auto-hide panels and which are closed, with what a closed or folded pane
// needs to come back to its place. The manager keeps its state in one
// Arrangement and makes its windows follow it; a saved layout is an
// Arrangement written as text.
//
// The shape, outermost first:
// 1. A strip docks along one side of the site and takes a depth across
//    it. Strips are laid out in order: the first takes the outer edge of
//    its side, the next the edge of what is left, and so on.
// 2. A strip holds one or more groups side by side along its length, each
//    with its share of the length; a group is a stack of tabs (panes) with
//    one selected.
// 3. A floating group has its own screen rectangle.
// 4. An auto-hidden pane sits alone on the panel of its side; a closed
//    pane sits nowhere. Both remember the side and a pane of the group they
//    left (their sibling), to go back beside it.
// Every pane id appears at most once in the whole arrangement.
#pragma once

#include "platform/window/WinDef.h"

#include <string>
#include <string_view>
#include <vector>

namespace lumuikit::docking {

struct DockGroup {
    // Pane ids in tab order.
    std::vector<int> panes;
    // The selected pane's id.
    int selected = 0;
    // The group's part of its strip's length, relative to its neighbours.
    int share = 100;
    // Identity for the windows that show it; not saved.
    int key = 0;
};

struct DockStrip {
    int side = 0;
    int depth = 200;
    std::vector<DockGroup> groups;
    int key = 0;
};

struct FloatGroup {
    RECT rect{};
    DockGroup group;
};

// A pane out of sight: auto-hidden (on its side's panel) or closed.
struct AsidePane {
    int id = 0;
    int side = 0;
    // The depth the pane had docked: an auto-hidden pane slides out as
    // deep, a closed one docks back as deep.
    int depth = 200;
    // A pane of the group it left, 0 for none.
    int sibling = 0;
};

struct Arrangement {
    std::vector<DockStrip> strips;
    std::vector<FloatGroup> floats;
    std::vector<AsidePane> hidden;
    std::vector<AsidePane> closed;
};

// Where a pane is.
enum class PaneState { None, Docked, Floating, Hidden, Closed };

struct PanePlace {
    PaneState state = PaneState::None;
    // Docked: the strip and group; floating: the float; aside: the entry.
    size_t index = 0;
    size_t group = 0;
};

// Bounds of a saved arrangement (outside input) and of the live one.
inline constexpr int kMinDepth = 24;
inline constexpr int kMaxDepth = 4096;
inline constexpr size_t kMaxPanes = 512;
// The profile gives back texts of up to 32768 units.
inline constexpr size_t kMaxLayoutText = 32768;

PanePlace Locate(const Arrangement& arrangement, int id);
bool Contains(const Arrangement& arrangement, int id);
// The group that holds the pane (docked or floating), or null.
DockGroup* GroupOf(Arrangement& arrangement, int id);
const DockGroup* GroupOf(const Arrangement& arrangement, int id);
// Every pane id in the arrangement, in the order of the text form.
std::vector<int> PaneIds(const Arrangement& arrangement);

// Takes the pane out of wherever it is, dropping groups, strips and floats
// it leaves empty; answers where it was as an aside entry (side, depth,
// sibling), or id 0 when it was nowhere.
AsidePane Remove(Arrangement& arrangement, int id);

// Docks the pane, taken out of its place first, in a group of its own.
// Without a neighbour (or one that is not docked): at the end of the
// outermost strip of that side, or in a new outermost strip. With a docked
// neighbour: a side along the neighbour's strip puts the group before
// (left, top) or after (right, bottom) the neighbour's group in that
// strip; a side across it puts a new strip just outside (towards the
// strip's own side) or inside the neighbour's strip.
void Dock(Arrangement& arrangement, int id, int side, int neighbour, int depth);
// Puts the pane as the last tab of the group that holds target (docked or
// floating) and selects target. False when target is in no group.
bool AttachTo(Arrangement& arrangement, int id, int target);
void Float(Arrangement& arrangement, int id, const RECT& rect);
// Auto-hides a docked or floating pane; false for any other.
bool Hide(Arrangement& arrangement, int id);
// Closes a pane that is anywhere but closed; false when it is not placed.
bool Close(Arrangement& arrangement, int id);
// Brings a closed or auto-hidden pane back beside its sibling, else docked
// at its side; false when it is neither.
bool Restore(Arrangement& arrangement, int id);

// The text form, versioned:
//   LumDockingLayout 1
//   strip <side> <depth>
//   group <share> <selected> <id>...      (in the strip above)
//   float <left> <top> <right> <bottom> <selected> <id>...
//   hidden <id> <side> <depth> <sibling>
//   closed <id> <side> <depth> <sibling>
//   end
std::u16string Write(const Arrangement& arrangement);
// Reads the text form. A text that is not whole and sound (another
// version, an unknown line, a number out of bounds, an id twice, no end,
// more than the bounds) answers false and leaves out untouched. Ids that
// known rejects are dropped with the groups they leave empty.
bool Read(std::u16string_view text, Arrangement& out, bool (*known)(int id, void* context) = nullptr,
          void* context = nullptr);

}  // namespace lumuikit::docking
