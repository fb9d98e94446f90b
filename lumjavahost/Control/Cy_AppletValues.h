// The conversions between script values and Java values that need no
// virtual machine: a parameter's type name to its kind and descriptor, a
// script value to a primitive Java argument, and primitive Java results to
// script values. The reflection stage of the applet control calls through
// Java with them.
#pragma once

#include "lumbase/text/Cy_XString.h"

#include <jni.h>

#include <string>

class Cy_Variant;

// How a type name is passed or a return descriptor is called.
enum class Cy_AppletJavaKind : char {
    Boolean = 'Z',
    Byte = 'B',
    Char = 'C',
    Short = 'S',
    Int = 'I',
    Long = 'J',
    Float = 'F',
    Double = 'D',
    Void = 'V',
    String = 's',
    Object = 'L',
};

// The JNI descriptor of a type name as Class.toString gives it, in place:
// the primitive names when they are the whole text, "class [..." arrays,
// "class <dotted>" and "interface <dotted>"; any other text is left alone.
void CyAppletToJniType(Cy_XString& typeName);

// The kind a parameter of the type name is passed as (names compared
// without regard to case): a primitive, java.lang.String, or any other
// reference.
Cy_AppletJavaKind CyAppletParamKind(const Cy_XString& typeName);
// The kind a return descriptor is called with.
Cy_AppletJavaKind CyAppletReturnKind(const Cy_XString& descriptor);

// A script value as a primitive argument of the kind (String and Object
// give a null reference).
jvalue CyAppletPrimitiveArgument(Cy_AppletJavaKind kind, const Cy_Variant& value);
// A char argument from a text: one byte gives that byte sign-extended,
// any other length the first three bytes read as one three-byte UTF-8
// sequence (missing bytes as 0).
jchar CyAppletCharOf(const Cy_XString& text);
// A long argument from a double, toward zero; NaN gives 0 and values past
// the 64-bit range the nearest end.
jlong CyAppletLongOf(double value);

// Primitive results as script values.
void CyAppletLongResult(jlong value, Cy_Variant& result);
void CyAppletFloatResult(jfloat value, Cy_Variant& result);
void CyAppletByteResult(jbyte value, Cy_Variant& result);
void CyAppletCharResult(jchar value, Cy_Variant& result);

// A Java string's text as UTF-8 (the virtual machine's modified UTF-8
// turned into standard UTF-8: NUL as C0 80 and supplementary characters
// as surrogate pairs are decoded); empty for null.
Cy_XString CyAppletStringText(JNIEnv* env, jstring text);
// The modified UTF-8 bytes of a text as NewStringUTF expects them (NUL as
// C0 80, supplementary characters as two three-byte surrogates); bytes
// that are no UTF-8 become U+FFFD.
std::string CyAppletModifiedUtf8(const char* text, int length);
