/*
 * Hands the drill itself to its surroundings as the core's owner.
 */
#include "shared/domain/mg_saglayici.h"

MgSaglayici::MgSaglayici(BackendClient *client, QObject *parent, MgOturumSonu sonu)
    : QObject(parent)
    , MgSaglayiciOrtami(client, this, sonu)
{
}
