#pragma once

// The range and gridline step of a value axis for any two numbers. Qt walks
// from gridline to gridline when it lays an axis out: a step too small for
// the range, or too small to change a huge value when added to it, would
// never finish. Every scale given here has a handful of gridlines at round
// steps (1, 2 or 5 times a power of ten).

struct EscalaEixo {
    double minimo = 0, maximo = 0, passo = 1;
};

// Keeps `minimo` and `maximo` when they are a sensible range; values beyond
// ±1e300 are drawn at that bound, a range too narrow for its magnitude is
// widened, and anything not a number counts as 0.
EscalaEixo escalaEixo(double minimo, double maximo);
