#pragma once

// `value` out of `from` as a share of `to`, rounded to the nearest whole number.
constexpr int Rescale(int value, int from, int to) { return (2 * value * to + from) / (2 * from); }
