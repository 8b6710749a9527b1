// The C library's mathematics that the packaged image library calls, on the x87 unit that the
// firmware has initialised.

namespace {

enum class Rounding : unsigned short { Down = 0x0400, ToZero = 0x0C00 };

double RoundWith(Rounding rounding, double x) {
  constexpr unsigned short kDefaultControl = 0x037F;
  const unsigned short control = kDefaultControl | static_cast<unsigned short>(rounding);
  unsigned short saved = 0;
  long double value = x;
  asm("fnstcw %1; fldcw %2; frndint; fldcw %1" : "+t"(value), "=m"(saved) : "m"(control));
  return value;
}

long double Log2(long double x) {
  asm("fld1; fxch; fyl2x" : "+t"(x));
  return x;
}

long double Exp2(long double x) {
  const long double whole = RoundWith(Rounding::ToZero, x);
  long double power = x - whole;
  asm("f2xm1" : "+t"(power));
  power += 1;
  asm("fscale" : "+t"(power) : "u"(whole));
  return power;
}

}  // namespace

extern "C" {

double floor(double x) { return RoundWith(Rounding::Down, x); }

double pow(double base, double exponent) {
  if (exponent == 0) return 1;
  if (base == 0) return 0;
  const double magnitude = Exp2(exponent * Log2(__builtin_fabs(base)));
  return base < 0 && static_cast<long>(exponent) % 2 != 0 ? -magnitude : magnitude;
}

}  // extern "C"
