/*
 * Renders a token list into one rich-text string together with a table of its links. The setters
 * store their input and emit inputsChanged, which runs rebuild(); a language change runs it too,
 * as does a dictionary change when the default constructor was used. rebuild() writes the text and
 * refills m_links in the same pass, keyed by token position. When the view reports a hovered or
 * tapped link, tooltipFor() and activate() resolve it through linkIndex() against that table, so a
 * link is valid only for the latest build.
 */
#include "features/kelime_ogrenme_v2/presentation/widgets/grammar_rich_text/grammar_rich_text_model.h"

#include "app/app_state.h"
#include "core/services/popup_host.h"
#include "core/utils/cumle_yapi.h"
#include "core/utils/yeni_deger.h"
#include "shared/data/repositories/auth_repository.h"
#include "shared/providers/dictionary_provider.h"
#include "shared/presentation/widgets/word_meaning/word_meaning_dialog.h"
#include "l10n/catalogue.h"
#include "shared/presentation/widgets/guest_lock_sheet/guest_lock_sheet.h"
#include "shared/providers/locale_provider.h"

#include <QSet>
#include <QStringList>

namespace {

// rebuild() writes this prefix and linkIndex() strips it again, so both have to use this constant.
const QString kLinkOnek = QStringLiteral("token:");

// Whole doubles are written without a fraction or exponent, so a code that arrives as 3.0 reads
// "3"; 2.5 goes through toString(). Null and invalid values give an empty string.
QString metinOlarak(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return {};
    if (value.typeId() == QMetaType::Double) {
        const double d = value.toDouble();
        if (d == qint64(d))
            return QString::number(qint64(d));
    }
    return value.toString();
}

QString renkli(const QString &text, const std::optional<QColor> &color, bool bold)
{
    QString style;
    if (color && color->isValid())
        style += QStringLiteral("color:%1;").arg(color->name(QColor::HexRgb));
    style += bold ? QStringLiteral("font-weight:700;") : QStringLiteral("font-weight:400;");
    // Escaping keeps a token such as "<" from being read as markup. Both values go into one arg()
    // call because it replaces in a single pass: with two chained calls, a "%1" inside the token
    // text could be taken for a placeholder.
    return QStringLiteral("<span style=\"%1\">%2</span>").arg(style, text.toHtmlEscaped());
}

} // namespace

GrammarRichTextModel::GrammarRichTextModel(QObject *parent)
    : GrammarRichTextModel(
          AppState::instance(), [] { return AuthRepository::misafirMi(); },
          [](const QString &lemma, const QString &pos, const QString &) -> std::optional<QString> {
              AppState *app = AppState::instance();
              // Asks for the app state at each lookup; without one the word has no translation and
              // stays plain text. The language argument is unused here, as getTranslationSpan
              // takes only lemma and part of speech.
              return app ? app->get<DictionaryProvider>()->getTranslationSpan(lemma, pos) : std::nullopt;
          },
          parent)
{
    // Translations show once the dictionary has loaded (or changed language).
    if (m_app)
        connect(m_app->get<DictionaryProvider>(), &DictionaryProvider::changed, this, [this]() {
            // m_app is a weak pointer, so it is tested again when the signal arrives. Changes
            // reported while the dictionary is still loading are passed over.
            DictionaryProvider *dictionary = m_app ? m_app->get<DictionaryProvider>() : nullptr;
            if (dictionary && !dictionary->isLoading())
                rebuild();
        });
}

GrammarRichTextModel::GrammarRichTextModel(AppState *app, std::function<bool()> misafir, Sozluk sozluk,
                                           QObject *parent)
    : QObject(parent)
    , m_app(app)
    , m_misafir(std::move(misafir))
    , m_sozluk(std::move(sozluk))
{
    // Qt calls receivers in the order they were connected, so rebuild() runs before those that
    // connect to inputsChanged later, and they find the new html.
    connect(this, &GrammarRichTextModel::inputsChanged, this, &GrammarRichTextModel::rebuild);
    if (m_app)
        connect(m_app->catalogue(), &Catalogue::languageChanged, this, &GrammarRichTextModel::rebuild);
}

// Stores without comparing, as the other setters do except setGrammarColoring. Setting an equal
// value costs a rebuild, but htmlChanged stays silent if the text comes out the same.
void GrammarRichTextModel::setTokens(const QVariantList &tokens)
{
    m_tokens = tokens;
    Q_EMIT inputsChanged();
}

void GrammarRichTextModel::setTargetIndexes(const QVariantList &indexes)
{
    m_targetIndexes = indexes;
    Q_EMIT inputsChanged();
}

void GrammarRichTextModel::setGrammarColoring(bool on)
{
    if (yeniDeger(m_grammarColoring, on))
        Q_EMIT inputsChanged();
}

void GrammarRichTextModel::setGrammarColors(const QVariant &colors)
{
    m_grammarColors = colors;
    Q_EMIT inputsChanged();
}

void GrammarRichTextModel::setErrorColor(const QColor &color)
{
    m_errorColor = color;
    Q_EMIT inputsChanged();
}

void GrammarRichTextModel::setBaseColor(const QColor &color)
{
    m_baseColor = color;
    Q_EMIT inputsChanged();
}

QString GrammarRichTextModel::html() const
{
    return m_html;
}

// Entry 3 holds the part of speech, so shorter arrays give an empty name. Lower case is needed to
// match the content-word set in rebuild().
QString GrammarRichTextModel::tokenPos(const QVariantList &token)
{
    if (token.size() < 4)
        return {};
    return cumle_yapi::partOfSpeechName(metinOlarak(token.at(3))).toLower();
}

