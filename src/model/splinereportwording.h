#pragma once

#include "splinereport.h"

#include "core/sampling.h"

#include <optional>
#include <string>

// The report's sentences: its verdicts, and why a fault struck in the user's terms, in
// the user's language (texts/entries/report.h; --report writes none of them). Internal
// to the report's build.
namespace model::reportwording {

// Why a sweep faulted at (sweep, row), from the widths its row divides by.
std::string sweepFaultCause(const SplineReport::Draw &d, int sweep, int row);
// Why a sample could not be computed, at the site where the sampling stopped.
std::string sampleFaultCause(const SplineReport::Draw &d, const core::SampleSite &at);
// Why sample k has no pixel row.
std::string pixelFaultCause(const core::TPoint3D &sample, int k);

// The verdict after a fault at the stage given, or without an exact natural spline.
std::string faultVerdict(SplineReport::Fault::Stage stage);
std::string noExactVerdict();
// The verdict when no sample falls on the surface.
std::string noVisibleSampleVerdict();
// The verdict from the largest difference of pixel rows (INT_MAX for one beyond the
// 32-bit range) and the largest gap in pixels (unset beyond double).
std::string comparisonVerdict(int worstRows, const std::optional<double> &worstGap);

} // namespace model::reportwording
