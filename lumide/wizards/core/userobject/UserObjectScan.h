// What the user object template dialog reads from a user object's script:
// its class, the class it extends, and the functions and properties
// (getters and setters) declared, for the Add Function, Add Override and
// Add Property pages.
#pragma once

#include "lumbase/text/Cy_XString.h"

#include <vector>

namespace lumide::wizards {

struct UserObjectScan {
    Cy_XString className;  // the last class declared
    Cy_XString baseClass;  // the last `extends` met
    std::vector<Cy_XString> functions;
    std::vector<Cy_XString> properties;
};

// Scans the script at path, or viewText when an open view holds the file
// (its unsaved edits included). 1 scanned; 0 when the file cannot be read
// or the script does not parse (the output pane then gets string 16605).
int ScanUserObjectScript(const char* path, const Cy_XString* viewText, UserObjectScan& scan);

}  // namespace lumide::wizards
