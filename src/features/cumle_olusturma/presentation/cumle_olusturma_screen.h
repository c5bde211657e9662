#pragma once

#include "shared/presentation/sentence_frame/cumle_ekran_akisi.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

class CumleGorunum;
class CumleOlusturmaProvider;

/**
 * The state of the sentence-building page ("/cumle_siralama_calisma"): the shared page flow over
 * the app-wide CumleOlusturmaProvider, and the session view's state (word bank, sentence area,
 * read-aloud) whose next button goes through the flow.
 */
class CumleOlusturmaScreenState : public CumleEkranAkisi
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CumleOlusturmaProvider *provider READ provider WRITE setProvider NOTIFY changed)
    Q_PROPERTY(CumleGorunum *gorunum READ gorunum CONSTANT)

public:
    explicit CumleOlusturmaScreenState(QObject *parent = nullptr);

    CumleOlusturmaProvider *provider() const { return m_provider; }
    void setProvider(CumleOlusturmaProvider *provider);
    CumleGorunum *gorunum() const { return m_gorunum; }

    /** The app bar's statistics and last answers. */
    Q_INVOKABLE void _showStats();
    Q_INVOKABLE void _gecmisiGoster();

protected:
    QString _rota() const override;
    QObject *_holder() const override;
    QCoro::Task<bool> _hariciKur(int hedef, std::optional<int> asamaId) override;
    void _hariciKapat() override;
    bool _hariciAktif() const override;
    std::optional<int> _hedefSoruSayisi() const override;
    int _cevaplanan() const override;
    bool _oturumAktif() const override;
    bool _rehberli() const override;
    void _holderBaslat(bool misafir) override;
    void _misafirHazirla() override;
    void _holderBitir() override;
    void _holderSonraki() override;
    QCoro::Task<bool> _asamaYukle() override;
    QCoro::Task<void> _masteryKontrol(std::optional<QString> userId) override;
    void _serbesteGec() override;
    void _konusmayiDurdur() override;

private:
    void icerikDiliniAyarla();

    QPointer<CumleOlusturmaProvider> m_provider;
    CumleGorunum *m_gorunum;
};
