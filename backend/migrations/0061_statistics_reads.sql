-- The statistics dashboard's reads, summed here instead of in the client, and
-- the day of an answer in the learner's own calendar.
--
-- A learner's statistics tables grow with every word, drill cell and day; the
-- hosted REST gateway answers a plain read with at most its row limit (1000 by
-- default), so a client that summed the rows itself would silently lose the
-- rest. These procedures return a handful of rows whatever the history.
--
-- Rules as in 0005: the learner is auth.uid() (a guest reads its own, empty,
-- figures), table names come from a fixed list, and they run with the
-- caller's rights, so row-level security applies as well.

-- Word totals of the vocabulary (user_stat_kelime) or word-from-meaning
-- (user_stat_kelime_bulma) statistics: the learned words (mean score 8 or
-- more), the answers and the correct answers.
create or replace function public.istatistik_kelime_toplamlari(p_stats_tablo text default 'user_stat_kelime')
returns table (ogrenilen_kelime integer, toplam_soru bigint, dogru_soru bigint)
language plpgsql stable set search_path = pg_catalog, public as $$
declare
  v_uid uuid := ic.kullanici_kimligi();
  v_tablo text := ic.istatistik_tablosu(p_stats_tablo);
begin
  return query execute format(
    'select (count(*) filter (where s.soru_ort >= 8))::integer,'
    '       coalesce(sum(s.soru_toplam), 0)::bigint, coalesce(sum(s.soru_dogru), 0)::bigint'
    '  from public.%I s where s.user_id = $1', v_tablo)
    using v_uid;
end
$$;

-- The article practice's totals, kept in the soru_art_* columns of the
-- vocabulary statistics.
create or replace function public.istatistik_artikel_toplamlari()
returns table (toplam_soru bigint, dogru_soru bigint, toplam_puan bigint)
language plpgsql stable set search_path = pg_catalog, public as $$
declare
  v_uid uuid := ic.kullanici_kimligi();
begin
  return query
    select coalesce(sum(s.soru_art_toplam), 0)::bigint, coalesce(sum(s.soru_art_dogru), 0)::bigint,
           coalesce(sum(s.soru_art_toplam_puan), 0)::bigint
    from user_stat_kelime s where s.user_id = v_uid;
end
$$;

-- The grammar drills' answers and correct answers per module, by module name.
create or replace function public.istatistik_mini_gramer_toplamlari()
returns table (modul text, soru_toplam bigint, soru_dogru bigint)
language plpgsql stable set search_path = pg_catalog, public as $$
#variable_conflict use_column
declare
  v_uid uuid := ic.kullanici_kimligi();
begin
  return query
    select m.modul, sum(m.soru_toplam)::bigint, sum(m.soru_dogru)::bigint
    from user_stat_mini_gramer m where m.user_id = v_uid
    group by m.modul
    order by m.modul;
end
$$;

-- The learner's vocabulary statistics per level and word type (those of the
-- word, which the rows copy): words answered at least once, of those the ones
-- with a mean score of 8 or more and the sum of their means, and all words
-- with a mean of 8 or more. Cells without any of these are left out.
create or replace function public.istatistik_kelime_dagilimi()
returns table (duzey text, kelime_turu text, cevaplanan integer, cevaplanan_ogrenilen integer,
               ort_toplam double precision, ogrenilen integer)
language plpgsql stable set search_path = pg_catalog, public as $$
#variable_conflict use_column
declare
  v_uid uuid := ic.kullanici_kimligi();
begin
  return query
    select s.duzey, s.kelime_turu,
           (count(*) filter (where s.soru_toplam > 0))::integer,
           (count(*) filter (where s.soru_toplam > 0 and s.soru_ort >= 8))::integer,
           coalesce(sum(s.soru_ort) filter (where s.soru_toplam > 0), 0)::double precision,
           (count(*) filter (where s.soru_ort >= 8))::integer
    from user_stat_kelime s
    where s.user_id = v_uid and (s.soru_toplam > 0 or s.soru_ort >= 8)
    group by s.duzey, s.kelime_turu
    order by array_position(array['A1', 'A2', 'B1', 'B2', 'C1', 'C2'], s.duzey), s.duzey,
             array_position(array['NOUN', 'VERB', 'ADJ', 'ADV', 'ADP', 'CCONJ'], s.kelime_turu), s.kelime_turu;
