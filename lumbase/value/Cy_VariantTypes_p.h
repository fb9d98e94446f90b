// What the value code needs to know of the value classes (decimal, date-time,
// value array) and of class objects, kept out of the public header.
#pragma once

#include "lumbase/object/Cy_Object.h"

#include <cstdint>

// The tag a stored object takes: ARRAY, DECIMAL, DATE or OBJECT.
uint8_t CyVariantTagOfObject(const Cy_Object* object);

// Whether a typed null's class object (or a base of it) has that type name
// (when name is not null) or that type code.
int CyTypedNullIsInstanceOf(const Cy_ClassObjectBase* classObject, const char* name, uintptr_t code);

class Cy_Decimal;
class Cy_DateTime;
class Cy_XString;

// Adapters over the value classes, so the value code depends on them in one
// place (Cy_VariantValues.cpp).
Cy_XString CyDecimalText(const Cy_Decimal* decimal);
bool CyDecimalIsFinite(const Cy_Decimal* decimal);
// A new decimal or date-time, as the object the value will hold (null when
// memory runs out).
Cy_Object* CyNewDecimalFromText(const char* text, int length);
double CyDateTimeMs(const Cy_DateTime* dateTime);
Cy_Object* CyNewDateTimeFromMs(double ms);

class Cy_VariantArrayObject;
class Cy_Variant;

// More adapters for the conversions.
int32_t CyDecimalToInt32(const Cy_Decimal* decimal);
double CyDecimalToDouble(const Cy_Decimal* decimal);
Cy_XString CyDecimalLocaleText(const Cy_Decimal* decimal, const char* locale);
bool CyDecimalIsNaN(const Cy_Decimal* decimal);
bool CyDecimalIsZero(const Cy_Decimal* decimal);
int CyDecimalSign(const Cy_Decimal* decimal);
// A new decimal (count 0) from a number, text (null as empty) or NaN.
Cy_Decimal* CyNewDecimal(double value);
Cy_Decimal* CyNewDecimalText(const char* text);
int CyArrayCount(const Cy_VariantArrayObject* array);
// The element at index, or null when there is none.
const Cy_Variant* CyArrayAt(const Cy_VariantArrayObject* array, int index);
