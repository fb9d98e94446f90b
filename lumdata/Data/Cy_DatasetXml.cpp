// PLACEHOLDER: the dataset XML text writer and LoadXml.
#include "lumdata/Cy_Dataset.h"

int Cy_Dataset::SaveXMLData(Cy_XString&, int, int) const { return 0; }
int Cy_NormalDataset::SaveXMLData(Cy_XString&, int, int) const { return 0; }