QString GrammarRichTextModel::tokenFunction(const QVariantList &token)
{
    if (token.size() <= 5 || token.at(5).isNull() || !token.at(5).isValid())
        return {};
    return metinOlarak(token.at(5));
}

// Reads token entry 0 as the printed form, 2 as the lemma, 3 as the part of speech and 5 as the
// function code. Short arrays give empty strings for what they lack.
void GrammarRichTextModel::rebuild()
{
    static const QSet<QString> bitisik{QStringLiteral("."), QStringLiteral(","), QStringLiteral("!"),
                                       QStringLiteral("?"), QStringLiteral(":")};
    static const QSet<QString> icerik{QStringLiteral("noun"), QStringLiteral("adj"), QStringLiteral("verb"),
                                      QStringLiteral("adv")};
    QSet<int> hedefler;
    for (const QVariant &v : std::as_const(m_targetIndexes))
        hedefler.insert(v.toInt());
    std::optional<GrammarThemeColors> renkler;
    if (m_grammarColors.canConvert<GrammarThemeColors>() && m_grammarColors.isValid())
        renkler = m_grammarColors.value<GrammarThemeColors>();
    const bool misafir = m_misafir && m_misafir();
    const QString dil = m_app ? m_app->localeProvider()->contentLanguage() : QStringLiteral("tr");
    const AppLocalizations *t = m_app ? m_app->catalogue()->current() : nullptr;
    const QString kilit = t ? t->guestDictLockShort() : QStringLiteral("Tap: dictionary for members");

    // Cleared before refilling: when an eight-token sentence gives way to one of five, "token:7"
    // must no longer resolve.
    m_links.clear();
    QString out;
    for (int i = 0; i < m_tokens.size(); ++i) {
        const QVariantList token = m_tokens.at(i).toList();
        const QString yuzey = token.isEmpty() ? QString() : metinOlarak(token.at(0));
        const QString lemma = token.size() > 2 ? metinOlarak(token.at(2)) : QString();
        const QString pos = tokenPos(token);
        const QString fonksiyon = tokenFunction(token);
        // With colouring on and theme colours present, the answer of colorForCode stands, even if
        // it is none. The base colour serves only when one of the two is absent.
        std::optional<QColor> renk;
        if (m_grammarColoring && renkler)
            renk = renkler->colorForCode(fonksiyon);
        else if (m_baseColor.isValid())
            renk = m_baseColor;
        const bool kalin = m_grammarColoring;
        const bool icerikKelimesi = icerik.contains(pos);

        // Tested first, so that an asked word carries neither its text nor a link whose tooltip
        // could give the answer away. Each target index yields its own blank.
        if (hedefler.contains(i)) {
            out += QStringLiteral("<span style=\"color:%1;font-weight:700;\">_______</span>")
                       .arg((m_errorColor.isValid() ? m_errorColor : QColor(Qt::red)).name(QColor::HexRgb));
        } else if (misafir && icerikKelimesi) {
            m_links.insert(i, {kilit, lemma, pos});
            out += QStringLiteral("<a href=\"%1%2\" style=\"text-decoration:underline;\">%3</a>")
                       .arg(kLinkOnek, QString::number(i), renkli(yuzey, renk, kalin));
        } else {
            std::optional<QString> ceviri;
            if (icerikKelimesi && m_sozluk)
                ceviri = m_sozluk(lemma, pos, dil);
            // An empty translation counts as none, so no word becomes a link with a blank tooltip.
            if (ceviri && !ceviri->isEmpty()) {
                m_links.insert(i, {*ceviri, lemma, pos});
                out += QStringLiteral("<a href=\"%1%2\" style=\"text-decoration:underline;\">%3</a>")
                           .arg(kLinkOnek, QString::number(i), renkli(yuzey, renk, kalin));
            } else {
                out += renkli(yuzey, renk, kalin);
            }
        }
        // The space depends on the next token, and the last one gets none: "Das", "Haus", "."
        // become "Das Haus.".
        if (i + 1 < m_tokens.size()) {
            const QVariantList sonraki = m_tokens.at(i + 1).toList();
            const QString sonrakiYuzey = sonraki.isEmpty() ? QString() : metinOlarak(sonraki.at(0));
            if (!bitisik.contains(sonrakiYuzey))
                out += QLatin1Char(' ');
        }
    }
    // Tooltips are not part of the html. If only a translation changes, no signal is needed:
    // m_links is already refilled and tooltipFor() returns the new text at its next call.
    if (out != m_html) {
        m_html = out;
        Q_EMIT htmlChanged();
    }
}

// Accepts only links that the latest build made: "token:x" fails as a number, and "token:4" fails
// if token 4 is plain text. The callers can therefore read m_links without meeting a default
// entry.
std::optional<int> GrammarRichTextModel::linkIndex(const QString &link) const
{
    if (!link.startsWith(kLinkOnek))
        return std::nullopt;
    bool ok = false;
    const int i = link.mid(kLinkOnek.size()).toInt(&ok);
    if (!ok || !m_links.contains(i))
        return std::nullopt;
    return i;
}

QString GrammarRichTextModel::tooltipFor(const QString &link) const
{
    if (const auto i = linkIndex(link))
        return m_links.value(*i).tooltip;
    return {};
}

void GrammarRichTextModel::activate(const QString &link)
{
    const auto i = linkIndex(link);
    if (!i || !m_app)
        return;
    // Taken as a copy, since a rebuild clears m_links. The guest test is asked anew at the tap
    // instead of being remembered from the build.
    const Span span = m_links.value(*i);
    // The dictionary's meaning dialog (for guests, the members-only sheet).
    auto task = showWordMeaningDialog(*m_app, span.lemma, span.pos, m_misafir && m_misafir());
    Q_UNUSED(task);
}
