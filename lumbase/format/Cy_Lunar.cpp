// The lunar calendar conversion: a table of lunar years and the two walks
// over it.
//
// Day counting: lunar 1921-01-01 is Gregorian 1921-02-08, and each lunar
// year starts yearDays after the one before it. Within a year the months run
// 1..12, each 29 days plus its bit in monthBits (the highest of twelve bits
// for month 1), and the leap month, when there is one, follows month
// leapAfter with leapDays days. So yearDays = the twelve month lengths +
// leapDays for every row.
#include "lumbase/format/Cy_Lunar.h"

#include "lumbase/value/Cy_DateTime.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

// One row per lunar year. The year walks need only yearDays, while the other three fields place a
// day within its year. yearDays could be summed from them, and RowsAddUp checks at compile time
// that the two agree.
struct LunarYear {
    int yearDays;
    int monthBits;
    // 0 means the year has no leap month; months count from 1, so the m == row.leapAfter tests
    // then never match.
    int leapAfter;
    int leapDays;
};

// Index 0 of the table, and tied to the date in DayBeforeFirst: moving the first year means
// changing the rows, this constant and that date together.
constexpr int kFirstYear = 1921;
constexpr int kLastYear = 2049;  // the last year converted; the table runs one further

// Derived from the published Korean lunisolar calendar by
// tools/gen_lunar_table.js.
constexpr LunarYear kLunarYears[] = {
    {354, 0b101001001011, 0, 0},  // 1921
    {384, 0b101101001011, 5, 29},  // 1922
    {354, 0b011010101001, 0, 0},  // 1923
    {354, 0b101011010100, 0, 0},  // 1924
    {385, 0b101110110101, 4, 29},  // 1925
    {354, 0b001010110110, 0, 0},  // 1926
    {355, 0b100101011011, 0, 0},  // 1927
    {384, 0b010100110111, 2, 29},  // 1928
    {354, 0b010010010111, 0, 0},  // 1929
    {383, 0b011001010110, 6, 29},  // 1930
    {354, 0b111001001010, 0, 0},  // 1931
    {355, 0b111010100101, 0, 0},  // 1932
    {384, 0b011010101001, 5, 30},  // 1933
    {355, 0b010110110101, 0, 0},  // 1934
    {354, 0b001010110110, 0, 0},  // 1935
    {384, 0b100010101110, 3, 30},  // 1936
    {354, 0b100100101110, 0, 0},  // 1937
    {384, 0b110010001101, 7, 30},  // 1938
    {354, 0b110010010101, 0, 0},  // 1939
    {354, 0b110101001010, 0, 0},  // 1940
    {384, 0b110110001010, 6, 30},  // 1941
    {355, 0b101101101001, 0, 0},  // 1942
    {355, 0b010101101101, 0, 0},  // 1943
    {384, 0b001001011011, 4, 30},  // 1944
    {354, 0b001001011101, 0, 0},  // 1945
    {354, 0b100100101101, 0, 0},  // 1946
    {384, 0b110100101011, 2, 29},  // 1947
    {354, 0b101010010101, 0, 0},  // 1948
    {384, 0b110101010101, 7, 29},  // 1949
    {354, 0b101101001010, 0, 0},  // 1950
    {355, 0b101101010101, 0, 0},  // 1951
    {384, 0b010101010101, 5, 30},  // 1952
    {355, 0b010011011011, 0, 0},  // 1953
    {354, 0b001001011011, 0, 0},  // 1954
    {384, 0b100001010111, 3, 30},  // 1955
    {354, 0b010100101011, 0, 0},  // 1956
    {384, 0b101010011011, 8, 29},  // 1957
    {354, 0b011010010101, 0, 0},  // 1958
    {354, 0b011010101010, 0, 0},  // 1959
    {384, 0b101011101010, 6, 29},  // 1960
    {355, 0b101010110101, 0, 0},  // 1961
    {354, 0b010010110110, 0, 0},  // 1962
    {384, 0b101010101110, 4, 29},  // 1963
    {355, 0b101001010111, 0, 0},  // 1964
    {354, 0b010100100111, 0, 0},  // 1965
    {383, 0b011100100110, 3, 29},  // 1966
    {355, 0b110110010101, 0, 0},  // 1967
    {384, 0b011010110101, 7, 29},  // 1968
    {354, 0b010101101010, 0, 0},  // 1969
    {355, 0b100110101101, 0, 0},  // 1970
    {384, 0b010011011101, 5, 29},  // 1971
    {354, 0b010010101110, 0, 0},  // 1972
    {354, 0b101001001110, 0, 0},  // 1973
    {384, 0b110101001101, 4, 29},  // 1974
    {354, 0b110100100101, 0, 0},  // 1975
    {384, 0b110101011001, 8, 29},  // 1976
    {354, 0b101101010100, 0, 0},  // 1977
    {355, 0b110101101010, 0, 0},  // 1978
    {384, 0b100101011010, 6, 30},  // 1979
    {355, 0b100101011011, 0, 0},  // 1980
    {354, 0b010010011011, 0, 0},  // 1981
    {384, 0b101010011011, 4, 29},  // 1982
    {354, 0b101001001011, 0, 0},  // 1983
    {384, 0b101100100111, 10, 29},  // 1984
    {354, 0b011010100101, 0, 0},  // 1985
    {354, 0b011011010100, 0, 0},  // 1986
    {385, 0b101101110101, 6, 29},  // 1987
    {354, 0b001010110110, 0, 0},  // 1988
    {355, 0b100101011011, 0, 0},  // 1989
    {384, 0b010010110111, 5, 29},  // 1990
    {354, 0b010010010111, 0, 0},  // 1991
    {354, 0b011001001011, 0, 0},  // 1992
    {383, 0b011101001010, 3, 29},  // 1993
    {355, 0b111010100101, 0, 0},  // 1994
    {384, 0b011011011001, 8, 29},  // 1995
    {355, 0b010110101101, 0, 0},  // 1996
    {354, 0b001010110110, 0, 0},  // 1997
    {384, 0b100101101110, 5, 29},  // 1998
    {354, 0b100100101110, 0, 0},  // 1999
    {354, 0b110010010110, 0, 0},  // 2000
    {384, 0b111010010101, 4, 29},  // 2001
    {354, 0b110101001010, 0, 0},  // 2002
    {355, 0b110110100101, 0, 0},  // 2003
    {384, 0b011101010101, 2, 29},  // 2004
    {354, 0b010101101100, 0, 0},  // 2005
    {385, 0b101010111011, 7, 29},  // 2006
    {354, 0b001001011101, 0, 0},  // 2007
    {354, 0b100100101101, 0, 0},  // 2008
    {384, 0b110010101011, 5, 29},  // 2009
    {354, 0b101010010101, 0, 0},  // 2010
    {354, 0b101101001010, 0, 0},  // 2011
    {384, 0b101101001010, 3, 30},  // 2012
    {355, 0b101101010101, 0, 0},  // 2013
    {384, 0b010101011101, 9, 29},  // 2014
    {354, 0b010010111010, 0, 0},  // 2015
    {355, 0b101001011011, 0, 0},  // 2016
    {384, 0b010101010111, 5, 29},  // 2017
    {354, 0b010100101011, 0, 0},  // 2018
    {354, 0b101010010101, 0, 0},  // 2019
    {384, 0b101110010101, 4, 29},  // 2020
    {354, 0b011010101010, 0, 0},  // 2021
    {355, 0b101011010101, 0, 0},  // 2022
    {384, 0b011010110101, 2, 29},  // 2023
    {354, 0b010010110110, 0, 0},  // 2024
    {384, 0b101001101110, 6, 29},  // 2025
    {355, 0b101001010111, 0, 0},  // 2026
    {354, 0b010100100111, 0, 0},  // 2027
    {383, 0b011010100110, 5, 29},  // 2028
    {355, 0b110110010011, 0, 0},  // 2029
    {354, 0b010110101010, 0, 0},  // 2030
    {384, 0b101101101010, 3, 29},  // 2031
    {355, 0b100101101101, 0, 0},  // 2032
    {384, 0b010010101111, 11, 29},  // 2033
    {354, 0b010010101110, 0, 0},  // 2034
    {354, 0b101001001101, 0, 0},  // 2035
    {384, 0b110100001101, 6, 30},  // 2036
    {354, 0b110100100101, 0, 0},  // 2037
    {354, 0b110101010010, 0, 0},  // 2038
    {384, 0b110111010100, 5, 29},  // 2039
    {355, 0b101101101010, 0, 0},  // 2040
    {355, 0b100101101101, 0, 0},  // 2041
    {384, 0b010101011011, 2, 29},  // 2042
    {354, 0b010010011011, 0, 0},  // 2043
    {384, 0b101001010111, 7, 29},  // 2044
    {354, 0b101001001011, 0, 0},  // 2045
    {354, 0b101100100101, 0, 0},  // 2046
    {384, 0b101100100101, 5, 30},  // 2047
    {354, 0b011011010100, 0, 0},  // 2048
    {355, 0b101011011010, 0, 0},  // 2049
    {384, 0b100010110110, 3, 30},  // 2050
};

