// The text of a style property's name, as the lookups by name take it.
// Every lookup that misses its remembered answer turns the name it was
// asked for into a text, and a paint after any style change asks for a few
// dozen of them; making each text once per thread and name keeps those
// lookups from allocating.
#pragma once

#include "lumbase/text/Cy_XString.h"

// The text of name (a copy that shares the kept one); the empty text for
// null. At most kStyleNameTexts names are kept per thread: past that, each
// ask makes a text of its own.
Cy_XString CyStyleNameText(const char* name);

constexpr int kStyleNameTexts = 512;
