#pragma once

class Catalogue;
class LocalBackendLauncher;
class Messenger;

namespace quillavar {

/**
 * From here on, a server of \a launcher that stopped while the application
 * runs is reported through \a messenger in the interface language of
 * \a catalogue: started again, or not. (The request that found it stopped is
 * sent again by the backend client; see LocalPgTransport.)
 */
void reportLocalServerRestarts(LocalBackendLauncher &launcher, Messenger &messenger, Catalogue &catalogue);

} // namespace quillavar
