-- The adjective-declension drill draws its adjective for the noun it asked, so that every
-- phrase makes sense: a noun has a class (a person, an animal, a drink, a vehicle …), an
-- adjective lists the classes of the nouns it can describe (hungrig: people and animals; heiß:
-- hot drinks and the weather; juice counts as a drink served cold). The pool procedure returns
-- both; an adjective is drawn only among those whose list holds the noun's class.

alter table public.mg_isimler add column sinif text
  check (sinif in ('person', 'tier', 'pflanze', 'getraenk', 'kaltgetraenk', 'lebensmittel', 'gebaeck',
                   'kleidung', 'moebel', 'gegenstand', 'fahrzeug', 'gebaeude', 'wohnraum', 'ort', 'weg',
                   'musik', 'wetter'));
alter table public.mg_sifatlar add column uygun_siniflar text[] not null default '{}'
  check (uygun_siniflar <@ array['person', 'tier', 'pflanze', 'getraenk', 'kaltgetraenk', 'lebensmittel',
                                 'gebaeck', 'kleidung', 'moebel', 'gegenstand', 'fahrzeug', 'gebaeude',
                                 'wohnraum', 'ort', 'weg', 'musik', 'wetter']::text[]);

update public.mg_isimler i set sinif = v.sinif
from (values
  ('Frau', 'person'), ('Lampe', 'gegenstand'), ('Katze', 'tier'), ('Tasche', 'gegenstand'),
  ('Blume', 'pflanze'), ('Straße', 'weg'), ('Wohnung', 'wohnraum'), ('Milch', 'getraenk'),
  ('Musik', 'musik'), ('Garten', 'ort'), ('Park', 'ort'), ('Kuchen', 'gebaeck'), ('Wagen', 'fahrzeug'),
  ('Kaffee', 'getraenk'), ('Tee', 'getraenk'), ('Saft', 'kaltgetraenk'), ('Käse', 'lebensmittel'),
  ('Auto', 'fahrzeug'), ('Hotel', 'gebaeude'), ('Foto', 'gegenstand'), ('Bett', 'moebel'),
  ('Hemd', 'kleidung'), ('Wasser', 'getraenk'), ('Brot', 'gebaeck'), ('Wetter', 'wetter'),
  ('Obst', 'lebensmittel')
) as v (kelime, sinif)
where i.kelime = v.kelime;

alter table public.mg_isimler alter column sinif set not null;

update public.mg_sifatlar s set uygun_siniflar = v.siniflar
from (values
  ('gut', array['person', 'tier', 'getraenk', 'kaltgetraenk', 'lebensmittel', 'gebaeck', 'kleidung',
                'moebel', 'gegenstand', 'fahrzeug', 'gebaeude', 'wohnraum', 'weg', 'musik', 'wetter']),
  ('groß', array['person', 'tier', 'pflanze', 'gebaeck', 'kleidung', 'moebel', 'gegenstand', 'fahrzeug',
                 'gebaeude', 'wohnraum', 'ort']),
  ('klein', array['person', 'tier', 'pflanze', 'gebaeck', 'kleidung', 'moebel', 'gegenstand', 'fahrzeug',
                  'gebaeude', 'wohnraum', 'ort']),
  ('alt', array['person', 'tier', 'gebaeck', 'kleidung', 'moebel', 'gegenstand', 'fahrzeug', 'gebaeude',
                'wohnraum', 'ort', 'weg', 'musik']),
  ('jung', array['person', 'tier']),
  ('müde', array['person', 'tier']),
  ('hoch', array['moebel', 'gebaeude']),
  ('nah', array['gebaeude', 'ort', 'weg']),
  ('krank', array['person', 'tier']),
  ('schön', array['person', 'tier', 'pflanze', 'kleidung', 'moebel', 'gegenstand', 'fahrzeug', 'gebaeude',
                  'wohnraum', 'ort', 'weg', 'musik', 'wetter']),
  ('neu', array['kleidung', 'moebel', 'gegenstand', 'fahrzeug', 'gebaeude', 'wohnraum', 'ort', 'weg', 'musik']),
  ('schnell', array['person', 'tier', 'fahrzeug', 'musik']),
  ('langsam', array['person', 'tier', 'fahrzeug', 'musik']),
  ('lang', array['kleidung', 'moebel', 'fahrzeug', 'weg']),
  ('kurz', array['kleidung', 'moebel', 'weg']),
  ('warm', array['getraenk', 'gebaeck', 'kleidung', 'moebel', 'wohnraum', 'wetter']),
  ('kalt', array['getraenk', 'kaltgetraenk', 'wohnraum', 'wetter']),
  ('teuer', array['pflanze', 'getraenk', 'kaltgetraenk', 'lebensmittel', 'gebaeck', 'kleidung', 'moebel', 'gegenstand',
                  'fahrzeug', 'gebaeude', 'wohnraum']),
  ('billig', array['pflanze', 'getraenk', 'kaltgetraenk', 'lebensmittel', 'gebaeck', 'kleidung', 'moebel', 'gegenstand',
                   'fahrzeug', 'gebaeude', 'wohnraum']),
  ('heiß', array['getraenk', 'wetter']),
  ('hungrig', array['person', 'tier']),
  ('nett', array['person', 'gebaeude', 'wohnraum']),
  ('froh', array['person']),
  ('glücklich', array['person', 'tier']),
  ('stark', array['person', 'tier']),
  ('traurig', array['person', 'tier', 'musik']),
  ('fleißig', array['person']),
  ('klug', array['person', 'tier']),
  ('gesund', array['person', 'tier', 'lebensmittel']),
  ('arm', array['person']),
  ('dunkel', array['gebaeck', 'kleidung', 'fahrzeug', 'wohnraum', 'ort', 'weg']),
  ('fertig', array['gebaeck', 'wohnraum']),
  ('verheiratet', array['person'])
) as v (pozitiv, siniflar)
where s.pozitiv = v.pozitiv;

-- The pool of the declension drill, as before, with the noun's class (nouns) and the classes an
-- adjective describes (adjectives).
drop function public.mg_sifat_havuzu_getir(text, integer, integer, text);
create function public.mg_sifat_havuzu_getir(p_duzey text, p_limit_isim integer,
                                             p_limit_sifat integer, p_dil text)
returns table (id integer, kelime text, anlam text, tur text, artikel text, plural text, genitiv text,
               sinif text, uygun_siniflar text[])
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
          'ADJ'::text, null::text, null::text, null::text, null::text, s.uygun_siniflar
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
          'NOUN'::text, i.artikel, coalesce(i.plural, '-'), i.genitiv, i.sinif, null::text[]
     from mg_isimler i
    where i.duzey = any (v_duzeyler)
    order by i.sira, i.id
    limit least(greatest(coalesce(p_limit_isim, 50), 1), 200));
end
$$;
revoke all on function public.mg_sifat_havuzu_getir(text, integer, integer, text) from public, anon, authenticated;
grant execute on function public.mg_sifat_havuzu_getir(text, integer, integer, text) to authenticated;
