// engine::maths: range reduction and series evaluated in double precision.
#include "engine/math/Maths.h"

#include <cmath>
#include <limits>

namespace engine::maths {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kHalfPi = 1.5707963267948966;
// pi / 2 in three parts of 33, 33 and 53 bits, so that k * part is exact for |k| below 2^20, and
// ln 2 in two (32 bits and the rest), so that e * kLn2Hi is exact for every exponent.
constexpr double kHalfPi1 = 1.5707963267341256;
constexpr double kHalfPi2 = 6.077100506303966e-11;
constexpr double kHalfPi3 = 2.0222662487959506e-21;
constexpr double kLn2 = 0.6931471805599453;
constexpr double kLn2Hi = 0.6931471806019545;
constexpr double kLn2Lo = -4.2009150726810846e-11;

// Taylor series around 0, for |r| <= pi / 4: the first left-out term is below 1e-19.
double sinSeries(double r) {
    // 1/17!, -1/15!, ..., -1/3!: sin r = r + r^3 (-1/3! + r^2 (1/5! + ...)).
    static constexpr double kCoefficients[] = {
        1.0 / 355687428096000.0, -1.0 / 1307674368000.0, 1.0 / 6227020800.0, -1.0 / 39916800.0,
        1.0 / 362880.0,          -1.0 / 5040.0,          1.0 / 120.0,        -1.0 / 6.0};
    const double r2 = r * r;
    double sum = 0.0;
    for (double coefficient : kCoefficients) {
        sum = sum * r2 + coefficient;
    }
    return r + r * r2 * sum;
}

double cosSeries(double r) {
    // -1/18!, 1/16!, ..., 1/4!: cos r = 1 - r^2/2 + r^4 (1/4! - r^2 (1/6! - ...)).
    static constexpr double kCoefficients[] = {
        -1.0 / 6402373705728000.0, 1.0 / 20922789888000.0, -1.0 / 87178291200.0, 1.0 / 479001600.0,
        -1.0 / 3628800.0,          1.0 / 40320.0,          -1.0 / 720.0,         1.0 / 24.0};
    const double r2 = r * r;
    double sum = 0.0;
    for (double coefficient : kCoefficients) {
        sum = sum * r2 + coefficient;
    }
    // the large terms added last
    return (1.0 - 0.5 * r2) + r2 * r2 * sum;
}

// x = k * pi/2 + r with |r| <= pi/4 (about); returns r and k modulo 4.
double reduceQuarter(double x, int& quarter) {
    const double k = std::nearbyint(x / kHalfPi);
    quarter = static_cast<int>(std::fmod(k, 4.0));
    if (quarter < 0) {
        quarter += 4;
    }
    return ((x - k * kHalfPi1) - k * kHalfPi2) - k * kHalfPi3;
}

// atan for 0 <= x <= 1: two halvings of the angle (tan(a/2) = t / (1 + sqrt(1 + t^2))) bring the
// argument below tan(pi/16), where the series' first left-out term is below 1e-18.
double atanUnit(double x) {
    double t = x;
    for (int i = 0; i < 2; ++i) {
        t = t / (1.0 + std::sqrt(1.0 + t * t));
    }
    const double t2 = t * t;
    double sum = 0.0;
    for (int n = 12; n >= 1; --n) {
        const double term = 1.0 / (2.0 * n + 1.0);
        sum = (n % 2 == 1 ? -term : term) + t2 * sum;
    }
    return 4.0 * (t + t * t2 * sum);
}

// sin x when turns is 0, cos x (a quarter turn ahead: cos x = sin(x + pi/2)) when it is 1.
double sine(double x, int turns) {
    if (!std::isfinite(x)) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    int quarter = 0;
    const double r = reduceQuarter(x, quarter);
    switch ((quarter + turns) % 4) {
    case 0:
        return sinSeries(r);
    case 1:
        return cosSeries(r);
    case 2:
        return -sinSeries(r);
    default:
        return -cosSeries(r);
    }
}

} // namespace

double sin(double x) {
    return sine(x, 0);
}
double cos(double x) {
    return sine(x, 1);
}

float sin(float x) {
    return static_cast<float>(sin(static_cast<double>(x)));
}
float cos(float x) {
    return static_cast<float>(cos(static_cast<double>(x)));
}

double atan2(double y, double x) {
    if (std::isnan(x) || std::isnan(y)) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    const double ax = std::fabs(x), ay = std::fabs(y);
    double angle;
    if (std::isinf(ax) && std::isinf(ay)) {
        angle = kPi / 4.0;
    } else if (ay == 0.0 && ax == 0.0) {
        angle = 0.0;
    } else if (ay <= ax) {
        angle = atanUnit(ay / ax);
    } else {
        angle = kHalfPi - atanUnit(ax / ay);
    }
    // The angle of (|x|, |y|) mirrored into the quadrant of (x, y); signbit keeps -0.0 apart.
    if (std::signbit(x)) {
        angle = kPi - angle;
    }
    return std::signbit(y) ? -angle : angle;
}

float atan2(float y, float x) {
    return static_cast<float>(atan2(static_cast<double>(y), static_cast<double>(x)));
}

double log(double x) {
    if (std::isnan(x) || x < 0.0) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    if (x == 0.0) {
        return -std::numeric_limits<double>::infinity();
    }
    if (std::isinf(x)) {
        return x;
    }
    // x = m * 2^e with m in [sqrt(1/2), sqrt(2)); log m = 2 atanh(s), s = (m - 1) / (m + 1),
    // |s| < 0.172, where the series' first left-out term is below 1e-18.
    int e = 0;
    double m = std::frexp(x, &e);
    if (m < 0.70710678118654752440) {
        m *= 2.0;
        --e;
    }
    const double s = (m - 1.0) / (m + 1.0);
    const double s2 = s * s;
    double sum = 0.0;
    for (int n = 11; n >= 1; --n) {
        sum = 1.0 / (2.0 * n + 1.0) + s2 * sum;
    }
    const double logM = 2.0 * s + 2.0 * s * s2 * sum;
    return (e * kLn2Hi + logM) + e * kLn2Lo;
}

double exp(double x) {
    if (std::isnan(x)) {
        return x;
    }
    if (x > 709.8) {
        return std::numeric_limits<double>::infinity();
    }
    if (x < -745.2) {
        return 0.0;
    }
    // x = k ln 2 + r with |r| <= ln 2 / 2; exp x = 2^k exp r, the series' first left-out term
    // below 1e-17.
    const double k = std::nearbyint(x / kLn2);
    const double r = (x - k * kLn2Hi) - k * kLn2Lo;
    double sum = 1.0;
    for (int n = 14; n >= 1; --n) {
        sum = 1.0 + sum * r / n;
    }
    return std::ldexp(sum, static_cast<int>(k));
}

double pow(double x, double y) {
    if (y == 0.0) {
        return 1.0;
    }
    if (std::isnan(x) || std::isnan(y)) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    if (x == 0.0) {
        return y > 0.0 ? 0.0 : std::numeric_limits<double>::infinity();
    }
    if (x < 0.0) {
        if (std::nearbyint(y) != y) {
            return std::numeric_limits<double>::quiet_NaN();
        }
        const double magnitude = exp(y * log(-x));
        return std::fmod(std::fabs(y), 2.0) == 1.0 ? -magnitude : magnitude;
    }
    return exp(y * log(x));
}

float pow(float x, float y) {
    return static_cast<float>(pow(static_cast<double>(x), static_cast<double>(y)));
}

} // namespace engine::maths
