#!/usr/bin/env python3
"""Generate lumbase/text/Cy_LocaleTable.cpp, the locale table behind Cy_Locale.h.

The table maps each POSIX locale name the system knows to the C run time's
locale name, its LCID, its ANSI code page and a record of numeric and monetary
conventions.  The names, LCIDs and code pages are this system's own and are
listed below.  The conventions come from glibc's locale sources
(/usr/share/i18n/locales by default), read category by category and following
their `copy "xx_YY"` directives, except for a few rows whose record is pinned
here and the rows that deliberately carry an empty record.

Every conventions text has a fixed field size in CY_LOCALE_CONV.  A glibc value
that does not fit is replaced by a fallback (bidi marks dropped, then an ASCII
equivalent, then the C locale's value); each replacement is listed in a comment
at the top of the generated file and printed on stderr.

Usage: gen_locale_table.py [--locales DIR] [--output FILE]
"""

import argparse
import os
import re
import sys

# (POSIX name, run-time name, LCID, ANSI code page); LCID and code page are 0
# where the run time has none.
ROWS = [
    ("aa_DJ", "Afar_Djibouti", 0, 0),
    ("aa_ER", "Afar_Eritrea", 0, 0),
    ("aa_ET", "Afar_Ethiopia", 0, 0),
    ("af_ZA", "Afrikaans_South Africa", 1078, 1252),
    ("ar_AE", "Arabic_United Arab Emirates", 14337, 1256),
    ("ar_BH", "Arabic_Bahrain", 15361, 1256),
    ("ar_DZ", "Arabic_Algeria", 5121, 1256),
    ("ar_EG", "Arabic_Egypt", 3073, 1256),
    ("ar_IN", "Arabic_India", 0, 0),
    ("ar_IQ", "Arabic_Iraq", 2049, 1256),
    ("ar_JO", "Arabic_Jordan", 11265, 1256),
    ("ar_KW", "Arabic_Kuwait", 13313, 1256),
    ("ar_LB", "Arabic_Lebanon", 12289, 1256),
    ("ar_LY", "Arabic_Libya", 4097, 1256),
    ("ar_MA", "Arabic_Morocco", 6145, 1256),
    ("ar_OM", "Arabic_Oman", 8193, 1256),
    ("ar_QA", "Arabic_Qatar", 16385, 1256),
    ("ar_SA", "Arabic_Saudi Arabia", 1025, 1256),
    ("ar_SD", "Arabic_Sudan", 0, 0),
    ("ar_SY", "Arabic_Syria", 10241, 1256),
    ("ar_TN", "Arabic_Tunisia", 7169, 1256),
    ("ar_YE", "Arabic_Yemen", 9217, 1256),
    ("as_IN", "Assamese_India", 1101, 1200),
    ("az_AZ", "Azeri_Azerbaijan", 1068, 1254),
    ("be_BY", "Belarusian_Belarus", 1059, 1251),
    ("bg_BG", "Bulgarian_Bulgaria", 1026, 1251),
    ("bn_BD", "Bengali_Bangladesh", 0, 0),
    ("bn_IN", "Bengali_India", 1093, 1200),
    ("br_FR", "Breton_France", 0, 0),
    ("bs_BA", "Bosnian_Bosnia and Herzegovina", 0, 0),
    ("ca_AD", "Catalan_Andorra", 0, 0),
    ("ca_ES", "Catalan_Spain", 1027, 1252),
    ("ca_FR", "Catalan_France", 0, 0),
    ("ca_IT", "Catalan_Italy", 0, 0),
    ("cs_CZ", "Czech_Czech", 1029, 1250),
    ("cy_GB", "Welsh_United Kingdom", 0, 0),
    ("da_DK", "Danish_Denmark", 1030, 1252),
    ("de_AT", "German_Austria", 3079, 1252),
    ("de_BE", "German_Belgium", 0, 0),
    ("de_CH", "German_Switzerland", 2055, 1252),
    ("de_DE", "German_Germany", 1031, 1252),
    ("de_LU", "German_Luxembourg", 4103, 1252),
    ("dz_BT", "Dzongkha_Bhutan", 0, 0),
    ("el_CY", "Greek_Cyprus", 0, 0),
    ("el_GR", "Greek_Greece", 1032, 1253),
    ("en_AU", "English_Australia", 3081, 1252),
    ("en_BW", "English_Botswana", 0, 0),
    ("en_CA", "English_Canada", 4105, 1252),
    ("en_DK", "English_Denmark", 0, 0),
    ("en_GB", "English_United Kingdom", 2057, 1252),
    ("en_HK", "English_Hong Kong", 0, 0),
    ("en_IE", "English_Ireland", 6153, 1252),
    ("en_IN", "English_India", 0, 0),
    ("en_NZ", "English_New Zealand", 5129, 1252),
    ("en_PH", "English_Philippines", 13321, 1252),
    ("en_SG", "English_Singapore", 0, 0),
    ("en_US", "English_United States", 1033, 1252),
    ("en_ZA", "English_South Africa", 7177, 1252),
    ("en_ZW", "English_Zimbabwe", 12297, 1252),
    ("es_AR", "Spanish_Argentina", 11274, 1252),
    ("es_BO", "Spanish_Bolivia", 16394, 1252),
    ("es_CL", "Spanish_Chile", 13322, 1252),
    ("es_CO", "Spanish_Colombia", 9226, 1252),
    ("es_CR", "Spanish_Costa Rica", 5130, 1252),
    ("es_DO", "Spanish_Dominican Republic", 7178, 1252),
    ("es_EC", "Spanish_Ecuador", 12298, 1252),
    ("es_ES", "Spanish_Spain", 3082, 1252),
    ("es_GT", "Spanish_Guatemala", 4106, 1252),
    ("es_HN", "Spanish_Honduras", 18442, 1252),
    ("es_MX", "Spanish_Mexico", 2058, 1252),
    ("es_NI", "Spanish_Nicaragua", 19466, 1252),
    ("es_PA", "Spanish_Panama", 6154, 1252),
    ("es_PE", "Spanish_Peru", 10250, 1252),
    ("es_PR", "Spanish_Puerto Rico", 20490, 1252),
    ("es_PY", "Spanish_Paraguay", 15370, 1252),
    ("es_SV", "Spanish_El Salvador", 17418, 1252),
    ("es_US", "Spanish_United States", 0, 0),
    ("es_UY", "Spanish_Uruguay", 14346, 1252),
    ("es_VE", "Spanish_Venezuela", 8202, 1252),
    ("et_EE", "Estonian_Estonia", 1061, 1257),
    ("eu_ES", "Basque_Spain", 1069, 1252),
    ("fa_IR", "Farsi_Iran", 1065, 1256),
    ("fi_FI", "Finnish_Finland", 1035, 1252),
    ("fo_FO", "Faroese_Faroe Islands", 1080, 1252),
    ("fr_BE", "French_Belgium", 2060, 1252),
    ("fr_CA", "French_Canada", 3084, 1252),
    ("fr_CH", "French_Switzerland", 4108, 1252),
    ("fr_FR", "French_France", 1036, 1252),
    ("fr_LU", "French_Luxembourg", 5132, 1252),
    ("fy_NL", "Western Frisian_Netherlands", 0, 0),
    ("ga_IE", "Irish_Ireland", 0, 0),
    ("gd_GB", "Gaelic_United Kingdom", 0, 0),
    ("gl_ES", "Galician_Spain", 1110, 1252),
    ("gu_IN", "Gujarati_India", 1095, 1200),
    ("gv_GB", "Manx_United Kingdom", 0, 0),
    ("he_IL", "Hebrew_Israel", 1037, 1255),
    ("hi_IN", "Hindi_India", 1081, 1200),
    ("hr_HR", "Croatian_Croatia", 1050, 1250),
    ("hu_HU", "Hungarian_Hungary", 1038, 1250),
    ("hy_AM", "Armenian_Armenia", 1067, 1200),
    ("id_ID", "Indonesian_Indonesia", 1057, 1252),
    ("is_IS", "Icelandic_Iceland", 1039, 1252),
    ("it_CH", "Italian_Switzerland", 2064, 1252),
    ("it_IT", "Italian_Italy", 1040, 1252),
    ("iw_IL", "Hebrew_Israel", 0, 0),
    ("ja_JP", "Japanese_Japan", 1041, 932),
    ("ka_GE", "Georgian_Georgia", 1079, 1200),
    ("kk_KZ", "Kazak_Kazakhstan", 1087, 1251),
    ("kl_GL", "Kalaallisut_Greenland", 0, 0),
    ("km_KH", "Central Khmer_Cambodia", 0, 0),
    ("kn_IN", "Kannada_India", 1099, 1200),
    ("ko_KR", "Korean_Korea", 1042, 949),
    ("ku_TR", "Kurdish_Turkey", 0, 0),
    ("kw_GB", "Cornish_United Kingdom", 0, 0),
    ("ky_KG", "Kyrgyz_Kyrgyzstan", 1088, 1251),
    ("lg_UG", "Ganda_Uganda", 0, 0),
    ("lo_LA", "Lao_Laos", 0, 0),
    ("lt_LT", "Lithuanian_Lithuania", 1063, 1257),
    ("lv_LV", "Latvian_Latvia", 1062, 1257),
    ("mg_MG", "Malagasy_Madagascar", 0, 0),
    ("mi_NZ", "Maori_New Zealand", 0, 0),
    ("mk_MK", "Macedonian_Macedonia", 1071, 1251),
    ("ml_IN", "Malayalam_India", 1100, 1200),
    ("mn_MN", "Mongolian_Mongolia", 1104, 1251),
    ("mr_IN", "Marathi_India", 1102, 1200),
    ("ms_MY", "Malay_Malaysia", 1086, 1252),
    ("mt_MT", "Maltese_Malta", 1082, 1252),
    ("nb_NO", "Norwegian_Norway", 1044, 1252),
    ("ne_NP", "Nepali_Nepal", 1121, 1200),
    ("nl_BE", "Dutch_Belgium", 2067, 1252),
    ("nl_NL", "Dutch_Netherlands", 1043, 1252),
    ("nn_NO", "Norwegian, Nynorsk_Norway", 1044, 1252),
    ("no_NO", "Norwegian_Norway", 0, 0),
    ("nr_ZA", "South Ndebele_South Africa", 0, 0),
    ("oc_FR", "Occitan_France", 0, 0),
    ("om_ET", "Oromo_Ethiopia", 0, 0),
    ("om_KE", "Oromo_Kenya", 0, 0),
    ("or_IN", "Oriya_India", 1096, 1200),
    ("pa_IN", "Punjabi_India", 1094, 1200),
    ("pa_PK", "Punjabi_Pakistan", 0, 0),
    ("pl_PL", "Polish_Poland", 1045, 1250),
    ("pt_BR", "Portuguese_Brazil", 1046, 1252),
    ("pt_PT", "Portuguese_Portugal", 2070, 1252),
    ("ro_RO", "Romanian_Romania", 1048, 1250),
    ("ru_RU", "Russian_Russia", 1049, 1251),
    ("ru_UA", "Russian_Ukraine", 0, 0),
    ("rw_RW", "Kinyarwanda_Rwanda", 0, 0),
    ("se_NO", "Northern Sami_Norway", 0, 0),
    ("si_LK", "Sinhala_Sri Lanka", 0, 0),
    ("sk_SK", "Slovak_Slovak", 1051, 1250),
    ("sl_SI", "Slovenian_Slovenia", 1060, 1250),
    ("so_DJ", "Somali_Djibouti", 0, 0),
    ("so_ET", "Somali_Ethiopia", 0, 0),
    ("so_KE", "Somali_Kenya", 0, 0),
    ("so_SO", "Somali_Somalia", 0, 0),
    ("sq_AL", "Albanian_Albania", 1052, 1252),
    ("sr_ME", "Serbian_Montenegro", 0, 0),
    ("sr_RS", "Serbian_Serbia", 0, 0),
    ("ss_ZA", "Swati_South Africa", 0, 0),
    ("st_ZA", "Southern Sotho_South Africa", 0, 0),
    ("sv_FI", "Swedish_Finland", 2077, 1252),
    ("sv_SE", "Swedish_Sweden", 1053, 1252),
    ("ta_IN", "Tamil_India", 1097, 1200),
    ("te_IN", "Telugu_India", 1098, 1200),
    ("tg_TJ", "Tajik_Tajikistan", 0, 0),
    ("th_TH", "Thai_Thailand", 1054, 874),
    ("ti_ER", "Tigrinya_Eritrea", 0, 0),
    ("ti_ET", "Tigrinya_Ethiopia", 0, 0),
    ("tl_PH", "Tagalog_Philippines", 0, 0),
    ("tn_ZA", "Tswana_South Africa", 1074, 1252),
    ("tr_CY", "Turkish_Cyprus", 0, 0),
    ("tr_TR", "Turkish_Turkey", 0, 0),
    ("ts_ZA", "Tsonga_South Africa", 0, 0),
    ("tt_RU", "Tatar_Russia", 1092, 1251),
    ("uk_UA", "Ukrainian_Ukraine", 1058, 1251),
    ("ur_PK", "Urdu_Pakistan", 1056, 1256),
    ("uz_UZ", "Uzbek_Uzbekistan", 1091, 1254),
    ("ve_ZA", "Venda_South Africa", 0, 0),
    ("vi_VN", "Vietnamese_Viet Nam", 1066, 1258),
    ("wa_BE", "Walloon_Belgium", 0, 0),
    ("xh_ZA", "Xhosa_South Africa", 1076, 1252),
    ("yi_US", "Yiddish_United States", 0, 0),
    ("zh_CN", "Chinese_China", 2052, 936),
    ("zh_HK", "Chinese_Hong Kong", 3076, 950),
    ("zh_SG", "Chinese_Singapore", 4100, 936),
    ("zh_TW", "Chinese_Taiwan", 1028, 950),
    ("zu_ZA", "Zulu_South Africa", 0, 0),
]

