-- The word-writing game: the words of a run, and one score row per finished run.
--
--   1. kelimeyazma_soru_getir: random words of a level and word type with their article and their
--      meaning in the content language;
--   2. user_score_yazma: the learner's (or guest's) finished runs; learners read their own rows and
--      write only through kelimeyazma_skor_kaydet, which refuses figures no run can produce and
--      computes the stars itself.

-- 1. Questions --------------------------------------------------------------------------------

create or replace function public.kelimeyazma_soru_getir(p_adet integer, p_duzey text default null,
                                                        p_kelime_turu text default null, p_dil text default 'tr')
returns table (id integer, almanca text, ceviri text, kelime_turu text, kelime_artikel text)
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
  return query
    select w.id, w."AlmancaKelime"::text, a.anlam::text, w."KelimeTuru"::text, nullif(w."KelimeArtikel", '')::text
    from "AlmancaKelimelerTablo" w
    join kelime_anlamlari a on a.kelime_id = w.id and a.dil = v_dil
    where (v_duzey is null or w."Duzey" = v_duzey)
      and (v_tur is null or w."KelimeTuru" = v_tur)
      and btrim(a.anlam) <> ''
      and btrim(w."AlmancaKelime") <> ''
    order by random()
    limit v_adet;
end
$$;
revoke all on function public.kelimeyazma_soru_getir(integer, text, text, text) from public, anon, authenticated;
grant execute on function public.kelimeyazma_soru_getir(integer, text, text, text) to authenticated;

-- 2. Scores -----------------------------------------------------------------------------------

-- Guests play too (an anonymous session has a user), so the row belongs to the auth user.
create table public.user_score_yazma (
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
create index user_score_yazma_en_iyi_idx on public.user_score_yazma (user_id, mod, seviye, skor desc);

alter table public.user_score_yazma enable row level security;
revoke all on public.user_score_yazma from public, anon, authenticated;
create policy kendi_okuma on public.user_score_yazma for select to authenticated
  using (user_id = (select auth.uid()));
grant select on public.user_score_yazma to authenticated;

-- Stores one finished run of the signed-in user (a guest too). A wrong answer costs a life, a
-- right or nearly right one solves a word, so attempts, lives and solved words must agree; outside
-- the endless mode a run has at most 30 questions. A right answer scores 10 plus 5 for each right
-- answer straight before it, a nearly right one 7 to 9 and breaks the run: the score must lie
-- between the least (one run of the longest combo, the rest nearly right at 7) and the most (runs
-- of the longest combo, or 9 a word without any right answer) those figures allow. The stars
-- follow from the lives. A row that breaks any of this is refused (SQLSTATE 22023).
-- Runs as the owner: learners cannot write the table themselves.
create or replace function public.kelimeyazma_skor_kaydet(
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
  v_en_az integer;
  v_en_cok integer;
  v_ust integer := case when p_mod = 'endless' then 10000 else 30 end;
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
    raise exception 'lives: % of % is no run''s', p_kalan_can, p_baslangic_can using errcode = '22023';
  end if;
  v_yanlis := p_baslangic_can - p_kalan_can;
  if v_n < 0
     or p_dogru_deneme is distinct from v_n
     or p_toplam_deneme is distinct from v_n + v_yanlis
     or p_toplam_deneme > v_ust then
    raise exception 'attempts: % solved, % correct, % in all with % lives lost is no run''s',
      p_cozulen_adet, p_dogru_deneme, p_toplam_deneme, v_yanlis using errcode = '22023';
  end if;
  if v_c < 0 or v_c > v_n then
    raise exception 'p_en_uzun_combo: % with % words solved is no run''s', p_en_uzun_combo, v_n using errcode = '22023';
  end if;
  -- 10 + 15 + 20 + … for a run of c right answers: 10c + 5c(c-1)/2, through the matching game's helper.
  v_en_az := ic.eslestirme_seri_puani(v_c) + 7 * (v_n - v_c);
  if v_c = 0 then
    v_en_cok := 9 * v_n;
  else
    v_en_cok := (v_n / v_c) * ic.eslestirme_seri_puani(v_c) + ic.eslestirme_seri_puani(v_n % v_c);
  end if;
  if p_skor is null or p_skor < v_en_az or p_skor > v_en_cok then
    raise exception 'p_skor: % is out of reach with % words solved and a longest combo of %', p_skor, v_n, v_c
      using errcode = '22023';
  end if;
  if p_kazanildi and p_kalan_can = 0 then
    raise exception 'p_kazanildi: a run without lives left is not won' using errcode = '22023';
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
  insert into user_score_yazma (user_id, skor, seviye, kelime_turu, mod, kazanildi, cozulen_adet, toplam_deneme,
                                dogru_deneme, en_uzun_combo, kalan_can, baslangic_can, yildiz)
  values (v_uid, p_skor, nullif(p_seviye, ''), nullif(p_kelime_turu, ''), p_mod, coalesce(p_kazanildi, false), v_n,
          p_toplam_deneme, p_dogru_deneme, v_c, p_kalan_can, p_baslangic_can, v_yildiz);
end
$$;
revoke all on function public.kelimeyazma_skor_kaydet(integer, text, text, text, boolean, integer, integer, integer,
                                                     integer, integer, integer, integer)
  from public, anon, authenticated;
grant execute on function public.kelimeyazma_skor_kaydet(integer, text, text, text, boolean, integer, integer, integer,
                                                        integer, integer, integer, integer)
  to authenticated;
