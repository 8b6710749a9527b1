#pragma once

namespace engine {

// 0 is Sunday. Months count from 1, in the Gregorian calendar.
constexpr int DayOfWeek(int year, int month, int day) {
  // Zeller's congruence: the year starts in March, so that the leap day comes last. One more
  // 400-year cycle, a whole number of weeks, keeps the first two months of year 0 positive.
  const int shifted_month = month > 2 ? month - 2 : month + 10;
  const int shifted_year = (month > 2 ? year : year - 1) + 400;
  const int century = shifted_year / 100;
  const int rest = shifted_year % 100;
  return (rest + 5 * century + (13 * shifted_month - 1) / 5 + century / 4 + rest / 4 + day) % 7;
}

constexpr bool IsLeapYear(int year) {
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

constexpr int DaysInMonth(int year, int month) {
  if (month == 2) return IsLeapYear(year) ? 29 : 28;
  return month == 4 || month == 6 || month == 9 || month == 11 ? 30 : 31;
}

// One step up or down within [first, last], wrapping round at the ends.
constexpr int StepWrapping(int value, bool up, int first, int last) {
  if (up) return value >= last ? first : value + 1;
  return value <= first || value > last + 1 ? last : value - 1;
}

}  // namespace engine
