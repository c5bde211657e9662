/*
 * Gives the abstract speech interface its destructor's one definition.
 */
#include "core/services/konusma_servisi.h"

KonusmaServisi::~KonusmaServisi() = default;