# Rows that carry an empty record on purpose: every text empty, every number 0.
EMPTY_ROWS = {
    "ca_ES", "ca_FR", "ca_IT", "en_GB", "en_ZA", "fo_FO", "fr_FR", "gd_GB",
    "kl_GL", "mi_NZ", "nl_BE", "nl_NL", "no_NO", "nr_ZA", "oc_FR", "om_ET",
    "so_DJ", "so_ET", "so_KE", "ss_ZA", "st_ZA", "sv_FI", "ti_ER", "ti_ET",
    "tn_ZA", "tr_CY", "tr_TR", "ts_ZA", "ve_ZA", "wa_BE", "xh_ZA", "zu_ZA",
}

# Locale names glibc no longer ships: read the conventions from the name that
# replaced them ("iw" is the withdrawn code for Hebrew).
SOURCE_ALIASES = {"iw_IL": "he_IL"}

# The record fields, in CY_LOCALE_CONV order: (name, size incl. NUL, C value).
TEXT_FIELDS = [
    ("decimal_point", 2, "."),
    ("thousands_sep", 4, ""),
    ("grouping", 3, None),
    ("int_curr_symbol", 5, ""),
    ("currency_symbol", 32, ""),
    ("mon_decimal_point", 3, ""),
    ("mon_thousands_sep", 4, ""),
    ("mon_grouping", 3, None),
    ("positive_sign", 2, ""),
    ("negative_sign", 2, ""),
]
NUMBER_FIELDS = [
    "int_frac_digits", "frac_digits", "p_cs_precedes", "p_sep_by_space",
    "n_cs_precedes", "n_sep_by_space", "p_sign_posn", "n_sign_posn",
]
NOT_AVAILABLE = 127  # CHAR_MAX: glibc writes -1

