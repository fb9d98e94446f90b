// The window-free rules of the object list view: which element type and
// undo area a list section has, which attribute identifies its elements,
// whether an identifier is taken, and the check of the screen size cells.
//
// A size cell ("screenwidth", "formlayoutwidth", "formlayoutheight") takes
// the leading decimal number of its text:
//   "0"                 accepted as 0
//   "12abc", " 7"       accepted as 12 and 7 (the cell shows the number)
//   above 65535         refused: kNumberTooLargeText
//   no number, "-5"     refused: kOnlyNumbersText (a size is never negative)
#pragma once

#include <string>

struct _xmlNode;

namespace lumide::objlist {

inline constexpr const char* kNumberTooLargeText = "Enter a number smaller than 65536.";
inline constexpr const char* kOnlyNumbersText = "Enter only numbers.";
inline constexpr const char* kErrorCaption = "Error";
// String 16632.
inline constexpr const char* kAlreadyExistText = "'%s' is already exist.";
// What a screen row without a "zoommin" gets the first time it shows.
inline constexpr const char* kDefaultZoomMin = "100%";

inline constexpr int kMaxSizeCell = 65535;

// The project item types of the lists and their elements.
inline constexpr int kListDatasets = 12;
inline constexpr int kListVariables = 15;
inline constexpr int kListWidgets = 31;
inline constexpr int kListTrays = 35;
inline constexpr int kListScreens = 89;
inline constexpr int kElementVariable = 16;
inline constexpr int kElementScreen = 90;

struct SizeCellCheck {
    bool accepted = false;
    int value = 0;
    std::string text;     // the cell's new text when accepted ("%d")
    const char* refusal = nullptr;  // the box text when refused
};
SizeCellCheck CheckSizeCell(const std::string& text);
bool IsSizeColumn(const std::string& property);

// The element type of a list section (a type missing from the table is its
// own), and the undo area of an element or list type (0 for none).
int ElementTypeOfList(int listType);
int UndoAreaOfType(int type);
// The list whose class gives the columns: 23-29 count as 22, 37 as 35.
int ColumnListOf(int elementType);
// "name" for a screen, "id" for any other element.
const char* IdentifyingAttribute(int elementType);
// The columns holding an identifier: "id", and "name" for screens.
bool IsIdentifierColumn(int elementType, const std::string& property);
// Whether an element child of list bears value as its identifying
// attribute (exactly).
bool IsIdentifierUsed(_xmlNode* list, int elementType, const std::string& value);

// The element name of a section or element type ("Variables", "Widget");
// "" for a type no list shows.
const char* SectionElementName(int type);

// The section element of a list type under the file item's element (an
// application definition's "Application"): found, or with create made.
// Datasets, variables and other objects are the global variables file's
// root children, so their section is that element itself; Widgets and
// Trays lie under its "Layout", made too when missing; ScreenInfo under
// it, made only where its parent is an "ADL" element, whose version below
// 1.1 is raised to 1.1 with the notice kAdlUpgradedText. Null for other
// types.
struct SectionLookup {
    _xmlNode* section = nullptr;
    bool created = false;
    bool adlUpgraded = false;
};
SectionLookup FindOrCreateSection(_xmlNode* fileElement, int listType, bool create);
inline constexpr const char* kAdlUpgradedText =
    "'lumetra razori 14' found the ADL of the previous version and replaced them with the new format "
    "automatically. New version is not compatible with previous versions : \"%s\"";

}  // namespace lumide::objlist
