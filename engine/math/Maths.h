// The engine's own elementary functions for what the game computes with them (angles of the
// aim and of nodes, easing curves, the bot's random aim error). Each C library rounds its sinf,
// cosf, atan2f and the double ones its own way (one ulp apart on about 1 % of inputs between
// glibc and the browser's), which is enough for a game played from the same inputs to part
// after a few seconds. These are the same code on every platform, built on +, -, *, / and sqrt
// alone (correctly rounded everywhere, with no fused multiply-add: see the build's flags), so a
// record made in the browser replays to the same trace on the desktop and the other way round.
// Accurate to a few units in the last place of a double; the float ones are the double result
// rounded once.
#pragma once

namespace engine::maths {

// Angles in radians. Exact reduction for |x| up to about 1e6 (beyond any angle of the game);
// larger arguments lose accuracy but stay the same on every platform.
double sin(double x);
double cos(double x);
float sin(float x);
float cos(float x);

// The angle of (x, y) in (-pi, pi], as std::atan2, with its signed zeros and infinities.
double atan2(double y, double x);
float atan2(float y, float x);

// Natural logarithm and exponential; log of 0 is -inf, of a negative number NaN.
double log(double x);
double exp(double x);

// x to the power y for x >= 0 (and a negative x with a whole y); 0 to a positive power is 0,
// anything to the power 0 is 1.
double pow(double x, double y);
float pow(float x, float y);

} // namespace engine::maths
