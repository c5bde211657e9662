-- The word-matching game: the word pairs of a game, and one score row per finished game.
--
--   1. kelimeeslestirme_soru_getir: random words of a level and word type with their meaning
--      in the content language, no two with the same German text or the same meaning;
--   2. user_score_eslestirme: the learner's (or guest's) finished games; learners read their own
--      rows and write only through kelimeeslestirme_skor_kaydet, which refuses a row no game can
--      produce and computes the stars itself.

-- 1. Questions --------------------------------------------------------------------------------

create or replace function public.kelimeeslestirme_soru_getir(p_adet integer, p_duzey text default null,
                                                             p_kelime_turu text default null, p_dil text default 'tr')
returns table (id integer, almanca text, kelime_artikel text, ceviri text)
language plpgsql stable set search_path = pg_catalog, public as $$
declare
  v_dil text := ic.anlam_dili(coalesce(p_dil, 'tr'));
  v_adet integer := least(greatest(coalesce(p_adet, 0), 0), 100);
  v_duzey text := nullif(p_duzey, '');
  v_tur text := nullif(p_kelime_turu, '');
begin
  perform ic.kullanici_kimligi();
  if v_duzey is not null and v_duzey not in ('A1', 'A2', 'B1', 'B2', 'C1', 'C2') then
    raise exception 'p_duzey: "%" is not a level', v_duzey using errcode = '22023';
  end if;
  if v_tur is not null and v_tur not in ('NOUN', 'VERB', 'ADJ', 'ADV') then
    raise exception 'p_kelime_turu: "%" is not a word type of the game', v_tur using errcode = '22023';
  end if;
  -- A stage finds a card by its text: two pairs with the same German text or the same meaning
  -- would make a right pair look wrong, so one of each is kept.
  return query
    select s.id, s.almanca, s.kelime_artikel, s.ceviri
    from (
      select distinct on (lower(m.ceviri)) m.*
      from (
        select distinct on (coalesce(w."KelimeArtikel", '') || ' ' || w."AlmancaKelime")
               w.id, w."AlmancaKelime" as almanca, nullif(w."KelimeArtikel", '') as kelime_artikel,
               a.anlam as ceviri, random() as r
        from "AlmancaKelimelerTablo" w
        join kelime_anlamlari a on a.kelime_id = w.id and a.dil = v_dil
        where (v_duzey is null or w."Duzey" = v_duzey)
          and (v_tur is null or w."KelimeTuru" = v_tur)
          and btrim(a.anlam) <> ''
        order by coalesce(w."KelimeArtikel", '') || ' ' || w."AlmancaKelime", random()
      ) m
      order by lower(m.ceviri), m.r
    ) s
    order by random()
    limit v_adet;
end
$$;
revoke all on function public.kelimeeslestirme_soru_getir(integer, text, text, text) from public, anon, authenticated;
grant execute on function public.kelimeeslestirme_soru_getir(integer, text, text, text) to authenticated;

-- 2. Scores -----------------------------------------------------------------------------------

-- Guests play too (an anonymous session has a user), so the row belongs to the auth user.
create table public.user_score_eslestirme (
  id bigint generated always as identity primary key,
  user_id uuid not null default auth.uid() references auth.users (id) on delete cascade,
  skor integer not null check (skor >= 0),
  seviye text check (seviye in ('A1', 'A2', 'B1', 'B2', 'C1', 'C2')),
  kelime_turu text check (kelime_turu in ('NOUN', 'VERB', 'ADJ', 'ADV')),
  mod text not null check (mod in ('easy', 'medium', 'hard', 'endless')),
  kazanildi boolean not null,
  cozulen_adet integer not null check (cozulen_adet >= 0),
  toplam_deneme integer not null check (toplam_deneme >= 0),
  dogru_deneme integer not null check (dogru_deneme >= 0),
  en_uzun_combo integer not null check (en_uzun_combo >= 0),
  kalan_can integer not null check (kalan_can >= 0),
  baslangic_can integer not null check (baslangic_can between 1 and 10),
  yildiz smallint not null check (yildiz between 0 and 3),
  olusturma_zamani timestamptz not null default now()
);

-- The best score of a mode (and level).
create index user_score_eslestirme_en_iyi_idx on public.user_score_eslestirme (user_id, mod, seviye, skor desc);

alter table public.user_score_eslestirme enable row level security;
revoke all on public.user_score_eslestirme from public, anon, authenticated;
create policy kendi_okuma on public.user_score_eslestirme for select to authenticated
  using (user_id = (select auth.uid()));
grant select on public.user_score_eslestirme to authenticated;

-- The score of a run of n correct pairs: 10 + 15 + 20 + … (10 + 5 × the pairs before in the run).
create or replace function ic.eslestirme_seri_puani(p_n integer) returns integer
language sql immutable set search_path = pg_catalog as $$
  select 10 * p_n + 5 * p_n * (p_n - 1) / 2
$$;
revoke all on function ic.eslestirme_seri_puani(integer) from public, anon, authenticated;

