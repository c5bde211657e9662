#pragma once

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QmlAppLocalizations;


namespace artikel_calisma {

class ArtikelProvider;

/** What the article practice's small views derive from the state holder: stages and the session strip. */
class ArtikelCalismaAsamalari : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("features/artikel_calisma/domain/providers/artikel_calisma_provider.h")
    Q_MOC_INCLUDE("l10n/qml_app_localizations.h")
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    /**
     * Stage \a indeks as {indeks, ad, aciklama, seviyeler}, its name and description in the language of
     * \a catalogue (L10n.t; a binding on it follows the language); an empty map beyond the list.
     */
    Q_INVOKABLE static QVariantMap asama(QmlAppLocalizations *catalogue, int indeks);
    /** The session strip's data (a SessionStripData) of the holder's session. */
    Q_INVOKABLE static QVariant seritVerisi(artikel_calisma::ArtikelProvider *provider);
};

} // namespace artikel_calisma