# Records pinned here rather than read from glibc: (decimal point, thousands
# separator, grouping, international symbol, symbol, monetary decimal point,
# monetary thousands separator, positive sign, negative sign, numbers).  The
# monetary grouping equals the grouping for all of them.
PINNED = {
    "en_US": (".", ",", [3, 3], "USD ", "$", ".", ",", "", "-", [2, 2, 1, 0, 1, 0, 1, 1]),
    "ko_KR": (".", ",", [3, 3], "KRW ", "\uFFE6", ".", ",", "", "-", [0, 0, 1, 0, 1, 0, 1, 4]),
    "ja_JP": (".", ",", [3], "JPY ", "\uFFE5", ".", ",", "", "-", [0, 0, 1, 0, 1, 0, 4, 4]),
    "zh_CN": (".", ",", [3], "CNY ", "\uFFE5", ".", ",", "", "-", [2, 2, 1, 0, 1, 0, 4, 4]),
    "de_DE": (",", ".", [3, 3], "EUR ", "\u20AC", ",", ".", "", "-", [2, 2, 0, 1, 0, 1, 1, 1]),
    "de_CH": (".", "'", [3, 3], "CHF ", "Fr.", ".", "'", "", "-", [2, 2, 1, 1, 1, 1, 4, 4]),
    "en_IN": (".", ",", [3, 2], "INR ", "\u20A8", ".", ",", "", "-", [2, 2, 1, 1, 1, 1, 1, 1]),
    "ru_RU": (",", " ", [3, 3], "RUB ", "\u0440\u0443\u0431", ".", " ", "", "-", [2, 2, 0, 1, 0, 1, 1, 1]),
}

