-- The word pool of the adjective-declension drill: nouns with their article, plural and
-- genitive singular, and their meanings in the eight content languages, next to the adjectives
-- of the other adjective drills. Content: read by every session (guests too), written by nobody.
--
-- A noun gets a plural only when its dative plural is the plural itself (Frauen, Autos, Gärten):
-- the drill puts the plural unchanged after every article, so "den kleinen Autos" must be right.
-- Mass nouns have no plural: they serve the drill's article-less singular questions (kaltes Wasser).

create table public.mg_isimler (
  id integer primary key,
  kelime text not null check (length(kelime) between 1 and 64),
  artikel text not null check (artikel in ('Der', 'Die', 'Das')),
  plural text check (length(plural) between 1 and 64),
  genitiv text not null check (length(genitiv) between 1 and 64),
  duzey text not null check (duzey in ('A1', 'A2', 'B1', 'B2', 'C1', 'C2')),
  sira integer not null
);
create unique index mg_isimler_kelime_idx on public.mg_isimler (kelime);
create index mg_isimler_sira_idx on public.mg_isimler (duzey, sira);

create table public.mg_isim_anlamlari (
  isim_id integer not null references public.mg_isimler (id) on delete cascade,
  dil text not null check (dil in ('tr', 'en', 'ar', 'de', 'pl', 'ro', 'ru', 'uk')),
  anlam text not null check (length(anlam) between 1 and 200),
  primary key (isim_id, dil)
);

alter table public.mg_isimler enable row level security;
alter table public.mg_isim_anlamlari enable row level security;
revoke all on public.mg_isimler, public.mg_isim_anlamlari from public, anon, authenticated;
create policy okuma on public.mg_isimler for select to authenticated using (true);
create policy okuma on public.mg_isim_anlamlari for select to authenticated using (true);
grant select on public.mg_isimler, public.mg_isim_anlamlari to authenticated;

-- Adjectives that are not declined before a noun (viel, gern) stay out of the declension pool.
alter table public.mg_sifatlar add column dekline_uygun boolean not null default true;
update public.mg_sifatlar set dekline_uygun = false where pozitiv in ('viel', 'gern');

insert into public.mg_isimler (id, kelime, artikel, plural, genitiv, duzey, sira) values
  (1, 'Frau', 'Die', 'Frauen', 'Frau', 'A1', 10),
  (2, 'Lampe', 'Die', 'Lampen', 'Lampe', 'A1', 20),
  (3, 'Katze', 'Die', 'Katzen', 'Katze', 'A1', 30),
  (4, 'Tasche', 'Die', 'Taschen', 'Tasche', 'A1', 40),
  (5, 'Blume', 'Die', 'Blumen', 'Blume', 'A1', 50),
  (6, 'Straße', 'Die', 'Straßen', 'Straße', 'A1', 60),
  (7, 'Wohnung', 'Die', 'Wohnungen', 'Wohnung', 'A1', 70),
  (8, 'Milch', 'Die', null, 'Milch', 'A1', 80),
  (9, 'Musik', 'Die', null, 'Musik', 'A1', 90),
  (10, 'Garten', 'Der', 'Gärten', 'Gartens', 'A1', 100),
  (11, 'Park', 'Der', 'Parks', 'Parks', 'A1', 110),
  (12, 'Kuchen', 'Der', 'Kuchen', 'Kuchens', 'A1', 120),
  (13, 'Wagen', 'Der', 'Wagen', 'Wagens', 'A1', 130),
  (14, 'Kaffee', 'Der', null, 'Kaffees', 'A1', 140),
  (15, 'Tee', 'Der', null, 'Tees', 'A1', 150),
  (16, 'Saft', 'Der', null, 'Saftes', 'A1', 160),
  (17, 'Käse', 'Der', null, 'Käses', 'A1', 170),
  (18, 'Auto', 'Das', 'Autos', 'Autos', 'A1', 180),
  (19, 'Hotel', 'Das', 'Hotels', 'Hotels', 'A1', 190),
  (20, 'Foto', 'Das', 'Fotos', 'Fotos', 'A1', 200),
  (21, 'Bett', 'Das', 'Betten', 'Bettes', 'A1', 210),
  (22, 'Hemd', 'Das', 'Hemden', 'Hemdes', 'A1', 220),
  (23, 'Wasser', 'Das', null, 'Wassers', 'A1', 230),
  (24, 'Brot', 'Das', null, 'Brotes', 'A1', 240),
  (25, 'Wetter', 'Das', null, 'Wetters', 'A1', 250),
  (26, 'Obst', 'Das', null, 'Obstes', 'A1', 260);

