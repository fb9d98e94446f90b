// Reading the outputs of "cvs editors" and "cvs annotate" into the rows of
// the editors dialog. Each line is trimmed first; a line that lacks a
// separator its fields need gives no row, the others still do.
#pragma once

#include "lumstrings/strings/CString.h"

#include <array>
#include <vector>

namespace lumcvs {

// Five columns: file name, editor, date, host, local path (editors); line
// number, revision, author, date, text (annotate).
using ListingRow = std::array<CString, 5>;

// Tab-separated: a line needs four tabs; the date loses its zone and the
// blank before it (four characters, or six for a numeric zone such as
// "-0000"); lines starting with "?" are skipped.
std::vector<ListingRow> ReadEditors(const CString& output);
// "<revision> (<author> <date>): <text>": the parentheses go, the text
// keeps its leading blanks; the header lines ("Annotations for", the
// asterisks) are skipped. Rows are numbered from 1.
std::vector<ListingRow> ReadAnnotations(const CString& output);

}  // namespace lumcvs