# Replacements for characters that make a value too long for its field.
BIDI_MARKS = {0x200E, 0x200F, 0x061C, 0x202A, 0x202B, 0x202C, 0x202D, 0x202E,
              0x2066, 0x2067, 0x2068, 0x2069}
ASCII_EQUIVALENTS = {
    0x066B: ".",   # ARABIC DECIMAL SEPARATOR
    0x066C: ",",   # ARABIC THOUSANDS SEPARATOR
    0x060C: ",",   # ARABIC COMMA
    0x2212: "-",   # MINUS SIGN
    0x00A0: " ",   # NO-BREAK SPACE
    0x202F: " ",   # NARROW NO-BREAK SPACE
    0x2009: " ",   # THIN SPACE
    0x2007: " ",   # FIGURE SPACE
    0x2019: "'",   # RIGHT SINGLE QUOTATION MARK
    0x02BC: "'",   # MODIFIER LETTER APOSTROPHE
}


DIRECTIVE = re.compile(r"^\s*(comment_char|escape_char)\s+(\S)\s*$")


class LocaleSourceError(Exception):
    pass


class LocaleSource:
    """One glibc locale source file, split into its categories."""

    def __init__(self, path):
        self.path = path
        with open(path, encoding="utf-8") as f:
            raw = f.read().split("\n")
        self.comment_char = "#"
        self.escape_char = "\\"
        # The two directives may only appear before the first category.
        for line in raw:
            m = DIRECTIVE.match(line)
            if m:
                setattr(self, m.group(1), m.group(2))
            elif re.match(r"^\s*LC_", line):
                break
        self.categories = {}
        current = None
        for line in self._logical_lines(raw):
            words = line.split(None, 1)
            if not words:
                continue
            if current is None:
                if re.fullmatch(r"LC_[A-Z]+", words[0]) and len(words) == 1:
                    current = words[0]
                    self.categories[current] = []
            elif words[0] == "END":
                current = None
            else:
                self.categories[current].append(line)

    def _logical_lines(self, raw):
        pending = ""
        for line in raw:
            stripped = line.lstrip()
            if not pending and (stripped.startswith(self.comment_char)
                                or DIRECTIVE.match(line)):
                # "escape_char /" ends in the escape character but continues nothing.
                continue
            if line.endswith(self.escape_char) and not line.endswith(self.escape_char * 2):
                pending += line[:-1]
                continue
            yield self._strip_comment(pending + line).strip()
            pending = ""
        if pending:
            yield pending.strip()

    def _strip_comment(self, line):
        """Drop a comment that starts after a value, outside any string."""
        quoted, i = False, 0
        while i < len(line):
            c = line[i]
            if c == self.escape_char:
                i += 2
                continue
            if c == '"':
                quoted = not quoted
            elif c == self.comment_char and not quoted:
                return line[:i]
            i += 1
        return line

    def decode_string(self, token):
        """Turn a quoted locale string ("<U20A9>", "Nu.") into Python text."""
        if len(token) < 2 or token[0] != '"' or token[-1] != '"':
            raise LocaleSourceError(f"{self.path}: expected a string, got {token!r}")
        body, out, i = token[1:-1], [], 0
        while i < len(body):
            c = body[i]
            if c == "<":
                end = body.index(">", i)
                symbol = body[i + 1:end]
                if not re.fullmatch(r"U[0-9A-Fa-f]{4,8}", symbol):
                    raise LocaleSourceError(f"{self.path}: unknown symbol <{symbol}>")
                out.append(chr(int(symbol[1:], 16)))
                i = end + 1
            elif c == self.escape_char:
                if i + 1 >= len(body):
                    raise LocaleSourceError(f"{self.path}: dangling escape in {token!r}")
                out.append(body[i + 1])
                i += 2
            else:
                out.append(c)
                i += 1
        return "".join(out)


