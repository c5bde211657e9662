-- The German content that the exercises read: words with their paradigms and
-- sentence indexes, analysed sentences, their translations (one table per
-- content language), the stages of guided vocabulary learning, word lists and
-- the sentence pool of the modal verbs.
--
-- Content is read-only for clients: every table has one select policy for anon
-- and authenticated and no write policy; only the owner (the seed loaders and
-- the content tools) writes. The JSON columns the client decodes itself
-- ("STALL", "HalKat_v3_Kompakt", "HalTum_v3", benzeme_anlam, "CumleYapi") are
-- stored and delivered as text.

-- Helpers of the procedures and policies that clients must not call by name:
-- the schema is not exposed by the REST gateway, but the request roles may
-- execute what the procedures call on their behalf.
create schema if not exists ic;
revoke all on schema ic from public;
grant usage on schema ic to anon, authenticated;

-- True when the request comes from a guest session (an anonymous user).
create or replace function ic.misafir_mi() returns boolean
language sql stable set search_path = pg_catalog as $$
  select coalesce((auth.jwt() ->> 'is_anonymous')::boolean, false)
$$;

-- An empty list parameter means "no restriction", like a null one.
create or replace function ic.bos_ise_null(p anyarray) returns anyarray
language sql immutable set search_path = pg_catalog as $$
  select case when cardinality(p) = 0 then null else p end
$$;

-- Words ---------------------------------------------------------------------

create table public."AlmancaKelimelerTablo" (
  id integer primary key,
  "AlmancaKelime" text not null,
  "KelimeTuru" text not null,
  "Duzey" text not null,
  "GoetheB1" smallint not null default 0 check ("GoetheB1" in (0, 1)),
  "KullanimSikligi" integer not null default 0,
  "KelimeArtikel" text,
  konu text,
  "STALL" text not null default '{}',
  "HalKat_v3_Kompakt" text not null default '',
  "HalTum_v3" text not null default '[]',
  benzeme_anlam text not null default '[]',
  "FiilAyrim" text,
  -- one of the A1 nouns that guests practise
  misafir boolean not null default false
);

-- The pool of the word choice (type, level, Goethe-B1 mark), most frequent first.
create index almanca_kelimeler_havuz_idx on public."AlmancaKelimelerTablo"
  ("KelimeTuru", "Duzey", "GoetheB1", "KullanimSikligi" desc, id);
-- The same walked in frequency order across several types and levels at once.
create index almanca_kelimeler_siklik_idx on public."AlmancaKelimelerTablo" ("KullanimSikligi" desc, id)
  include ("KelimeTuru", "Duzey", "GoetheB1");
create index almanca_kelimeler_lemma_idx on public."AlmancaKelimelerTablo" ("AlmancaKelime", "KelimeTuru");
create index almanca_kelimeler_fiil_idx on public."AlmancaKelimelerTablo" ("KelimeTuru", "FiilAyrim", "Duzey");
create index almanca_kelimeler_misafir_idx on public."AlmancaKelimelerTablo" ("KullanimSikligi" desc, id)
  where misafir;

-- The number of words per type, level and Goethe-B1 mark: the pool sizes of the
-- word choice and the counts of the set-up wizard, kept current after every
-- statement that changes the words (content changes come in bulk).
create table ic.kelime_sayilari (
  "KelimeTuru" text not null,
  "Duzey" text not null,
  "GoetheB1" smallint not null,
  kelime_sayisi integer not null,
  primary key ("KelimeTuru", "Duzey", "GoetheB1")
);
revoke all on ic.kelime_sayilari from public, anon, authenticated;
grant select on ic.kelime_sayilari to authenticated;

create or replace function ic.kelime_sayilarini_yenile() returns trigger
language plpgsql set search_path = pg_catalog, public as $$
begin
  delete from ic.kelime_sayilari;
  insert into ic.kelime_sayilari ("KelimeTuru", "Duzey", "GoetheB1", kelime_sayisi)
    select w."KelimeTuru", w."Duzey", w."GoetheB1", count(*) from "AlmancaKelimelerTablo" w group by 1, 2, 3;
  return null;
end
$$;

create trigger kelime_sayilari after insert or update or delete or truncate on public."AlmancaKelimelerTablo"
  for each statement execute function ic.kelime_sayilarini_yenile();

-- A word's meaning in a content language.
create table public.kelime_anlamlari (
  kelime_id integer not null references public."AlmancaKelimelerTablo" (id) on delete cascade,
  dil text not null,
  anlam text not null,
  primary key (kelime_id, dil)
);

-- Sentences -----------------------------------------------------------------

create table public."AlmancaCumlelerTablo" (
  id integer primary key,
  "AlmancaCumle" text not null,
  "CumleYapi" text not null,
  "Duzey" text not null,
  tempus smallint check (tempus between 0 and 4),
  struktur smallint check (struktur between 0 and 7),
  person smallint check (person between 0 and 5),
  extras text not null default '',
  kod text,
  kaynak text,
  -- the lemmas of the tokens, filled from "CumleYapi" (see below)
  lemmalar text[] not null default '{}'
);

