// The C library's mathematics, on the x87 unit that the firmware has initialised.

namespace {

enum class Rounding : unsigned short { Down = 0x0400, Up = 0x0800, ToZero = 0x0C00 };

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

constexpr long double kLog2OfE = 1.442695040888963407359924681001892137L;

}  // namespace

extern "C" {

double floor(double x) { return RoundWith(Rounding::Down, x); }
double ceil(double x) { return RoundWith(Rounding::Up, x); }
double trunc(double x) { return RoundWith(Rounding::ToZero, x); }
double round(double x) { return trunc(x + __builtin_copysign(0.49999999999999994, x)); }
long lround(double x) { return static_cast<long>(round(x)); }

double sin(double x) {
  long double value = x;
  asm("fsin" : "+t"(value));
  return value;
}

double cos(double x) {
  long double value = x;
  asm("fcos" : "+t"(value));
  return value;
}

double exp(double x) { return Exp2(x * kLog2OfE); }

double pow(double base, double exponent) {
  if (exponent == 0) return 1;
  if (base == 0) return 0;
  const double magnitude = Exp2(exponent * Log2(__builtin_fabs(base)));
  return base < 0 && static_cast<long>(exponent) % 2 != 0 ? -magnitude : magnitude;
}

double fmod(double x, double y) { return x - trunc(x / y) * y; }
double hypot(double x, double y) { return __builtin_sqrt(x * x + y * y); }

void sincos(double x, double* sine, double* cosine) {
  *sine = sin(x);
  *cosine = cos(x);
}

// The float functions are the double ones, rounded.
// NOLINTBEGIN(performance-type-promotion-in-math-fn)
void sincosf(float x, float* sine, float* cosine) {
  *sine = sin(x);
  *cosine = cos(x);
}

float floorf(float x) { return floor(x); }
float ceilf(float x) { return ceil(x); }
float truncf(float x) { return trunc(x); }
float roundf(float x) { return round(x); }
long lroundf(float x) { return lround(x); }
float sinf(float x) { return sin(x); }
float cosf(float x) { return cos(x); }
float expf(float x) { return exp(x); }
float powf(float base, float exponent) { return pow(base, exponent); }
float fmodf(float x, float y) { return fmod(x, y); }
float hypotf(float x, float y) { return hypot(x, y); }
// NOLINTEND(performance-type-promotion-in-math-fn)

}  // extern "C"