def parse_value(source, keyword, text):
    if keyword in ("grouping", "mon_grouping"):
        return parse_grouping(source, text)
    if keyword in NUMBER_FIELDS or keyword.startswith("int_p_") or keyword.startswith("int_n_"):
        if not re.fullmatch(r"-?\d+", text):
            raise LocaleSourceError(f"{source.path}: {keyword} is not a number: {text!r}")
        return int(text)
    return source.decode_string(text)


def parse_grouping(source, text):
    """Grouping as glibc's localedef builds it: a list of byte values.

    -1 becomes CHAR_MAX (no further grouping) and a lone CHAR_MAX means no
    grouping at all; 0 ends the list, as the NUL of the C string it becomes.
    An empty trailing item ("3;2;") is ignored.
    """
    items = [item.strip() for item in text.split(";")]
    if items and items[-1] == "":
        items.pop()
    out = []
    for item in items:
        if not re.fullmatch(r"-?\d+", item):
            raise LocaleSourceError(f"{source.path}: bad grouping {text!r}")
        value = int(item)
        if value == 0:
            break
        out.append(NOT_AVAILABLE if value < 0 else value)
    if out == [NOT_AVAILABLE]:
        return []
    return out


class LocaleLibrary:
    def __init__(self, root):
        self.root = root
        self.sources = {}

    def source(self, name):
        if name not in self.sources:
            path = os.path.join(self.root, name)
            if not os.path.isfile(path):
                raise LocaleSourceError(f"no locale source {path}")
            self.sources[name] = LocaleSource(path)
        return self.sources[name]

    def category(self, name, category, seen=()):
        """The keyword values of one category, following copy directives."""
        if name in seen:
            raise LocaleSourceError(f"copy loop through {name} in {category}")
        source = self.source(name)
        lines = source.categories.get(category)
        if lines is None:
            raise LocaleSourceError(f"{source.path}: no {category}")
        values = {}
        for line in lines:
            keyword, _, rest = line.replace("\t", " ").partition(" ")
            rest = rest.strip()
            if keyword == "copy":
                # Keywords given beside a copy override the copied ones.
                copied = self.category(source.decode_string(rest), category, seen + (name,))
                values = {**copied, **values}
            else:
                values[keyword] = parse_value(source, keyword, rest)
        return values


