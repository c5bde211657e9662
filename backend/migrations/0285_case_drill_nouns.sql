-- The noun pools of the three case drills (accusative, dative, genitive): nouns with their article,
-- their singular forms in the four cases, their plural and dative plural, a level and an order of
-- practice, and their meanings. Content: read by every session (guests too), written by nobody.
--
-- A word with two genders (der See, die See) is two nouns; the drills keep apart cells for each.
-- The pool procedures deliver every noun's forms as a compact paradigm ("halkat": each surface with
-- the number n (0 singular, 1 plural) and case c (0 nom, 1 gen, 2 dat, 3 acc) it stands for), so
-- that the weak nouns (den Studenten, dem Herrn, des Namens) and the dative plural (den Kindern)
-- come out right.

create table public.mg_hal_isimleri (
  id integer primary key,
  kelime text not null check (length(kelime) between 1 and 64),
  artikel text not null check (artikel in ('Der', 'Die', 'Das')),
  akk_tekil text not null check (length(akk_tekil) between 1 and 64),
  dat_tekil text not null check (length(dat_tekil) between 1 and 64),
  gen_tekil text not null check (length(gen_tekil) between 1 and 64),
  plural text not null check (length(plural) between 1 and 64),
  dat_cogul text not null check (length(dat_cogul) between 1 and 64),
  duzey text not null check (duzey in ('A1', 'A2', 'B1', 'B2', 'C1', 'C2')),
  sira integer not null
);
create unique index mg_hal_isimleri_kelime_idx on public.mg_hal_isimleri (kelime, artikel);
create index mg_hal_isimleri_sira_idx on public.mg_hal_isimleri (duzey, sira);

create table public.mg_hal_isim_anlamlari (
  isim_id integer not null references public.mg_hal_isimleri (id) on delete cascade,
  dil text not null check (dil in ('tr', 'en', 'ar', 'de', 'pl', 'ro', 'ru', 'uk')),
  anlam text not null check (length(anlam) between 1 and 200),
  primary key (isim_id, dil)
);

alter table public.mg_hal_isimleri enable row level security;
alter table public.mg_hal_isim_anlamlari enable row level security;
revoke all on public.mg_hal_isimleri, public.mg_hal_isim_anlamlari from public, anon, authenticated;
create policy okuma on public.mg_hal_isimleri for select to authenticated using (true);
create policy okuma on public.mg_hal_isim_anlamlari for select to authenticated using (true);
grant select on public.mg_hal_isimleri, public.mg_hal_isim_anlamlari to authenticated;

