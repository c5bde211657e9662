#pragma once

class AppLocalizations;
class Messenger;

/**
 * The answer of a card whose module is not built yet: a short snack bar that says it is coming
 * soon. Home categories, category pages and the mini-grammar hub all answer a tap or Enter on
 * such a card with it.
 */
namespace yakinda {

/** Shows the coming-soon message in the language of \a texts (its fallback without one). */
void bildir(Messenger &messenger, const AppLocalizations *texts);

} // namespace yakinda
