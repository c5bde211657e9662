-- A word game the learner ends keeps the stars it showed.
--
-- 0250 and 0263 worked the stars of a stored game out from the lives alone and did not read the
-- stars sent, so a game the learner ended at once (0 stars on the result view) was stored with
-- the 3 stars of its full lives. The result view gives a game the learner ended the lower of the
-- stars of its lives and the stars of the words solved of the words it held for the learner (all
-- of its words; in the endless mode those shown so far), with the same 70 / 40 / 1 % steps, and
-- counts it won only with a life left and every such word solved (endless: at least one). The
-- rows now hold whether the learner ended the game and how many words it held, and the procedures
-- work stars and won flag out of them by that rule; the stars sent are still not read.
--
-- Bounds of the words a game held (SQLSTATE 22023 otherwise):
--   matching: at least the pairs solved, at most 100 (ten stages of ten) outside the endless
--             mode; in the endless mode at most one stage (ten pairs) beyond the pairs solved;
--   writing:  at least the questions answered, at most 30 outside the endless mode; in the
--             endless mode the questions answered and at most the one showing.
-- Rows stored before hold neither (null): their stars stay as they were stored.

-- 1. The rows ----------------------------------------------------------------------------------------

alter table public.user_score_eslestirme
  add column erken_bitti boolean not null default false,
  add column kelime_hedefi integer check (kelime_hedefi between 0 and 10000),
  add constraint user_score_eslestirme_hedef_cozulen check (kelime_hedefi >= cozulen_adet);
alter table public.user_score_yazma
  add column erken_bitti boolean not null default false,
  add column kelime_hedefi integer check (kelime_hedefi between 0 and 10000),
  add constraint user_score_yazma_hedef_cozulen check (kelime_hedefi >= cozulen_adet);

-- 2. The rule ----------------------------------------------------------------------------------------

-- Stars for p_kac of p_toplam (lives left of the starting lives, or words solved of the words held):
-- 3 from 70 %, 2 from 40 %, 1 from 1 %, none of nothing.
create or replace function ic.oyun_yildizi(p_kac integer, p_toplam integer) returns integer
language sql immutable set search_path = pg_catalog as $$
  select case
    when coalesce(p_toplam, 0) <= 0 then 0
    when p_kac::double precision / p_toplam >= 0.7 then 3
    when p_kac::double precision / p_toplam >= 0.4 then 2
    when p_kac::double precision / p_toplam >= 0.01 then 1
    else 0
  end
$$;
revoke all on function ic.oyun_yildizi(integer, integer) from public, anon, authenticated;

-- The stars and the won flag of a finished game from its own figures, as the result view shows
-- them. A game that ended by itself keeps the won flag that was sent (already checked against its
-- lives): only the game knows whether its last step was reached.
create or replace function ic.oyun_sonucu(p_erken_bitti boolean, p_endless boolean, p_kazanildi boolean,
                                          p_cozulen integer, p_hedef integer, p_kalan_can integer,
                                          p_baslangic_can integer, out yildiz integer, out kazanildi boolean)
language plpgsql immutable set search_path = pg_catalog, public as $$
begin
  yildiz := ic.oyun_yildizi(p_kalan_can, p_baslangic_can);
  kazanildi := coalesce(p_kazanildi, false);
  if p_erken_bitti then
    yildiz := least(yildiz, ic.oyun_yildizi(p_cozulen, p_hedef));
    kazanildi := p_kalan_can > 0 and p_cozulen > 0 and (p_endless or p_cozulen >= p_hedef);
  end if;
end
$$;
revoke all on function ic.oyun_sonucu(boolean, boolean, boolean, integer, integer, integer, integer)
  from public, anon, authenticated;

-- 3. Word matching -------------------------------------------------------------------------------------

-- As 0250, with whether the learner ended the game and the pairs it held (p_kelime_hedefi: every
-- pair of its stages; endless: the pairs shown so far). p_kelime_hedefi is needed for a game the
-- learner ended; an older client that sends neither stores a game that ended by itself.
drop function if exists public.kelimeeslestirme_skor_kaydet(integer, text, text, text, boolean, integer, integer, integer,
                                                            integer, integer, integer, integer);
create function public.kelimeeslestirme_skor_kaydet(
  p_skor integer, p_seviye text, p_kelime_turu text, p_mod text, p_kazanildi boolean,
  p_cozulen_adet integer, p_toplam_deneme integer, p_dogru_deneme integer, p_en_uzun_combo integer,
  p_kalan_can integer, p_baslangic_can integer, p_yildiz integer default null,
  p_erken_bitti boolean default false, p_kelime_hedefi integer default null)
