// A random number between two bounds in single precision, drawn from the engine's shared
// random source, so that a seeded run shakes the screen the same way every time.
#pragma once

namespace pellora {

// a + (b − a) · v · 2^−31 for a raw draw v below 2^31 (draws of 2^31 and above are skipped),
// all in single precision. v close to 2^31 rounds to 2^31 as a float, so the result can be b.
float fgRangeRand(float a, float b);

} // namespace pellora