insert into public.mg_hal_isimleri (id, kelime, artikel, akk_tekil, dat_tekil, gen_tekil, plural, dat_cogul, duzey, sira) values
  (1, 'Hund', 'Der', 'Hund', 'Hund', 'Hundes', 'Hunde', 'Hunden', 'A1', 10),
  (2, 'Frau', 'Die', 'Frau', 'Frau', 'Frau', 'Frauen', 'Frauen', 'A1', 20),
  (3, 'Kind', 'Das', 'Kind', 'Kind', 'Kindes', 'Kinder', 'Kindern', 'A1', 30),
  (4, 'Mann', 'Der', 'Mann', 'Mann', 'Mannes', 'Männer', 'Männern', 'A1', 40),
  (5, 'Buch', 'Das', 'Buch', 'Buch', 'Buches', 'Bücher', 'Büchern', 'A1', 50),
  (6, 'Lampe', 'Die', 'Lampe', 'Lampe', 'Lampe', 'Lampen', 'Lampen', 'A1', 60),
  (7, 'Tisch', 'Der', 'Tisch', 'Tisch', 'Tisches', 'Tische', 'Tischen', 'A1', 70),
  (8, 'Auto', 'Das', 'Auto', 'Auto', 'Autos', 'Autos', 'Autos', 'A1', 80),
  (9, 'Lehrer', 'Der', 'Lehrer', 'Lehrer', 'Lehrers', 'Lehrer', 'Lehrern', 'A1', 90),
  (10, 'Tasche', 'Die', 'Tasche', 'Tasche', 'Tasche', 'Taschen', 'Taschen', 'A1', 100),
  (11, 'Apfel', 'Der', 'Apfel', 'Apfel', 'Apfels', 'Äpfel', 'Äpfeln', 'A1', 110),
  (12, 'Haus', 'Das', 'Haus', 'Haus', 'Hauses', 'Häuser', 'Häusern', 'A1', 120),
  (13, 'Katze', 'Die', 'Katze', 'Katze', 'Katze', 'Katzen', 'Katzen', 'A1', 130),
  (14, 'Stuhl', 'Der', 'Stuhl', 'Stuhl', 'Stuhls', 'Stühle', 'Stühlen', 'A1', 140),
  (15, 'Zimmer', 'Das', 'Zimmer', 'Zimmer', 'Zimmers', 'Zimmer', 'Zimmern', 'A1', 150),
  (16, 'Student', 'Der', 'Studenten', 'Studenten', 'Studenten', 'Studenten', 'Studenten', 'A1', 160),
  (17, 'Schule', 'Die', 'Schule', 'Schule', 'Schule', 'Schulen', 'Schulen', 'A1', 170),
  (18, 'Junge', 'Der', 'Jungen', 'Jungen', 'Jungen', 'Jungen', 'Jungen', 'A1', 180),
  (19, 'Freund', 'Der', 'Freund', 'Freund', 'Freundes', 'Freunde', 'Freunden', 'A1', 190),
  (20, 'Herr', 'Der', 'Herrn', 'Herrn', 'Herrn', 'Herren', 'Herren', 'A1', 200),
  (21, 'Name', 'Der', 'Namen', 'Namen', 'Namens', 'Namen', 'Namen', 'A1', 210),
  (22, 'Mensch', 'Der', 'Menschen', 'Menschen', 'Menschen', 'Menschen', 'Menschen', 'A1', 220),
  (23, 'See', 'Der', 'See', 'See', 'Sees', 'Seen', 'Seen', 'A2', 10),
  (24, 'See', 'Die', 'See', 'See', 'See', 'Seen', 'Seen', 'A2', 20),
  (25, 'Freundin', 'Die', 'Freundin', 'Freundin', 'Freundin', 'Freundinnen', 'Freundinnen', 'A2', 30),
  (26, 'Fenster', 'Das', 'Fenster', 'Fenster', 'Fensters', 'Fenster', 'Fenstern', 'A2', 40),
  (27, 'Schlüssel', 'Der', 'Schlüssel', 'Schlüssel', 'Schlüssels', 'Schlüssel', 'Schlüsseln', 'A2', 50),
  (28, 'Nachbar', 'Der', 'Nachbarn', 'Nachbarn', 'Nachbarn', 'Nachbarn', 'Nachbarn', 'A2', 60),
  (29, 'Brief', 'Der', 'Brief', 'Brief', 'Briefes', 'Briefe', 'Briefen', 'A2', 70),
  (30, 'Geschenk', 'Das', 'Geschenk', 'Geschenk', 'Geschenkes', 'Geschenke', 'Geschenken', 'A2', 80),
  (31, 'Kollege', 'Der', 'Kollegen', 'Kollegen', 'Kollegen', 'Kollegen', 'Kollegen', 'A2', 90),
  (32, 'Stadt', 'Die', 'Stadt', 'Stadt', 'Stadt', 'Städte', 'Städten', 'A2', 100),
  (33, 'Gedanke', 'Der', 'Gedanken', 'Gedanken', 'Gedankens', 'Gedanken', 'Gedanken', 'B1', 10),
  (34, 'Herz', 'Das', 'Herz', 'Herzen', 'Herzens', 'Herzen', 'Herzen', 'B1', 20),
  (35, 'Gebäude', 'Das', 'Gebäude', 'Gebäude', 'Gebäudes', 'Gebäude', 'Gebäuden', 'B1', 30),
  (36, 'Erfahrung', 'Die', 'Erfahrung', 'Erfahrung', 'Erfahrung', 'Erfahrungen', 'Erfahrungen', 'B1', 40),
  (37, 'Kunde', 'Der', 'Kunden', 'Kunden', 'Kunden', 'Kunden', 'Kunden', 'B1', 50),
  (38, 'Museum', 'Das', 'Museum', 'Museum', 'Museums', 'Museen', 'Museen', 'B1', 60),
  (39, 'Zeitung', 'Die', 'Zeitung', 'Zeitung', 'Zeitung', 'Zeitungen', 'Zeitungen', 'B1', 70);

insert into public.mg_hal_isim_anlamlari (isim_id, dil, anlam)
select v.id, d.dil, d.anlam
from (values
  (1, 'köpek', 'dog'), (2, 'kadın', 'woman'), (3, 'çocuk', 'child'), (4, 'adam', 'man'),
  (5, 'kitap', 'book'), (6, 'lamba', 'lamp'), (7, 'masa', 'table'), (8, 'araba', 'car'),
  (9, 'öğretmen', 'teacher'), (10, 'çanta', 'bag'), (11, 'elma', 'apple'), (12, 'ev', 'house'),
  (13, 'kedi', 'cat'), (14, 'sandalye', 'chair'), (15, 'oda', 'room'), (16, 'üniversite öğrencisi', 'student'),
  (17, 'okul', 'school'), (18, 'erkek çocuk', 'boy'), (19, 'arkadaş', 'friend'), (20, 'bay, beyefendi', 'gentleman, Mr'),
  (21, 'isim, ad', 'name'), (22, 'insan', 'human being'), (23, 'göl', 'lake'), (24, 'deniz', 'sea'),
  (25, 'kız arkadaş', 'girlfriend, female friend'), (26, 'pencere', 'window'), (27, 'anahtar', 'key'),
  (28, 'komşu', 'neighbour'), (29, 'mektup', 'letter'), (30, 'hediye', 'present, gift'),
  (31, 'iş arkadaşı', 'colleague'), (32, 'şehir', 'city, town'), (33, 'düşünce', 'thought'), (34, 'kalp', 'heart'),
  (35, 'bina', 'building'), (36, 'deneyim', 'experience'), (37, 'müşteri', 'customer'), (38, 'müze', 'museum'),
  (39, 'gazete', 'newspaper')
) as v (id, tr, en)
cross join lateral (values ('tr', v.tr), ('en', v.en)) as d (dil, anlam);

