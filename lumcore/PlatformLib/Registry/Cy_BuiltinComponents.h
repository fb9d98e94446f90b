// The built-in component table: which module provides each component class
// that applications may use without listing its module in their type
// definition.
#pragma once

// The module of the first row whose class name equals name exactly, or ""
// when no row does (and for ChartInfo, whose row names no module). The text
// is static.
const char* FindBuiltinComponentModule(const char* name);

// The name a built-in class is listed under: an old name of a listed class
// gives the listed name ("NormalDataset" is "Dataset"), any other name
// itself. Null stays null.
const char* CanonicalBuiltinComponentName(const char* name);