// 2049 - 1921 + 2 = 130 rows, so adding or dropping a row without moving the year bounds stops the
// build.
static_assert(sizeof kLunarYears / sizeof kLunarYears[0] == kLastYear - kFirstYear + 2);

// month must be 1 to 12, since the shift runs from 11 for month 1 down to 0 for month 12. For
// 1922, whose bits begin 1, 0, 1, month 1 has 30 days, month 2 has 29 and month 3 has 30.
constexpr int MonthDays(const LunarYear& row, int month)
{
    return 29 + ((row.monthBits >> (12 - month)) & 1);
}

// Evaluated by the compiler over the whole table. It catches a wrong sum or a leap month given
// only by half, but not two month bits swapped within a row, which leave the sum unchanged.
constexpr bool RowsAddUp()
{
    for (const LunarYear& row : kLunarYears) {
        int total = row.leapDays;
        for (int month = 1; month <= 12; ++month)
            total += MonthDays(row, month);
        // For 1922 the seven set bits give 12 * 29 + 7 = 355, and the leap month's 29 days bring
        // it to 384.
        if (total != row.yearDays || (row.leapAfter == 0) != (row.leapDays == 0))
            return false;
    }
    return true;
}
static_assert(RowsAddUp(), "a lunar year's days must be its months' days");

