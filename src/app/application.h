#pragma once

namespace quillavar {

/** Starts the application: the toolkit, the services and the root window. */
int runApplication(int argc, char *argv[]);

} // namespace quillavar
