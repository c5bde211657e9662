#pragma once

#include <QString>

/**
 * A lesson's markdown as plain text for speech: images and fenced code go, inline code, links,
 * emphasis and table cells keep their text, heading, quote and list marks, table separators and
 * rules go, and runs of blanks and of blank lines shrink. Fourteen replacements in a fixed order.
 */
QString markdownTemizle(const QString &text);

/** The speech language of a topic's language code ("tr" → "tr-TR", …); German for anything else. */
QString konuDilKodu(const QString &dil);
