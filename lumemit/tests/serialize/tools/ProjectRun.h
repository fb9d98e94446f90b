// The project run: every serialiser over one application as the
// generation units run them, each slot text kept under the name of its
// file (the serialize_project tool writes them, the sample's end-to-end
// test compares them with the committed ones).
//
// Slot names are "<source>.<slot>.<kind>": td.* (type definition),
// globals.* (global variables), start.* (the application definition, by
// its file's name), and one set per form by its file's name. The forms
// are those the application's frames open, then those each form opens in
// turn (its preload list), each once, in that order. A style sheet they
// name, once, gives "<sheet>.USER_CSS.js": the style serialiser's text of
// the style-sheet unit's table.
#pragma once

#include "lumemit/driver/GenerationContext.h"

#include <map>
#include <string>

namespace ProjectRun {

using SlotTexts = std::map<std::string, std::string>;

// Loads the application definition with its type definition and global
// variables into the context, starts the engine, makes the application
// object and builds the style map, as a run's start-up does; 1, or 0 with
// the reason.
int StartProject(lumemit::GenerationContext& context, const std::string& applicationPath, std::string& error);

// Every slot of the started project; 1, or 0 with the reason (a source
// that cannot be read). Logged warnings go to the run's log.
int SerializeProject(lumemit::GenerationContext& context, SlotTexts& slots, std::string& error);

// Writes each slot into the folder as a file of its name; 1, or 0 with
// the reason.
int WriteSlots(const SlotTexts& slots, const std::string& folder, std::string& error);

}  // namespace ProjectRun
