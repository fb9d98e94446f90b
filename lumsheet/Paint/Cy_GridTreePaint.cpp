// Tree cells: the tree lines, the expand buttons, the check box, the item
// image and the text of a "tree" cell.
#include "lumsheet/Core/Cy_Grid.h"

// Until the tree's own parts are laid out the cell shows its text.
int32_t Cy_Grid::DrawCellTree(Cy_GridCellDraw& d) { return DrawCellText(d); }