-- Stores one finished game of the signed-in user (a guest too). Every wrong attempt costs a life
-- and every correct one solves a pair, so the attempts, the lives and the pairs must agree; the
-- score must be one that runs of correct pairs no longer than the longest combo can reach; the
-- stars follow from the lives. A row that breaks any of this is refused (SQLSTATE 22023).
-- Runs as the owner: learners cannot write the table themselves.
create or replace function public.kelimeeslestirme_skor_kaydet(
  p_skor integer, p_seviye text, p_kelime_turu text, p_mod text, p_kazanildi boolean,
  p_cozulen_adet integer, p_toplam_deneme integer, p_dogru_deneme integer, p_en_uzun_combo integer,
  p_kalan_can integer, p_baslangic_can integer, p_yildiz integer default null)
returns void
language plpgsql volatile security definer set search_path = pg_catalog, public as $$
declare
  v_uid uuid := ic.kullanici_kimligi();
  v_n integer := coalesce(p_cozulen_adet, -1);
  v_c integer := coalesce(p_en_uzun_combo, -1);
  v_yanlis integer;
  v_en_cok integer;
  v_ust integer := case when p_mod = 'endless' then 10000 else 100 end;
  v_oran double precision;
  v_yildiz integer;
begin
  if p_mod is null or p_mod not in ('easy', 'medium', 'hard', 'endless') then
    raise exception 'p_mod: "%" is not a mode of the game', p_mod using errcode = '22023';
  end if;
  if nullif(p_seviye, '') is not null and p_seviye not in ('A1', 'A2', 'B1', 'B2', 'C1', 'C2') then
    raise exception 'p_seviye: "%" is not a level', p_seviye using errcode = '22023';
  end if;
  if nullif(p_kelime_turu, '') is not null and p_kelime_turu not in ('NOUN', 'VERB', 'ADJ', 'ADV') then
    raise exception 'p_kelime_turu: "%" is not a word type of the game', p_kelime_turu using errcode = '22023';
  end if;
  if p_baslangic_can is null or p_baslangic_can not between 1 and 10
     or p_kalan_can is null or p_kalan_can not between 0 and p_baslangic_can then
    raise exception 'lives: % of % is no game''s', p_kalan_can, p_baslangic_can using errcode = '22023';
  end if;
  v_yanlis := p_baslangic_can - p_kalan_can;
  -- At most ten stages of ten pairs outside the endless mode.
  if v_n < 0 or v_n > v_ust
     or p_dogru_deneme is distinct from v_n
     or p_toplam_deneme is distinct from v_n + v_yanlis then
    raise exception 'attempts: % solved, % correct, % in all with % lives lost is no game''s',
      p_cozulen_adet, p_dogru_deneme, p_toplam_deneme, v_yanlis using errcode = '22023';
  end if;
  -- The longest run: none without a pair; otherwise at most all pairs, and at least the share of
  -- the runs that the wrong attempts leave room for.
  if (v_n = 0 and v_c <> 0) or (v_n > 0 and (v_c < 1 or v_c > v_n or v_c * (v_yanlis + 1) < v_n)) then
    raise exception 'p_en_uzun_combo: % with % pairs and % wrong attempts is no game''s', p_en_uzun_combo, v_n, v_yanlis
      using errcode = '22023';
  end if;
  -- Highest: as many runs of the longest combo as fit, then the rest; lowest: 10 a pair.
  v_en_cok := 0;
  if v_n > 0 then
    v_en_cok := (v_n / v_c) * ic.eslestirme_seri_puani(v_c) + ic.eslestirme_seri_puani(v_n % v_c);
  end if;
  if p_skor is null or p_skor < 10 * v_n or p_skor > v_en_cok or p_skor % 5 <> 0 then
    raise exception 'p_skor: % is out of reach with % pairs and a longest combo of %', p_skor, v_n, v_c
      using errcode = '22023';
  end if;
  if p_kazanildi and p_kalan_can = 0 then
    raise exception 'p_kazanildi: a game without lives left is not won' using errcode = '22023';
  end if;
  v_oran := p_kalan_can::double precision / p_baslangic_can;
  v_yildiz := 0;
  if v_oran >= 0.7 then
    v_yildiz := 3;
  elsif v_oran >= 0.4 then
    v_yildiz := 2;
  elsif v_oran >= 0.01 then
    v_yildiz := 1;
  end if;
  insert into user_score_eslestirme (user_id, skor, seviye, kelime_turu, mod, kazanildi, cozulen_adet, toplam_deneme,
                                     dogru_deneme, en_uzun_combo, kalan_can, baslangic_can, yildiz)
  values (v_uid, p_skor, nullif(p_seviye, ''), nullif(p_kelime_turu, ''), p_mod, coalesce(p_kazanildi, false), v_n,
          p_toplam_deneme, p_dogru_deneme, v_c, p_kalan_can, p_baslangic_can, v_yildiz);
end
$$;
revoke all on function public.kelimeeslestirme_skor_kaydet(integer, text, text, text, boolean, integer, integer, integer,
                                                          integer, integer, integer, integer)
  from public, anon, authenticated;
grant execute on function public.kelimeeslestirme_skor_kaydet(integer, text, text, text, boolean, integer, integer, integer,
                                                             integer, integer, integer, integer)
  to authenticated;