const LunarYear& Row(int year)
{
    return kLunarYears[year - kFirstYear];
}

// Days since 1970-01-01 of 1921-02-07, the day before lunar 1921-01-01.
int64_t DayBeforeFirst()
{
    // GetDayNumber counts months from 0, so 1 is February. Starting from the day before makes the
    // first lunar day number 1, matching days of the month, which also count from 1.
    return Cy_DateTime::GetDayNumber(1921, 1, 7);
}

// The first eight bytes as year, month and day; false unless all are digits
// (a shorter text stops at its terminator, which is no digit).
bool ReadDate(const char* text, int& year, int& month, int& day)
{
    if (!text)
        return false;
    int value[3] = {};
    const int widths[3] = {4, 2, 2};
    const char* p = text;
    for (int part = 0; part < 3; ++part) {
        for (int i = 0; i < widths[part]; ++i, ++p) {
            if (*p < '0' || *p > '9')
                return false;
            value[part] = value[part] * 10 + (*p - '0');
        }
    }
    // The results are stored only once all eight digits have passed, so a failed read leaves the
    // caller's variables as they were.
    year = value[0];
    month = value[1];
    day = value[2];
    return true;
}

// Writes the nine bytes "YYYYMMDD" and its terminator.
void WriteDate(char* out, int year, int month, int day)
{
    char text[40];
    std::snprintf(text, sizeof text, "%04d%02d%02d", year, month, day);
    std::memcpy(out, text, 9);
}

}  // namespace