class Record:
    """One CY_LOCALE_CONV record, texts as Python strings."""

    def __init__(self, texts, numbers):
        self.texts = texts      # name -> str, or list of ints for groupings
        self.numbers = numbers  # list of 8 ints

    @staticmethod
    def empty():
        texts = {name: ([] if c is None else "") for name, _, c in TEXT_FIELDS}
        return Record(texts, [0] * 8)


def fit_text(posix, field, size, c_value, value, notes):
    def fits(text):
        return len(text.encode("utf-8")) <= size - 1

    if fits(value):
        return value
    candidate = "".join(ch for ch in value if ord(ch) not in BIDI_MARKS)
    if not fits(candidate):
        candidate = "".join(ASCII_EQUIVALENTS.get(ord(ch), ch) for ch in candidate)
    if not fits(candidate):
        candidate = c_value
    notes.append(f"{posix} {field}: {describe(value)} does not fit {size} bytes; "
                 f"using {describe(candidate)}")
    return candidate


def fit_grouping(posix, field, size, value, notes):
    if len(value) <= size - 1:
        return value
    # The last size repeats, so trailing repeats add nothing.
    groups = list(value)
    while len(groups) > 1 and groups[-1] == groups[-2]:
        groups.pop()
    if len(groups) <= size - 1:
        notes.append(f"{posix} {field}: {value} written as the equivalent {groups}")
        return groups
    # Keep the leading sizes; the last kept one repeats from there on.
    notes.append(f"{posix} {field}: {value} does not fit {size} bytes; "
                 f"using {groups[:size - 1]}")
    return groups[:size - 1]


