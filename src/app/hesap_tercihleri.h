#pragma once

class PreferenceStore;

/**
 * Splits the preference store by account: what a learner chose or did (exercise settings, the last
 * content, the player's speed, sheets seen) belongs to the account that is signed in; only what
 * describes this computer or is needed before anyone signs in stays one value for the device (the
 * session, remember-me, onboarding seen, theme, interface and content language, the remote
 * configuration and the downloaded dictionary). Values kept for the whole device by an older
 * version go to the account whose session was stored with them, never to another account.
 */
void tercihleriHesabaAyir(PreferenceStore &prefs);
