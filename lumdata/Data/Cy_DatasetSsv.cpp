// PLACEHOLDER: the dataset SSV writer and reader.
#include "lumdata/Cy_Dataset.h"

int Cy_Dataset::SaveSSVData(Cy_XString&, int) const { return 0; }
int Cy_NormalDataset::SaveSSVData(Cy_XString&, int) const { return 0; }