def describe(text):
    return '"' + "".join(ch if 0x20 <= ord(ch) < 0x7F else f"<U{ord(ch):04X}>"
                         for ch in text) + '"'


def record_from_glibc(library, posix, notes):
    name = SOURCE_ALIASES.get(posix, posix)
    if name != posix:
        notes.append(f"{posix}: glibc has no such locale; conventions read from {name}")
    numeric = library.category(name, "LC_NUMERIC")
    monetary = library.category(name, "LC_MONETARY")
    merged = {**monetary, **numeric}
    texts = {}
    for field, size, c_value in TEXT_FIELDS:
        if c_value is None:
            texts[field] = fit_grouping(posix, field, size, merged.get(field, []), notes)
        else:
            texts[field] = fit_text(posix, field, size, c_value, merged.get(field, ""), notes)
    numbers = []
    for field in NUMBER_FIELDS:
        value = merged.get(field, -1)
        numbers.append(NOT_AVAILABLE if value < 0 else value)
    return Record(texts, numbers)


def record_pinned(posix):
    dp, ts, grouping, intl, sym, mdp, mts, pos, neg, numbers = PINNED[posix]
    values = [dp, ts, grouping, intl, sym, mdp, mts, grouping, pos, neg]
    texts = {field: value for (field, _, _), value in zip(TEXT_FIELDS, values)}
    return Record(texts, list(numbers))


def c_string(text, size):
    """A C++ literal for the UTF-8 bytes of text (octal escapes never run on)."""
    data = text.encode("utf-8") if isinstance(text, str) else bytes(text)
    if len(data) > size - 1:
        raise ValueError(f"{text!r} does not fit {size} bytes")
    out = []
    for b in data:
        if 0x20 <= b < 0x7F and b not in (ord('"'), ord("\\"), ord("?")):
            out.append(chr(b))
        else:
            out.append(f"\\{b:03o}")
    return '"' + "".join(out) + '"'


def emit_record(lines, symbol, record, comment):
    parts = []
    for field, size, _ in TEXT_FIELDS:
        parts.append(c_string(record.texts[field], size))
    numbers = ", ".join(str(n) for n in record.numbers)
    lines.append(f"const CY_LOCALE_CONV {symbol} = {{  // {comment}")
    lines.append("    " + ", ".join(parts[:3]) + ",")
    lines.append("    " + ", ".join(parts[3:5]) + ",")
    lines.append("    " + ", ".join(parts[5:8]) + ",")
    lines.append("    " + ", ".join(parts[8:10]) + ",")
    lines.append(f"    {numbers}}};")