end
$$;

-- The learner's latest run of consecutive active days up to p_bugun (the
-- learner's local date; all days when null): its first and last day, or no
-- row without activity. The client decides from it whether the run still
-- counts today.
create or replace function public.istatistik_son_seri(p_bugun date default null)
returns table (baslangic date, bitis date)
language plpgsql stable set search_path = pg_catalog, public as $$
declare
  v_uid uuid := ic.kullanici_kimligi();
begin
  return query
    with d as (
      select distinct a.tarih from user_daily_activity a
      where a.user_id = v_uid and (p_bugun is null or a.tarih <= p_bugun)),
    -- consecutive days share tarih + their rank from the newest
    g as (
      select d.tarih, d.tarih + (row_number() over (order by d.tarih desc))::integer as grup from d)
    select min(g.tarih), max(g.tarih)
    from g
    where g.grup = (select n.grup from g n order by n.tarih desc limit 1)
    having count(*) > 0;
end
$$;

-- Daily activity in the learner's calendar ------------------------------------
--
-- The day of an answer used to be the server's (UTC), while the client reads
-- "today" from its own calendar: in Turkey (UTC+3) an answer between midnight
-- and 03:00 counted for the day before. A caller now passes its local date as
-- p_yerel_tarih (year-month-day); callers that do not keep the server's date.
-- A date more than a day away from the server's UTC date belongs to no time
-- zone (a device clock that is wrong); such an answer is filed under the
-- server's date, so that it still counts.
drop function public.update_daily_stats(integer, text, text);

create function public.update_daily_stats(
  puan_val integer,
  kelime_tur_val text,
  user_id_val text default null,
  p_yerel_tarih date default null)
returns void
language plpgsql volatile set search_path = pg_catalog, public as $$
declare
  v_uid uuid := ic.uye_kimligi();
  v_tur text := coalesce(kelime_tur_val, '');
  v_puan integer := least(greatest(coalesce(puan_val, 0), 0), 100000);
  v_utc date := (now() at time zone 'UTC')::date;
  v_tarih date := current_date;
begin
  if length(v_tur) > 64 then
    raise exception 'kelime_tur_val: longer than 64 characters' using errcode = '22023';
  end if;
  if p_yerel_tarih between v_utc - 1 and v_utc + 1 then
    v_tarih := p_yerel_tarih;
  end if;
  insert into user_daily_activity as d (user_id, tarih, kelime_tur, calisma_sayi, toplam_puan, calisma_oran)
  values (v_uid, v_tarih, v_tur, 1, v_puan, least(v_puan / 10.0, 1))
  on conflict (user_id, tarih, kelime_tur) do update
    set calisma_sayi = d.calisma_sayi + 1,
        toplam_puan = d.toplam_puan + excluded.toplam_puan,
        calisma_oran = least((d.toplam_puan + excluded.toplam_puan) / (10.0 * (d.calisma_sayi + 1)), 1),
        guncelleme = now();
end
$$;

-- Access ------------------------------------------------------------------------

revoke all on function
  public.istatistik_kelime_toplamlari(text),
  public.istatistik_artikel_toplamlari(),
  public.istatistik_mini_gramer_toplamlari(),
  public.istatistik_kelime_dagilimi(),
  public.istatistik_son_seri(date),
  public.update_daily_stats(integer, text, text, date)
  from public, anon;

grant execute on function
  public.istatistik_kelime_toplamlari(text),
  public.istatistik_artikel_toplamlari(),
  public.istatistik_mini_gramer_toplamlari(),
  public.istatistik_kelime_dagilimi(),
  public.istatistik_son_seri(date),
  public.update_daily_stats(integer, text, text, date)
  to authenticated;