int cy_solar2lunar(const char* solar, char* lunar)
{
    int year = 0, month = 0, day = 0;
    // The year is tested before the month and day, so a date that fails both ways, such as
    // "19001301", gives -1 and not -2.
    if (!lunar || !ReadDate(solar, year, month, day) || year < kFirstYear || year > kLastYear)
        return -1;
    // The month test must come first: GetMonthDay takes a month counted from 0 and is reached only
    // with 0 to 11.
    if (month < 1 || month > 12 || day < 1 || day > Cy_DateTime::GetMonthDay(year, month - 1))
        return -2;

    int64_t n = Cy_DateTime::GetDayNumber(year, month - 1, day) - DayBeforeFirst();
    // 1921-01-01 to 1921-02-07 pass the year test but give n of 0 or less.
    if (n < 1)
        return -1;  // before the first lunar year of the table
    int lunarYear = kFirstYear;
    // The comparison is strict because n counts from 1: n = 354 is still the last day of lunar
    // 1921, while 355 becomes day 1 of lunar 1922.
    while (n > Row(lunarYear).yearDays) {
        n -= Row(lunarYear).yearDays;
        ++lunarYear;
    }
    // The last Gregorian day converted lies in lunar 2049, so the walk never
    // leaves the table.
    const LunarYear& row = Row(lunarYear);
    int total = 0;
    for (int m = 1; m <= 12; ++m) {
        const int before = total;
        total += MonthDays(row, m);
        if (n <= total) {
            WriteDate(lunar, lunarYear, m, int(n - before));
            return 1;
        }
        // The leap month is tried only after the regular month of the same number. In lunar 1922
        // months 1 to 5 end at day 148, so day 121 gives "19220502" with result 1, and day 150
        // gives the same text with result 0. Only the result tells them apart.
        if (m == row.leapAfter) {
            const int beforeLeap = total;
            total += row.leapDays;
            if (n <= total) {
                WriteDate(lunar, lunarYear, m, int(n - beforeLeap));
                return 0;
            }
        }
    }
    return -1;  // unreachable while the rows add up
}

// A leap month cannot be asked for, so a leap date from cy_solar2lunar does not convert back to
// its origin: day 150 of lunar 1922 comes back as day 121.
int cy_lunar2solar(const char* lunar, char* solar)
{
    int year = 0, month = 0, day = 0;
    if (!solar || !ReadDate(lunar, year, month, day) || year < kFirstYear || year > kLastYear)
        return -1;
    if (month < 1 || month > 12)
        return -1;
    const LunarYear& row = Row(year);
    if (day < 1 || day > MonthDays(row, month))
        return -1;

    int64_t n = DayBeforeFirst();
    for (int y = kFirstYear; y < year; ++y)
        n += Row(y).yearDays;
    // A leap month is added only when it follows an earlier month. For "19220601" the year
    // contributes 148 + 29 days before the day itself; for month 5 the leap month still lies ahead
    // and is not counted.
    for (int m = 1; m < month; ++m) {
        n += MonthDays(row, m);
        if (m == row.leapAfter)
            n += row.leapDays;
    }
    // n began one day before the first lunar day, so adding the day needs no correction:
    // "19210101" gives 1921-02-08.
    n += day;

    Cy_DateTime date;
    date.SetDate(double(n), 1);
    // GetMonth counts from 0, hence the + 1. The last days of lunar 2049 fall in January 2050, a
    // year cy_solar2lunar refuses.
    WriteDate(solar, date.GetYear(), date.GetMonth() + 1, date.GetDay());
    return 0;
}