create index almanca_cumleler_lemmalar_idx on public."AlmancaCumlelerTablo" using gin (lemmalar);

-- Keeps lemmalar in step with the token list; a token list that is not a JSON
-- array of token arrays is refused, so broken content never reaches a client.
create or replace function ic.cumle_lemmalari() returns trigger
language plpgsql set search_path = pg_catalog as $$
declare
  v_tokens jsonb := new."CumleYapi"::jsonb;
begin
  if jsonb_typeof(v_tokens) <> 'array'
     or exists (select 1 from jsonb_array_elements(v_tokens) t
                where jsonb_typeof(t) <> 'array' or jsonb_array_length(t) < 4) then
    raise exception 'sentence %: "CumleYapi" is not a list of tokens', new.id using errcode = '22023';
  end if;
  new.lemmalar := coalesce((select array_agg(distinct t ->> 2)
                            from jsonb_array_elements(v_tokens) t
                            where coalesce(t ->> 2, '') <> ''), '{}');
  return new;
end
$$;

create trigger cumle_lemmalari before insert or update of "CumleYapi" on public."AlmancaCumlelerTablo"
  for each row execute function ic.cumle_lemmalari();

-- Translations: translatetablo_<language> for each content language.
do $$
declare
  v_dil text;
begin
  foreach v_dil in array array['tr', 'en', 'ar', 'pl', 'ro', 'ru', 'uk'] loop
    execute format($f$
      create table public.%1$I (
        id bigint generated always as identity primary key,
        sid integer not null references public."AlmancaCumlelerTablo" (id) on delete cascade,
        translate text not null,
        skor real,
        kalite smallint
      );
      create index %2$I on public.%1$I (sid, kalite desc nulls last, skor desc nulls last);
    $f$, 'translatetablo_' || v_dil, 'translatetablo_' || v_dil || '_sid_idx');
  end loop;
end
$$;

-- Guided vocabulary learning -------------------------------------------------

create table public.kelimeogrenme_asamalari (
  asama_id integer primary key check (asama_id between 1 and 31),
  blok text not null,
  blok_sirasi integer not null,
  seviye text not null,
  kelime_turleri text[] not null default '{}',
  tempuslar integer[] not null default '{}',
  strukturler integer[] not null default '{}',
  extras_blacklist text[] not null default '{}',
  goethe_b1_list integer[] not null default '{0,1}',
  cevaplama_modu text not null check (cevaplama_modu in ('c', 'm2', 'y')),
  gecis_yuzdesi integer check (gecis_yuzdesi between 1 and 100)
);

-- Modal verbs used as auxiliaries, by the sentences that show them so.
create table public.kelimeogrenme_modal_havuzu (
  kelime_id integer not null references public."AlmancaKelimelerTablo" (id) on delete cascade,
  cumle_id integer not null references public."AlmancaCumlelerTablo" (id) on delete cascade,
  "Duzey" text not null,
  primary key (kelime_id, cumle_id)
);

-- Word lists ----------------------------------------------------------------

create table public.kelime_listeleri (
  id integer primary key,
  liste_adi text not null,
  aciklama text,
  kategori text,
  kelime_sayisi integer not null default 0,
  olusturma_tarihi timestamptz not null default now()
);

create table public.kelime_listesi_ogeleri (
  liste_id integer not null references public.kelime_listeleri (id) on delete cascade,
  kelime_id integer not null references public."AlmancaKelimelerTablo" (id) on delete cascade,
  sira integer not null,
  primary key (liste_id, kelime_id)
);
create index kelime_listesi_ogeleri_sira_idx on public.kelime_listesi_ogeleri (liste_id, sira);

create table public.kelime_listesi_cevirileri (
  liste_id integer not null references public.kelime_listeleri (id) on delete cascade,
  dil text not null,
  liste_adi text not null,
  aciklama text,
  primary key (liste_id, dil)
);

create table public.kelime_listesi_kategori_cevirileri (
  kategori text not null,
  dil text not null,
  baslik text not null,
  primary key (kategori, dil)
);

-- Read-only for clients -----------------------------------------------------

do $$
declare
  v_tablo text;
begin
  foreach v_tablo in array array[
    'AlmancaKelimelerTablo', 'kelime_anlamlari', 'AlmancaCumlelerTablo',
    'translatetablo_tr', 'translatetablo_en', 'translatetablo_ar', 'translatetablo_pl',
    'translatetablo_ro', 'translatetablo_ru', 'translatetablo_uk',
    'kelimeogrenme_asamalari', 'kelimeogrenme_modal_havuzu',
    'kelime_listeleri', 'kelime_listesi_ogeleri', 'kelime_listesi_cevirileri',
    'kelime_listesi_kategori_cevirileri'] loop
    execute format('alter table public.%I enable row level security', v_tablo);
    execute format('create policy icerik_okuma on public.%I for select to anon, authenticated using (true)', v_tablo);
    execute format('revoke all on public.%I from anon, authenticated', v_tablo);
    execute format('grant select on public.%I to anon, authenticated', v_tablo);
  end loop;
end
$$;

revoke all on function ic.cumle_lemmalari(), ic.kelime_sayilarini_yenile() from public, anon, authenticated;
