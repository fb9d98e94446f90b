// PLACEHOLDER: the dataset binary writer and reader.
#include "lumdata/Cy_Dataset.h"

int Cy_Dataset::SaveBINData(Cy_Buffer& out, int) const { return out.GetLength(); }
int Cy_NormalDataset::SaveBINData(Cy_Buffer& out, int) const { return out.GetLength(); }
