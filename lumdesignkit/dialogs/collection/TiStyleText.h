// The inline style text the chart editor writes after a style change: one
// group of "name:value;" pairs per pseudo state, in the order given, the
// normal state's group bare and any other's as ":<pseudo> {…}", the groups
// separated by one space. The value being changed replaces what was read
// (a single space when it is emptied, so that the pair stays written);
// other empty values are left out.
#pragma once

#include "lumbase/text/Cy_XString.h"

#include <string>
#include <vector>

struct TiStyleValue {
    std::string name;
    std::string value;
};

struct TiStyleGroup {
    // Empty or "enabled" for the normal state.
    std::string pseudo;
    std::vector<TiStyleValue> values;
};

struct TiStyleChange {
    std::string name;
    // Empty: the normal state.
    std::string pseudo;
    std::string value;
};

// The text; empty when no group holds a pair. Names are matched without
// regard to case.
std::string BuildStyleText(const std::vector<TiStyleGroup>& groups, const TiStyleChange& change);
