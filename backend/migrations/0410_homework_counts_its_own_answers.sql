-- A homework counts only the answers given in it.
--
-- 0402 let every recorded answer count for each of the learner's open submissions whose kind
-- records answers under the answer's activity key: an answer of the free vocabulary exercise, the
-- conjugation drill or the exam counted for a word-in-sentence homework (they record under the
-- same word-type keys), and one answer counted for every open homework of its kind. A client could
-- also send the grammar drills' own keys ("mg_" and the module) through update_daily_stats, and so
-- mark a drill homework done without answering one question of it.
--
-- Now the app names the homework an answer is given in (the homework screen and the drills started
-- as homework know it): update_daily_stats and mg_cevap_kaydet take it as p_hausaufgabe_id. The
-- answer counts for that homework alone, when it is a homework of a course the learner is an
-- active member of, still given, still open for him, and of a kind that records answers under the
-- answer's key (ic.hausaufgabe_cevap_turu_mu, 0402). An answer without a homework counts for none;
-- a homework id that is not so counts nothing, and the answer is recorded as any other (a homework
-- withdrawn while a learner works on it does not make his answers fail). update_daily_stats
-- refuses the drills' keys: only mg_cevap_kaydet records them.

-- 1. The day's activity alone -----------------------------------------------------------------------

create or replace function ic.gunluk_aktivite_ekle(p_uid uuid, puan_val integer, kelime_tur_val text,
                                                   p_yerel_tarih date default null)
returns void
language plpgsql security definer set search_path = pg_catalog, public as $$
declare
  v_tur text := coalesce(kelime_tur_val, '');
  v_puan integer := least(greatest(coalesce(puan_val, 0), 0), 11);
  v_utc date := (now() at time zone 'UTC')::date;
  v_tarih date := current_date;
begin
  if p_uid is null then
    raise exception 'not_authenticated: no user is signed in' using errcode = '42501';
  end if;
  if length(v_tur) > 64 then
    raise exception 'kelime_tur_val: longer than 64 characters' using errcode = '22023';
  end if;
  if p_yerel_tarih between v_utc - 1 and v_utc + 1 then
    v_tarih := p_yerel_tarih;
  end if;
  if not exists (select 1 from user_daily_activity d
                 where d.user_id = p_uid and d.tarih = v_tarih and d.kelime_tur = v_tur)
     and (select count(*) from user_daily_activity d where d.user_id = p_uid and d.tarih = v_tarih) >= 64 then
    raise exception 'kelime_tur_val: a day holds at most 64 activity keys' using errcode = '22023';
  end if;
  insert into user_daily_activity as d (user_id, tarih, kelime_tur, calisma_sayi, toplam_puan, calisma_oran)
  values (p_uid, v_tarih, v_tur, 1, v_puan, least(v_puan / 10.0, 1))
  on conflict (user_id, tarih, kelime_tur) do update
    set calisma_sayi = d.calisma_sayi + 1,
        toplam_puan = d.toplam_puan + excluded.toplam_puan,
        calisma_oran = least((d.toplam_puan + excluded.toplam_puan) / (10.0 * (d.calisma_sayi + 1)), 1),
        guncelleme = now();
end
$$;
revoke all on function ic.gunluk_aktivite_ekle(uuid, integer, text, date) from public, anon, authenticated;

-- 2. One answer for the homework it was given in -------------------------------------------------------

-- Counts one answer under the activity key p_tur for p_uid's submission of p_hausaufgabe_id, as
-- said above; nothing otherwise. The submission's row is made when the answer is the first thing
-- that reaches it (as an opening makes it).
create or replace function ic.hausaufgabe_cevabi_say(p_uid uuid, p_hausaufgabe_id uuid, p_tur text)
returns void
language plpgsql security definer set search_path = pg_catalog, public as $$
begin
  if p_uid is null or p_hausaufgabe_id is null then
    return;
  end if;
  if not exists (select 1 from hausaufgabe h
                   join kurs_enrollment e on e.kurs_id = h.kurs_id
                  where h.id = p_hausaufgabe_id and h.is_active and e.is_active and e.schueler_id = p_uid
                    and ic.hausaufgabe_cevap_turu_mu(h.adim_tipi, coalesce(p_tur, ''))) then
    return;
  end if;
  insert into hausaufgabe_abgabe as a (hausaufgabe_id, schueler_id, kayitli_cevap)
  values (p_hausaufgabe_id, p_uid, 1)
  on conflict (hausaufgabe_id, schueler_id) do update
    set kayitli_cevap = least(a.kayitli_cevap + 1, 10000)
    where a.status = 'offen';
end
$$;
revoke all on function ic.hausaufgabe_cevabi_say(uuid, uuid, text) from public, anon, authenticated;

-- 3. The exercises' answers ----------------------------------------------------------------------------

