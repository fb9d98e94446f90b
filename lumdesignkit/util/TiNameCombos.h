// The combo boxes of the model's character sets and languages
// (lumdesignmodel/util/TiNames.h): every character set (item data: its
// code page), "utf-8" selected; every language (item data: its locale),
// the engine's locale selected.
#pragma once

class CComboBox;

void InitCharsetCombo(CComboBox& combo);
void InitLanguageCombo(CComboBox& combo);
