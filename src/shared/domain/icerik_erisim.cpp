/*
 * Opens a single item to a guest, the first of category 1, and locks nothing under full access.
 */
#include "shared/domain/icerik_erisim.h"

bool icerikDersKilitli(IcerikErisim access, int position, int categoryOrder)
{
    if (access == IcerikErisim::full)
        return false;
    return !(categoryOrder == 1 && position == 0);
}