-- One answer adds at most 11 points to the day (10 for a correct answer and one bonus point); a
-- day holds at most 64 activity keys. Members only. With p_hausaufgabe_id, the homework the
-- answer was given in. The grammar drills' keys ("mg_…") are refused: their answers are recorded
-- by mg_cevap_kaydet.
drop function if exists public.update_daily_stats(integer, text, text, date);
create function public.update_daily_stats(puan_val integer, kelime_tur_val text,
                                          user_id_val text default null, p_yerel_tarih date default null,
                                          p_hausaufgabe_id uuid default null)
returns void
language plpgsql security definer set search_path = pg_catalog, public as $$
declare
  v_uid uuid := ic.uye_kimligi();
begin
  if left(lower(coalesce(kelime_tur_val, '')), 3) = 'mg_' then
    raise exception 'kelime_tur_val: "%" is a grammar drill''s key, recorded with the drill''s answers only',
      kelime_tur_val using errcode = '22023';
  end if;
  perform ic.gunluk_aktivite_ekle(v_uid, puan_val, kelime_tur_val, p_yerel_tarih);
  perform ic.hausaufgabe_cevabi_say(v_uid, p_hausaufgabe_id, coalesce(kelime_tur_val, ''));
end
$$;
revoke all on function public.update_daily_stats(integer, text, text, date, uuid) from public, anon, authenticated;
grant execute on function public.update_daily_stats(integer, text, text, date, uuid) to authenticated;

-- One answer in the cell p_anahtar of module p_modul, for the caller (a guest too), as 0401 made
-- it; with p_hausaufgabe_id, the homework the answer was given in.
drop function if exists public.mg_cevap_kaydet(text, text, boolean, text);
create function public.mg_cevap_kaydet(p_modul text, p_anahtar text, p_dogru boolean,
                                       p_guncelleme text default null, p_hausaufgabe_id uuid default null)
returns table (soru_toplam integer, soru_dogru integer, soru_yanlis integer, bonus_toplam integer,
               bonus integer)
language plpgsql security definer set search_path = pg_catalog, public as $$
#variable_conflict use_column
declare
  v_uid uuid := ic.kullanici_kimligi();
  v_dogru integer := case when coalesce(p_dogru, false) then 1 else 0 end;
  v_eski user_stat_mini_gramer%rowtype;
  v_bonus integer := 0;
  v_yeni integer;
  v_sinir integer;
begin
  if p_modul is null or not ic.mg_modul_gecerli(p_modul) then
    raise exception 'p_modul: "%" is not a drill module', p_modul using errcode = '22023';
  end if;
  if p_anahtar is null or length(p_anahtar) not between 1 and 128 then
    raise exception 'p_anahtar: 1 to 128 characters' using errcode = '22023';
  end if;
  insert into user_stat_mini_gramer (user_id, modul, anahtar) values (v_uid, p_modul, p_anahtar)
  on conflict (user_id, modul, anahtar) do nothing;
  get diagnostics v_yeni = row_count;
  if v_yeni > 0 then
    -- A new cell: the learner's new cells of one module are counted one after the other.
    perform pg_advisory_xact_lock(hashtextextended('quillavar:mg_hucre:' || v_uid::text || ':' || p_modul, 0));
    v_sinir := ic.mg_hucre_siniri(p_modul);
    if (select count(*) from (select 1 from user_stat_mini_gramer m
                               where m.user_id = v_uid and m.modul = p_modul
                               limit v_sinir + 1) s) > v_sinir then
      raise exception 'mg_hucre_siniri: a learner holds at most % cells of the drill module "%"', v_sinir, p_modul
        using errcode = '22023';
    end if;
  end if;
  select * into v_eski from user_stat_mini_gramer m
   where m.user_id = v_uid and m.modul = p_modul and m.anahtar = p_anahtar
   for update;
  if v_dogru = 1 and v_eski.soru_toplam > 0
     and (v_eski.soru_dogru + v_eski.bonus_toplam) < v_eski.soru_toplam then
    v_bonus := 1;
  end if;
  return query
  update user_stat_mini_gramer as m
     set soru_toplam = m.soru_toplam + 1,
         soru_dogru = m.soru_dogru + v_dogru,
         soru_yanlis = m.soru_yanlis + 1 - v_dogru,
         bonus_toplam = m.bonus_toplam + v_bonus,
         guncelleme = coalesce(left(p_guncelleme, 64), m.guncelleme)
   where m.user_id = v_uid and m.modul = p_modul and m.anahtar = p_anahtar
  returning m.soru_toplam, m.soru_dogru, m.soru_yanlis, m.bonus_toplam, v_bonus;
  perform ic.gunluk_aktivite_ekle(v_uid, case when v_dogru = 1 then 10 else 0 end, 'mg_' || p_modul, null);
  perform ic.hausaufgabe_cevabi_say(v_uid, p_hausaufgabe_id, 'mg_' || p_modul);
end
$$;
revoke all on function public.mg_cevap_kaydet(text, text, boolean, text, uuid) from public, anon, authenticated;
grant execute on function public.mg_cevap_kaydet(text, text, boolean, text, uuid) to authenticated;
