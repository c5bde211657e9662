#pragma once

class QCoreApplication;

namespace quillavar {

/**
 * Makes SIGTERM (the session ending) and SIGINT (Ctrl+C in a terminal) end the
 * event loop the way closing the window does, so that what runs when the
 * application quits (the preference file, the local backend's server) is done.
 * A second signal while quitting ends the process at once.
 */
void quitOnTerminationSignals(QCoreApplication &app);

} // namespace quillavar
