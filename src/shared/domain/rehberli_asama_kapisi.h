#pragma once

/**
 * The gate of a guided mode with stages: answers are counted, and after every `kontrolAraligi`-th
 * answer the stage is checked once; it is passed when both the mastery and the coverage of the
 * stage's pool reach their thresholds (inclusive) and the stage is not the last one. The counter
 * lives in memory only; the exercise resets it when guided work starts and after a pass.
 */
class RehberliAsamaKapisi
{
public:
    struct Esikler
    {
        int kontrolAraligi = 10;
        double mastery = 0.7;
        double kapsama = 0.7;
    };

    explicit RehberliAsamaKapisi(int sonAsama);
    RehberliAsamaKapisi(int sonAsama, Esikler esikler);

    int sayac() const { return m_sayac; }
    int sonAsama() const { return m_sonAsama; }
    const Esikler &esikler() const { return m_esikler; }
    void sifirla() { m_sayac = 0; }

    /** Counts one answer; true when this answer is due for the stage check (the counter is then 0 again). */
    bool cevapSay();

    /** Whether stage \a aktifAsama is passed with \a mastery and \a kapsama (fractions 0..1). */
    bool gecer(int aktifAsama, double mastery, double kapsama) const;

private:
    int m_sonAsama;
    Esikler m_esikler;
    int m_sayac = 0;
};
