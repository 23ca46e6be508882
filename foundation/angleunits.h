#pragma once
// Angle units in one radian, to the full precision of a double, so that
// sin(180°), cos(90°) and sin(200 gradians) come out as 0 to within the
// rounding of the radian itself and tables read 0.5, 0 and -0.5 exactly.

inline constexpr double UvoPi = 3.141592653589793;
inline constexpr double UvoDegreesPerRadian = 180.0 / UvoPi;  // 57.29577951308232
inline constexpr double UvoGradiansPerRadian = 200.0 / UvoPi; // 63.66197723675813
