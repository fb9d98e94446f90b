// PLACEHOLDER: the XML element events of the dataset reader.
#include "lumdata/Data/Cy_DataSAXCtxHandler.h"

int Cy_DataSAXCtxHandler::OnSingleElement(const Cy_XString&, const char*, int) { return -1; }
int Cy_DataSAXCtxHandler::OnBeginElement(const Cy_XString&, const char*, int) { return -1; }
int Cy_DataSAXCtxHandler::OnEndElement(const Cy_XString&, int& stop) { stop = 0; return -1; }
int Cy_DataSAXCtxHandler::OnSpace(const char*, int) { return 0; }
int Cy_DataSAXCtxHandler::OnText(const char*, int) { return 0; }
int Cy_DataSAXCtxHandler::OnCData(const char*, int) { return 0; }
int Cy_DataSAXCtxHandler::OnComment(const char*, int) { return 0; }
int Cy_DataSAXCtxHandler::OnContents(const char*, int) { return 0; }
