-- Adjectives of the grammar drills "sein with an adjective" and "comparison": each with its level,
-- its place in the order of practice, its comparative and superlative (none for an adjective that
-- is not compared) and whether it describes a person after "sein" (Ich bin müde.). Their meanings
-- in the eight content languages. Content: read by every session (guests too), written by nobody.

create table public.mg_sifatlar (
  id integer primary key,
  pozitiv text not null check (length(pozitiv) between 1 and 64),
  komparativ text check (length(komparativ) between 1 and 64),
  -- with its "am", as the learner reads it on the result sheet
  superlativ text check (length(superlativ) between 4 and 64),
  duzey text not null check (duzey in ('A1', 'A2', 'B1', 'B2', 'C1', 'C2')),
  sira integer not null,
  sein_uygun boolean not null default true,
  check ((komparativ is null) = (superlativ is null))
);
create unique index mg_sifatlar_pozitiv_idx on public.mg_sifatlar (pozitiv);
create index mg_sifatlar_sira_idx on public.mg_sifatlar (duzey, sira);

create table public.mg_sifat_anlamlari (
  sifat_id integer not null references public.mg_sifatlar (id) on delete cascade,
  dil text not null check (dil in ('tr', 'en', 'ar', 'de', 'pl', 'ro', 'ru', 'uk')),
  anlam text not null check (length(anlam) between 1 and 200),
  primary key (sifat_id, dil)
);

alter table public.mg_sifatlar enable row level security;
alter table public.mg_sifat_anlamlari enable row level security;
revoke all on public.mg_sifatlar, public.mg_sifat_anlamlari from public, anon, authenticated;
create policy okuma on public.mg_sifatlar for select to authenticated using (true);
create policy okuma on public.mg_sifat_anlamlari for select to authenticated using (true);
grant select on public.mg_sifatlar, public.mg_sifat_anlamlari to authenticated;

insert into public.mg_sifatlar (id, pozitiv, komparativ, superlativ, duzey, sira, sein_uygun) values
  (1, 'gut', 'besser', 'am besten', 'A1', 10, true),
  (2, 'groß', 'größer', 'am größten', 'A1', 20, true),
  (3, 'klein', 'kleiner', 'am kleinsten', 'A1', 30, true),
  (4, 'alt', 'älter', 'am ältesten', 'A1', 40, true),
  (5, 'jung', 'jünger', 'am jüngsten', 'A1', 50, true),
  (6, 'müde', 'müder', 'am müdesten', 'A1', 60, true),
  (7, 'viel', 'mehr', 'am meisten', 'A1', 70, false),
  (8, 'gern', 'lieber', 'am liebsten', 'A1', 80, false),
  (9, 'hoch', 'höher', 'am höchsten', 'A1', 90, false),
  (10, 'nah', 'näher', 'am nächsten', 'A1', 100, false),
  (11, 'krank', 'kränker', 'am kränksten', 'A1', 110, true),
  (12, 'schön', 'schöner', 'am schönsten', 'A1', 120, true),
  (13, 'neu', 'neuer', 'am neuesten', 'A1', 130, true),
  (14, 'schnell', 'schneller', 'am schnellsten', 'A1', 140, true),
  (15, 'langsam', 'langsamer', 'am langsamsten', 'A1', 150, true),
  (16, 'lang', 'länger', 'am längsten', 'A1', 160, false),
  (17, 'kurz', 'kürzer', 'am kürzesten', 'A1', 170, false),
  (18, 'warm', 'wärmer', 'am wärmsten', 'A1', 180, false),
  (19, 'kalt', 'kälter', 'am kältesten', 'A1', 190, false),
  (20, 'teuer', 'teurer', 'am teuersten', 'A1', 200, false),
  (21, 'billig', 'billiger', 'am billigsten', 'A1', 210, false),
  (22, 'heiß', 'heißer', 'am heißesten', 'A1', 220, false),
  (23, 'hungrig', 'hungriger', 'am hungrigsten', 'A1', 230, true),
  (24, 'nett', 'netter', 'am nettesten', 'A1', 240, true),
  (25, 'froh', 'froher', 'am frohesten', 'A1', 250, true),
  (26, 'glücklich', 'glücklicher', 'am glücklichsten', 'A2', 260, true),
  (27, 'stark', 'stärker', 'am stärksten', 'A2', 270, true),
  (28, 'traurig', 'trauriger', 'am traurigsten', 'A2', 280, true),
  (29, 'fleißig', 'fleißiger', 'am fleißigsten', 'A2', 290, true),
  (30, 'klug', 'klüger', 'am klügsten', 'A2', 300, true),
  (31, 'gesund', 'gesünder', 'am gesündesten', 'A2', 310, true),
  (32, 'arm', 'ärmer', 'am ärmsten', 'A2', 320, true),
  (33, 'dunkel', 'dunkler', 'am dunkelsten', 'A2', 330, false),
  (34, 'fertig', null, null, 'A2', 340, true),
  (35, 'verheiratet', null, null, 'A2', 350, true);