def generate(locales_dir):
    library = LocaleLibrary(locales_dir)
    notes = []
    rows = sorted(ROWS)
    names = [r[0] for r in rows]
    if len(set(names)) != len(names):
        raise SystemExit("duplicate POSIX name in ROWS")
    for posix, runtime, _, _ in rows:
        if not re.fullmatch(r"[a-z]{2}_[A-Z]{2}", posix):
            raise SystemExit(f"bad POSIX name {posix}")
        if not ("A" <= runtime[0] <= "Z") or len(runtime.encode()) > 65:
            raise SystemExit(f"bad run-time name {runtime}")

    records = {}
    for posix, _, _, _ in rows:
        if posix in EMPTY_ROWS:
            continue
        records[posix] = record_pinned(posix) if posix in PINNED else \
            record_from_glibc(library, posix, notes)

    out = []
    out.append("// Generated by lumbase/tools/gen_locale_table.py from glibc's locale sources;")
    out.append("// edit the generator and run it again rather than editing this file.")
    out.append("//")
    out.append("// The locale table: each POSIX locale name the system knows, its C run-time")
    out.append("// name, LCID, ANSI code page and numeric/monetary conventions (UTF-8 texts).")
    out.append("// Rows are grouped by the first letter of the POSIX name and sorted within a")
    out.append("// group; g_cyLocaleRuntimeIndex lists, per capital letter, the rows whose")
    out.append("// run-time name starts with it, for the reverse lookup.")
    if notes:
        out.append("//")
        out.append("// Values that do not come straight from glibc:")
        for note in notes:
            out.append(f"//   {note}")
    out.append("")
    out.append('#include "lumbase/text/Cy_Locale.h"')
    out.append("")
    out.append("namespace {")
    out.append("")
    out.append("// Rows that deliberately carry no conventions share this record.")
    emit_record(out, "s_convEmpty", Record.empty(), "no conventions")
    out.append("")
    for posix, _, _, _ in rows:
        if posix in records:
            origin = "pinned" if posix in PINNED else "glibc " + SOURCE_ALIASES.get(posix, posix)
            symbol = records[posix].texts["currency_symbol"]
            emit_record(out, f"s_conv_{posix}", records[posix], f"{posix}, {origin}: {symbol}")
    out.append("")
    out.append("}  // namespace")
    out.append("")

    def conv_ref(posix):
        return f"&s_conv_{posix}" if posix in records else "&s_convEmpty"

    out.append("const CY_LOCALE_ENTRY g_cyLocaleTable[CY_LOCALE_COUNT] = {")
    for posix, runtime, lcid, cp in rows:
        out.append(f'    {{"{posix}", {c_string(runtime, 66)}, {conv_ref(posix)}, {lcid}, {cp}}},')
    out.append("};")
    out.append("")
    if len(rows) != 187:
        raise SystemExit(f"expected 187 rows, have {len(rows)}")

    out.append("const CY_LOCALE_GROUP g_cyLocaleGroups[26] = {")
    start = 0
    for letter in "abcdefghijklmnopqrstuvwxyz":
        count = sum(1 for n in names if n[0] == letter)
        rows_expr = f"g_cyLocaleTable + {start}"
        out.append(f"    {{{rows_expr}, {count}}},  // {letter}")
        start += count
    out.append("};")
    out.append("")

    out.append("namespace {")
    out.append("")
    index = {}
    for i, (posix, runtime, _, _) in enumerate(rows):
        index.setdefault(runtime[0], []).append(i)
    for letter in sorted(index):
        refs = ", ".join(f"&g_cyLocaleTable[{i}]" for i in index[letter])
        out.append(f"const CY_LOCALE_ENTRY* const s_runtime{letter}[] = {{")
        line = "   "
        for ref in refs.split(", "):
            if len(line) + len(ref) + 2 > 96:
                out.append(line.rstrip())
                line = "   "
            line += " " + ref + ","
        out.append(line.rstrip())
        out.append("};")
    out.append("")
    out.append("}  // namespace")
    out.append("")
    out.append("const CY_LOCALE_REF_LIST g_cyLocaleRuntimeIndex[26] = {")
    for letter in "ABCDEFGHIJKLMNOPQRSTUVWXYZ":
        if letter in index:
            out.append(f"    {{s_runtime{letter}, {len(index[letter])}}},  // {letter}")
        else:
            out.append(f"    {{nullptr, 0}},  // {letter}")
    out.append("};")
    return "\n".join(out) + "\n", notes


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--locales", default="/usr/share/i18n/locales")
    parser.add_argument("--output", default=os.path.join(here, "..", "text", "Cy_LocaleTable.cpp"))
    args = parser.parse_args()
    try:
        text, notes = generate(args.locales)
    except LocaleSourceError as e:
        raise SystemExit(f"gen_locale_table: {e}")
    with open(args.output, "w", encoding="utf-8") as f:
        f.write(text)
    for note in notes:
        print(note, file=sys.stderr)


if __name__ == "__main__":
    main()
