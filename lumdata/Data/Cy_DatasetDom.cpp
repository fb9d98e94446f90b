// PLACEHOLDER: the dataset XML in DOM form.
#include "lumdata/Cy_Dataset.h"

int Cy_Dataset::SaveDOMData(Cy_XmlNode*, int) const { return -1; }
int Cy_NormalDataset::SaveDOMData(Cy_XmlNode*, int) const { return -1; }