insert into public.mg_sifat_anlamlari (sifat_id, dil, anlam)
select v.id, d.dil, d.anlam
from (values
  (1, 'iyi', 'good', 'جيد', 'nicht schlecht', 'dobry', 'bun', 'хороший', 'добрий'),
  (2, 'büyük', 'big, tall', 'كبير', 'nicht klein', 'duży', 'mare', 'большой', 'великий'),
  (3, 'küçük', 'small', 'صغير', 'nicht groß', 'mały', 'mic', 'маленький', 'маленький'),
  (4, 'yaşlı, eski', 'old', 'كبير في السن، قديم', 'nicht jung, nicht neu', 'stary', 'bătrân, vechi', 'старый', 'старий'),
  (5, 'genç', 'young', 'شاب', 'nicht alt', 'młody', 'tânăr', 'молодой', 'молодий'),
  (6, 'yorgun', 'tired', 'متعب', 'braucht Schlaf', 'zmęczony', 'obosit', 'усталый', 'втомлений'),
  (7, 'çok', 'much, a lot', 'كثير', 'eine große Menge', 'dużo', 'mult', 'много', 'багато'),
  (8, 'severek', 'gladly, like to', 'بكل سرور', 'mit Freude', 'chętnie', 'cu plăcere', 'охотно', 'охоче'),
  (9, 'yüksek', 'high', 'عالٍ', 'weit oben', 'wysoki', 'înalt', 'высокий', 'високий'),
  (10, 'yakın', 'near, close', 'قريب', 'nicht weit weg', 'bliski', 'aproape', 'близкий', 'близький'),
  (11, 'hasta', 'ill, sick', 'مريض', 'nicht gesund', 'chory', 'bolnav', 'больной', 'хворий'),
  (12, 'güzel', 'beautiful, nice', 'جميل', 'hübsch, toll', 'piękny', 'frumos', 'красивый', 'гарний'),
  (13, 'yeni', 'new', 'جديد', 'nicht alt, gerade gekauft', 'nowy', 'nou', 'новый', 'новий'),
  (14, 'hızlı', 'fast', 'سريع', 'nicht langsam', 'szybki', 'rapid', 'быстрый', 'швидкий'),
  (15, 'yavaş', 'slow', 'بطيء', 'nicht schnell', 'wolny', 'încet', 'медленный', 'повільний'),
  (16, 'uzun', 'long', 'طويل', 'nicht kurz', 'długi', 'lung', 'длинный', 'довгий'),
  (17, 'kısa', 'short', 'قصير', 'nicht lang', 'krótki', 'scurt', 'короткий', 'короткий'),
  (18, 'sıcak, ılık', 'warm', 'دافئ', 'nicht kalt', 'ciepły', 'cald', 'тёплый', 'теплий'),
  (19, 'soğuk', 'cold', 'بارد', 'nicht warm', 'zimny', 'rece', 'холодный', 'холодний'),
  (20, 'pahalı', 'expensive', 'غالٍ', 'kostet viel Geld', 'drogi', 'scump', 'дорогой', 'дорогий'),
  (21, 'ucuz', 'cheap', 'رخيص', 'kostet wenig Geld', 'tani', 'ieftin', 'дешёвый', 'дешевий'),
  (22, 'çok sıcak', 'hot', 'حار', 'sehr warm', 'gorący', 'fierbinte', 'горячий', 'гарячий'),
  (23, 'aç', 'hungry', 'جائع', 'möchte etwas essen', 'głodny', 'flămând', 'голодный', 'голодний'),
  (24, 'kibar, hoş', 'nice, kind', 'لطيف', 'freundlich', 'miły', 'drăguț', 'милый', 'милий'),
  (25, 'memnun, sevinçli', 'glad', 'مسرور', 'voller Freude', 'zadowolony', 'bucuros', 'радостный', 'радий'),
  (26, 'mutlu', 'happy', 'سعيد', 'voller Glück', 'szczęśliwy', 'fericit', 'счастливый', 'щасливий'),
  (27, 'güçlü', 'strong', 'قوي', 'hat viel Kraft', 'silny', 'puternic', 'сильный', 'сильний'),
  (28, 'üzgün', 'sad', 'حزين', 'nicht froh', 'smutny', 'trist', 'грустный', 'сумний'),
  (29, 'çalışkan', 'hard-working', 'مجتهد', 'arbeitet viel', 'pracowity', 'harnic', 'прилежный', 'працьовитий'),
  (30, 'akıllı', 'clever', 'ذكي', 'weiß und versteht viel', 'mądry', 'deștept', 'умный', 'розумний'),
  (31, 'sağlıklı', 'healthy', 'صحي', 'nicht krank', 'zdrowy', 'sănătos', 'здоровый', 'здоровий'),
  (32, 'fakir', 'poor', 'فقير', 'hat wenig Geld', 'biedny', 'sărac', 'бедный', 'бідний'),
  (33, 'karanlık, koyu', 'dark', 'مظلم', 'nicht hell', 'ciemny', 'întunecat', 'тёмный', 'темний'),
  (34, 'hazır, bitmiş', 'ready, finished', 'جاهز', 'am Ende, bereit', 'gotowy', 'gata', 'готовый', 'готовий'),
  (35, 'evli', 'married', 'متزوج', 'hat einen Ehepartner', 'żonaty, zamężna', 'căsătorit', 'женатый, замужем', 'одружений')
) as v (id, tr, en, ar, de, pl, ro, ru, uk)
cross join lateral (values ('tr', v.tr), ('en', v.en), ('ar', v.ar), ('de', v.de), ('pl', v.pl), ('ro', v.ro),
                           ('ru', v.ru), ('uk', v.uk)) as d (dil, anlam);