returns void
language plpgsql volatile security definer set search_path = pg_catalog, public as $$
declare
  v_uid uuid := ic.kullanici_kimligi();
  v_n integer := coalesce(p_cozulen_adet, -1);
  v_c integer := coalesce(p_en_uzun_combo, -1);
  v_erken boolean := coalesce(p_erken_bitti, false);
  v_yanlis integer;
  v_en_cok integer;
  v_ust integer := case when p_mod = 'endless' then 10000 else 100 end;
  v_sonuc record;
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
  -- The pairs the game held: those solved, and in the endless mode at most the rest of one stage.
  if (v_erken and p_kelime_hedefi is null)
     or p_kelime_hedefi < v_n or p_kelime_hedefi > v_ust
     or (p_mod = 'endless' and p_kelime_hedefi > v_n + 10) then
    raise exception 'p_kelime_hedefi: % pairs held with % solved is no game''s', p_kelime_hedefi, v_n
      using errcode = '22023';
  end if;
  v_sonuc := ic.oyun_sonucu(v_erken, p_mod = 'endless', p_kazanildi, v_n, p_kelime_hedefi, p_kalan_can,
                            p_baslangic_can);
  insert into user_score_eslestirme (user_id, skor, seviye, kelime_turu, mod, kazanildi, cozulen_adet, toplam_deneme,
                                     dogru_deneme, en_uzun_combo, kalan_can, baslangic_can, yildiz, erken_bitti,
                                     kelime_hedefi)
  values (v_uid, p_skor, nullif(p_seviye, ''), nullif(p_kelime_turu, ''), p_mod, v_sonuc.kazanildi, v_n,
          p_toplam_deneme, p_dogru_deneme, v_c, p_kalan_can, p_baslangic_can, v_sonuc.yildiz, v_erken,
          p_kelime_hedefi);
end
$$;
revoke all on function public.kelimeeslestirme_skor_kaydet(integer, text, text, text, boolean, integer, integer, integer,
                                                          integer, integer, integer, integer, boolean, integer)
  from public, anon, authenticated;
grant execute on function public.kelimeeslestirme_skor_kaydet(integer, text, text, text, boolean, integer, integer, integer,
                                                             integer, integer, integer, integer, boolean, integer)
  to authenticated;

-- 4. Word writing --------------------------------------------------------------------------------------

-- As 0263, with whether the learner ended the run and the questions it held (p_kelime_hedefi: the
-- run's questions; endless: those shown so far).
drop function if exists public.kelimeyazma_skor_kaydet(integer, text, text, text, boolean, integer, integer, integer,
                                                       integer, integer, integer, integer);
create function public.kelimeyazma_skor_kaydet(
  p_skor integer, p_seviye text, p_kelime_turu text, p_mod text, p_kazanildi boolean,
  p_cozulen_adet integer, p_toplam_deneme integer, p_dogru_deneme integer, p_en_uzun_combo integer,
  p_kalan_can integer, p_baslangic_can integer, p_yildiz integer default null,
  p_erken_bitti boolean default false, p_kelime_hedefi integer default null)
returns void
language plpgsql volatile security definer set search_path = pg_catalog, public as $$
declare
  v_uid uuid := ic.kullanici_kimligi();
  v_n integer := coalesce(p_cozulen_adet, -1);
  v_c integer := coalesce(p_en_uzun_combo, -1);
  v_erken boolean := coalesce(p_erken_bitti, false);
  v_yanlis integer;
  v_en_az integer;
  v_en_cok integer;
  v_ust integer := case when p_mod = 'endless' then 10000 else 30 end;
  v_sonuc record;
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
  -- Every answer answers a question of the run, and the endless mode shows one more at most.
  if (v_erken and p_kelime_hedefi is null)
     or p_kelime_hedefi < p_toplam_deneme or p_kelime_hedefi > v_ust
     or (p_mod = 'endless' and p_kelime_hedefi > p_toplam_deneme + 1) then
    raise exception 'p_kelime_hedefi: % questions held with % answered is no run''s', p_kelime_hedefi, p_toplam_deneme
      using errcode = '22023';
  end if;
  v_sonuc := ic.oyun_sonucu(v_erken, p_mod = 'endless', p_kazanildi, v_n, p_kelime_hedefi, p_kalan_can,
                            p_baslangic_can);
  insert into user_score_yazma (user_id, skor, seviye, kelime_turu, mod, kazanildi, cozulen_adet, toplam_deneme,
                                dogru_deneme, en_uzun_combo, kalan_can, baslangic_can, yildiz, erken_bitti,
                                kelime_hedefi)
  values (v_uid, p_skor, nullif(p_seviye, ''), nullif(p_kelime_turu, ''), p_mod, v_sonuc.kazanildi, v_n,
          p_toplam_deneme, p_dogru_deneme, v_c, p_kalan_can, p_baslangic_can, v_sonuc.yildiz, v_erken,
          p_kelime_hedefi);
end
$$;
revoke all on function public.kelimeyazma_skor_kaydet(integer, text, text, text, boolean, integer, integer, integer,
                                                     integer, integer, integer, integer, boolean, integer)
  from public, anon, authenticated;
grant execute on function public.kelimeyazma_skor_kaydet(integer, text, text, text, boolean, integer, integer, integer,
                                                        integer, integer, integer, integer, boolean, integer)
  to authenticated;
