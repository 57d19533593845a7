#pragma once

// Draws from the engine's shared generator (main thread only).
// u in [0, 1) from one 32-bit draw.
float randomUnit();
// a + (b - a) u.
float randomUniform(float a, float b);
