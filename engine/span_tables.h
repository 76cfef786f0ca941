#pragma once

#include "engine/assert.h"

#include <cstdint>

// Coefficients of equal continuous spans under a uniform load q (kN/m², read as N/mm per metre
// of width), one table per span count, from the elastic beam tables with the support moment of
// the finished slab redistributed down to 0.7 of its elastic value (prEN 1992-1-1:2002, 5.5(4),
// δ >= 0.7; prEN 1994-1-1:2003, 9.4.2(3)). The last table is used for three or more spans.
namespace korvent {

// Mid-span deflection of the end span, δ = numerator q L⁴ / (denominator E I).
struct DeflectionCoefficient {
    constexpr DeflectionCoefficient(double n, double d)
        : numerator(n), denominator(d), coefficient(n / d), stiffness(d / n) {}

    double numerator;
    double denominator;
    double coefficient; // c of δ = c q L⁴ / (E I)
    double stiffness;   // k = 1 / c of δ = q L⁴ / (k E I)
};

struct SpanTable {
    std::int16_t Trams;
    DeflectionCoefficient deflection;
    // Sagging moment of the end span, alpha q L², after the redistribution.
    double saggingMoment;
    // The same alpha times 10⁻⁶, as written for a span in mm and a moment in kNm.
    double saggingMomentPerMm;
    // m of the elastic support moment q L² / m (0: no inner support).
    double hoggingDivisor;
    // The redistributed support moment 0.7 / m times 10⁻⁶, for a span in mm (0: none).
    double hoggingMomentPerMm;
    // Reaction of the inner support, beta q L, after the redistribution: 1/2 + 0.7 / m.
    double supportShear;
};

// Share of the elastic support moment that the finished slab keeps (prEN 1992-1-1:2002, 5.5(4)).
inline constexpr double kHoggingRedistribution = 0.7;

constexpr double redistributedHoggingPerMm(double hoggingDivisor) {
    return hoggingDivisor == 0.0 ? 0.0 : (kHoggingRedistribution / hoggingDivisor) * 1e-6;
}

inline constexpr SpanTable kOneSpan{
    1, {5.0, 384.0}, 0.125, 1.25e-7, 0.0, redistributedHoggingPerMm(0.0), 0.5};
inline constexpr SpanTable kTwoSpans{
    2, {1.0, 185.0}, 0.086, 8.6e-8, 8.0, redistributedHoggingPerMm(8.0), 0.5875};
inline constexpr SpanTable kThreeOrMoreSpans{
    3, {1.0, 145.0}, 0.0925, 9.25e-8, 10.0, redistributedHoggingPerMm(10.0), 0.57};

static_assert(0.5 + kHoggingRedistribution / kTwoSpans.hoggingDivisor == kTwoSpans.supportShear);
static_assert(0.5 + kHoggingRedistribution / kThreeOrMoreSpans.hoggingDivisor ==
              kThreeOrMoreSpans.supportShear);

// The sheet with one prop at mid-span of each of two or three spans (4 or 6 spans between
// props) during construction.
inline constexpr DeflectionCoefficient kProppedSheetDeflection{1.0, 150.0};

// The table of `Trams` spans, 1, 2 or 3 (three or more), as the input stage accepts them.
inline const SpanTable& spanTable(std::int16_t Trams) {
    KORVENT_ASSERT(Trams >= 1 && Trams <= 3, "span count outside 1 to 3");
    switch (Trams) {
    case 1:
        return kOneSpan;
    case 2:
        return kTwoSpans;
    default:
        return kThreeOrMoreSpans;
    }
}

} // namespace korvent