-- A noun's forms as a compact paradigm: every surface with the number and case maps it stands for.
create or replace function ic.mg_hal_paradigmasi(p_kelime text, p_akk text, p_dat text, p_gen text,
                                                 p_plural text, p_dat_cogul text)
returns text
language sql immutable set search_path = pg_catalog as $$
  select jsonb_build_object('f', jsonb_object_agg(f.yuzey, f.haritalar))::text
    from (select v.yuzey, jsonb_agg(jsonb_build_object('n', v.n, 'c', v.c) order by v.n, v.c) as haritalar
            from (values (p_kelime, 0, 0), (p_gen, 0, 1), (p_dat, 0, 2), (p_akk, 0, 3),
                         (p_plural, 1, 0), (p_plural, 1, 1), (p_dat_cogul, 1, 2), (p_plural, 1, 3))
                 as v (yuzey, n, c)
           where v.yuzey is not null
           group by v.yuzey) as f
$$;
revoke all on function ic.mg_hal_paradigmasi(text, text, text, text, text, text) from public, anon, authenticated;
grant execute on function ic.mg_hal_paradigmasi(text, text, text, text, text, text) to authenticated;

-- The nouns of the level p_duzey and the levels below it, in the order of practice (level, then
-- order), each with its paradigm and its meaning in p_dil, else in English, else in Turkish.
create or replace function ic.mg_hal_havuzu(p_duzey text, p_dil text)
returns table (id integer, kelime text, artikel text, halkat text, anlam text, plural text)
language plpgsql stable set search_path = pg_catalog, public as $$
declare
  v_duzeyler text[] := ic.mg_sifat_duzeyleri(p_duzey);
  v_diller text[] := array[ic.mg_sifat_dili(p_dil), 'en', 'tr'];
begin
  return query
  select i.id, i.kelime, i.artikel,
         ic.mg_hal_paradigmasi(i.kelime, i.akk_tekil, i.dat_tekil, i.gen_tekil, i.plural, i.dat_cogul),
         (select a.anlam from mg_hal_isim_anlamlari a
           where a.isim_id = i.id and a.dil = any (v_diller)
           order by array_position(v_diller, a.dil)
           limit 1),
         i.plural
    from mg_hal_isimleri i
   where i.duzey = any (v_duzeyler)
   order by array_position(array['A1', 'A2', 'B1', 'B2', 'C1', 'C2'], i.duzey), i.sira, i.id;
end
$$;
revoke all on function ic.mg_hal_havuzu(text, text) from public, anon, authenticated;
grant execute on function ic.mg_hal_havuzu(text, text) to authenticated;

-- The three drills' pools: the same nouns, each drill asking its own case.
create or replace function public.mg_akkusativ_havuzu_getir(p_duzey text, p_dil text)
returns table (id integer, kelime text, artikel text, halkat text, anlam text, plural text)
language sql stable set search_path = pg_catalog, public as $$
  select * from ic.mg_hal_havuzu(p_duzey, p_dil)
$$;
create or replace function public.mg_dativ_havuzu_getir(p_duzey text, p_dil text)
returns table (id integer, kelime text, artikel text, halkat text, anlam text, plural text)
language sql stable set search_path = pg_catalog, public as $$
  select * from ic.mg_hal_havuzu(p_duzey, p_dil)
$$;
create or replace function public.mg_genitiv_havuzu_getir(p_duzey text, p_dil text)
returns table (id integer, kelime text, artikel text, halkat text, anlam text, plural text)
language sql stable set search_path = pg_catalog, public as $$
  select * from ic.mg_hal_havuzu(p_duzey, p_dil)
$$;
revoke all on function public.mg_akkusativ_havuzu_getir(text, text) from public, anon, authenticated;
revoke all on function public.mg_dativ_havuzu_getir(text, text) from public, anon, authenticated;
revoke all on function public.mg_genitiv_havuzu_getir(text, text) from public, anon, authenticated;
grant execute on function public.mg_akkusativ_havuzu_getir(text, text) to authenticated;
grant execute on function public.mg_dativ_havuzu_getir(text, text) to authenticated;
grant execute on function public.mg_genitiv_havuzu_getir(text, text) to authenticated;