insert into public.mg_isim_anlamlari (isim_id, dil, anlam)
select v.id, d.dil, d.anlam
from (values
  (1, 'kadın', 'woman', 'امرأة', 'erwachsene weibliche Person', 'kobieta', 'femeie', 'женщина', 'жінка'),
  (2, 'lamba', 'lamp', 'مصباح', 'gibt Licht', 'lampa', 'lampă', 'лампа', 'лампа'),
  (3, 'kedi', 'cat', 'قطة', 'Haustier, das miaut', 'kot', 'pisică', 'кошка', 'кішка'),
  (4, 'çanta', 'bag', 'حقيبة', 'darin trägt man Sachen', 'torba', 'geantă', 'сумка', 'сумка'),
  (5, 'çiçek', 'flower', 'زهرة', 'Pflanze mit bunter Blüte', 'kwiat', 'floare', 'цветок', 'квітка'),
  (6, 'cadde, sokak', 'street', 'شارع', 'Weg für Autos in der Stadt', 'ulica', 'stradă', 'улица', 'вулиця'),
  (7, 'daire, ev', 'flat, apartment', 'شقة', 'Räume zum Wohnen in einem Haus', 'mieszkanie', 'apartament', 'квартира', 'квартира'),
  (8, 'süt', 'milk', 'حليب', 'weißes Getränk von der Kuh', 'mleko', 'lapte', 'молоко', 'молоко'),
  (9, 'müzik', 'music', 'موسيقى', 'Töne und Lieder', 'muzyka', 'muzică', 'музыка', 'музика'),
  (10, 'bahçe', 'garden', 'حديقة', 'Land mit Blumen am Haus', 'ogród', 'grădină', 'сад', 'сад'),
  (11, 'park', 'park', 'حديقة عامة', 'grüner Platz in der Stadt', 'park', 'parc', 'парк', 'парк'),
  (12, 'pasta, kek', 'cake', 'كعكة', 'süßes Gebäck', 'ciasto', 'prăjitură', 'пирог', 'пиріг'),
  (13, 'araba', 'car, wagon', 'عربة', 'Fahrzeug mit Rädern', 'wóz', 'căruță, mașină', 'повозка, машина', 'віз, машина'),
  (14, 'kahve', 'coffee', 'قهوة', 'warmes braunes Getränk', 'kawa', 'cafea', 'кофе', 'кава'),
  (15, 'çay', 'tea', 'شاي', 'warmes Getränk aus Blättern', 'herbata', 'ceai', 'чай', 'чай'),
  (16, 'meyve suyu', 'juice', 'عصير', 'Getränk aus Obst', 'sok', 'suc', 'сок', 'сік'),
  (17, 'peynir', 'cheese', 'جبن', 'wird aus Milch gemacht', 'ser', 'brânză', 'сыр', 'сир'),
  (18, 'araba', 'car', 'سيارة', 'Fahrzeug mit Motor', 'samochód', 'mașină', 'машина', 'автомобіль'),
  (19, 'otel', 'hotel', 'فندق', 'Haus für Gäste auf Reisen', 'hotel', 'hotel', 'гостиница', 'готель'),
  (20, 'fotoğraf', 'photo', 'صورة', 'Bild aus der Kamera', 'zdjęcie', 'fotografie', 'фотография', 'фотографія'),
  (21, 'yatak', 'bed', 'سرير', 'Möbel zum Schlafen', 'łóżko', 'pat', 'кровать', 'ліжко'),
  (22, 'gömlek', 'shirt', 'قميص', 'Kleidung für den Oberkörper', 'koszula', 'cămașă', 'рубашка', 'сорочка'),
  (23, 'su', 'water', 'ماء', 'Getränk ohne Farbe', 'woda', 'apă', 'вода', 'вода'),
  (24, 'ekmek', 'bread', 'خبز', 'wird aus Mehl gebacken', 'chleb', 'pâine', 'хлеб', 'хліб'),
  (25, 'hava (durumu)', 'weather', 'طقس', 'Sonne, Regen oder Wind', 'pogoda', 'vreme', 'погода', 'погода'),
  (26, 'meyve', 'fruit', 'فاكهة', 'Äpfel, Birnen und Bananen', 'owoce', 'fructe', 'фрукты', 'фрукти')
) as v (id, tr, en, ar, de, pl, ro, ru, uk)
cross join lateral (values ('tr', v.tr), ('en', v.en), ('ar', v.ar), ('de', v.de), ('pl', v.pl), ('ro', v.ro),
                           ('ru', v.ru), ('uk', v.uk)) as d (dil, anlam);

-- The drill's pool in one call: at most p_limit_isim nouns (1 to 200; null: 50) and at most
-- p_limit_sifat adjectives (1 to 200; null: 50) of the level p_duzey and the levels below it, in the
-- order of practice, each with its meaning in p_dil, else in English, else in Turkish. Adjective
-- rows have tur "ADJ", noun rows "NOUN" with their article, plural ("-" when none) and genitive.
create or replace function public.mg_sifat_havuzu_getir(p_duzey text, p_limit_isim integer,
                                                        p_limit_sifat integer, p_dil text)
returns table (id integer, kelime text, anlam text, tur text, artikel text, plural text, genitiv text)
language plpgsql stable set search_path = pg_catalog, public as $$
declare
  v_duzeyler text[] := ic.mg_sifat_duzeyleri(p_duzey);
  v_dil text := ic.mg_sifat_dili(p_dil);
  v_diller text[] := array[v_dil, 'en', 'tr'];
begin
  return query
  (select s.id, s.pozitiv,
          (select a.anlam from mg_sifat_anlamlari a
            where a.sifat_id = s.id and a.dil = any (v_diller)
            order by array_position(v_diller, a.dil)
            limit 1),
          'ADJ'::text, null::text, null::text, null::text
     from mg_sifatlar s
    where s.dekline_uygun and s.duzey = any (v_duzeyler)
    order by s.sira, s.id
    limit least(greatest(coalesce(p_limit_sifat, 50), 1), 200))
  union all
  (select i.id, i.kelime,
          (select a.anlam from mg_isim_anlamlari a
            where a.isim_id = i.id and a.dil = any (v_diller)
            order by array_position(v_diller, a.dil)
            limit 1),
          'NOUN'::text, i.artikel, coalesce(i.plural, '-'), i.genitiv
     from mg_isimler i
    where i.duzey = any (v_duzeyler)
    order by i.sira, i.id
    limit least(greatest(coalesce(p_limit_isim, 50), 1), 200));
end
$$;
revoke all on function public.mg_sifat_havuzu_getir(text, integer, integer, text) from public, anon, authenticated;
grant execute on function public.mg_sifat_havuzu_getir(text, integer, integer, text) to authenticated;
