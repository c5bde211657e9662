#pragma once

#include "core/theme/color_scheme.h"

#include <QRgb>

namespace m3 {

/**
 * The Material 3 dynamic colour scheme of the fidelity variant at standard
 * contrast: the primary palette keeps the seed's chroma and the containers keep
 * the seed's tone, so the seed itself appears in the scheme.
 */
ColorScheme fidelityScheme(QRgb seed, bool dark);

} // namespace m3
